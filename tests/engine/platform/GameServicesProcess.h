/*
 * Runs the server as a child process and learns its port from the first line it prints. The
 * constructor returns once that port is known, so Base and Url can be used straight away. The
 * destructor calls Stop, which a test may also call earlier.
 */
#pragma once
// Starts the built tools/game-services server on a free loopback port for one test and stops it at the end.
// Header-only so that the tests of other folders can use it too:
//
//   engine::testing::GameServicesProcess server({"--slow", "3000"});
//   auto url = server.Url("/time/minutes");
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace engine::testing {

class GameServicesProcess {
public:
    static std::string BinaryPath() {
        return std::string(GAME_BINARY_DIR) + "/tools/game-services/game-services";
    }

    explicit GameServicesProcess(std::vector<std::string> options = {}) {
        // Port 0 leaves the choice of a free port to the system, so tests running side by side
        // don't collide.
        std::vector<std::string> args{BinaryPath(), "--port", "0"};
        args.insert(args.end(), options.begin(), options.end());
        std::vector<char*> argv;
        // These pointers refer into the strings of args, which must not change or go away before
        // the spawn.
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);

        int fds[2];
        // Close-on-exec keeps both pipe ends out of the new program; the dup2 action below makes a
        // standard output copy without that flag. The parent later closes its write end, so the
        // server's death shows as end of file.
        if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        const int rc = ::posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        if (rc != 0) {
            ::close(fds[0]);
            throw std::runtime_error("Cannot start " + BinaryPath());
        }
        _stdout = fds[0];
        // Waits up to 20 seconds for each byte, not for the whole line.
        const std::string line = ReadLine(20000);
        try {
            _port = std::stoi(line);
        } catch (...) {
            // A constructor that throws gets no destructor call, so the child and the pipe must be
            // cleaned up here. An empty line also lands here, as stoi throws on it.
            Stop();
            throw std::runtime_error("game-services did not report its port (got '" + line + "')");
        }
    }
    ~GameServicesProcess() { Stop(); }
    GameServicesProcess(const GameServicesProcess&) = delete;
    GameServicesProcess& operator=(const GameServicesProcess&) = delete;

    int port() const { return _port; }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(_port); }
    std::string Url(const std::string& path) const { return Base() + path; }

    // Can be called more than once: the pid and the descriptor become -1 after use. waitpid blocks
    // until the server has ended and leaves no zombie behind.
    void Stop() {
        if (_pid > 0) {
            ::kill(_pid, SIGTERM);
            int status = 0;
            ::waitpid(_pid, &status, 0);
            _pid = -1;
        }
        if (_stdout >= 0) ::close(_stdout);
        _stdout = -1;
    }

private:
    // Reads single bytes so that nothing after the newline is consumed. On timeout, end of file or
    // error it returns what it has, which may be empty.
    std::string ReadLine(int timeoutMs) {
        std::string line;
        pollfd p{_stdout, POLLIN, 0};
        while (::poll(&p, 1, timeoutMs) > 0) {
            char c;
            if (::read(_stdout, &c, 1) != 1 || c == '\n') break;
            line += c;
        }
        return line;
    }

    pid_t _pid = -1;
    // Read end of the server's output, kept open until Stop so that later prints don't hit a
    // closed pipe.
    int _stdout = -1;
    int _port = 0;
};

}  // namespace engine::testing
