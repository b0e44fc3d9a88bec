// The list-of-states machine, the animator switcher by enum and the auto-set animators.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "framework/objects/AbstractStationBehaviour.h"
#include "framework/objects/AnimatorStateSwitcher.h"
#include "framework/objects/AnimatorsConstants.h"
#include "framework/objects/AutoSetBoolAnimator.h"
#include "framework/objects/AutoSetSpeedAnimator.h"

namespace {
using namespace framework;

// Shared by all states, so the order of calls across different objects can be compared in one
// list.
std::vector<std::string> calls;

// Logs the name it was given and not its type, so the transcript tells which listed object was
// called.
struct TestState : IState {
    explicit TestState(std::string n) : name(std::move(n)) {}
    void Run() override { calls.push_back(name + ".Run"); }
    void Stop() override { calls.push_back(name + ".Stop"); }
    std::string name;
};
struct Idle : TestState {
    using TestState::TestState;
};
struct Opening : TestState {
    using TestState::TestState;
};
// Being an Opening as well, it also matches a request for that kind, and which of the two is
// chosen depends on their order in the list.
struct FastOpening : Opening {
    using Opening::Opening;
};
// Deliberately absent from Machine's list, to make a switch fail.
struct Unlisted : TestState {
    using TestState::TestState;
};

// The order of the list matters: stops follow it, and a search takes the first match. FastOpening
// stands before Opening so that asking for Opening finds the subclass.
struct Machine : AbstractStationBehaviour<TestState> {
    Machine() {
        _allStates.push_back(std::make_unique<Idle>("Idle"));
        _allStates.push_back(std::make_unique<FastOpening>("Fast"));
        _allStates.push_back(std::make_unique<Opening>("Opening"));
    }
};

class StateMachineTest : public ::testing::Test {
protected:
    StateMachineTest() {
        // The list outlives a single test, so it is emptied before the machine is made. The world,
        // being a member, already exists when this body runs.
        calls.clear();
        machine = engine::GameObject::Create("Slot")->AddComponent<Machine>();
    }
    engine::World world;
    Machine* machine;
};

// A switch stops all the listed states, including those that were not running, and then runs the
// chosen one.
TEST_F(StateMachineTest, SwitchStopsEveryStateInOrderThenRunsTheFirstOfTheKind) {
    machine->SwitchState<Opening>();  // a subclass counts: the first listed Opening is Fast
    EXPECT_EQ(calls, (std::vector<std::string>{"Idle.Stop", "Fast.Stop", "Opening.Stop", "Fast.Run"}));
    EXPECT_EQ(machine->CurrentState()->name, "Fast");
    calls.clear();
    machine->SwitchState<FastOpening>();  // the current kind again: stopped and run again
    EXPECT_EQ(calls.back(), "Fast.Run");
    calls.clear();
    // Stop reaches the whole list but does not forget the current state, so the following Run
    // starts Fast again.
    machine->Stop();
    machine->Run();
    EXPECT_EQ(calls, (std::vector<std::string>{"Idle.Stop", "Fast.Stop", "Opening.Stop", "Fast.Run"}));
}

// The kind is looked up before anything is stopped. If the stops came first, a bad request would
// leave the machine with its current state halted.
TEST_F(StateMachineTest, UnlistedKindFailsAtOnceNamingItAndKeepsTheState) {
    machine->SwitchState<Idle>();
    calls.clear();
    // Caught by hand because the message is checked too: it has to name the kind that was not
    // found.
    try {
        machine->SwitchState<Unlisted>();
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("Unlisted"), std::string::npos) << e.what();
    }
    // Not even a Stop was recorded, which shows that the failure came ahead of any change.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(machine->CurrentState()->name, "Idle");
}

TEST_F(StateMachineTest, RunBeforeAnySwitchFailsClearly) {
    EXPECT_EQ(machine->CurrentState(), nullptr);
    EXPECT_THROW(machine->Run(), std::logic_error);
}

// Empty has an entry that holds no transition, while Unmapped has no entry at all. The switcher
// accepts the first and throws on the second.
enum class Looks { Idle = 0, Glow = 1, Pulse = 2, Empty = 3, Unmapped = 4 };

class AnimatorStateSwitcherTest : public ::testing::Test {
protected:
    AnimatorStateSwitcherTest() {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddBool("isON");
        c->AddBool("big");
        c->AddTrigger("blink");
        c->AddState("Idle", 1);
        c->AddState("Glow", 1);
        auto* go = engine::GameObject::Create("Widget");
        animator = go->AddComponent<engine::Animator>();
        animator->SetController(c);
        AnimatorStateSwitcher<Looks>::Transitions map;
        map[Looks::Idle] = std::make_shared<CrossFadeTransition>("Idle");
        // A duration of zero, so the change needs no blending. The Idle entry above keeps the
        // default duration.
        map[Looks::Glow] = std::make_shared<CrossFadeTransition>("Glow", 0);
        // The null sits between two real conditions, so the trigger after it shows whether the
        // list is walked to its end.
        map[Looks::Pulse] =
            std::make_shared<ConditionTransition>(std::vector<std::shared_ptr<AbstractCondition>>{
                std::make_shared<ConditionBool>("big", true), nullptr,
                std::make_shared<ConditionTrigger>("blink")});
        // A null transition is a valid entry: the switch is recorded without touching the
        // animator.
        map[Looks::Empty] = nullptr;
        switcher = go->AddComponent<AnimatorStateSwitcher<Looks>>(map);
        switcher->SetAnimator(animator);
    }
    engine::World world;
    engine::Animator* animator;
    AnimatorStateSwitcher<Looks>* switcher;
};

// The switcher's own state changes inside the call, while the animator's state is read after a
// frame has been run.
TEST_F(AnimatorStateSwitcherTest, CrossFadeOfNoDurationIsImmediateAndRaisedAfterTheAnimatorCall) {
    std::vector<Looks> heard;
    switcher->Own(switcher->OnSwithedState().Subscribe([&](Looks l) { heard.push_back(l); }));
    switcher->SwitchState(Looks::Glow);
    EXPECT_EQ(switcher->CurrentState(), Looks::Glow);
    world.RunFrame();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Glow"));
    EXPECT_FALSE(animator->IsInTransition());
    // A single switch has to raise the event exactly once, with the new value.
    EXPECT_EQ(heard, std::vector<Looks>{Looks::Glow});
}

TEST_F(AnimatorStateSwitcherTest, ConditionsAreAppliedInOrderSkippingEmptyEntries) {
    switcher->SwitchState(Looks::Pulse);
    EXPECT_TRUE(animator->GetBool("big"));
    // No frame has run since the switch, so the trigger is still waiting to be used.
    EXPECT_TRUE(animator->IsTriggerSet(engine::Animator::StringToHash("blink")));
    switcher->SwitchState(Looks::Empty);  // nothing on the animator, but the state is recorded
    EXPECT_EQ(switcher->CurrentState(), Looks::Empty);
    EXPECT_THROW(switcher->SwitchState(Looks::Unmapped), std::out_of_range);
    // The failed lookup must not overwrite the recorded state, so Empty stays after the exception.
    EXPECT_EQ(switcher->CurrentState(), Looks::Empty);
}

// Both components act on enabling, so the object is switched off and on three times to prove that
// this happens on each activation and not just the first.
TEST(AutoSetAnimatorsTest, EveryEnablingSetsIsOnAndASpeedFromTheRange) {
    engine::World world;
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddBool("isON", true);
    c->AddState("Idle", 1);
    auto* go = engine::GameObject::Create("Decor");
    // Inactive from the start, so that the components can be added and configured before they are
    // first enabled.
    go->SetActive(false);
    auto* animator = go->AddComponent<engine::Animator>();
    animator->SetController(c);
    go->AddComponent<AutoSetBoolAnimator>()->Configure(animator, false);
    go->AddComponent<AutoSetSpeedAnimator>()->Configure(animator, {0.5f, 0.75f});
    for (int i = 0; i < 3; ++i) {
        // Put back to true before each activation; otherwise the false from the previous round
        // would pass without the component doing anything.
        animator->SetBool(AnimatorsConstants::IsON(), true);
        go->SetActive(true);
        EXPECT_FALSE(animator->GetBool(AnimatorsConstants::IsON()));
        EXPECT_GE(animator->speed(), 0.5f);
        EXPECT_LE(animator->speed(), 0.75f);
        go->SetActive(false);
    }
    // The constants must equal the hashes of the parameter names, because the animator is
    // addressed by hash.
    EXPECT_EQ(AnimatorsConstants::IsON(), engine::Animator::StringToHash("isON"));
    EXPECT_EQ(AnimatorsConstants::Start(), engine::Animator::StringToHash("Start"));
}

}  // namespace
