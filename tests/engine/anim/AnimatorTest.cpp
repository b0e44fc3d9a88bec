/*
 * Drives an Animator through whole engine frames and checks the state it is in and what its
 * effects write to a GameObject and a colour target. The clock is manual and moves a fixed step
 * per frame, so expected values follow from counting frames. Controllers are built in code, handed
 * to the animator with SetController, and then steered by parameters, Play or CrossFade. Those
 * requests are acted on at the animator's next step, so the tests run a frame before looking at
 * the resulting state. Timing rules for cross-fades and comparisons of numeric parameters are
 * covered by tables of cases.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorHash.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/IAnimatedTarget.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

// A graphic stand-in: what the animator's colour effects write to.
class Tint : public Behaviour, public IAnimatedTarget {
public:
    Color color = Color::White();
    Color animatedColor() const override { return color; }
    void SetAnimatedColor(Color c) override { color = c; }
};

// Seconds per frame. The frame counts and expected values below are worked out from it: a state of
// 0.5 s advances by 0.1 / 0.5 = 0.2 of its length each frame. Changing it means recalculating
// them.
constexpr double kFrame = 0.1;

class AnimatorTest : public ::testing::Test {
protected:
    // Declared first because members are initialised in order and destroyed in reverse: the world
    // exists before the objects below are created and outlives these pointers.
    World world{std::make_unique<ManualClock>(kFrame)};
    GameObject* go = GameObject::Create("Panel");
    Tint* tint = go->AddComponent<Tint>();
    Animator* animator = go->AddComponent<Animator>();
};

// A panel that fades and grows in when "isON" turns on and fades out when it turns off.
std::shared_ptr<AnimatorController> PanelController() {
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("isON");
    // The first state added is the one the controller starts in. It animates alpha but not scale,
    // so entering it also shows that a property the new state does not drive returns to rest.
    c->AddState("Hidden", 0.5f).Alpha(AnimationCurve::Constant(0));
    c->AddState("Shown", 0.5f)
        .Alpha(AnimationCurve::Linear(0, 0, 0.5f, 1))
        .Scale(AnimationCurve::Linear(0, 0.5f, 0.5f, 1));
    // The two transitions test opposite values of the same bool, so for either value just one
    // state is stable and the panel cannot bounce between them.
    c->AddTransition("Hidden", "Shown").WhenBool("isON", true);
    c->AddTransition("Shown", "Hidden").WhenBool("isON", false);
    return c;
}

TEST_F(AnimatorTest, BoolSwitchesStateAndItsEffectReachesTheObjectFrameByFrame) {
    // A resting scale other than 1 tells a factor from an absolute value: the curve's starting 0.5
    // must give 1 here, not 0.5.
    go->transform()->SetLocalScale({2, 2, 1});
    animator->SetController(PanelController());
    world.RunFrame();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Hidden"));
    EXPECT_FLOAT_EQ(tint->color.a, 0.f);

    animator->SetBool(Animator::StringToHash("isON"), true);
    std::vector<float> alphas, scales;
    // The first frame takes the transition and shows Shown at time 0, the next five bring it to
    // its end at 0.5 s, and the seventh shows that a state that does not loop holds its last
    // value.
    for (int i = 0; i < 7; ++i) {
        world.RunFrame();
        alphas.push_back(tint->color.a);
        scales.push_back(go->transform()->localScale().x);
    }
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Shown"));
    const std::vector<float> wantAlpha{0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 1};
    const std::vector<float> wantScale{1, 1.2f, 1.4f, 1.6f, 1.8f, 2, 2};  // a factor on the resting scale 2
    for (std::size_t i = 0; i < wantAlpha.size(); ++i) {
        EXPECT_NEAR(alphas[i], wantAlpha[i], 1e-4) << "frame " << i;
        EXPECT_NEAR(scales[i], wantScale[i], 1e-4) << "frame " << i;
    }

    animator->SetBool("isON", false);
    world.RunFrame();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Hidden"));
    EXPECT_FLOAT_EQ(tint->color.a, 0.f);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 2.f) << "the hidden state leaves the scale at rest";
}

TEST_F(AnimatorTest, TriggerIsConsumedByTheOneTransitionItFires) {
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("ScalingUpBlink");
    c->AddState("Idle", 1);
    // The curve starts and ends at 1, so the object is back at its resting scale when the state
    // ends. The three keys span exactly the state's 0.3 s.
    c->AddState("ScalingUpBlink", 0.3f).Scale(AnimationCurve{{0, 1}, {0.15f, 1.5f}, {0.3f, 1}});
    // A transition from any state needs no particular source, so a trigger left set would restart
    // the blink again and again. That makes the count below a check that the trigger is cleared.
    c->AddAnyStateTransition("ScalingUpBlink").WhenTrigger("ScalingUpBlink");
    c->AddTransition("ScalingUpBlink", "Idle").ExitTime(1);
    animator->SetController(c);
    int blinks = 0;
    // Adds 1 for an entry into the blink state and 0 for any other, so entering Idle does not
    // disturb the count.
    animator->Own(animator->OnStateEntered().Subscribe(
        [&](int hash) { blinks += hash == Animator::StringToHash("ScalingUpBlink"); }));

    animator->SetTrigger("ScalingUpBlink");
    animator->SetTrigger("ScalingUpBlink");  // setting a set trigger again changes nothing
    EXPECT_TRUE(animator->IsTriggerSet(Animator::StringToHash("ScalingUpBlink")));
    world.RunFrame();
    EXPECT_EQ(blinks, 1);
    EXPECT_FALSE(animator->IsTriggerSet(Animator::StringToHash("ScalingUpBlink")));
    // Twenty frames are 2 s, far more than the 0.3 s blink, which leaves time for the return to
    // Idle and for any wrong second firing.
    world.RunFrames(20);
    EXPECT_EQ(blinks, 1) << "a consumed trigger never fires again";
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.f);

    animator->SetTrigger("ScalingUpBlink");
    world.RunFrames(2);
    EXPECT_EQ(blinks, 2);
}

TEST_F(AnimatorTest, TriggerThatNoTransitionTestsStaysSetUntilOneDoes) {
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("Hide");
    c->AddState("Show", 0.2f);
    c->AddState("Wait", 0.2f);
    c->AddState("Hidden", 0.2f);
    // Show leaves on time alone and does not look at the trigger, so the trigger has to survive
    // this transition for the one out of Wait to use it.
    c->AddTransition("Show", "Wait").ExitTime(1);
    c->AddTransition("Wait", "Hidden").WhenTrigger("Hide");
    animator->SetController(c);
    animator->SetTrigger("Hide");
    world.RunFrame();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Show"));
    EXPECT_TRUE(animator->GetBool("Hide"));
    // Show lasts 0.2 s, so it needs two frames in all before Wait is entered. The three frames
    // here cover the rest of Show, the entry into Wait and the trigger's transition to Hidden.
    world.RunFrames(3);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Hidden"));
    EXPECT_FALSE(animator->GetBool("Hide"));
}

// Two states with constant alphas, so that the blend shows how far a cross-fade is.
std::shared_ptr<AnimatorController> FadeController() {
    auto c = std::make_shared<AnimatorController>();
    // A and B have different lengths, 1 s and 2 s, so a fade measured against the wrong state
    // would last twice as long and fail the cases.
    c->AddState("A", 1).Loop().Alpha(AnimationCurve::Constant(1));
    c->AddState("B", 2).Alpha(AnimationCurve::Constant(0));
    return c;
}

struct CrossFadeCase {
    const char* name;
    float speed;
    float duration;  // normalised to A's length of 1 s
    // The duration divided by the animator time of one frame, rounded up: at double speed a frame
    // is worth 0.2 s, so a fade of 0.5 s needs 2.5 frames and finishes on the third.
    int framesToFinish;
};
// GoogleTest finds this function by its name and argument type and prints the case by name in
// failure messages instead of dumping its bytes.
void PrintTo(const CrossFadeCase& c, std::ostream* os) { *os << c.name; }

class CrossFadeTiming : public AnimatorTest, public ::testing::WithParamInterface<CrossFadeCase> {};

TEST_P(CrossFadeTiming, LastsTheNormalisedDurationOfTheStateLeftOnTheManualClock) {
    const auto p = GetParam();
    animator->SetController(FadeController());
    animator->SetSpeed(p.speed);
    animator->CrossFade("B", p.duration);
    EXPECT_FALSE(animator->IsInTransition()) << "a cross-fade starts at the animator's next step";
    // Stops one frame short of the end, so the frame run after the loop must be the one that
    // completes the fade.
    for (int frame = 1; frame < p.framesToFinish; ++frame) {
        world.RunFrame();
        ASSERT_TRUE(animator->IsInTransition()) << "frame " << frame;
        // The frame that starts the fade already counts its own time: at normal speed with a
        // duration of 0.5, frame 1 gives 0.1 / 0.5 = 0.2. A's alpha is 1 and B's is 0, so the
        // blended alpha is 1 minus this.
        const float progress = static_cast<float>(frame * kFrame * p.speed / p.duration);
        EXPECT_FLOAT_EQ(animator->transitionProgress(), progress);
        EXPECT_NEAR(tint->color.a, 1 - progress, 1e-4) << "A's alpha blends into B's";
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("A"));
        EXPECT_TRUE(animator->GetNextAnimatorStateInfo().IsName("B"));
    }
    world.RunFrame();
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("B"));
    EXPECT_FLOAT_EQ(tint->color.a, 0.f);
    // B has played since the fade began, at the animator's speed, over its own length of 2 s.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime,
                    static_cast<float>(p.framesToFinish * kFrame * p.speed / 2));
}

INSTANTIATE_TEST_SUITE_P(Cases, CrossFadeTiming,
                         ::testing::Values(CrossFadeCase{"HalfLength", 1, 0.5f, 5},
                                           CrossFadeCase{"HalfLengthAtDoubleSpeed", 2, 0.5f, 3},
                                           CrossFadeCase{"AFifthAtHalfSpeed", 0.5f, 0.2f, 4},
                                           CrossFadeCase{"WholeLength", 1, 1, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, CrossFadeOfZeroJumpsAtTheNextStepAndOffsetStartsLater) {
    animator->SetController(FadeController());
    animator->CrossFade("B", 0, 0.5f);
    world.RunFrame();
    EXPECT_FALSE(animator->IsInTransition());
    const auto info = animator->GetCurrentAnimatorStateInfo();
    EXPECT_TRUE(info.IsName("B"));
    // The offset is a fraction of B's length, and the step that makes the jump also plays its 0.1
    // s of B's 2 s: 0.5 + 0.05 = 0.55.
    EXPECT_FLOAT_EQ(info.normalizedTime, static_cast<float>(0.5f + kFrame / 2));
}

TEST_F(AnimatorTest, UnknownStateOrParameterIsAWarningAndChangesNothing) {
    LogCapture log;
    animator->SetController(FadeController());
    animator->CrossFade("Missing", 0.5f);
    animator->SetBool("isON", true);
    world.RunFrame();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("A"));
    EXPECT_TRUE(log.Contains("state 'Missing' could not be found"));
    EXPECT_TRUE(log.Contains("parameter 'isON' does not exist"));
}

struct ConditionCase {
    const char* name;
    AnimatorConditionMode mode;
    float threshold;
    bool isInt;
    // Held as a float for both kinds of parameter and cast to int when isInt is set, so integer
    // cases should use whole numbers.
    float value;
    bool fires;
};
void PrintTo(const ConditionCase& c, std::ostream* os) { *os << c.name; }

class TransitionConditions : public AnimatorTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(TransitionConditions, NumbersAreComparedWithTheThreshold) {
    const auto p = GetParam();
    auto c = std::make_shared<AnimatorController>();
    if (p.isInt)
        c->AddInt("n");
    else
        c->AddFloat("n");
    c->AddState("From", 1);
    c->AddState("To", 1);
    c->AddTransition("From", "To").When("n", p.mode, p.threshold);
    animator->SetController(c);
    if (p.isInt)
        animator->SetInteger("n", static_cast<int>(p.value));
    else
        animator->SetFloat("n", p.value);
    // One frame is enough: the transition has no exit time, so its condition alone decides whether
    // From is left in this step.
    world.RunFrame();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().IsName("To"), p.fires);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TransitionConditions,
    ::testing::Values(ConditionCase{"FloatGreater", AnimatorConditionMode::Greater, 0.5f, false, 0.6f, true},
                      ConditionCase{"FloatNotGreater", AnimatorConditionMode::Greater, 0.5f, false, 0.5f,
                                    false},
                      ConditionCase{"FloatLess", AnimatorConditionMode::Less, 0.5f, false, 0.4f, true},
                      ConditionCase{"IntEquals", AnimatorConditionMode::Equals, 3, true, 3, true},
                      ConditionCase{"IntNotEquals", AnimatorConditionMode::Equals, 3, true, 2, false},
                      ConditionCase{"IntNotEqual", AnimatorConditionMode::NotEqual, 3, true, 2, true},
                      ConditionCase{"IntGreater", AnimatorConditionMode::Greater, 3, true, 4, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, PositionAndColourEffectsAreOffsetsAndValuesAndGoBackToRest) {
    auto* child = GameObject::Create("Icon", go);
    auto* childTint = child->AddComponent<Tint>();
    child->transform()->SetLocalPosition({10, 20, 0});
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Still", 1);
    c->AddState("Jump", 1)
        .Position(AnimationCurve::Constant(0), AnimationCurve::Linear(0, 0, 1, 5), "Icon")
        .Colour({{0, Color(1, 0, 0, 1)}, {1, Color(0, 0, 1, 0.5f)}}, "Icon");
    animator->SetController(c);
    // Starts at half of the 1 s state, and the frame below adds 0.1, so the effects are sampled at
    // 0.6. The height is the resting 20 plus 3, red has fallen to 0.4, blue has risen to 0.6 and
    // alpha is 1 - 0.5 * 0.6 = 0.7.
    animator->Play("Jump", 0.5f);
    world.RunFrame();
    EXPECT_NEAR(child->transform()->localPosition().y, 20 + 5 * 0.6f, 1e-4);
    EXPECT_NEAR(child->transform()->localPosition().x, 10, 1e-4);
    EXPECT_NEAR(childTint->color.r, 0.4f, 1e-4);
    EXPECT_NEAR(childTint->color.b, 0.6f, 1e-4);
    EXPECT_NEAR(childTint->color.a, 0.7f, 1e-4);

    // Still has no effects of its own, so the child's position and colour must come back from the
    // resting values rather than from a curve.
    animator->Play("Still");
    world.RunFrame();
    EXPECT_FLOAT_EQ(child->transform()->localPosition().y, 20.f);
    EXPECT_EQ(childTint->color, Color::White());
}

TEST_F(AnimatorTest, KeepsItsStateWhileInactiveAndStopsWhenDestroyed) {
    animator->SetController(PanelController());
    animator->SetBool("isON", true);
    // The first frame enters Shown at time 0 and the second plays 0.1 s of its 0.5 s, which gives
    // the 0.2 expected after the pause. One more active frame then makes 0.4, without the five
    // inactive ones.
    world.RunFrames(2);
    go->SetActive(false);
    world.RunFrames(5);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.2f)
        << "no steps while inactive";
    go->SetActive(true);
    world.RunFrame();
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.4f);
    EXPECT_TRUE(animator->GetBool("isON"));

    Destroy(go);
    world.RunFrames(2);
    EXPECT_EQ(world.GetSystem<AnimatorSystem>()->Count(), 0u);
}

TEST_F(AnimatorTest, UnscaledAnimatorRunsWhileTheGameIsPaused) {
    animator->SetController(FadeController());
    animator->SetUpdateMode(Animator::UpdateMode::UnscaledTime);
    Time::SetTimeScale(0);
    world.RunFrames(3);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.3f);
}

TEST_F(AnimatorTest, ExitTimeOfALoopingStateIsReachedOncePerRound) {
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("go");
    c->AddState("Spin", 1).Loop();
    c->AddState("Stop", 1);
    // Both conditions must hold in the same step: the bool is on and the playback has just reached
    // the half-way mark of a round.
    c->AddTransition("Spin", "Stop").WhenBool("go", true).ExitTime(0.5f);
    animator->SetController(c);
    world.RunFrames(7);  // past the first half-way mark while "go" is off
    animator->SetBool("go", true);
    // Time goes from 0.7 to 1.4, still short of the second round's mark at 1.5, which the single
    // frame after this reaches.
    world.RunFrames(7);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Spin")) << "waits for the next round's half";
    world.RunFrame();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Stop"));
}

TEST(AnimatorHashTest, SameNameSameIdAndIdsNameTheirNames) {
    // The second name is put together at run time, so equal ids must come from the characters and
    // not from a shared literal.
    EXPECT_EQ(Animator::StringToHash("isON"), Animator::StringToHash(std::string("is") + "ON"));
    EXPECT_NE(Animator::StringToHash("Show"), Animator::StringToHash("Hide"));
    EXPECT_EQ(AnimatorHash::NameOf(Animator::StringToHash("ScalingToZero")), "ScalingToZero");
}

}  // namespace

TEST_F(AnimatorTest, StateHandlerThatTakesTheControllerAwayEndsTheStepSafely) {
    animator->SetController(PanelController());  // the animator holds the only reference
    animator->Own(animator->OnStateEntered().Subscribe([&](int hash) {
        // Runs while the animator is in the middle of a step and releases the last reference to
        // the controller, so the step must not depend on that controller once the handlers return.
        if (hash == Animator::StringToHash("Shown")) animator->SetController(nullptr);
    }));
    world.RunFrame();
    animator->Play("Shown");  // entered on the next step, whose handler drops the controller
    world.RunFrames(2);
    // The subscription belongs to the animator and not to the controller, so the same handler acts
    // on this second controller too. It drops it on entering Shown, which is why the state is not
    // Shown afterwards.
    animator->SetController(PanelController());
    animator->SetBool("isON", true);  // the same through a transition
    world.RunFrames(3);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().IsName("Shown"), false);
    animator->Play("Hidden");  // without a controller: a warning, nothing else
    world.RunFrame();
}
