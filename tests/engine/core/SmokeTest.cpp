/*
 * Checks that a World calls Update once in each of three frames and that its default clock adds
 * 1/60 s per frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

using namespace engine;

namespace {
struct Counter : Behaviour {
    int updates = 0;
    void Update() override { updates++; }
};
}  // namespace

TEST(WorldSmoke, RunsUpdatesOnTheManualClock) {
    World world;
    auto* go = GameObject::Create("A");
    auto* c = go->AddComponent<Counter>();
    world.RunFrames(3);
    EXPECT_EQ(c->updates, 3);
    EXPECT_NEAR(Time::time(), 3.0 / 60.0, 1e-9);
}
