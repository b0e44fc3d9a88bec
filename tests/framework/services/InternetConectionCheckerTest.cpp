// The probe's statuses on scripted requests (the loopback test covers a real server).
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "framework/services/InternetConectionChecker.h"
#include "tests/framework/services/ScriptedWebRequests.h"

using engine::HttpResult;
using framework::InternetConectionChecker;
using Status = InternetConectionChecker::Status;
using namespace testing_web;

namespace {
// Serves as the key into the scripted behaviours; the requests are answered by the script and not
// by a server.
const std::string URL = "http://127.0.0.1:9/probe";

class InternetConectionCheckerTest : public ::testing::Test {
protected:
    void SetUp() override { InternetConectionChecker::SetURL(URL); }
    void TearDown() override { InternetConectionChecker::SetURL({}); }
    engine::LogCapture log;
    // Sixty frames make one second of game time, so the waits below can be given as frame counts.
    engine::World world{std::make_unique<engine::ManualClock>(1.0 / 60.0)};
    ScriptedWebRequests web;
};
}  // namespace

TEST_F(InternetConectionCheckerTest, StatusOfEachKindOfEnd) {
    // A request that never finishes by itself but whose bytes do arrive, which is enough to prove
    // a connection. Plain Hang differs in that nothing arrives.
    Behaviour trickling = Hang();
    trickling.trickle = 12;
    // The bytes of an error page arriving count as an answer before it ends.
    Behaviour errorTrickle = AnswerWithStatus(503, "down", 30);
    errorTrickle.trickle = 5;
    struct Case {
        const char* name;
        Behaviour behaviour;
        // Zero is a case of its own: the probe reports TimeOut even though the script has an
        // answer ready.
        int timeoutMs;
        Status expected;
        bool reachable;
    };
    const Case cases[] = {
        {"an answer", Answer("OK"), 2000, Status::ExistInternet, true},
        {"another 2xx answer", AnswerWithStatus(204, ""), 2000, Status::ExistInternet, true},
        // A protocol error of any HTTP status is an answer from the network.
        {"an error status is still an answer", Fail(HttpResult::ProtocolError), 2000, Status::ExistInternet, true},
        {"a not-found page is still an answer", AnswerWithStatus(404, "Not found"), 2000, Status::ExistInternet, true},
        {"a redirect (a captive portal) is still an answer", AnswerWithStatus(302, "OK"), 2000, Status::ExistInternet,
         true},
        {"a not-modified status is still an answer", AnswerWithStatus(304, "OK"), 2000, Status::ExistInternet, true},
        {"a body that broke is still an answer", Fail(HttpResult::DataProcessingError), 2000, Status::ExistInternet,
         true},
        {"the bytes of an error page arriving", errorTrickle, 2000, Status::ExistInternet, true},
        {"refused at once", Fail(HttpResult::ConnectionError, 0), 2000, Status::NoInternet, false},
        {"an answer arriving", trickling, 2000, Status::ExistInternet, true},
        {"no answer: the request's own time-out ends it first", Hang(), 2000, Status::NoInternet, false},
        {"no time at all", Answer("OK"), 0, Status::TimeOut, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        web.script[URL] = c.behaviour;
        // The record of sent requests is shared by all the cases, so it is emptied to let the
        // count below apply to this one.
        web.sent.clear();
        auto task = InternetConectionChecker::CheckAsync(c.timeoutMs);
        // 600 frames are 10 s, five times the longest limit in the table, so a miss here means
        // that the probe hangs.
        ASSERT_TRUE(world.RunUntil([&] { return task.IsCompleted(); }, 60 * 10));
        const auto status = task.Result();
        EXPECT_EQ(status, c.expected) << engine::Enum<Status>::Name(status);
        EXPECT_EQ(InternetConectionChecker::IsReachable(status), c.reachable);
        // The case with no time is left out, since nothing is claimed about whether it sends a
        // request.
        if (c.timeoutMs > 0) {
            // Must stop the test on failure, because the next line reads the first element.
            ASSERT_EQ(web.sent.size(), 1u);
            EXPECT_EQ(web.sent[0].options.timeoutMilliseconds, c.timeoutMs) << "the request's own time-out, in ms";
        }
    }
}

TEST_F(InternetConectionCheckerTest, TimeOutWhenTheStepsRunOutBeforeTheRequestsOwnLimit) {
    // The steps count game time; at four times real speed they run out at 0.2 s of real time, long before
    // the request's own 0.8 s of real time.
    web.script[URL] = Hang();
    web.sent.clear();
    // 800 ms of game time pass in 800 / 4 = 200 ms of real time, so the probe's steps end while
    // the request is still pending. That gives TimeOut where an ordinary silent server gives
    // NoInternet.
    engine::Time::SetTimeScale(4.0f);  // game time runs ahead of real time
    auto task = InternetConectionChecker::CheckAsync(800);
    ASSERT_TRUE(world.RunUntil([&] { return task.IsCompleted(); }, 600));
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(task.Result(), Status::TimeOut);
    EXPECT_FALSE(InternetConectionChecker::IsReachable(Status::TimeOut));
}

TEST_F(InternetConectionCheckerTest, CancelledWhileTheRequestHangs) {
    web.script[URL] = Hang();
    engine::CancellationTokenSource cts;
    auto task = InternetConectionChecker::CheckAsync(2000, cts.Token());
    // The five frames of this test are about 83 ms, far below the limit of 2000 ms, so a time-out
    // cannot be what ends the task.
    world.RunFrames(3);
    cts.Cancel();
    world.RunFrames(2);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), Status::Canceled);
}

TEST_F(InternetConectionCheckerTest, AClientFailureIsAStatusWithItsText) {
    Behaviour throwing;
    throwing.throws = true;
    web.script[URL] = throwing;
    std::vector<std::string> texts;
    // Declared after the list it writes to, so the subscription ends before the list is destroyed.
    engine::ScopedSubscription s =
        InternetConectionChecker::OnException().Subscribe([&](const std::string& t) { texts.push_back(t); });
    auto task = InternetConectionChecker::CheckAsync();
    // No frame has been run: a client that throws at the start completes the task within the call.
    // The exception does not reach the caller but becomes a status, an event with its text and a
    // logged error.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), Status::Exception);
    EXPECT_EQ(texts, (std::vector<std::string>{"the HTTP client broke"}));
    EXPECT_TRUE(log.ContainsError("Exception"));
}
