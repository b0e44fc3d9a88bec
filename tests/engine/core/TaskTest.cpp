/*
 * Exercises coroutine tasks, whose waits are resumed by the World's frames and not by threads or
 * real time. A task runs inside the call that creates it up to its first real wait; after that a
 * pass within RunFrame resumes it once its time, condition or awaited task is ready. With the
 * fixture's clock the tests can name the exact frame of each resumption. They also cover
 * cancellation, where failures are reported, delayed actions, and tasks that must end with the
 * behaviour that owns them.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

using namespace engine;

namespace {
// The references point at locals of the test, which must outlive the coroutine. Since the
// cancellation is caught here, the task then ends as completed, neither faulted nor cancelled.
Task<> Ticker(CancellationToken token, std::vector<std::int64_t>& frames, bool& cancelled) {
    try {
        while (true) {
            co_await Delay(100, token);
            frames.push_back(Time::frameCount());
        }
    } catch (const OperationCanceledException&) {
        cancelled = true;
    }
}

Task<int> Answer(int ms) {
    co_await Delay(ms);
    co_return 42;
}

Task<int> Fails() {
    co_await Delay(10);
    throw std::runtime_error("no luck");
}
}  // namespace

class Tasks : public ::testing::Test {
protected:
    // A frame lasts 0.05 s of game time, so a 100 ms delay takes two frames and a 50 ms delay
    // takes one.
    World world{std::make_unique<ManualClock>(0.05)};
};

TEST_F(Tasks, DelayCountsGameTimeAndCancellationReachesTheTask) {
    CancellationTokenSource cts;
    std::vector<std::int64_t> frames;
    bool cancelled = false;
    auto task = Ticker(cts.Token(), frames, cancelled);
    world.RunFrames(4);
    // The loop starts a new 100 ms wait each time it resumes: the first ends on frame 2 and the
    // next on frame 4.
    EXPECT_EQ(frames, (std::vector<std::int64_t>{2, 4}));
    cts.Cancel();
    EXPECT_FALSE(cancelled) << "a cancelled wait resumes on the next frame's pass, not inside Cancel";
    world.RunFrame();
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsFaulted());
}

TEST_F(Tasks, AlreadyCancelledTokenThrowsAtOnce) {
    CancellationTokenSource cts;
    cts.Cancel();
    bool cancelled = false;
    std::vector<std::int64_t> frames;
    // No frame is run in this test. The call gets as far as the first Delay, which throws on the
    // cancelled token without suspending, and the handler finishes the task.
    auto task = Ticker(cts.Token(), frames, cancelled);
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(Tasks, AwaitingATaskGivesItsValueOrItsException) {
    int value = 0;
    std::string error;
    auto outer = [](int& v, std::string& e) -> Task<> {
        v = co_await Answer(100);
        try {
            co_await Fails();
        } catch (const std::exception& ex) {
            e = ex.what();
        }
    };
    LogCapture log;
    auto t = outer(value, error);
    // Answer takes two frames and the 10 ms in Fails at least one more, so five leave room to
    // spare.
    world.RunFrames(5);
    EXPECT_EQ(value, 42);
    EXPECT_EQ(error, "no luck");
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(log.CountErrors(), 0) << "an awaited failure is not logged";
}

TEST_F(Tasks, UnobservedFailureIsLoggedWithItsMessage) {
    LogCapture log;
    // The returned handle is dropped at once, yet the coroutine must live on to its failure. With
    // nobody left to read the exception, the log is the one place it can appear.
    Fails();  // fire and forget
    world.RunFrames(2);
    EXPECT_TRUE(log.ContainsError("Task failed: no luck"));
}

TEST_F(Tasks, CancelledTaskIsNotLoggedAsAFailure) {
    LogCapture log;
    CancellationTokenSource cts;
    // The token is a parameter and not a capture: captures live in the lambda object, a temporary
    // that is gone once this statement ends, while parameters are kept in the coroutine.
    [](CancellationToken t) -> Task<> { co_await Delay(1000, t); }(cts.Token());
    cts.Cancel();
    world.RunFrames(2);
    EXPECT_EQ(log.CountErrors(), 0);
}

TEST_F(Tasks, TasksStillWaitingAtShutdownAreDestroyedWithTheWorld) {
    // Leak checking in the sanitizer build proves the frames go.
    auto t = Answer(100000);
    world.RunFrame();
    EXPECT_FALSE(t.IsCompleted());
    EXPECT_EQ(world.tasks().WaitingCount(), 1u);
}

TEST_F(Tasks, WaitUntilAndYieldResumeOnLaterFrames) {
    bool flag = false;
    std::vector<std::int64_t> seen;
    auto t = [](bool& f, std::vector<std::int64_t>& s) -> Task<> {
        co_await YieldFrame();
        s.push_back(Time::frameCount());
        co_await WaitUntilTask([&f] { return f; });
        s.push_back(Time::frameCount());
    }(flag, seen);
    world.RunFrames(3);
    // The yield resumes on frame 1. The condition is false on the later passes, so nothing is
    // added until the flag is set after frame 3, and the pass of frame 4 sees it.
    EXPECT_EQ(seen, (std::vector<std::int64_t>{1}));
    flag = true;
    world.RunFrame();
    EXPECT_EQ(seen, (std::vector<std::int64_t>{1, 4}));
}

TEST_F(Tasks, DelayedActionOfADestroyedOwnerDoesNotRun) {
    auto* owner = GameObject::Create("Owner");
    auto* other = GameObject::Create("Other");
    int ownerRuns = 0, otherRuns = 0, unbound = 0;
    world.InvokeDelayed(owner, 0.2f, [&] { ownerRuns++; });
    world.InvokeDelayed(other, 0.2f, [&] { otherRuns++; });
    // A null owner ties the action to nothing, so it runs whatever is destroyed.
    world.InvokeDelayed(nullptr, 0.2f, [&] { unbound++; });
    Destroy(owner);
    // The actions fall due after 0.2 / 0.05 = 4 frames, well after the owner has gone. Ten frames
    // also show that none of them runs twice.
    world.RunFrames(10);
    EXPECT_EQ(ownerRuns, 0);
    EXPECT_EQ(otherRuns, 1);
    EXPECT_EQ(unbound, 1);
    EXPECT_EQ(world.DelayedCount(), 0u);
}

TEST_F(Tasks, DelayedActionRunsOnTheFrameItsTimeIsReachedAndCanBeCancelled) {
    std::int64_t ranAt = -1;
    world.InvokeDelayed(nullptr, 0.2f, [&] { ranAt = Time::frameCount(); });
    int id = world.InvokeDelayed(nullptr, 0.1f, [&] { ranAt = 999; });
    world.CancelDelayed(id);
    world.RunFrames(10);
    // 0.2 s at 0.05 s a frame is reached on frame 4.
    EXPECT_EQ(ranAt, 4);
}

TEST_F(Tasks, DelayedActionWhoseOwnerDiesEarlierInTheSameFrameDoesNotRun) {
    auto* victim = GameObject::Create("Victim");
    int victimRuns = 0, transformRuns = 0;
    // All three actions fall due on the same frame. The victim is only queued for destruction when
    // this one runs and still exists in memory, so the check before each action has to count a
    // queued owner as dead.
    world.InvokeDelayed(nullptr, 0.1f, [victim] { Destroy(victim); });
    world.InvokeDelayed(victim, 0.1f, [&] { victimRuns++; });
    world.InvokeDelayed(victim->transform(), 0.1f, [&] { transformRuns++; });
    world.RunFrames(4);
    EXPECT_EQ(victimRuns, 0) << "its owner was queued for destruction before its turn";
    EXPECT_EQ(transformRuns, 0) << "a component of a dying object is dying too";
}

TEST_F(Tasks, EveryTaskAwaitingOneTaskResumesInTheOrderItBeganWaiting) {
    auto shared = Answer(100);
    std::vector<std::string> order;
    // The task is taken by value, and the copies share one result. The name is a string of its own
    // because the coroutine outlives the loop that starts it.
    auto waiter = [](Task<int> t, std::vector<std::string>& o, std::string name) -> Task<> {
        const int v = co_await t;
        o.push_back(name + " " + std::to_string(v) + " on " + std::to_string(Time::frameCount()));
    };
    std::vector<Task<>> waiters;
    // Each call runs up to its co_await before the next is made, so the waiting order is the order
    // of this list.
    for (const char* name : {"first", "second", "third"}) waiters.push_back(waiter(shared, order, name));
    world.RunFrames(3);
    EXPECT_EQ(order, (std::vector<std::string>{"first 42 on 2", "second 42 on 2", "third 42 on 2"}));
    for (auto& w : waiters) EXPECT_TRUE(w.IsCompleted());
}

TEST_F(Tasks, ReadingAResultTwiceGivesTheSameValueAndAMoveOnlyResultOnlyOnce) {
    const std::string longText(64, 'x');  // longer than any small-string buffer: a move would empty it
    auto text = [](std::string s) -> Task<std::string> {
        co_await YieldFrame();
        co_return s;
    }(longText);
    world.RunFrame();
    ASSERT_TRUE(text.IsCompleted());
    EXPECT_EQ(text.Result(), longText);
    EXPECT_EQ(text.Result(), longText);
    std::vector<std::string> awaited;
    // Awaiting a finished task does not suspend. Both reads therefore happen inside this call, and
    // the check below needs no frame in between.
    auto reader = [](Task<std::string> t, std::vector<std::string>& out) -> Task<> {
        out.push_back(co_await t);
        out.push_back(co_await t);
    }(text, awaited);
    EXPECT_EQ(awaited, (std::vector<std::string>{longText, longText}));

    // With nothing to wait for, the task has completed by the time the call returns.
    auto owned = []() -> Task<std::unique_ptr<int>> { co_return std::make_unique<int>(7); }();
    // A unique_ptr cannot be copied, so this read moves it out of the task. A second read has
    // nothing to give and throws instead of handing back a null pointer.
    auto first = owned.Result();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(*first, 7);
    try {
        owned.Result();
        ADD_FAILURE() << "a move-only result can be taken once";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("already taken"), std::string::npos) << e.what();
    }
}

namespace {
struct LateCounter : Behaviour {
    int lateUpdates = 0;
    void LateUpdate() override { ++lateUpdates; }
};
bool BrokenCondition() { throw std::runtime_error("bad condition"); }
}  // namespace

TEST_F(Tasks, AThrowingWaitConditionFailsThatTaskAndTheFrameGoesOn) {
    LogCapture log;
    auto* late = GameObject::Create("Late")->AddComponent<LateCounter>();
    Ref<GameObject> doomed(GameObject::Create("Doomed"));
    // The handle is kept and its result read later, so the failure is seen through the task and
    // not through the log.
    auto failing = []() -> Task<> { co_await WaitUntilTask(&BrokenCondition); }();
    std::string caught;
    auto catching = [](std::string& c) -> Task<> {
        try {
            co_await WaitUntilTask(&BrokenCondition);
        } catch (const std::runtime_error& e) {
            c = e.what();
        }
    }(caught);
    // Due on frame 1 and started after the two broken waits, so it would be held up if their
    // exceptions cut the pass short.
    auto other = Answer(50);
    Destroy(doomed.TryGet());
    ASSERT_NO_THROW(world.RunFrame());
    EXPECT_EQ(late->lateUpdates, 1) << "LateUpdate still ran";
    EXPECT_FALSE(doomed) << "the end-of-frame destroys still ran";
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_THROW(failing.Result(), std::runtime_error);
    EXPECT_EQ(caught, "bad condition") << "the task can catch it at its wait";
    EXPECT_TRUE(catching.IsCompleted());
    EXPECT_TRUE(other.IsCompleted()) << "the other tasks of the pass resumed";
}

TEST_F(Tasks, AFireAndForgetTaskWhoseConditionThrowsIsLoggedAsAFailure) {
    LogCapture log;
    []() -> Task<> { co_await WaitUntilTask(&BrokenCondition); }();
    world.RunFrame();
    EXPECT_TRUE(log.ContainsError("Task failed: bad condition"));
}

namespace {
// A behaviour whose tasks touch its own members at every step, as game code does.
struct Looper : Behaviour {
    // The forms differ in what could stop the loop by itself: nothing, a child that it awaits, a
    // handler that swallows the cancellation, or the owner's token.
    enum class Form { DelayWithoutToken, AwaitedChildTask, CatchesTheCancellation, OwnToken };
    Form form;
    // Points at a counter in the test, which can still be read once the behaviour is freed. The
    // member count is there so that a late resumption would touch freed memory.
    int* steps;
    int count = 0;
    Task<> task;
    Looper(Form f, int* s) : form(f), steps(s) {}
    // StartTask is what ties a loop to this behaviour. The forms without a token carry nothing
    // else that would end them with it.
    void Start() override {
        switch (form) {
            case Form::DelayWithoutToken: task = StartTask(Loop()); break;
            case Form::AwaitedChildTask: task = StartTask(LoopThroughChild()); break;
            case Form::CatchesTheCancellation: task = StartTask(LoopCatching()); break;
            case Form::OwnToken: task = StartTask(LoopWithOwnToken(destroyCancellationToken())); break;
        }
    }
    void Step() {
        ++count;
        ++*steps;
    }
    Task<> Loop() {
        for (;;) {
            co_await Delay(100);
            Step();
        }
    }
    // Not passed to StartTask itself, just awaited by a loop that was, and it must stop along with
    // that loop.
    Task<> Child() {
        co_await YieldFrame();
        Step();
    }
    Task<> LoopThroughChild() {
        for (;;) {
            co_await Child();
            Step();
        }
    }
    // Swallows the cancellation and goes round again, so throwing into the wait is not enough to
    // end this loop. The owner's destruction must keep it from being resumed at all.
    Task<> LoopCatching() {
        for (;;) {
            try {
                co_await Delay(100);
            } catch (const OperationCanceledException&) {
            }
            Step();
        }
    }
    Task<> LoopWithOwnToken(CancellationToken token) {
        for (;;) {
            co_await Delay(100, token);
            Step();
        }
    }
};
}  // namespace

TEST_F(Tasks, AnOwnedTaskNeverResumesOnceItsOwnerIsDestroyed) {
    using Form = Looper::Form;
    for (auto form : {Form::DelayWithoutToken, Form::AwaitedChildTask, Form::CatchesTheCancellation, Form::OwnToken}) {
        LogCapture log;
        int steps = 0;
        auto* looper = GameObject::Create("Looper")->AddComponent<Looper>(form, &steps);
        // Six frames are 0.3 s, enough for a 100 ms loop to step at least once, so the later check
        // is not met by a loop that never ran.
        world.RunFrames(6);
        ASSERT_GT(steps, 0) << "case " << static_cast<int>(form);
        // Copied out because the behaviour that holds the member is destroyed in the next frame.
        const Task<> task = looper->task;
        Destroy(looper->gameObject());
        world.RunFrame();
        // Read after the destroying frame, since the loop may still take a step in that frame
        // before its owner dies.
        const int atDestroy = steps;
        world.RunFrames(6);  // a resumed frame would write into the freed behaviour
        EXPECT_EQ(steps, atDestroy) << "case " << static_cast<int>(form);
        // Holds for the form that catches the cancellation too, so its handler cannot turn the end
        // into a normal completion.
        EXPECT_TRUE(task.IsCanceled()) << "case " << static_cast<int>(form);
        EXPECT_EQ(log.CountErrors(), 0) << "a cancellation is not a failure";
        EXPECT_EQ(world.tasks().WaitingCount(), 0u);
    }
}

TEST_F(Tasks, AnOwnersDestroyTokenIsCancelledWithItAndATaskAwaitingAnOwnedTaskGetsTheCancellation) {
    int steps = 0;
    auto* looper = GameObject::Create("Looper")->AddComponent<Looper>(Looper::Form::DelayWithoutToken, &steps);
    // Start assigns the looper's task, so without this frame the outsider below would be given an
    // empty one.
    world.RunFrame();  // Start
    // Taken while the looper lives; it must stay usable after the behaviour is gone.
    const auto token = looper->destroyCancellationToken();
    std::vector<std::string> seen;
    // Owned by nobody, so it survives the looper and gets the cancellation as an exception at its
    // wait.
    auto outsider = [](Task<> owned, std::vector<std::string>& s) -> Task<> {
        try {
            co_await owned;
        } catch (const OperationCanceledException&) {
            s.push_back("cancelled on " + std::to_string(Time::frameCount()));
        }
    }(looper->task, seen);
    Destroy(looper->gameObject());
    EXPECT_FALSE(token.IsCancellationRequested()) << "only the destruction at the end of the frame cancels it";
    world.RunFrame();
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(seen.empty()) << "the outsider resumes on the next pass";
    world.RunFrame();
    // Start runs on frame 1, the looper is destroyed at the end of frame 2, and the waiting
    // outsider is resumed on frame 3.
    EXPECT_EQ(seen, (std::vector<std::string>{"cancelled on 3"}));
    EXPECT_TRUE(outsider.IsCompleted());
}

// Uses no fixture, so no World is there to resume anything. A wait that has to suspend must fail
// at once, with the error kept in the task.
TEST(TasksWithoutAWorld, AWaitFailsAtOnceWithAClearErrorAndAWaitDueAtOnceCompletes) {
    LogCapture log;
    auto waits = []() -> Task<> { co_await Delay(100); }();
    ASSERT_TRUE(waits.IsCompleted()) << "it must not wait for a pass that never comes";
    try {
        waits.Result();
        ADD_FAILURE() << "the wait must fail";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("no World"), std::string::npos) << e.what();
    }
    auto immediate = []() -> Task<int> {
        // A delay of zero is already due and does not suspend, so it needs no World.
        co_await Delay(0);
        co_return 5;
    }();
    ASSERT_TRUE(immediate.IsCompleted());
    EXPECT_EQ(immediate.Result(), 5);
}
