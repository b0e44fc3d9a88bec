#pragma once
// Runs a built program of the project until it exits or a time is up (then it is killed), for the tests of
// the command-line programs: its exit status and what it wrote to its error output.
//
//   auto run = testing_tools::RunProgram({path, "--port", "8787"}, 5000, {{"DISPLAY", nullptr}});
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace testing_tools {

struct Run {
    bool exited = false;  // false: it was still running when the time was up, and was killed
    int status = -1;      // the exit status when it exited by itself
    std::string errors;
};

// `env` changes the inherited environment: a value sets a variable, nullopt removes it.
inline Run RunProgram(std::vector<std::string> args, int waitMs,
                      const std::map<std::string, std::optional<std::string>>& env = {}) {
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (!env.count(entry.substr(0, entry.find('=')))) environment.push_back(entry);
    }
    for (const auto& [name, value] : env)
        if (value) environment.push_back(name + "=" + *value);
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);

    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (rc != 0) {
        ::close(fds[0]);
        throw std::runtime_error("Cannot start " + args[0] + ": " + std::strerror(rc));
    }
    // Read the error output while waiting, so that a talkative program never blocks on a full pipe.
    Run run;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    int status = 0;
    bool open = true;
    while (true) {
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            run.exited = true;
            break;
        }
        if (std::chrono::steady_clock::now() >= end) break;
        pollfd p{fds[0], POLLIN, 0};
        if (open && ::poll(&p, 1, 20) > 0) {
            char buf[4096];
            const auto n = ::read(fds[0], buf, sizeof buf);
            if (n > 0) run.errors.append(buf, static_cast<std::size_t>(n));
            else open = false;
        } else if (!open) {
            ::usleep(20'000);
        }
    }
    if (!run.exited) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    } else if (WIFEXITED(status)) {
        run.status = WEXITSTATUS(status);
    }
    char buf[4096];
    ::fcntl(fds[0], F_SETFL, O_NONBLOCK);
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) run.errors.append(buf, static_cast<std::size_t>(n));
    ::close(fds[0]);
    return run;
}

}  // namespace testing_tools
