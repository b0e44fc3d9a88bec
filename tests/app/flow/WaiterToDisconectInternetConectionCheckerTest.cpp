// The connection watcher on scripted probe answers and the manual clock: one probe at a time with a pause
// between probes, news only of a missing connection, and a stop that ends the loop wherever it stands.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/flow/WaiterToDisconectInternetConectionChecker.h"
#include "engine/core/Engine.h"
#include "framework/services/InternetConectionChecker.h"
#include "tests/framework/services/ScriptedWebRequests.h"

using app::WaiterToDisconectInternetConectionChecker;
using engine::HttpResult;
using namespace testing_web;

namespace {

const std::string URL = "http://127.0.0.1:9/probe";
constexpr int TIMEOUT_MS = 3000;

class ConnectionWatcher : public ::testing::Test {
protected:
    void SetUp() override { framework::InternetConectionChecker::SetURL(URL); }
    void TearDown() override {
        framework::InternetConectionChecker::SetURL({});
        engine::Time::SetTimeScale(1);
    }

    // Notes the game time of every raise and how many probes had been sent by then.
    engine::ScopedSubscription Listen(WaiterToDisconectInternetConectionChecker& watcher) {
        return watcher.OnNoInternetConection().Subscribe([this] {
            raiseTimes.push_back(engine::Time::time());
            probesAtRaise.push_back(Probes());
        });
    }
    int Probes() const { return web.CountTo(URL); }
    bool RunUntilRaised(std::size_t count) {
        return world.RunUntil([&] { return raiseTimes.size() >= count; }, 60 * 10);
    }

    engine::LogCapture log;
    engine::World world{std::make_unique<engine::ManualClock>(1.0 / 60.0)};
    ScriptedWebRequests web;
    std::vector<double> raiseTimes;
    std::vector<int> probesAtRaise;
};

}  // namespace

TEST_F(ConnectionWatcher, RaisesOncePerProbeThatFindsNoConnectionUntilStopped) {
    web.script[URL] = Fail(HttpResult::ConnectionError, 3);  // refused three frames after each request
    WaiterToDisconectInternetConectionChecker watcher(TIMEOUT_MS);
    auto listening = Listen(watcher);
    watcher.Run();
    EXPECT_TRUE(watcher.IsRunning());
    EXPECT_EQ(Probes(), 1) << "the first probe goes out inside Run";
    world.RunSeconds(3);
    ASSERT_GE(raiseTimes.size(), 8u);
    for (std::size_t i = 0; i < raiseTimes.size(); ++i) {
        EXPECT_EQ(probesAtRaise[i], static_cast<int>(i) + 1) << "one raise per probe, one probe at a time";
        if (i == 0) continue;
        // The probe's three frames (with its 20 ms looks) and the 200 ms pause.
        const double gap = raiseTimes[i] - raiseTimes[i - 1];
        EXPECT_GE(gap, 0.2 + 3 / 60.0 - 1e-6) << i;
        EXPECT_LE(gap, 0.2 + 6 / 60.0 + 1e-6) << i;
    }
    for (const auto& sent : web.sent) EXPECT_EQ(sent.options.timeoutMilliseconds, TIMEOUT_MS);
}

TEST_F(ConnectionWatcher, AnyOtherAnswerIsNoNewsAndTheWatchGoesOn) {
    Behaviour throwing;
    throwing.throws = true;
    struct Case {
        const char* name;
        Behaviour answer;
        int timeoutMs;
        // Game time ahead of real time lets a probe that hangs run out of its 20 ms looks before the
        // request's own time-out (in real time) ends it as refused.
        float timeScale;
    };
    const Case cases[] = {
        {"the network answers", Answer("OK", 2), TIMEOUT_MS, 1},
        {"the probe runs out of time", Hang(), 500, 4},
        {"the HTTP client fails", throwing, TIMEOUT_MS, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        web.script[URL] = c.answer;
        web.sent.clear();
        engine::Time::SetTimeScale(c.timeScale);
        WaiterToDisconectInternetConectionChecker watcher(c.timeoutMs);
        auto listening = Listen(watcher);
        watcher.Run();
        world.RunSeconds(8);
        EXPECT_TRUE(raiseTimes.empty());
        EXPECT_GE(Probes(), 2) << "the watch went on after the answer";
        watcher.Stop();
        world.RunSeconds(4);
    }
}

TEST_F(ConnectionWatcher, AStopEndsTheLoopWhereverItStandsAndNothingMoreIsHeard) {
    struct Case {
        const char* name;
        int framesBeforeStop;  // from the first probe's request
        bool destroy;          // the owner drops the watcher instead of stopping it
    };
    // The probe is refused on its 20th frame, where it looks every other frame; the pause after it ends on
    // about its 33rd.
    const Case cases[] = {
        {"during the probe", 10, false},
        {"after the refusal came and before the probe read it", 19, false},
        {"during the pause", 25, false},
        {"the watcher destroyed during the probe", 10, true},
        {"the watcher destroyed during the pause", 25, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        web.script[URL] = Fail(HttpResult::ConnectionError, 20);
        web.sent.clear();
        raiseTimes.clear();
        auto watcher = std::make_unique<WaiterToDisconectInternetConectionChecker>(TIMEOUT_MS);
        auto listening = Listen(*watcher);
        watcher->Run();
        world.RunFrames(c.framesBeforeStop);
        const std::size_t heard = raiseTimes.size();
        EXPECT_EQ(heard, c.framesBeforeStop > 20 ? 1u : 0u);
        if (c.destroy) {
            watcher.reset();
        } else {
            watcher->Stop();
            EXPECT_FALSE(watcher->IsRunning());
        }
        world.RunSeconds(2);
        EXPECT_EQ(Probes(), 1) << "no probe after the stop";
        EXPECT_EQ(raiseTimes.size(), heard) << "the probe refused after the stop raised nothing";
    }
}

TEST_F(ConnectionWatcher, RunsAgainAfterAStopAndRefusesASecondRun) {
    web.script[URL] = Fail(HttpResult::ConnectionError, 3);
    WaiterToDisconectInternetConectionChecker watcher(TIMEOUT_MS);
    auto listening = Listen(watcher);
    watcher.Run();
    try {
        watcher.Run();
        FAIL() << "a second Run while running";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "WaiterToDisconectInternetConectionChecker IsRunning == true");
    }
    EXPECT_TRUE(watcher.IsRunning());
    EXPECT_EQ(Probes(), 1) << "the refused Run started nothing";
    ASSERT_TRUE(RunUntilRaised(1));

    // Stopped in the pause and run again at once: the old loop ends at its next test, the new one probes.
    world.RunFrames(2);
    watcher.Stop();
    EXPECT_FALSE(watcher.IsRunning());
    watcher.Run();
    EXPECT_TRUE(watcher.IsRunning());
    EXPECT_EQ(Probes(), 2);
    world.RunSeconds(2);
    ASSERT_GE(raiseTimes.size(), 6u);
    for (std::size_t i = 0; i < raiseTimes.size(); ++i)
        EXPECT_EQ(probesAtRaise[i], static_cast<int>(i) + 1) << "one loop probes, one probe at a time";
}
