/*
 * Pins down when hosted coroutines start, on which frame each kind of wait resumes, what stops
 * them and where their exceptions go. The first step runs inside StartCoroutine and later ones
 * while the world runs a frame, which moves the manual clock by 0.1 s. Destroys and queued scene
 * loads take effect at the end of that frame, after the coroutines have resumed. Tests note frame
 * numbers, counters or names from inside the coroutines and compare them after stepping the world.
 * Several also check that the count of running coroutines is back to zero, so nothing stopped
 * stays behind.
 */
#include <gtest/gtest.h>

#include "Transcript.h"

using namespace engine;
using Frames = std::vector<std::int64_t>;

namespace {
struct Host : Behaviour {
    // Frame numbers in the order they were marked, so a test can see on which frame a step ran and
    // not just that it did.
    Frames marks;
    void Mark() { marks.push_back(Time::frameCount()); }
};

// Marks both ends of the wait: started on frame 0 with n = 2 it leaves {0, 2}.
Coroutine WaitFrames(Host* h, int n) {
    h->Mark();
    co_await WaitForFrames(n);
    h->Mark();
}

// Has no mark before the wait, so the only entry is the frame on which it resumed.
Coroutine WaitSeconds(Host* h, float s) {
    co_await WaitForSeconds(s);
    h->Mark();
}

Coroutine Forever(Host* h) {
    while (true) {
        co_await NextFrame();
        h->Mark();
    }
}
}  // namespace

class Coroutines : public ::testing::Test {
protected:
    // Must come before the host, whose initializer creates its object in this world.
    World world{std::make_unique<ManualClock>(0.1)};
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
};

TEST_F(Coroutines, FirstStepRunsInsideStartAndTwoFramesResumeOnTheSecondFrame) {
    host->StartCoroutine(WaitFrames(host, 2));
    EXPECT_EQ(host->marks, (Frames{0})) << "the first step ran inside StartCoroutine";
    world.RunFrame();
    EXPECT_EQ(host->marks.size(), 1u);
    world.RunFrame();
    EXPECT_EQ(host->marks, (Frames{0, 2}));
}

TEST_F(Coroutines, SecondsWaitResumesOnTheFrameTheClockPassesIt) {
    struct Case {
        float seconds;
        std::int64_t frame;
    };
    // The clock reaches only multiples of 0.1 s, so 0.45 s ends on frame 5 just as 0.5 s does. A
    // wait of 0 still gives up the current frame and resumes on the next one.
    for (Case c : {Case{0.5f, 5}, Case{0.45f, 5}, Case{0.f, 1}, Case{0.1f, 1}}) {
        host->marks.clear();
        // The frame counter runs on from case to case, so each result is measured from its own
        // start.
        const auto start = Time::frameCount();
        host->StartCoroutine(WaitSeconds(host, c.seconds));
        world.RunFrames(6);
        ASSERT_EQ(host->marks.size(), 1u) << c.seconds;
        EXPECT_EQ(host->marks[0] - start, c.frame) << "wait of " << c.seconds << " s";
    }
}

TEST_F(Coroutines, GameTimeFollowsTheTimeScaleAndRealTimeDoesNot) {
    // At half scale a 0.1 s frame adds only 0.05 s of game time. The same 0.5 s wait then takes 10
    // frames in game time but 5 in real time.
    Time::SetTimeScale(0.5f);
    bool game = false, real = false;
    struct R {
        static Coroutine Game(bool& f) {
            co_await WaitForSeconds(0.5f);
            f = true;
        }
        static Coroutine Real(bool& f) {
            co_await WaitForSecondsRealtime(0.5f);
            f = true;
        }
    };
    host->StartCoroutine(R::Game(game));
    host->StartCoroutine(R::Real(real));
    world.RunFrames(5);
    EXPECT_TRUE(real);
    EXPECT_FALSE(game);
    world.RunFrames(5);
    EXPECT_TRUE(game);
}

TEST_F(Coroutines, StopCoroutineFromInsideEndsAtTheNextWaitAndEmptyHandlesAreIgnored) {
    CoroutineHandle self;
    int steps = 0;
    // Everything comes in as parameters, since captures would live in the lambda object and not in
    // the coroutine's own frame. The handle is a reference because it is assigned only once
    // StartCoroutine returns; the loop waits first, so it isn't read before that.
    auto routine = [](Host* h, CoroutineHandle& me, int& n) -> Coroutine {
        while (true) {
            co_await NextFrame();
            n++;
            if (n == 2) {
                h->StopCoroutine(me);
                n += 10;  // runs: the stop takes effect at the next wait
            }
        }
    };
    self = host->StartCoroutine(routine(host, self, steps));
    world.RunFrames(5);
    // Two increments plus the 10 added after the stop. Had the loop gone on, the remaining three
    // frames would have brought it to 15.
    EXPECT_EQ(steps, 12);
    EXPECT_FALSE(self.IsRunning());
    // Stopping a coroutine that has already ended, or an empty handle, must do nothing.
    host->StopCoroutine(self);
    host->StopCoroutine(CoroutineHandle{});
}

TEST_F(Coroutines, DeactivationAndDestructionStopCoroutines) {
    auto h = host->StartCoroutine(Forever(host));
    world.RunFrames(2);
    EXPECT_EQ(host->marks.size(), 2u);
    host->gameObject()->SetActive(false);
    // Checked before another frame runs: deactivation stops coroutines at once, while the destroy
    // further down needs the end of a frame.
    EXPECT_FALSE(h.IsRunning());
    host->gameObject()->SetActive(true);
    world.RunFrames(2);
    EXPECT_EQ(host->marks.size(), 2u) << "reactivation does not restart them";

    auto h2 = host->StartCoroutine(Forever(host));
    Destroy(host->gameObject());
    world.RunFrame();
    EXPECT_FALSE(h2.IsRunning());
    EXPECT_EQ(world.coroutines().RunningCount(), 0u);
}

TEST_F(Coroutines, StartOnInactiveObjectIsRefused) {
    LogCapture log;
    host->gameObject()->SetActive(false);
    // Refused starts still return a handle, one that is not running, and the reason goes to the
    // log instead of being thrown.
    auto h = host->StartCoroutine(Forever(host));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(log.ContainsError("inactive"));
}

TEST_F(Coroutines, WaitingForAnotherCoroutineResumesInTheFrameItEnds) {
    std::vector<std::string> order;
    auto child = [](std::vector<std::string>& o) -> Coroutine {
        co_await WaitForFrames(2);
        o.push_back("child done " + std::to_string(Time::frameCount()));
    };
    // The child comes by value because a Coroutine is handed over by moving it into
    // StartCoroutine, which then owns its run.
    auto parent = [](Host* h, std::vector<std::string>& o, Coroutine c) -> Coroutine {
        auto handle = h->StartCoroutine(std::move(c));
        co_await handle;
        o.push_back("parent " + std::to_string(Time::frameCount()));
        // Awaited directly, this is a step of the parent and not a coroutine with its own handle.
        // It contains no wait, so the parent goes on in the same frame.
        co_await [](std::vector<std::string>& o2) -> Coroutine {
            o2.push_back("nested");
            co_return;
        }(o);
        o.push_back("after nested " + std::to_string(Time::frameCount()));
    };
    host->StartCoroutine(parent(host, order, child(order)));
    world.RunFrames(3);
    // All entries carry frame 2 where they show one: neither the handle wait nor the nested step
    // costs the parent an extra frame.
    EXPECT_EQ(order, (std::vector<std::string>{"child done 2", "parent 2", "nested", "after nested 2"}));
}

TEST_F(Coroutines, StoppingAParentStopsItsNestedStep) {
    int inner = 0;
    auto innerLoop = [](int& n) -> Coroutine {
        while (true) {
            co_await NextFrame();
            n++;
        }
    };
    // The inner loop runs as a nested step, so stopping the outer handle is the only way the test
    // can reach it.
    auto outer = [](int& n, decltype(innerLoop)& loop) -> Coroutine { co_await loop(n); };
    auto h = host->StartCoroutine(outer(inner, innerLoop));
    world.RunFrames(2);
    EXPECT_EQ(inner, 2);
    host->StopCoroutine(h);
    world.RunFrames(2);
    EXPECT_EQ(inner, 2);
    // Zero means the nested step was removed together with its parent, not just left without
    // further resumptions.
    EXPECT_EQ(world.coroutines().RunningCount(), 0u);
}

TEST_F(Coroutines, ConditionWaitsAreTestedOncePerFrame) {
    int flag = 0;
    bool until = false, whileDone = false;
    auto u = [](int& f, bool& done) -> Coroutine {
        co_await WaitUntil([&f] { return f >= 3; });
        done = true;
    };
    auto w = [](int& f, bool& done) -> Coroutine {
        co_await WaitWhile([&f] { return f < 2; });
        done = true;
    };
    host->StartCoroutine(u(flag, until));
    host->StartCoroutine(w(flag, whileDone));
    for (int i = 0; i < 4; ++i) {
        // Raised before the frame, so the conditions see the new value in that same frame: the
        // while-wait ends when the flag reaches 2 and the until-wait when it reaches 3.
        flag++;
        world.RunFrame();
        EXPECT_EQ(whileDone, flag >= 2);
        EXPECT_EQ(until, flag >= 3);
    }
}

TEST_F(Coroutines, ExceptionEndsTheCoroutineWithALogLine) {
    LogCapture log;
    auto bad = []() -> Coroutine {
        co_await NextFrame();
        throw std::runtime_error("bad step");
    };
    auto h = host->StartCoroutine(bad());
    // The exception must not leave the frame loop; it shows only as the ended handle and the log
    // line.
    world.RunFrames(2);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(log.ContainsError("Coroutine failed: bad step"));
}

TEST_F(Coroutines, SurvivingObjectKeepsItsCoroutineAcrossASceneLoad) {
    World::RegisterScene("CoroutinesA", [] { GameObject::Create("SceneObject"); });
    World::RegisterScene("CoroutinesB", [] { GameObject::Create("Other"); });
    // Has to precede the first load, which would otherwise destroy the host together with the old
    // scene.
    DontDestroyOnLoad(host->gameObject());
    world.LoadSceneNow("CoroutinesA");
    auto h = host->StartCoroutine(Forever(host));
    world.LoadScene("CoroutinesB");
    // LoadScene only queues the change, so the coroutine first marks this frame and the scenes are
    // swapped at its end. With the two frames after it that makes three marks.
    world.RunFrame();
    EXPECT_EQ(GameObject::Find("SceneObject"), nullptr);
    ASSERT_NE(GameObject::Find("Other"), nullptr);
    EXPECT_TRUE(h.IsRunning());
    world.RunFrames(2);
    EXPECT_EQ(host->marks.size(), 3u);
}

TEST_F(Coroutines, EveryCoroutineWaitingForTheSameHandleResumesWhenItEnds) {
    std::vector<std::string> order;
    auto target = host->StartCoroutine(WaitFrames(host, 2));
    auto waiter = [](CoroutineHandle h, std::vector<std::string>& o, std::string name) -> Coroutine {
        co_await h;
        o.push_back(name + " " + std::to_string(Time::frameCount()));
    };
    host->StartCoroutine(waiter(target, order, "first"));
    auto second = host->StartCoroutine(waiter(target, order, "second"));
    host->StartCoroutine(waiter(target, order, "third"));
    // Removes a waiter from the middle, so the ones before and after it must both stay attached to
    // the target.
    host->StopCoroutine(second);
    world.RunFrames(3);
    EXPECT_EQ(order, (std::vector<std::string>{"first 2", "third 2"}))
        << "a stopped waiter leaves the others waiting";
    EXPECT_EQ(world.coroutines().RunningCount(), 0u);
}

TEST_F(Coroutines, WaiterQueuedForDestructionIsNotResumedWhenItsTargetEnds) {
    World::RegisterScene("CoroutinesEmpty", [] {});
    // In the first case the target finishes by itself while the waiter's object awaits
    // destruction. In the second both sit on one object and die together. In the third the target
    // sits on a child of the waiter's object and a scene load tears both down.
    enum class Ending { TargetEndsThisFrame, SameObjectDestroyed, ParentUnloadedWithChild };
    for (auto ending : {Ending::TargetEndsThisFrame, Ending::SameObjectDestroyed, Ending::ParentUnloadedWithChild}) {
        auto* waiterObject = GameObject::Create("Waiter");
        GameObject* targetObject = ending == Ending::TargetEndsThisFrame   ? GameObject::Create("Target")
                                   : ending == Ending::SameObjectDestroyed ? waiterObject
                                                                            : GameObject::Create("Child", waiterObject);
        auto* target = targetObject->AddComponent<Host>();
        auto* waiter = waiterObject->AddComponent<Host>();
        int resumed = 0;
        // A one-frame wait ends during the coming frame; the endless one can end only when its
        // object goes.
        auto handle = target->StartCoroutine(ending == Ending::TargetEndsThisFrame ? WaitFrames(target, 1)
                                                                                    : Forever(target));
        waiter->StartCoroutine([](CoroutineHandle h, int& n) -> Coroutine {
            co_await h;
            n++;
        }(handle, resumed));
        if (ending == Ending::ParentUnloadedWithChild) world.LoadScene("CoroutinesEmpty");
        else Destroy(waiterObject);
        // The target ends inside this frame, whether by itself or in the teardown. The waiter's
        // object may still exist at that moment, yet its coroutine must not run another step.
        world.RunFrame();
        EXPECT_EQ(resumed, 0) << "case " << static_cast<int>(ending);
        EXPECT_FALSE(handle.IsRunning());
    }
    EXPECT_EQ(world.coroutines().RunningCount(), 0u);
}

namespace {
struct LateCounter : Behaviour {
    // Points to a counter in the test, because the component is gone after the scene load and
    // could no longer be asked. The counter must outlive the component.
    int* lateUpdates;
    explicit LateCounter(int* n) : lateUpdates(n) {}
    void LateUpdate() override { ++*lateUpdates; }
};
Coroutine CountFrames(int& n) {
    while (true) {
        co_await NextFrame();
        n++;
    }
}
// Throws instead of giving an answer, so the failure arises while the wait is being tested and not
// inside the coroutine's body.
bool BrokenCondition() { throw std::runtime_error("bad condition"); }
}  // namespace

TEST_F(Coroutines, AThrowingWaitConditionEndsThatCoroutineWithALogLineAndTheFrameGoesOn) {
    World::RegisterScene("CoroutinesAfterBrokenCondition", [] { GameObject::Create("Loaded"); });
    for (bool until : {true, false}) {
        LogCapture log;
        // Every object here goes with the scene load at the end of the frame.
        auto* owner = GameObject::Create("Owner")->AddComponent<Host>();
        int lateUpdates = 0, otherSteps = 0, after = 0;
        GameObject::Create("Late")->AddComponent<LateCounter>(&lateUpdates);
        // The reference turns false once its object is destroyed, which a plain pointer could not
        // tell.
        Ref<GameObject> doomed(GameObject::Create("Doomed"));
        auto broken = [](bool u, int& a) -> Coroutine {
            if (u) co_await WaitUntil(&BrokenCondition);
            else co_await WaitWhile(&BrokenCondition);
            a++;
        };
        auto h = owner->StartCoroutine(broken(until, after));
        // Shares the owner with the broken coroutine, so a failure that stopped the whole
        // component would leave this count at 0.
        owner->StartCoroutine(CountFrames(otherSteps));
        Destroy(doomed.TryGet());
        world.LoadScene("CoroutinesAfterBrokenCondition");
        // One frame has to get through all its phases after the throw: the other coroutines,
        // LateUpdate, the queued destroy and then the scene load.
        ASSERT_NO_THROW(world.RunFrame()) << (until ? "WaitUntil" : "WaitWhile");
        EXPECT_FALSE(h.IsRunning());
        EXPECT_EQ(after, 0);
        EXPECT_TRUE(log.ContainsError("Coroutine failed: bad condition"));
        EXPECT_EQ(otherSteps, 1) << "the other coroutines of the pass resumed";
        EXPECT_EQ(lateUpdates, 1) << "LateUpdate still ran";
        EXPECT_FALSE(doomed) << "the end-of-frame destroys still ran";
        EXPECT_NE(GameObject::Find("Loaded"), nullptr) << "the scene load still ran";
    }
}

namespace {
// Without the wait it throws as soon as the parent awaits it; with the wait it throws on a later
// frame. Both routes must deliver the exception to the same place.
Coroutine Breaks(bool waitFirst) {
    if (waitFirst) co_await NextFrame();
    throw std::runtime_error("child broke");
}
Coroutine CatchesItsChild(bool waitFirst, std::string& out) {
    try {
        co_await Breaks(waitFirst);
    } catch (const std::runtime_error& e) {
        out = e.what();
    }
    // Waiting again after the catch shows that the parent is still scheduled normally and not
    // merely allowed to finish its current step.
    co_await NextFrame();
    out += " and went on";
}
Coroutine LetsItsChildFail(bool waitFirst, int& after) {
    co_await Breaks(waitFirst);
    after++;
}
}  // namespace

TEST_F(Coroutines, ANestedCoroutinesExceptionReachesItsParentAtTheAwait) {
    for (bool waitFirst : {false, true}) {
        LogCapture log;
        std::string caught;
        int after = 0;
        host->StartCoroutine(CatchesItsChild(waitFirst, caught));
        // When the child throws without waiting, the failure happens inside StartCoroutine. It
        // must be logged there too and not thrown at the caller.
        auto uncaught = host->StartCoroutine(LetsItsChildFail(waitFirst, after));
        // Enough for the longest path: one frame for the child's wait and one for the parent's own
        // wait after the catch.
        world.RunFrames(3);
        EXPECT_EQ(caught, "child broke and went on") << "the parent caught it; waitFirst " << waitFirst;
        EXPECT_FALSE(uncaught.IsRunning());
        EXPECT_EQ(after, 0) << "uncaught, it ended the parent";
        EXPECT_EQ(log.CountErrors(), 1) << "only the parent that let it through is logged";
        EXPECT_TRUE(log.ContainsError("Coroutine failed: child broke"));
    }
}
