#include <gtest/gtest.h>

#include "engine/core/Engine.h"

using namespace engine;

class Delayed : public ::testing::Test {
protected:
    World world;  // 60 frames a second on the manual clock
};

TEST_F(Delayed, ActionCancelledByAnEarlierActionOfTheSameFrameNeverRuns) {
    std::vector<std::string> ran;
    int later = 0;
    world.InvokeDelayed(nullptr, 0.1f, [&] {
        ran.push_back("first");
        world.CancelDelayed(later);
    });
    later = world.InvokeDelayed(nullptr, 0.1f, [&] { ran.push_back("later"); });
    world.RunFrames(20);
    EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
    EXPECT_EQ(world.DelayedCount(), 0u);
}
