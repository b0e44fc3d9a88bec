// The background-loop pattern on the manual clock (frames of 20 ms, a loop waiting 100 ms): the passes
// counted frame by frame.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/services/BackgroundLoop.h"
#include "framework/services/ManualServerClock.h"
#include "framework/services/ServerClock.h"

using framework::BackgroundLoop;

namespace {

class BackgroundLoopTest : public ::testing::Test {
protected:
    // Run refuses to start without a server clock, so one is put in place for each test. It is
    // global and the destructor takes it away again.
    BackgroundLoopTest() { framework::ServerClock::Set(std::make_shared<framework::ManualServerClock>()); }
    ~BackgroundLoopTest() override { framework::ServerClock::Reset(); }

    // Runs `frames` frames; the frames (counted from the test's start) in which a pass ran.
    std::vector<int> PassFrames(int frames) {
        std::vector<int> at;
        for (int f = 0; f < frames; ++f) {
            // The count continues across calls, so a second call reports frames measured from the
            // start of the test.
            ++frame;
            const int before = passes;
            world.RunFrame();
            // A frame is listed once even if several passes ran in it; the tests check the total
            // in passes as well.
            if (passes != before) at.push_back(frame);
        }
        return at;
    }

    // With 20 ms a frame, the loop's delay of 100 ms is 5 frames.
    engine::World world{std::make_unique<engine::ManualClock>(0.02)};
    BackgroundLoop loop{"TestService", 100};
    int passes = 0;
    int frame = 0;
};

TEST_F(BackgroundLoopTest, FirstPassInsideRunThenOneEveryDelay) {
    EXPECT_FALSE(loop.IsRunning());
    loop.Run([this] { ++passes; });
    EXPECT_TRUE(loop.IsRunning());
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(PassFrames(15), (std::vector<int>{5, 10, 15}));

    try {
        // If this body were ever run, the extra 100 would show in the final count.
        loop.Run([this] { passes += 100; });
        ADD_FAILURE() << "a second Run was accepted";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "TestService IsRunning == true");
    }
    EXPECT_EQ(PassFrames(5), std::vector<int>{20});
    // One pass inside Run, then those at frames 5, 10, 15 and 20. The refused Run has not shifted
    // the schedule.
    EXPECT_EQ(passes, 5);
}

TEST_F(BackgroundLoopTest, StopEndsThePendingWaitAndAQuickRunStartsOneLoopOnly) {
    loop.Stop();  // stopped: nothing happens
    loop.Run([this] { ++passes; });
    PassFrames(2);
    loop.Stop();
    EXPECT_FALSE(loop.IsRunning());
    EXPECT_EQ(PassFrames(10), std::vector<int>{});

    // Stop and Run again before the old wait would end: the old loop never comes back.
    loop.Run([this] { ++passes; });  // frame 12
    PassFrames(1);
    loop.Stop();
    // The loop started at frame 12 would have passed again at frame 17. Only the new one may run,
    // at 13 + 5 = 18 and then 23.
    loop.Run([this] { ++passes; });  // frame 13
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(PassFrames(10), (std::vector<int>{18, 23}));
}

TEST_F(BackgroundLoopTest, AThrowingPassIsLoggedWithTheServiceNameAndTheLoopGoesOn) {
    engine::LogCapture log;
    loop.Run([this] {
        // The count rises before the throw, so the failing pass at frame 5 is still listed by
        // PassFrames.
        if (++passes == 2) throw std::runtime_error("slot list damaged");
    });
    EXPECT_EQ(PassFrames(10), (std::vector<int>{5, 10}));
    EXPECT_TRUE(log.ContainsError("TestService: slot list damaged"));
    EXPECT_EQ(log.CountErrors(), 1);
    EXPECT_TRUE(loop.IsRunning());
}

TEST_F(BackgroundLoopTest, RunRefusedWithoutAServerClock) {
    // Undoes what the fixture's constructor set up.
    framework::ServerClock::Reset();
    EXPECT_THROW(loop.Run([this] { ++passes; }), std::logic_error);
    EXPECT_FALSE(loop.IsRunning());
    EXPECT_EQ(passes, 0);

    // A loop that declares it needs no server clock starts under the same conditions.
    BackgroundLoop clockless{"Clockless", 100, BackgroundLoop::RequiresServerClock::No};
    clockless.Run([this] { ++passes; });
    EXPECT_EQ(passes, 1);
    clockless.Stop();
}

}  // namespace
