#include "tools/game-services/GameServicesServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "engine/core/Resources.h"

namespace tools {
namespace {
constexpr std::size_t MAX_TEST_BODY = 64u << 20;

std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::size_t SizeParam(const httplib::Request& req) {
    const auto n = std::stoull(req.matches[1].str());
    return static_cast<std::size_t>(std::min<unsigned long long>(n, MAX_TEST_BODY));
}
}  // namespace

struct GameServicesServer::Impl {
    httplib::Server server;
};

GameServicesServer::GameServicesServer(GameServicesOptions options)
    : _options(std::move(options)), _impl(std::make_unique<Impl>()) {
    auto& svr = _impl->server;
    const auto opts = _options;

    svr.set_pre_routing_handler([opts](const httplib::Request&, httplib::Response& res) {
        if (opts.slowMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(opts.slowMs));
        if (opts.status > 0) {
            res.status = opts.status;
            res.set_content("Server error " + std::to_string(opts.status), "text/plain");
            return httplib::Server::HandlerResponse::Handled;
        }
        if (opts.garbage) {
            res.set_content("\x7f<<garbage>> 12:ab;;{\"offers\": [", "text/plain");
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });

    svr.Get(TIME_MINUTES_PATH, [](const httplib::Request&, httplib::Response& res) {
        // Minutes since the Unix epoch, with the milliseconds as a decimal fraction.
        const auto ms = NowMs();
        char buf[64];
        std::snprintf(buf, sizeof buf, "%lld.%05lld", static_cast<long long>(ms / 60000),
                      static_cast<long long>((ms % 60000) * 100000 / 60000));
        res.set_content(buf, "text/plain");
    });
    svr.Get(TIME_SECONDS_PATH, [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::to_string(NowMs() / 1000), "text/plain");
    });
    svr.Get(PROBE_PATH,
            [](const httplib::Request&, httplib::Response& res) { res.set_content("OK", "text/plain"); });
    svr.Get(OFFERS_PATH, [](const httplib::Request&, httplib::Response& res) {
        if (auto text = engine::Resources::TryLoadText("Services/offers.json")) {
            res.set_content(*text, "application/json");
        } else {
            res.status = 500;
            res.set_content("The offer flags document is missing from the assets", "text/plain");
        }
    });

    // For the HTTP client's tests: a body of N bytes with and without a length, and a chain of redirects.
    svr.Get(R"(/test/bytes/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(std::string(SizeParam(req), 'x'), "text/plain");
    });
    svr.Get(R"(/test/chunked/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        const std::size_t total = SizeParam(req);
        res.set_chunked_content_provider(
            "text/plain", [total, sent = std::size_t{0}](std::size_t, httplib::DataSink& sink) mutable {
                if (sent >= total) {
                    sink.done();
                    return true;
                }
                const std::string chunk(std::min<std::size_t>(4096, total - sent), 'x');
                sent += chunk.size();
                return sink.write(chunk.data(), chunk.size());
            });
    });
    svr.Get(R"(/test/redirect/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        const auto n = std::stoi(req.matches[1].str());
        if (n <= 0) {
            res.set_content("done", "text/plain");
        } else {
            res.set_redirect("/test/redirect/" + std::to_string(n - 1));
        }
    });
}

GameServicesServer::~GameServicesServer() {
    if (_dropSocket >= 0) ::close(_dropSocket);
}

int GameServicesServer::Bind() {
    if (_options.drop) {
        _dropSocket = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(_dropSocket, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<std::uint16_t>(_options.port));
        if (::inet_pton(AF_INET, _options.host.c_str(), &addr.sin_addr) != 1)
            throw std::runtime_error("Not an IPv4 address: " + _options.host);
        if (::bind(_dropSocket, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(_dropSocket, 16) != 0)
            throw std::runtime_error("Cannot listen on port " + std::to_string(_options.port) + ": " +
                                     std::strerror(errno));
        socklen_t len = sizeof addr;
        ::getsockname(_dropSocket, reinterpret_cast<sockaddr*>(&addr), &len);
        return ntohs(addr.sin_port);
    }
    auto& svr = _impl->server;
    if (_options.port == 0) {
        const int port = svr.bind_to_any_port(_options.host);
        if (port <= 0) throw std::runtime_error("Cannot listen on a free port of " + _options.host);
        return port;
    }
    if (!svr.bind_to_port(_options.host, _options.port))
        throw std::runtime_error("Cannot listen on " + _options.host + ":" + std::to_string(_options.port));
    return _options.port;
}

void GameServicesServer::Run() {
    if (_options.drop) {
        RunDropping();
    } else {
        _impl->server.listen_after_bind();
    }
}

void GameServicesServer::RunDropping() {
    while (true) {
        const int client = ::accept(_dropSocket, nullptr, nullptr);
        if (client < 0) continue;
        // Take the request, then hang up without a word.
        timeval timeout{1, 0};
        ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        char buf[4096];
        [[maybe_unused]] auto n = ::recv(client, buf, sizeof buf, 0);
        ::close(client);
    }
}

}  // namespace tools
