// The probe and the server clock against the local game services on loopback, started by the test, in each
// of its misbehaving modes.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "engine/core/Engine.h"
#include "framework/services/GameServicesEndpoints.h"
#include "framework/services/InternetConectionChecker.h"
#include "framework/services/ServerTime.h"
#include "framework/services/WebClient.h"
#include "tests/engine/platform/GameServicesProcess.h"

using engine::testing::GameServicesProcess;
using framework::InternetConectionChecker;
using framework::ServerTime;
using Status = InternetConectionChecker::Status;

namespace {
// The probe's URL and the server time are static, so they are cleared both before and after a test
// to keep one test's servers out of the next. The tests run on the real clock because the answers
// come from real processes.
class GameServicesLoopback : public ::testing::Test {
protected:
    void SetUp() override {
        // Without the helper binary the tests are skipped and not failed.
        if (!std::filesystem::exists(GameServicesProcess::BinaryPath()))
            GTEST_SKIP() << "the game-services binary is not built: " << GameServicesProcess::BinaryPath();
        ServerTime::Reset();
        InternetConectionChecker::SetURL({});
    }
    void TearDown() override {
        ServerTime::Reset();
        InternetConectionChecker::SetURL({});
    }

    // Runs real-time frames until the task ends (or the real-time limit passes).
    template <class T>
    bool RunUntilDone(engine::Task<T>& task, double seconds = 30) {
        // A steady clock, so an adjustment of the system time cannot shorten or stretch the limit.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < end) {
            world.RunFrame();
            // Gives the processor up between frames while the other process prepares its answer.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return task.IsCompleted();
    }
    // Points the probe at one URL and drives the world until it ends. If the task hangs, the
    // expectation has already failed and Exception is returned in place of a result that does not
    // exist yet.
    Status Probe(const std::string& url, int timeoutMs = 2000) {
        InternetConectionChecker::SetURL(url);
        auto task = InternetConectionChecker::CheckAsync(timeoutMs);
        EXPECT_TRUE(RunUntilDone(task));
        return task.IsCompleted() ? task.Result() : Status::Exception;
    }
    // Starts from a cleared ServerTime, so a success from an earlier case cannot pass for one of
    // this case. An unfinished task counts as a failure and its result is not read.
    bool InitFrom(const std::string& v1, const std::string& v2) {
        ServerTime::Reset();
        ServerTime::SetSources(v1, v2);
        auto task = ServerTime::TryInitAsync();
        EXPECT_TRUE(RunUntilDone(task)) << "TryInitAsync hangs";
        return task.IsCompleted() && task.Result();
    }
    // The two time sources use different paths, so each URL has to be passed in its own position.
    static std::string V1(const GameServicesProcess& s) { return s.Url("/time/minutes"); }
    static std::string V2(const GameServicesProcess& s) { return s.Url("/dlc/timer/time.php"); }

    // Declared before the world and therefore destroyed after it, so messages logged while the
    // world shuts down are still captured.
    engine::LogCapture log;
    engine::World world{std::make_unique<engine::RealClock>()};
};

// A port that nothing listens on: a server that was started and stopped.
std::string DeadBase() {
    GameServicesProcess gone;
    // Taken while the server is still running, then used after its port has been closed.
    const auto base = gone.Base();
    gone.Stop();
    return base;
}
}  // namespace

// What counts is whether anything answered, not what it said. Error statuses, redirects and
// garbage all prove that the network is there; a dropped or refused connection does not.
TEST_F(GameServicesLoopback, ProbeStatuses) {
    GameServicesProcess ok;
    GameServicesProcess failing({"--status", "500"});
    GameServicesProcess garbage({"--garbage"});
    GameServicesProcess dropping({"--drop"});
    GameServicesProcess redirecting({"--status", "302"});
    EXPECT_EQ(Probe(ok.Url("/probe")), Status::ExistInternet);
    EXPECT_EQ(Probe(failing.Url("/probe")), Status::ExistInternet) << "an error status is an answer";
    EXPECT_EQ(Probe(redirecting.Url("/probe")), Status::ExistInternet) << "a redirect is an answer";
    EXPECT_EQ(Probe(garbage.Url("/probe")), Status::ExistInternet);
    EXPECT_EQ(Probe(dropping.Url("/probe")), Status::NoInternet) << "a closed connection is no answer";
    EXPECT_EQ(Probe(DeadBase() + "/probe"), Status::NoInternet);
}

TEST_F(GameServicesLoopback, ASilentServerIsNotReachable) {
    GameServicesProcess slow({"--slow", "5000"});
    const auto status = Probe(slow.Url("/probe"), 300);
    // The request's own limit and the probe's count of steps run out at about the same time, so
    // either may come first. Both outcomes have to be unreachable.
    EXPECT_TRUE(status == Status::NoInternet || status == Status::TimeOut) << engine::Enum<Status>::Name(status);
    EXPECT_FALSE(InternetConectionChecker::IsReachable(status)) << "a time-out is not an answer";
}

// The server would answer after 5 s and the probe would give up after 4 s. The wait below allows 2
// s, so the task can end in time only through the cancellation.
TEST_F(GameServicesLoopback, ProbeCancelledWhileTheRequestHangs) {
    GameServicesProcess slow({"--slow", "5000"});
    InternetConectionChecker::SetURL(slow.Url("/probe"));
    engine::CancellationTokenSource cts;
    auto task = InternetConectionChecker::CheckAsync(4000, cts.Token());
    // Lets the request get under way, so that the cancel meets a pending one.
    for (int i = 0; i < 5; ++i) world.RunFrame();
    cts.Cancel();
    ASSERT_TRUE(RunUntilDone(task, 2));
    EXPECT_EQ(task.Result(), Status::Canceled);
}

TEST_F(GameServicesLoopback, WebClientGivesTheResultKindAndTheText) {
    GameServicesProcess ok;
    GameServicesProcess failing({"--status", "500"});
    auto good = framework::WebClient::GetAsync(ok.Url("/probe"));
    ASSERT_TRUE(RunUntilDone(good));
    const auto goodAnswer = good.Result();
    EXPECT_EQ(goodAnswer.result, engine::HttpResult::Success);
    EXPECT_EQ(goodAnswer.responseCode, 200);
    EXPECT_TRUE(goodAnswer.IsSuccess());
    auto bad = framework::WebClient::GetAsync(failing.Url("/probe"));
    ASSERT_TRUE(RunUntilDone(bad));
    const auto answer = bad.Result();
    EXPECT_EQ(answer.result, engine::HttpResult::ProtocolError);
    EXPECT_EQ(answer.response, "Server error 500");
    EXPECT_EQ(answer.responseCode, 500);
    EXPECT_FALSE(answer.IsSuccess());
    GameServicesProcess redirecting({"--status", "302"});
    // The options give 2000 ms and no redirects to follow, so the 302 itself is returned to the
    // caller.
    auto moved = framework::WebClient::GetAsync(redirecting.Url("/probe"), {}, {2000, 0});
    ASSERT_TRUE(RunUntilDone(moved));
    const auto redirect = moved.Result();
    EXPECT_EQ(redirect.result, engine::HttpResult::Success) << "a redirect not followed is no HTTP error";
    EXPECT_EQ(redirect.responseCode, 302);
    EXPECT_EQ(redirect.response, "OK") << "the redirect carries the ordinary body";
    // The result kind is Success, yet IsSuccess is false for a 302. Code that needs the real
    // content has to ask IsSuccess and not compare the kind alone.
    EXPECT_FALSE(redirect.IsSuccess());
}

TEST_F(GameServicesLoopback, WebClientTimesOutOnAPeerThatNeverAnswers) {
    GameServicesProcess slow({"--slow", "5000"});
    auto task = framework::WebClient::GetAsync(slow.Url("/probe"), {}, {300, 0});
    // The limit of 3 s lies between the request's 300 ms and the server's 5 s, so waiting for the
    // late answer would fail here.
    ASSERT_TRUE(RunUntilDone(task, 3)) << "a request without an answer must end by its time-out";
    // A time-out is reported as the same kind as a failed connection.
    EXPECT_EQ(task.Result().result, engine::HttpResult::ConnectionError);
}

// The first source that gives a usable time wins, and the second is asked when the first fails.
// Initialisation fails only when both do.
TEST_F(GameServicesLoopback, TimeSourcesInOrder) {
    GameServicesProcess ok;
    GameServicesProcess garbage({"--garbage"});
    GameServicesProcess failing({"--status", "500"});
    GameServicesProcess dropping({"--drop"});
    GameServicesProcess redirecting({"--status", "302"});
    // One dead address serves several cases, with the path of the source in question appended.
    const auto dead = DeadBase();
    // Holds URLs and not the servers, which must stay alive in the enclosing test until the loop
    // has ended.
    struct Case {
        const char* name;
        std::string v1, v2;
        bool ok;
    };
    const Case cases[] = {
        {"source 1 answers (source 2 would fail)", V1(ok), V2(garbage), true},
        {"source 1 down", dead + "/time/minutes", V2(ok), true},
        {"source 1 garbage", V1(garbage), V2(ok), true},
        {"source 1 error status", V1(failing), V2(ok), true},
        {"source 1 drops the connection", V1(dropping), V2(ok), true},
        {"both fail", V1(garbage), dead + "/dlc/timer/time.php", false},
        // Their bodies hold the time, but a redirect is no answer of a time source.
        {"both redirect", V1(redirecting), V2(redirecting), false},
        {"source 1 redirects", V1(redirecting), V2(ok), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Read before the request, it gives the lower bound for the time obtained. The second of
        // tolerance on both sides absorbs small differences between the source and the local
        // clock.
        const auto before = engine::DateTime::UtcNow();
        EXPECT_EQ(InitFrom(c.v1, c.v2), c.ok);
        if (c.ok) {
            EXPECT_LE(ServerTime::DateTime(), engine::DateTime::UtcNow().AddSeconds(1));
            EXPECT_GE(ServerTime::DateTime(), before.AddSeconds(-1));
        } else {
            // Because InitFrom cleared the earlier state, this shows that a failed attempt does
            // not leave the time marked as known.
            EXPECT_FALSE(ServerTime::IsConneted());
        }
    }
}

TEST_F(GameServicesLoopback, ASlowTimeSourceTimesOutAndTheSecondAnswers) {
    GameServicesProcess slow({"--slow", "15000"});
    GameServicesProcess ok;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(InitFrom(V1(slow), V2(ok)));
    const auto took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The lower bound proves that the first source was really waited for, with half a second
    // allowed for timing differences.
    EXPECT_GE(took, ServerTime::REQUEST_TIMEOUT_MILLISECONDS / 1000.0 - 0.5);
    // The slow server answers after 15 s, so finishing under 14 s means its answer was not
    // awaited.
    EXPECT_LT(took, 14.0) << "the slow source must be given up at its time-out";
}

// No probe URL or time source is set in this test, so a single base address has to be enough for
// the probe, the server time and the offer flags.
TEST_F(GameServicesLoopback, TheSettingsEndpointsReachTheGameServices) {
    GameServicesProcess ok;
    framework::GameServicesEndpoints::SetBaseUrl(ok.Base());
    auto probe = InternetConectionChecker::CheckAsync();
    ASSERT_TRUE(RunUntilDone(probe));
    EXPECT_EQ(probe.Result(), Status::ExistInternet);
    auto init = ServerTime::TryInitAsync();
    ASSERT_TRUE(RunUntilDone(init));
    EXPECT_TRUE(init.Result());
    auto offers = framework::WebClient::GetAsync(framework::GameServicesEndpoints::OfferFlags());
    // The task is kept after completion and its result is read more than once below.
    ASSERT_TRUE(RunUntilDone(offers));
    EXPECT_TRUE(offers.Result().IsSuccess());
    EXPECT_NE(offers.Result().response.find("\"offers\""), std::string::npos) << offers.Result().response;
    framework::GameServicesEndpoints::Reset();
}
