/*
 * Checks the shared helpers in GameFuncs: countdown texts, enum lists, stepping toward a goal, a
 * weighted draw, and work delayed by seconds or frames. The weighted draws take their number from
 * a ScriptedRandom that is alive during the call, and LogCapture records the errors. The timed
 * tests share the fixture GameFuncsHost, whose world moves a fixed time per frame, so the frame of
 * a callback can be worked out by hand and compared with the transcript.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../ScriptedRandom.h"
#include "../TestEnums.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/containers/InspectorMap.h"
#include "framework/utils/GameFuncs.h"

using namespace framework;
using fwtest::Drops;
using fwtest::ScriptedRandom;
using ::testing::ElementsAre;

TEST(GameFuncs, IsTimeUpCountsWholeSecondsOnly) {
    EXPECT_TRUE(GameFuncs::IsTimeUp(TimeSpan::FromMilliseconds(900)));
    EXPECT_FALSE(GameFuncs::IsTimeUp(TimeSpan::FromSeconds(1)));
    EXPECT_TRUE(GameFuncs::IsTimeUp(TimeSpan::FromMinutes(-5)));
    // Two whole days have a seconds part of 0, so the total length has to be tested and not that
    // part.
    EXPECT_FALSE(GameFuncs::IsTimeUp(TimeSpan(2, 0, 0, 0)));
}

TEST(GameFuncs, CountdownTextsShowTwoUnitsAtMost) {
    // The largest unit that is not 0 comes first and only the unit right below it may follow: 2h
    // 0m 30s gives "2h", because the minutes are 0 and the seconds are not looked at. Half a
    // second or a negative span gives an empty text.
    struct Case {
        TimeSpan span;
        const char* text;
    } cases[] = {
        {TimeSpan(1, 5, 3, 0), "1d 5h"}, {TimeSpan(1, 0, 0, 0), "1d"},    {TimeSpan(0, 2, 0, 30), "2h"},
        {TimeSpan(0, 3, 5, 0), "3h 5m"}, {TimeSpan(0, 0, 59, 59), "59m 59s"}, {TimeSpan(0, 0, 1, 30), "1m 30s"},
        {TimeSpan(0, 0, 0, 45), "45s"},  {TimeSpan::FromMilliseconds(500), ""}, {TimeSpan(0, 0, -3, 0), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(GameFuncs::GetStrTimeLeft(c.span), c.text) << c.text;
}

TEST(GameFuncs, LocalisedSuffixesFollowTheNumbers) {
    // The suffixes are static, so they are put back before the test ends; the last check here
    // already relies on the restored "h".
    const auto saved = std::vector<std::string>{GameFuncs::STR_TIME_D, GameFuncs::STR_TIME_H};
    GameFuncs::STR_TIME_D = " дн";
    GameFuncs::STR_TIME_H = " год";
    EXPECT_EQ(GameFuncs::GetStrTimeLeft(TimeSpan(2, 4, 0, 0)), "2 дн 4 год");
    GameFuncs::STR_TIME_D = saved[0];
    GameFuncs::STR_TIME_H = saved[1];
    const DateTime start(2024, 5, 1, 10, 0, 0);
    EXPECT_EQ(GameFuncs::GetStrTimeLeft(start, start.AddSeconds(3 * 3600 + 300)), "3h 5m");
}

TEST(GameFuncs, GetEnumsListsValuesAsUnsignedAndExcludeKeepsOrder) {
    std::vector<int> values;
    for (auto v : GameFuncs::GetEnums<fwtest::Listed>()) values.push_back(static_cast<int>(v));
    // -1 comes last because the values are ordered as unsigned numbers, where it is the largest.
    EXPECT_THAT(values, ElementsAre(0, 1, 2, -1));
    auto both = GameFuncs::GetEnums(EnumTypesOf<fwtest::SeasonPoints, fwtest::Drops>()).ToVector();
    EXPECT_THAT(both, ElementsAre(EnumValue::Of(fwtest::SeasonPoints::Points), EnumValue::Of(Drops::A),
                                  EnumValue::Of(Drops::B)));
    using fwtest::Teams;
    EXPECT_THAT(GameFuncs::Exclude(GameFuncs::GetEnums<Teams>(), Teams::Team_1).ToVector(),
                ElementsAre(Teams::Undefined, Teams::Team_2));
}

TEST(GameFuncs, ChangeValToByStepNeverOvershoots) {
    EXPECT_FLOAT_EQ(GameFuncs::ChangeValToByStep(1, 2, 0.3f), 1.3f);
    EXPECT_FLOAT_EQ(GameFuncs::ChangeValToByStep(1.9f, 2, 0.3f), 2);
    EXPECT_FLOAT_EQ(GameFuncs::ChangeValToByStep(5, 2, 0.3f), 4.7f);
}

namespace {
InspectorMap<Drops, float> Weights(float a, float b) {
    InspectorMap<Drops, float> map;
    map.AddEntry(Drops::A, a);
    map.AddEntry(Drops::B, b);
    return map;
}
}  // namespace

TEST(GameFuncs, WeightedEnumDrawTriesTheHighestValueFirst) {
    // B is tried before A. With weights 70 and 30, a draw of 10 falls within B's 30, while a draw
    // of 50 passes it and lands in A's share.
    struct Case {
        float a, b, r;
        Drops expected;
    } cases[] = {
        {70, 30, 10, Drops::B}, {70, 30, 50, Drops::A}, {70, 30, 0, Drops::B},
        {100, 0, 0, Drops::A},  {100, 0, 99.9f, Drops::A},
        // a weight of 0 never wins, at either end of the draw
        {0, 100, 0, Drops::B},  {100, 0, 100, Drops::A},
        // a draw of exactly the total goes to the last value tried, without an error
        {70, 30, 100, Drops::A}, {0, 100, 100, Drops::B},
    };
    for (const auto& c : cases) {
        ScriptedRandom rnd;
        rnd.Floats({c.r});
        engine::LogCapture log;
        EXPECT_EQ(GameFuncs::GetRandomByPercentDrops<Drops>(Weights(c.a, c.b)), c.expected) << c.a << "/" << c.r;
        EXPECT_EQ(log.CountErrors(), 0);
    }
}

TEST(GameFuncs, WeightsShortOfTheDrawLogAndGiveTheZeroValueAndAMissingWeightFails) {
    ScriptedRandom rnd;
    rnd.Floats({90});
    engine::LogCapture log;
    // 0 + 50 is less than 90, so no value takes the draw and A is returned although its own weight
    // is 0.
    EXPECT_EQ(GameFuncs::GetRandomByPercentDrops<Drops>(Weights(0, 50)), Drops::A);
    EXPECT_TRUE(log.ContainsError("GetRandomByPercentDrops: the weights add up to 50"));

    InspectorMap<Drops, float> partial;
    partial.AddEntry(Drops::A, 100);
    rnd.Floats({1});
    // B is looked up first and has no entry, so the call throws even though A's 100 would cover
    // the draw of 1.
    EXPECT_THROW(GameFuncs::GetRandomByPercentDrops<Drops>(partial), std::out_of_range);
}

// A frame lasts 0.25 s on the manual clock. SetUp runs one, so test bodies start in frame 1, the
// number Note puts before its first texts.
class GameFuncsHost : public ::testing::Test {
protected:
    engine::World world{std::make_unique<engine::ManualClock>(0.25)};
    std::vector<std::string> transcript;
    void SetUp() override { world.RunFrame(); }
    void Note(const std::string& what) { transcript.push_back(std::to_string(engine::Time::frameCount()) + ":" + what); }
};

TEST_F(GameFuncsHost, DelayedActionsRunOnTheirFrames) {
    auto* host = GameFuncs::Instance();
    EXPECT_TRUE(host->DoActionAfterTime(nullptr, 0, [&] { Note("now"); }).IsEmpty());
    host->DoActionAfterTime(nullptr, 0.5f, [&] { Note("half a second"); });
    host->DoActionAfterFrame(nullptr, 2, [&] { Note("two frames"); });
    host->DoActionAfterFrame(nullptr, 0, [&] { Note("no frames"); });
    world.RunFrames(4);
    // 0.5 s is two frames of 0.25 s, so both waits end in frame 3, where they run in the order
    // they were started.
    EXPECT_THAT(transcript, ElementsAre("1:now", "1:no frames", "3:half a second", "3:two frames"));
}

TEST_F(GameFuncsHost, TimedWorkOfADestroyedOwnerNeverRuns) {
    auto* owner = engine::GameObject::Create("Screen");
    auto* host = GameFuncs::Instance();
    host->DoActionAfterTime(owner, 0.5f, [&] { Note("late action"); });
    host->DoActionAfterFrame(owner, 1, [&] { Note("late frame"); });
    // The start value is reported inside this call, before the owner is destroyed, so one line is
    // still expected.
    host->InterpolateCor(owner, [&](float v) { Note(std::to_string(v)); }, 0, 1, 1, [&] { Note("done"); });
    engine::Destroy(owner);
    world.RunFrames(8);
    EXPECT_THAT(transcript, ElementsAre("1:0.000000"));
    auto* dying = engine::GameObject::Create("Dying");
    engine::Destroy(dying);
    // A null owner means bound to nothing and lets the action run; a destroyed one drops even an
    // action without delay.
    EXPECT_TRUE(host->DoActionAfterTime(dying, 0, [&] { Note("dying owner"); }).IsEmpty());
    EXPECT_EQ(transcript.size(), 1u);
}

TEST_F(GameFuncsHost, InterpolateReportsFromAtOnceAndExactlyToLast) {
    auto h = GameFuncs::Instance()->InterpolateCor(
        nullptr, [&](float v) { Note(std::to_string(v)); }, 0, 10, 1, [&] { Note("done"); });
    world.RunFrames(5);
    EXPECT_THAT(transcript, ElementsAre("1:0.000000", "2:2.500000", "3:5.000000", "4:7.500000", "5:10.000000", "5:done"));
    EXPECT_FALSE(h.IsRunning());

    transcript.clear();
    // With a duration of 0 the start value is skipped: the end value and the completion both come
    // inside the call, in frame 6.
    GameFuncs::Instance()->InterpolateCor(nullptr, [&](float v) { Note(std::to_string(v)); }, 0, 10, 0, [&] { Note("done"); });
    EXPECT_THAT(transcript, ElementsAre("6:10.000000", "6:done"));
}

TEST_F(GameFuncsHost, StoppedSequenceNeverRuns) {
    auto* host = GameFuncs::Instance();
    auto h = host->DoActionAfterTime(nullptr, 0.5f, [&] { Note("stopped"); });
    host->TryStopCorutine(h);
    host->TryStopCorutine({});
    world.RunFrames(4);
    EXPECT_TRUE(transcript.empty());
}
