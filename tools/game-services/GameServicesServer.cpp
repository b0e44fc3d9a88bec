#include "tools/game-services/GameServicesServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Resources.h"

namespace tools {
namespace {
constexpr std::size_t MAX_TEST_BODY = 64u << 20;
constexpr std::size_t WORKERS = 64;

std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string CannotListen(const std::string& host, int port, int error) {
    std::string text = "Cannot listen on " + host + ":" + std::to_string(port);
    if (error == EADDRINUSE) return text + ": the port is already in use (is another game-services running?)";
    return error ? text + ": " + std::strerror(error) : text;
}

// Hangs up on the connection a request came on, before any answer: the library offers no way to close a
// connection unanswered, so the socket is found among the process's own by the request's two ends.
void HangUp(const httplib::Request& req) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        const int fd = std::atoi(entry.path().filename().c_str());
        sockaddr_in peer{}, local{};
        socklen_t peerSize = sizeof peer, localSize = sizeof local;
        if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0 || peer.sin_family != AF_INET ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0)
            continue;
        if (ntohs(peer.sin_port) == req.remote_port && ntohs(local.sin_port) == req.local_port) {
            ::shutdown(fd, SHUT_RDWR);
            return;
        }
    }
}

std::size_t SizeParam(const httplib::Request& req) {
    const auto n = std::stoull(req.matches[1].str());
    return static_cast<std::size_t>(std::min<unsigned long long>(n, MAX_TEST_BODY));
}
}  // namespace

bool GameServicesOptions::Misbehaves(const std::string& path) const {
    return only.empty() || std::find(only.begin(), only.end(), path) != only.end();
}

struct GameServicesServer::Impl {
    httplib::Server server;
};

GameServicesServer::GameServicesServer(GameServicesOptions options)
    : _options(std::move(options)), _impl(std::make_unique<Impl>()) {
    auto& svr = _impl->server;
    const auto opts = _options;

    // One listener per port: without SO_REUSEPORT (which the library sets by default) a second server on a
    // port in use fails to bind instead of sharing the port's connections with the first.
    svr.set_socket_options([](int sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    // Each connection holds a worker until it is served or its read time-out passes: enough workers that a
    // few silent or kept-alive clients keep no other request waiting.
    svr.new_task_queue = [] { return new httplib::ThreadPool(WORKERS); };

    const bool redirect = opts.status >= 300 && opts.status < 400;
    svr.set_pre_routing_handler([opts, redirect](const httplib::Request& req, httplib::Response& res) {
        if (!opts.Misbehaves(req.path)) return httplib::Server::HandlerResponse::Unhandled;
        if (opts.slowMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(opts.slowMs));
        if (opts.drop) {
            // Only with a list of paths: a server that drops every connection never reads a request.
            HangUp(req);
            return httplib::Server::HandlerResponse::Handled;
        }
        if (opts.status > 0 && !redirect) {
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
    if (redirect) {
        // A 3xx answer back to the same address that still carries the ordinary body: a client that takes
        // whatever a redirect's body says reads a valid time, and one that follows loops until its limit.
        svr.set_post_routing_handler([opts](const httplib::Request& req, httplib::Response& res) {
            if (!opts.Misbehaves(req.path)) return;
            res.status = opts.status;
            res.set_header("Location", req.path);
        });
    }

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

bool GameServicesServer::DropsEverything() const { return _options.drop && _options.only.empty(); }

int GameServicesServer::Bind() {
    if (DropsEverything()) {
        _dropSocket = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(_dropSocket, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<std::uint16_t>(_options.port));
        if (::inet_pton(AF_INET, _options.host.c_str(), &addr.sin_addr) != 1)
            throw std::runtime_error("Not an IPv4 address: " + _options.host);
        if (::bind(_dropSocket, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(_dropSocket, 64) != 0)
            throw std::runtime_error(CannotListen(_options.host, _options.port, errno));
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
    errno = 0;
    if (!svr.bind_to_port(_options.host, _options.port))
        throw std::runtime_error(CannotListen(_options.host, _options.port, errno));
    return _options.port;
}

void GameServicesServer::Run() {
    if (DropsEverything()) {
        RunDropping();
    } else {
        _impl->server.listen_after_bind();
    }
}

void GameServicesServer::RunDropping() {
    // Every connection is watched at once: each is closed as soon as its request has come, or after a
    // second of silence, so that clients that never send keep no other connection waiting.
    struct Open {
        int fd;
        std::chrono::steady_clock::time_point deadline;
    };
    std::vector<Open> open;
    std::vector<pollfd> fds;
    while (true) {
        fds.assign(1, pollfd{_dropSocket, POLLIN, 0});
        for (const auto& c : open) fds.push_back(pollfd{c.fd, POLLIN, 0});
        const int ready = ::poll(fds.data(), fds.size(), open.empty() ? -1 : 100);
        if (ready < 0 && errno != EINTR) throw std::runtime_error(std::string("poll failed: ") + std::strerror(errno));
        const auto now = std::chrono::steady_clock::now();
        // Take the request, then hang up without a word.
        for (std::size_t i = open.size(); i-- > 0;) {
            const auto events = fds[i + 1].revents;
            if (events == 0 && now < open[i].deadline) continue;
            if (events & POLLIN) {
                char buf[4096];
                [[maybe_unused]] auto n = ::recv(open[i].fd, buf, sizeof buf, MSG_DONTWAIT);
            }
            ::close(open[i].fd);
            open.erase(open.begin() + static_cast<std::ptrdiff_t>(i));
        }
        if (fds[0].revents & POLLIN) {
            const int client = ::accept4(_dropSocket, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0) open.push_back({client, now + std::chrono::seconds(1)});
        }
    }
}

}  // namespace tools
