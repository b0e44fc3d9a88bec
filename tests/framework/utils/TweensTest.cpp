/*
 * Checks tweens of numbers, vectors, transforms and opacity, along with the easing curves. A tween
 * takes its first step inside the call that starts it and the rest as the world runs frames.
 * Report and Done write the values and the completion into a transcript with the frame number,
 * which shows when a tween ends and that stopping it, or destroying its owner or object, silences
 * it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/utils/FastToSlowInterpolate01.h"
#include "framework/utils/LerpCoroutineUtility.h"
#include "framework/utils/LinearInterpolate01.h"

using namespace framework;
using ::testing::ElementsAre;

class Tweens : public ::testing::Test {
protected:
    engine::World world{std::make_unique<engine::ManualClock>(0.25)};
    std::vector<std::string> transcript;
    void SetUp() override { world.RunFrame(); }
    void Note(const std::string& what) { transcript.push_back(std::to_string(engine::Time::frameCount()) + ":" + what); }
    std::function<void(float)> Report() {
        return [this](float v) { Note(std::to_string(v)); };
    }
    std::function<void()> Done() {
        return [this] { Note("done"); };
    }
};

TEST_F(Tweens, TimedTweenReportsEachFrameThenTheExactEndTwiceThenCompletes) {
    LerpCoroutineUtility::LerpCor(nullptr, 0.f, 10.f, 1.f, Report(), Done());
    world.RunFrames(6);
    // The first step already counts 0.25 s, so 10 is reached in frame 4; frame 5 reports the exact
    // end again and completes.
    EXPECT_THAT(transcript, ElementsAre("1:2.500000", "2:5.000000", "3:7.500000", "4:10.000000", "5:10.000000", "5:done"));
}

TEST_F(Tweens, ZeroDurationReportsTheEndAndCompletesInsideTheCall) {
    LerpCoroutineUtility::LerpCor(nullptr, 0.f, 10.f, 0.f, Report(), Done());
    EXPECT_THAT(transcript, ElementsAre("1:10.000000", "1:done"));
}

TEST_F(Tweens, StoppedOrOrphanedTweenReportsNothingMoreAndNeverCompletes) {
    auto h = LerpCoroutineUtility::LerpCor(nullptr, 0.f, 10.f, 1.f, Report(), Done());
    world.RunFrame();
    LerpCoroutineUtility::StopCoroutine(h);
    LerpCoroutineUtility::StopCoroutine({});
    auto* owner = engine::GameObject::Create("Card");
    // Starts in frame 2 and reports 100 + 100 * 0.25 = 125 at once. That stays its only line, as
    // the owner is gone before the next frame.
    LerpCoroutineUtility::LerpCor(owner, 100.f, 200.f, 1.f, Report(), Done());
    engine::Destroy(owner);
    world.RunFrames(6);
    EXPECT_THAT(transcript, ElementsAre("1:2.500000", "2:5.000000", "2:125.000000"));
}

TEST_F(Tweens, SpeedTweensMoveByFrameTimeOrByFrameAndReportTheTargetTwice) {
    // Speed 2 times 0.25 s moves 0.5 per step, so 1 is reached in frame 2.
    LerpCoroutineUtility::MoveTowardCor(nullptr, 0.f, 1.f, 2.f, Report(), Done());
    world.RunFrames(3);
    EXPECT_THAT(transcript, ElementsAre("1:0.500000", "2:1.000000", "2:1.000000", "2:done"));

    std::vector<engine::Vector3> steps;
    // The vector form takes 2 as the step per frame, without the frame time, so a distance of 1 is
    // covered inside the call and both reports come with no frame run.
    LerpCoroutineUtility::MoveTowardCor(nullptr, engine::Vector3{0, 0, 0}, engine::Vector3{1, 0, 0}, 2.f,
                                        [&](engine::Vector3 v) { steps.push_back(v); });
    EXPECT_THAT(steps, ElementsAre(engine::Vector3{1, 0, 0}, engine::Vector3{1, 0, 0}));
}

TEST_F(Tweens, ObjectAndOpacityTweensWriteTheirTargets) {
    auto* card = engine::GameObject::Create("Card");
    // 350 degrees is reached the short way, as -10, so a quarter of the way reads -2.5.
    LerpCoroutineUtility::LerpCor(nullptr, card->transform(), engine::Vector3{4, 8, 0}, Rotation{350}, 1.f, Report());
    EXPECT_EQ(card->transform()->position(), (engine::Vector3{1, 2, 0}));
    EXPECT_FLOAT_EQ(card->transform()->rotation(), -2.5f);
    world.RunFrames(4);
    EXPECT_EQ(card->transform()->position(), (engine::Vector3{4, 8, 0}));
    EXPECT_FLOAT_EQ(card->transform()->rotation(), -10);

    auto* group = card->AddComponent<engine::CanvasGroup>();
    LerpCoroutineUtility::LerpCor(nullptr, group, 1.f, 0.f, 0.5f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    world.RunFrames(3);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
}

// A tween of an object is bound to the object and to the owner: whichever goes first ends it, with no report
// after and no completion. The group goes by itself; the transform with its object.
TEST_F(Tweens, ObjectTweenEndsWithItsObjectOrWithItsOwner) {
    struct Case {
        const char* name;
        bool opacity;
        bool destroyTarget;
    } cases[] = {
        {"opacity, group destroyed", true, true},
        {"opacity, owner destroyed", true, false},
        {"move, object destroyed", false, true},
        {"move, owner destroyed", false, false},
    };
    for (const auto& c : cases) {
        transcript.clear();
        auto* owner = engine::GameObject::Create("Owner");
        auto* card = engine::GameObject::Create("Card");
        // The refs tell at the end of a case which of the two objects still exists, so that only
        // those are destroyed in the cleanup.
        const engine::Ref<engine::GameObject> alive[] = {owner, card};
        engine::Object* target = card;
        if (c.opacity) {
            auto* group = card->AddComponent<engine::CanvasGroup>();
            target = group;
            LerpCoroutineUtility::LerpCor(owner, group, 0.f, 1.f, 1.f, Report(), Done());
        } else {
            LerpCoroutineUtility::LerpCor(owner, card->transform(), engine::Vector3{4, 8, 0}, Rotation{0}, 1.f, Report(),
                                          Done());
        }
        // The cases share one world whose frame count keeps rising, so the expected frames are
        // counted from here.
        const int start = engine::Time::frameCount();
        world.RunFrame();
        engine::Destroy(c.destroyTarget ? target : owner);
        world.RunFrames(6);
        // A move reports its progress from 0 to 1 and not a position, so both kinds of tween give
        // the same two values.
        EXPECT_THAT(transcript, ElementsAre(std::to_string(start) + ":0.250000", std::to_string(start + 1) + ":0.500000"))
            << c.name;
        for (const auto& left : alive)
            if (auto* o = left.TryGet()) engine::Destroy(o);
        world.RunFrame();
    }
}

TEST(EasingCurves, EndsAreFixedAndImpulseIsAtLeastTwo) {
    // An impulse of 1 is raised to 2. With 3, the value halfway is 1 - 0.5 * 0.5 * 0.5 = 0.875.
    EXPECT_EQ(FastToSlowInterpolate01(1).Impulse(), 2);
    EXPECT_FLOAT_EQ(FastToSlowInterpolate01(3).Interpolate(0.5f), 0.875f);
    const LinearInterpolate01 linear;
    const FastToSlowInterpolate01 fast(3);
    // The casts give both elements one type, which the braced list needs.
    for (const IInterpolate01* curve : {static_cast<const IInterpolate01*>(&linear), static_cast<const IInterpolate01*>(&fast)}) {
        EXPECT_FLOAT_EQ(curve->Interpolate(0), 0);
        EXPECT_FLOAT_EQ(curve->Interpolate(1), 1);
    }
}
