// The local game-services program itself: a port in use is an error, silent connections keep no other
// request waiting, and the misbehaviour can be kept to some paths.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/platform/GameServicesProcess.h"
#include "tests/tools/RunProgram.h"

using engine::testing::GameServicesProcess;

namespace {
int Connect(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        if (fd >= 0) ::close(fd);
        return -1;
    }
    return fd;
}

// What the server sent back to one GET, read until it hung up or the time ran out.
struct Answer {
    bool closed = false;  // the server ended the connection in time
    std::string text;
};

Answer Ask(int fd, const std::string& path, int timeoutMs) {
    Answer answer;
    const std::string request = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    if (::send(fd, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size()))
        return answer;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!answer.closed && std::chrono::steady_clock::now() < end) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        char buf[1024];
        const auto n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) {
            answer.closed = true;
        } else {
            answer.text.append(buf, static_cast<std::size_t>(n));
        }
    }
    return answer;
}

// A GET on a connection of its own.
Answer Get(int port, const std::string& path, int timeoutMs) {
    const int fd = Connect(port);
    if (fd < 0) return {};
    Answer answer = Ask(fd, path, timeoutMs);
    ::close(fd);
    return answer;
}

bool Begins(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

class GameServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(GameServicesProcess::BinaryPath()))
            GTEST_SKIP() << "the game-services binary is not built: " << GameServicesProcess::BinaryPath();
    }
};
}  // namespace

TEST_F(GameServicesTest, APortInUseIsAClearErrorAndNoSecondServer) {
    for (const char* firstMode : {"", "--drop"}) {
        std::vector<std::string> first;
        if (*firstMode) first.push_back(firstMode);
        GameServicesProcess running(first);
        for (const char* secondMode : {"", "--drop"}) {
            SCOPED_TRACE(std::string("first '") + firstMode + "', second '" + secondMode + "'");
            std::vector<std::string> args{GameServicesProcess::BinaryPath(), "--port", std::to_string(running.port())};
            if (*secondMode) args.push_back(secondMode);
            const auto run = testing_tools::RunProgram(args, 5000);
            EXPECT_TRUE(run.exited) << "the second server kept running on the port in use";
            EXPECT_NE(run.status, 0);
            EXPECT_NE(run.errors.find("already in use"), std::string::npos) << run.errors;
        }
    }
}

// Silent clients hold connections open; a request sent after them must still be served (or, with --drop,
// hung up on) within an ordinary time-out, not after every silent client has been given up on in turn.
TEST_F(GameServicesTest, SilentConnectionsKeepNoOtherRequestWaiting) {
    constexpr int SILENT = 24;
    constexpr int ORDINARY_TIMEOUT_MS = 3000;
    for (const bool drop : {false, true}) {
        SCOPED_TRACE(drop ? "--drop" : "serving");
        GameServicesProcess server(drop ? std::vector<std::string>{"--drop"} : std::vector<std::string>{});
        std::vector<int> silent;
        for (int i = 0; i < SILENT; ++i) {
            const int fd = Connect(server.port());
            ASSERT_GE(fd, 0);
            silent.push_back(fd);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));  // let the server take them all
        const int fd = Connect(server.port());
        ASSERT_GE(fd, 0);
        const Answer answer = Ask(fd, "/probe", ORDINARY_TIMEOUT_MS);
        EXPECT_TRUE(answer.closed) << "no end of the answer within " << ORDINARY_TIMEOUT_MS << " ms";
        if (drop) {
            EXPECT_EQ(answer.text, "") << "a dropping server says nothing";
        } else {
            EXPECT_TRUE(Begins(answer.text, "HTTP/1.1 200")) << answer.text;
            EXPECT_NE(answer.text.find("\r\n\r\nOK"), std::string::npos) << answer.text;
        }
        ::close(fd);
        for (const int s : silent) ::close(s);
    }
}

// With --only the time sources misbehave while the probe and the offer flags answer as usual.
TEST_F(GameServicesTest, OnlyTheListedPathsMisbehave) {
    struct Case {
        const char* name;
        std::vector<std::string> mode;
        int waitMs;          // how long a listed path is waited for
        bool closed;         // whether a listed path's connection ends within that
        const char* begins;  // the start of a listed path's answer
        const char* holds;   // a part of it
    };
    const Case cases[] = {
        {"slow", {"--slow", "5000"}, 1000, false, "", ""},
        {"garbage", {"--garbage"}, 3000, true, "HTTP/1.1 200", "<<garbage>>"},
        {"error status", {"--status", "500"}, 3000, true, "HTTP/1.1 500", "Server error 500"},
        {"redirect", {"--status", "302"}, 3000, true, "HTTP/1.1 302", "Location: /"},
        {"drop", {"--drop"}, 3000, true, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto args = c.mode;
        args.insert(args.end(), {"--only", "/time/minutes,/dlc/timer/time.php"});
        GameServicesProcess server(args);
        for (const char* path : {"/time/minutes", "/dlc/timer/time.php"}) {
            SCOPED_TRACE(path);
            const Answer listed = Get(server.port(), path, c.waitMs);
            EXPECT_EQ(listed.closed, c.closed) << listed.text;
            EXPECT_TRUE(Begins(listed.text, c.begins)) << listed.text;
            EXPECT_NE(listed.text.find(c.holds), std::string::npos) << listed.text;
            if (!*c.begins) {
                EXPECT_EQ(listed.text, "");
            }
        }
        const Answer probe = Get(server.port(), "/probe", 3000);
        EXPECT_TRUE(probe.closed);
        EXPECT_TRUE(Begins(probe.text, "HTTP/1.1 200")) << probe.text;
        EXPECT_NE(probe.text.find("\r\n\r\nOK"), std::string::npos) << probe.text;
        const Answer offers = Get(server.port(), "/offers.json", 3000);
        EXPECT_TRUE(Begins(offers.text, "HTTP/1.1 200")) << offers.text;
        EXPECT_NE(offers.text.find("\"offers\""), std::string::npos) << offers.text;
    }
}

TEST_F(GameServicesTest, APathListOfSomethingElseIsRefused) {
    for (const char* list : {"time/minutes", "/probe,", ""}) {
        SCOPED_TRACE(list);
        const auto run = testing_tools::RunProgram({GameServicesProcess::BinaryPath(), "--port", "0", "--only", list}, 5000);
        EXPECT_TRUE(run.exited);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.errors.find("bad path list"), std::string::npos) << run.errors;
    }
}
