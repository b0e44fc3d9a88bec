// The local game-services program itself: a port in use is an error, and silent connections keep no other
// request waiting.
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
        const std::string request = "GET /probe HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
        ASSERT_EQ(::send(fd, request.data(), request.size(), MSG_NOSIGNAL), static_cast<ssize_t>(request.size()));
        // Read until the server closes the connection or the time-out passes.
        std::string answer;
        bool closed = false;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ORDINARY_TIMEOUT_MS);
        while (!closed && std::chrono::steady_clock::now() < end) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            char buf[1024];
            const auto n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) {
                closed = true;
            } else {
                answer.append(buf, static_cast<std::size_t>(n));
            }
        }
        EXPECT_TRUE(closed) << "no end of the answer within " << ORDINARY_TIMEOUT_MS << " ms";
        if (drop) {
            EXPECT_EQ(answer, "") << "a dropping server says nothing";
        } else {
            EXPECT_EQ(answer.rfind("HTTP/1.1 200", 0), 0u) << answer;
            EXPECT_NE(answer.find("\r\n\r\nOK"), std::string::npos) << answer;
        }
        ::close(fd);
        for (const int s : silent) ::close(s);
    }
}
