/*
 * Drives HttpRequest and its awaitable forms against a real local server process. Requests make
 * progress while the world runs frames, so each test starts a request, steps the world and then
 * looks at the result. Transport failures, refused URLs and aborts all end as ConnectionError,
 * while an unsuccessful HTTP status gives ProtocolError. The later tests cover ownership:
 * cancelling the wait, dropping the last reference or destroying the world must each end a request
 * in flight.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "GameServicesProcess.h"
#include "engine/core/World.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/HttpRequest.h"

namespace engine {
namespace {

using testing::GameServicesProcess;

// Runs frames of the manual clock until the request is done, giving the network a moment between frames.
bool RunUntilDone(World& w, const HttpRequest& r) {
    // Gives back RunUntil's answer, so a request that never finishes fails the caller's
    // ASSERT_TRUE instead of hanging the test.
    return w.RunUntil(
        [&] {
            if (!r.isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return r.isDone();
        },
        30000);
}

// A loopback port with nobody listening on it.
int ClosedPort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed port lets bind pick a free one, which getsockname then reports in network byte
    // order. The socket never calls listen and is closed before the port is returned, so a
    // connection attempt is refused.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(s);
    return ntohs(addr.sin_port);
}

class HttpRequestTest : public ::testing::Test {
protected:
    // Outlives the servers and requests that are local to a test body, so those are torn down
    // while the world still exists.
    World world;
};

TEST_F(HttpRequestTest, AnswersOfTheLocalServer) {
    GameServicesProcess server;
    // Some rows sit on a limit. Nine redirects with five allowed stop at a 302, which counts as a
    // ProtocolError. With a cap of 1000, a declared length of 100000 is refused before any body
    // byte is kept, while a chunked body is cut off after 1000 bytes. Exactly 1000 bytes still
    // succeeds, so the cap is inclusive.
    struct Case {
        std::string path;
        HttpRequestOptions options;
        HttpResult result;
        long code;
        std::size_t bodyBytes;
    } cases[] = {
        {"/probe", {}, HttpResult::Success, 200, 2},
        {"/no/such/page", {}, HttpResult::ProtocolError, 404, 0},
        {"/test/redirect/3", {}, HttpResult::Success, 200, 4},
        {"/test/redirect/9", {.maxRedirects = 5}, HttpResult::ProtocolError, 302, 0},
        // bodies over the cap, with a length given up front and without one
        {"/test/bytes/100000", {.maxBodyBytes = 1000}, HttpResult::DataProcessingError, 200, 0},
        {"/test/chunked/100000", {.maxBodyBytes = 1000}, HttpResult::DataProcessingError, 200, 1000},
        {"/test/chunked/1000", {.maxBodyBytes = 1000}, HttpResult::Success, 200, 1000},
    };
    for (const auto& c : cases) {
        auto r = HttpRequest::Get(server.Url(c.path), c.options);
        ASSERT_TRUE(RunUntilDone(world, *r)) << c.path;
        EXPECT_EQ(r->result(), c.result) << c.path << ": " << r->error();
        EXPECT_EQ(r->responseCode(), c.code) << c.path;
        EXPECT_EQ(r->downloadedBytes(), c.bodyBytes) << c.path;
        EXPECT_LE(r->text().size(), c.options.maxBodyBytes) << c.path;
        // The two sides must agree: an error text is present exactly when the request did not
        // succeed.
        EXPECT_EQ(r->result() == HttpResult::Success, r->error().empty()) << c.path << ": " << r->error();
    }
}

// The status is there as soon as the body begins, so a caller that looks at bytes arriving can tell a 2xx
// answer from a redirect's or an error page's before the request ends.
TEST_F(HttpRequestTest, TheStatusIsKnownWhileTheBodyArrives) {
    GameServicesProcess server;
    // The body is 32 MiB and the cap 64 MiB, so the cap can't end the request, and a transfer this
    // large normally spans several polls.
    auto request = HttpRequest::Get(server.Url("/test/chunked/33554432"), {.maxBodyBytes = 64u << 20});
    bool seenInFlight = false;
    ASSERT_TRUE(world.RunUntil(
        [&] {
            // Both conditions are needed: bytes have arrived and the request is still running.
            // Returning true then ends the loop early, and the unfinished request is dropped at
            // the end of the test.
            if (!request->isDone() && request->downloadedBytes() > 0) {
                seenInFlight = true;
                EXPECT_EQ(request->responseCode(), 200) << "after " << request->downloadedBytes() << " bytes";
                return true;
            }
            if (!request->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return request->isDone();
        },
        30000));
    // A fast machine may never show the in-between state. That proves nothing either way, so the
    // test is skipped rather than failed.
    if (!seenInFlight) GTEST_SKIP() << "the whole body came within one poll";
}

TEST_F(HttpRequestTest, AwaitedRequestGivesTheOfferDocument) {
    GameServicesProcess server;
    Task<HttpResponse> task = HttpGetAsync(server.Url("/offers.json"));
    ASSERT_TRUE(world.RunUntil(
        [&] {
            // Sleeps briefly on each check so that the frames don't spin ahead of the network.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return task.IsCompleted();
        },
        30000));
    // Read after the loop has seen the task completed, so the result is there to take.
    const HttpResponse response = task.Result();
    EXPECT_EQ(response.result, HttpResult::Success);
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/assets/Services/offers.json");
    // The answer must match the file in the source tree character for character.
    EXPECT_EQ(response.text, std::string(std::istreambuf_iterator<char>(file), {}));
}

TEST_F(HttpRequestTest, ServersThatFailGiveConnectionOrProtocolErrors) {
    // Each row starts its own server, because the faulty behaviour is chosen on the command line.
    // A 0.3 second limit against a 5000 ms delay ends without a status, hence code 0. The garbage
    // row still succeeds: the request judges the transfer and the status, and making sense of the
    // body is left to the caller.
    struct Case {
        std::vector<std::string> options;
        HttpRequestOptions request;
        HttpResult result;
        long code;
    } cases[] = {
        {{"--slow", "5000"}, {.timeoutSeconds = 0.3}, HttpResult::ConnectionError, 0},
        {{"--drop"}, {}, HttpResult::ConnectionError, 0},
        {{"--status", "500"}, {}, HttpResult::ProtocolError, 500},
        {{"--garbage"}, {}, HttpResult::Success, 200},
    };
    for (const auto& c : cases) {
        GameServicesProcess server(c.options);
        auto r = HttpRequest::Get(server.Url("/time/minutes"), c.request);
        ASSERT_TRUE(RunUntilDone(world, *r)) << c.options[0];
        EXPECT_EQ(r->result(), c.result) << c.options[0] << ": " << r->error();
        EXPECT_EQ(r->responseCode(), c.code) << c.options[0];
    }
}

TEST_F(HttpRequestTest, ARefusedConnectionIsAConnectionError) {
    auto r = HttpRequest::Get("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/probe");
    ASSERT_TRUE(RunUntilDone(world, *r));
    EXPECT_EQ(r->result(), HttpResult::ConnectionError);
    // No answer ever came, so the status stays 0.
    EXPECT_EQ(r->responseCode(), 0);
    EXPECT_FALSE(r->error().empty());
}

TEST_F(HttpRequestTest, OnlyWebUrlsAreSent) {
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/", "not a url",
                            "http://", "/relative/path"}) {
        auto r = HttpRequest::Get(url);
        // A refused URL is finished as soon as Get returns, with no frame run in between.
        EXPECT_TRUE(r->isDone()) << url;
        EXPECT_EQ(r->result(), HttpResult::ConnectionError) << url;
    }
    // The refused requests were never handed to the client, so nothing is left for it to poll.
    EXPECT_EQ(HttpClient::Of(world).InFlightCount(), 0u);
}

TEST_F(HttpRequestTest, CancellingTheWaitAbortsTheRequest) {
    GameServicesProcess server({"--slow", "5000"});
    CancellationTokenSource cts;
    std::shared_ptr<HttpRequest> request;
    bool cancelled = false;
    // The coroutine reaches its captures through this lambda object, so waiter must outlive the
    // task; being declared before it ensures that.
    auto waiter = [&]() -> Task<> {
        request = HttpRequest::Get(server.Url("/probe"));
        try {
            co_await request->Wait(cts.Token());
        } catch (const OperationCanceledException&) {
            cancelled = true;
        }
    };
    Task<> task = waiter();
    world.RunFrames(3);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(HttpClient::Of(world).InFlightCount(), 1u);
    // The frames after the cancel let the coroutine resume, where the wait throws
    // OperationCanceledException.
    cts.Cancel();
    world.RunFrames(2);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(cancelled);
    // Cancelling the token ends the transfer itself and not just the wait, so no request stays in
    // flight.
    EXPECT_TRUE(request->wasAborted());
    EXPECT_EQ(request->result(), HttpResult::ConnectionError);
    EXPECT_EQ(HttpClient::Of(world).InFlightCount(), 0u);
}

TEST_F(HttpRequestTest, DroppingTheLastReferenceAbortsARequestInFlight) {
    GameServicesProcess server({"--slow", "5000"});
    auto r = HttpRequest::Get(server.Url("/probe"));
    world.RunFrames(2);
    EXPECT_EQ(HttpClient::Of(world).InFlightCount(), 1u);
    // No frame runs between the reset and the check, so the destructor itself must take the
    // request out of the client.
    r.reset();
    EXPECT_EQ(HttpClient::Of(world).InFlightCount(), 0u);
    // Further frames would expose a client that still refers to the destroyed request.
    world.RunFrames(2);
}

// A request that outlives its world ends as a connection error instead of touching the gone client.
TEST(HttpRequestShutdownTest, RequestsInFlightEndWhenTheWorldGoes) {
    GameServicesProcess server({"--slow", "5000"});
    // Declared outside the inner scope so that the request survives the world it was started in.
    std::shared_ptr<HttpRequest> r;
    {
        World world;
        r = HttpRequest::Get(server.Url("/probe"));
        world.RunFrames(2);
        EXPECT_FALSE(r->isDone());
    }
    EXPECT_TRUE(r->isDone());
    EXPECT_EQ(r->result(), HttpResult::ConnectionError);
    // Aborting and releasing after the world is gone must not reach for the client, which went
    // with it.
    r->Abort();
    r.reset();
}

}  // namespace
}  // namespace engine
