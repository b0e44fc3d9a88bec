// Coroutines a long-lived host runs for another object, and coroutines run to their end inside one call.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Transcript.h"

using namespace engine;

namespace {
// Adds nothing to Behaviour; the tests only need a component on which to start coroutines.
struct Host : Behaviour {};
using Steps = std::vector<std::string>;

// At 0.1 s a frame the wait takes 50 frames. The list is passed by pointer and must outlive the
// suspended coroutine.
Coroutine Inner(Steps* steps) {
    steps->push_back("inner 1");
    co_await WaitForSeconds(5);
    steps->push_back("inner 2");
}

// Seconds, frames, a nested step and a wait for a handle, marked in between.
Coroutine Outer(Steps* steps, CoroutineHandle other) {
    steps->push_back("outer 1");
    co_await WaitForSeconds(10);
    steps->push_back("outer 2");
    co_await WaitForFrames(5);
    steps->push_back("outer 3");
    co_await Inner(steps);
    steps->push_back("outer 4");
    // An empty handle does not hold the coroutine here, so "outer 5" follows at once; with a
    // running endless coroutine it waits on.
    co_await other;
    steps->push_back("outer 5");
}

// Neither condition can ever let a hosted coroutine through, so the mark appears only if the waits
// themselves are passed over.
Coroutine NeverTrue(Steps* steps) {
    co_await WaitUntil([] { return false; });
    co_await WaitWhile([] { return true; });
    steps->push_back("conditions passed");
}

// Throws only after a wait, so the exception comes from a resumption and not from the first step.
Coroutine Throwing(Steps* steps) {
    steps->push_back("throwing");
    co_await NextFrame();
    throw std::runtime_error("bad step");
}

Coroutine CatchingNested(Steps* steps) {
    try {
        co_await Throwing(steps);
    } catch (const std::runtime_error& e) {
        steps->push_back(std::string("caught ") + e.what());
    }
    // The wait stands after the handler because C++ allows no co_await inside a catch block.
    co_await NextFrame();
    steps->push_back("after");
}

// Waits before it marks, so starting it adds nothing and each frame then adds one tick.
Coroutine Forever(Steps* steps) {
    while (true) {
        co_await NextFrame();
        steps->push_back("tick");
    }
}
}  // namespace

class BoundCoroutines : public ::testing::Test {
protected:
    // Declared first because members are built in order and the objects below are created in this
    // world.
    World world{std::make_unique<ManualClock>(0.1)};
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
    GameObject* scene = GameObject::Create("Scene");
    Steps steps;
};

TEST_F(BoundCoroutines, EndsUnsteppedOnceTheBoundObjectIsDestroyedEvenMidNestedStepOrHandleWait) {
    Steps other;
    auto forever = host->StartCoroutine(Forever(&other));
    struct Case {
        const char* name;
        int framesBeforeDestroy;  // outer 2 comes after 100 frames, outer 3 after 105, outer 4 after 155
        Steps expected;
    };
    // The frame counts fall inside the waits: 50 is halfway through the 100-frame wait, 130 lies
    // between 105 and 155, and 170 is after 155, when only the endless handle is left to wait for.
    const Case cases[] = {
        {"in the first wait", 50, {"outer 1"}},
        {"in the nested step", 130, {"outer 1", "outer 2", "outer 3", "inner 1"}},
        {"in the handle wait", 170, {"outer 1", "outer 2", "outer 3", "inner 1", "inner 2", "outer 4"}},
    };
    for (const Case& c : cases) {
        steps.clear();
        auto* owner = GameObject::Create("Owner");
        // The host runs the coroutine, but the second argument ties its life to the owner, which
        // is destroyed while the host lives on.
        auto handle = host->StartCoroutine(Outer(&steps, forever), owner);
        world.RunFrames(c.framesBeforeDestroy);
        Destroy(owner);  // the steps of this frame already ran; none runs after
        // More frames than all remaining timed waits need, so a coroutine that had survived would
        // show further steps.
        world.RunFrames(300);
        EXPECT_EQ(steps, c.expected) << c.name;
        EXPECT_FALSE(handle.IsRunning()) << c.name;
    }
    EXPECT_TRUE(forever.IsRunning()) << "the coroutine it waited for is not bound";
}

TEST_F(BoundCoroutines, DestroyedBeforeItsFrameEndsStillStopsItAndADyingObjectStartsNothing) {
    auto handle = host->StartCoroutine(Forever(&steps), scene);
    world.RunFrames(2);
    Destroy(scene);
    world.RunFrames(3);
    EXPECT_EQ(steps, (Steps{"tick", "tick"}));
    EXPECT_FALSE(handle.IsRunning());
    auto* dying = GameObject::Create("Dying");
    Destroy(dying);
    // An object already queued for destruction is refused outright: the handle is empty and not
    // even "outer 1" runs, which the unchanged count of 2 confirms.
    EXPECT_TRUE(host->StartCoroutine(Outer(&steps, {}), dying).IsEmpty());
    EXPECT_EQ(steps.size(), 2u);
}

TEST_F(BoundCoroutines, ALiveBoundObjectChangesNothing) {
    host->StartCoroutine(Outer(&steps, {}), scene);
    world.RunFrames(300);
    EXPECT_EQ(steps, (Steps{"outer 1", "outer 2", "outer 3", "inner 1", "inner 2", "outer 4", "outer 5"}));
}

TEST_F(BoundCoroutines, RunToEndPassesEveryWaitAndRunsNestedStepsInlineWithinTheCall) {
    Steps other;
    auto forever = host->StartCoroutine(Forever(&other));
    // RunToEnd must pass the waits without running frames, so the count has to be the same
    // afterwards.
    const auto frame = Time::frameCount();
    RunToEnd(Outer(&steps, forever));
    EXPECT_EQ(steps, (Steps{"outer 1", "outer 2", "outer 3", "inner 1", "inner 2", "outer 4", "outer 5"}));
    EXPECT_EQ(Time::frameCount(), frame);
    EXPECT_TRUE(forever.IsRunning());
    RunToEnd(NeverTrue(&steps));
    EXPECT_EQ(steps.back(), "conditions passed");
    // The single tick comes from this frame. Any tick made during RunToEnd would show up as a
    // second one.
    world.RunFrame();
    EXPECT_EQ(other, (Steps{"tick"})) << "the coroutine it passed over runs on as before";
}

TEST_F(BoundCoroutines, RunToEndLetsANestedExceptionBeCaughtAndPassesAnUncaughtOneToTheCaller) {
    RunToEnd(CatchingNested(&steps));
    EXPECT_EQ(steps, (Steps{"throwing", "caught bad step", "after"}));
    // With no parent to catch it, the exception leaves the call itself instead of ending up in the
    // log.
    EXPECT_THROW(RunToEnd(Throwing(&steps)), std::runtime_error);
    RunToEnd(Coroutine());  // an empty one is nothing
}

namespace {
Coroutine NestedForever(Steps* steps) {
    steps->push_back("nested");
    co_await Forever(steps);
    steps->push_back("never");
}

// Catches the cap's error of its nested step and goes on waiting: the cap stops it all the same.
Coroutine CatchingForever(Steps* steps) {
    try {
        co_await Forever(steps);
    } catch (const std::runtime_error&) {
        steps->push_back("caught");
    }
    while (true) co_await NextFrame();
}
}  // namespace

TEST_F(BoundCoroutines, RunToEndWithAStepCapRunsWithinItAndFailsPastItInsteadOfHanging) {
    // Outer, with no handle to wait for, takes three resumptions of its own and two of its nested step.
    RunToEnd(Outer(&steps, {}), 5);
    EXPECT_EQ(steps, (Steps{"outer 1", "outer 2", "outer 3", "inner 1", "inner 2", "outer 4", "outer 5"}));
    struct Case {
        const char* name;
        std::function<Coroutine(Steps*)> routine;
        long cap;
        Steps expected;
    };
    // Each start and each resumption after a wait uses one step, while going on after a nested
    // step is free. With cap 4, Outer spends three up to "outer 3" and the fourth on "inner 1".
    // Forever's start marks nothing, so cap 3 leaves two ticks; below NestedForever, whose own
    // start costs one more, it leaves a single tick.
    const Case cases[] = {
        {"one step short", [](Steps* s) { return Outer(s, {}); }, 4, {"outer 1", "outer 2", "outer 3", "inner 1"}},
        {"an endless loop", Forever, 3, {"tick", "tick"}},
        {"an endless nested step", NestedForever, 3, {"nested", "tick"}},
        {"a parent that catches the cap", CatchingForever, 3, {"tick", "caught"}},
        {"no step at all", Forever, 0, {}},
    };
    for (const Case& c : cases) {
        steps.clear();
        try {
            RunToEnd(c.routine(&steps), c.cap);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "A coroutine ran past its step cap") << c.name;
        }
        EXPECT_EQ(steps, c.expected) << c.name;
    }
    // The cap belonged to those calls alone.
    steps.clear();
    // Run without a cap after the capped calls, so a limit left behind would make this call throw.
    RunToEnd(NeverTrue(&steps));
    EXPECT_EQ(steps, (Steps{"conditions passed"}));
}
