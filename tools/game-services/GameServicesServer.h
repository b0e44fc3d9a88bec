#pragma once
// The game's online services, served locally on loopback: two time sources, a reachability page and the
// remote offer-flags document, with switches that make every answer misbehave so that tests can see how the
// game copes with a slow, broken, failing or vanishing server. The misbehaviour can be kept to some paths
// (the time sources fail while the probe answers); every other path then answers as usual.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace tools {

struct GameServicesOptions {
    std::string host = "127.0.0.1";
    int port = 8787;       // 0 picks a free port
    int slowMs = 0;        // wait this long before every answer
    bool garbage = false;  // answer 200 with a body that is no valid time, number or JSON
    int status = 0;        // answer every request with this HTTP status (e.g. 500); a 3xx status is a
                           // redirect back to the same path that still carries the ordinary body
    bool drop = false;     // accept connections and close them without an answer (silent ones after 1 s)
    std::vector<std::string> only;  // the paths that misbehave; empty for every path

    // Whether a request for `path` gets the misbehaviour.
    bool Misbehaves(const std::string& path) const;
};

class GameServicesServer {
public:
    explicit GameServicesServer(GameServicesOptions options);
    ~GameServicesServer();
    GameServicesServer(const GameServicesServer&) = delete;
    GameServicesServer& operator=(const GameServicesServer&) = delete;

    // Binds the port and returns it (the chosen one for port 0). Throws std::runtime_error when it cannot.
    int Bind();
    // Serves until the process is stopped.
    void Run();

    static constexpr const char* TIME_MINUTES_PATH = "/time/minutes";
    static constexpr const char* TIME_SECONDS_PATH = "/dlc/timer/time.php";
    static constexpr const char* PROBE_PATH = "/probe";
    static constexpr const char* OFFERS_PATH = "/offers.json";

private:
    struct Impl;
    bool DropsEverything() const;
    void RunDropping();

    GameServicesOptions _options;
    std::unique_ptr<Impl> _impl;
    int _dropSocket = -1;
};

}  // namespace tools
