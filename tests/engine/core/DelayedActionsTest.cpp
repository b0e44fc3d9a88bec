/*
 * Checks that a delayed action can cancel another one due in the same frame, and that actions due
 * together run in the order they were added.
 */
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
    // Captures later by reference: the id is assigned only after this call, and is read when the
    // action runs.
    world.InvokeDelayed(nullptr, 0.1f, [&] {
        ran.push_back("first");
        world.CancelDelayed(later);
    });
    later = world.InvokeDelayed(nullptr, 0.1f, [&] { ran.push_back("later"); });
    world.RunFrames(20);
    EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
    EXPECT_EQ(world.DelayedCount(), 0u);
}

TEST(DelayedOrder, ActionsDueInTheSameFrameRunInTheOrderTheyWereAdded) {
    World world(std::make_unique<ManualClock>(0.1));
    std::vector<std::string> ran;
    world.InvokeDelayed(nullptr, 0.1f, [&] { ran.push_back("a"); });
    // Due at 0.05 s, before "a", but the first frame covers 0.1 s and reaches both.
    world.InvokeDelayed(nullptr, 0.05f, [&] { ran.push_back("b"); });
    world.InvokeDelayed(nullptr, 0.2f, [&] { ran.push_back("later"); });
    world.RunFrame();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    world.RunFrame();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "later"}));
}
