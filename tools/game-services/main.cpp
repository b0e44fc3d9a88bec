// game-services: the local stand-in for the game's online services.
//
//   game-services [--port N] [--assets DIR] [--slow MS] [--garbage] [--status CODE] [--drop] [--only PATHS]
//
// Listens on 127.0.0.1 only. The first line on standard output is the port it listens on (useful with
// --port 0, which picks a free one). A port in use is an error (exit status 1): the port is never shared.
// --status CODE answers every request with that status; a 3xx one is a redirect back to the same path that
// still carries the ordinary body. --drop hangs up on every connection without an answer. --only keeps the
// misbehaviour of --slow, --garbage, --status and --drop to the paths of a comma-separated list (for example
// --only /time/minutes,/dlc/timer/time.php: the time sources fail while the probe answers); every other path
// answers as usual.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "tools/game-services/GameServicesServer.h"

namespace {
void Usage() {
    std::cerr << "usage: game-services [--port N] [--assets DIR] [--slow MS] [--garbage] [--status CODE] "
                 "[--drop] [--only PATH[,PATH...]]\n"
                 "  --only  misbehave (--slow, --garbage, --status, --drop) on these paths only, e.g.\n"
                 "          --only /time/minutes,/dlc/timer/time.php\n";
}

// A comma-separated list of paths, each beginning with '/'.
std::vector<std::string> Paths(const std::string& text) {
    std::vector<std::string> paths;
    std::size_t start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        const std::string path = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (path.empty() || path.front() != '/') throw std::invalid_argument("bad path list: " + text);
        paths.push_back(path);
        if (comma == std::string::npos) return paths;
        start = comma + 1;
    }
}

int Number(const char* text, int min, int max, const char* what) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (!*text || *end || v < min || v > max)
        throw std::invalid_argument(std::string("bad ") + what + ": " + text);
    return static_cast<int>(v);
}

extern "C" void OnStop(int) { ::_exit(0); }
}  // namespace

int main(int argc, char** argv) {
    tools::GameServicesOptions options;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            auto value = [&]() -> const char* {
                if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
                return argv[++i];
            };
            if (arg == "--port")
                options.port = Number(value(), 0, 65535, "port");
            else if (arg == "--slow")
                options.slowMs = Number(value(), 0, 600000, "delay");
            else if (arg == "--status")
                options.status = Number(value(), 100, 599, "status");
            else if (arg == "--garbage")
                options.garbage = true;
            else if (arg == "--drop")
                options.drop = true;
            else if (arg == "--only")
                options.only = Paths(value());
            else if (arg == "--assets")
                engine::Resources::SetRoot(value());
            else if (arg == "--help")
                return Usage(), 0;
            else
                throw std::invalid_argument("unknown option " + arg);
        }
    } catch (const std::exception& e) {
        std::cerr << "game-services: " << e.what() << "\n";
        Usage();
        return 2;
    }
    if (!engine::Resources::Exists("Services/offers.json") && !std::getenv("GAME_ASSETS_DIR"))
        engine::Resources::SetRoot(GAME_DEFAULT_ASSETS_DIR);

    std::signal(SIGTERM, OnStop);
    std::signal(SIGINT, OnStop);
    std::signal(SIGPIPE, SIG_IGN);
    try {
        tools::GameServicesServer server(options);
        const int port = server.Bind();
        std::cout << port << std::endl;
        std::cerr << "game-services: listening on http://" << options.host << ":" << port << "\n";
        server.Run();
    } catch (const std::exception& e) {
        std::cerr << "game-services: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
