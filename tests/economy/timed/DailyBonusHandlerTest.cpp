// The daily bonus on the server clock: when the next day of the cycle is offered, what a week away gives,
// the wrap after the last day, what a repeated take or a saved day past a shorter cycle does, and a take
// under a clock that was wrong.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/economy/DailyBonusConfig.h"
#include "economy/timed/DailyBonusHandler.h"
#include "tests/economy/EditedDataSets.h"
#include "tests/economy/timed/TimedServicesFixture.h"

namespace economytest {
namespace {

using economy::DailyBonusHandler;
using Step = TimedServicesFixture::Step;
using F = TimedServicesFixture;
using Steps = TimedSteps<DailyBonusHandler>;
// These point at static step makers, so a case reads as a script: Run() in a step list calls
// Steps::Run().
constexpr auto Run = &Steps::Run;
constexpr auto Stop = &Steps::Stop;
constexpr auto At = &Steps::At;
constexpr auto Wait = &Steps::Wait;

// The step names no day. The handler takes the saved active day, so the same step gives "taken 0"
// in one case and "taken 3" in another.
Step Take() {
    return [](F&) { DailyBonusHandler::OnGetRewardFromCurrentDay(); };
}
// A year after the fixture's start, as a server clock that runs a year ahead reads it.
framework::DateTime AYearAhead() { return framework::DateTime(2027, 3, 2, 10, 0, 0); }
// Notes the offered day and whether its reward was taken.
Step Offered() {
    // The save is read when the step plays, not when the table is built: gtest builds the table
    // while registering tests, before a fixture exists.
    return [](F& f) {
        const auto& bonus = F::Saved().dailyBonus;
        f.Note("day " + std::to_string(bonus.activeDayIndex) + (bonus.isTakedReward ? " taken" : " offered"));
    };
}

// The saved state at the start, 10:00 on the 2nd.
struct SavedBonus {
    // Counted from 0, so the seven-day cycle runs from 0 to 6. The cases with 9, 12 and -1 are
    // outside it on purpose.
    int activeDayIndex;
    bool isTakedReward;
    // Matters while the day is taken. With {3, false, March 1 08:00} the time is long past on
    // March 5, yet day 3 is still the one to take.
    framework::DateTime dateTimeEndToNextReward;
};
using Case = TimedCase<SavedBonus>;

// A row holds the name, the saved state, the steps and the expected notes; where there is a fifth
// entry, it is the handler's message. Events and Offered() notes share one transcript, so their
// order is tested too. In the first row the take at 10:00 on the 2nd gives "taken 0", the looks at
// 00:00:01 and 09:59:58 on the 3rd both give "day 0 taken", and 10:00 gives "next day 1" before
// "day 1 offered".
const std::vector<Case>& Cases() {
    // Looks just before a change stand two seconds ahead of it, because the handler moves on with
    // less than a second left: with the end at 10:00:05, 4.0 s of play leaves a full second and
    // day 1 stays, and 0.1 s more brings day 2. A wait longer than 24 hours is cut to 24 hours
    // from the current clock: a take at 10:00 on the 2nd is due on the 3rd, but with the clock
    // back at 10:00 on the 1st it comes at 10:00 on the 2nd.
    static const std::vector<Case> cases{
        {"a fresh save offers day 0; taken at 10:00, day 1 comes at 10:00 the next day, not at midnight",
         {0, false, {}},
         {Run(), Offered(), Take(), Offered(), At(F::March(3, 0, 0, 1)), Offered(),
          At(F::March(3, 9, 59, 58)), Offered(), At(F::March(3, 10)), Offered()},
         {"day 0 offered", "taken 0", "day 0 taken", "day 0 taken", "day 0 taken", "next day 1",
          "day 1 offered"}},
        {"day 2 taken, back a week later: day 3 is offered, and it waits untaken",
         {2, true, F::March(3, 10)},
         {At(F::March(9, 10)), Run(), Offered(), At(F::March(12, 10)), Offered()},
         {"next day 3", "day 3 offered", "day 3 offered"}},
        {"after the last day the cycle starts again at day 0",
         {6, true, F::March(2, 9)},
         {Run(), Offered()},
         {"next day 0", "day 0 offered"}},
        {"the offered day taken days later: the next one comes 24 hours after that take",
         {3, false, F::March(1, 8)},
         {At(F::March(5, 17, 30)), Run(), Take(), At(F::March(6, 17, 29, 58)), Offered(),
          At(F::March(6, 17, 30)), Offered()},
         {"taken 3", "day 3 taken", "next day 4", "day 4 offered"}},
        {"while the game runs, the next day comes at the first pass with less than a second left",
         {1, true, F::March(2, 10, 0, 5)},
         {Run(), Wait(4.0), Offered(), Wait(0.1), Offered()},
         {"day 1 taken", "next day 2", "day 2 offered"}},
        {"while the service is stopped no day moves on; its start catches up",
         {4, true, F::March(2, 11)},
         {Run(), Stop(), At(F::March(4, 10)), Offered(), Run(), Offered()},
         {"day 4 taken", "next day 5", "day 5 offered"}},
        {"a second take of a taken day records nothing and does not move the next day",
         {0, false, {}},
         {Run(), Take(), At(F::March(2, 12)), Take(), Offered(), At(F::March(3, 10)), Offered()},
         {"taken 0", "day 0 taken", "next day 1", "day 1 offered"},
         "DailyBonusHandler: the reward of day 0 is already taken"},
        {"a saved day past a shorter cycle: the first pass offers day 0",
         {9, false, F::March(1, 10)},
         {Run(), Offered(), Take(), Offered()},
         {"day 0 offered", "taken 0", "day 0 taken"},
         "DailyBonusHandler: the saved day 9 is outside the cycle of 7 days; day 0 is offered"},
        {"a saved day past a shorter cycle with its take waiting: the take counts as day 0's",
         {12, true, F::March(3, 8)},
         {Run(), Offered(), At(F::March(3, 8)), Offered()},
         {"day 0 taken", "next day 1", "day 1 offered"},
         "DailyBonusHandler: the saved day 12 is outside the cycle of 7 days; day 0 is offered"},
        {"a take under a clock a year ahead: once the clock is right the next day comes 24 hours later, not "
         "a "
         "year",
         {0, false, {}},
         {At(AYearAhead()), Run(), Take(), Offered(), At(F::March(2, 10, 5)), Offered(),
          At(F::March(3, 10, 4, 58)), Offered(), At(F::March(3, 10, 5)), Offered()},
         {"taken 0", "day 0 taken", "day 0 taken", "day 0 taken", "next day 1", "day 1 offered"}},
        {"the clock gone back a day after a take: the next day comes a day later, not two",
         {0, false, {}},
         {Run(), Take(), At(F::March(1, 10)), Offered(), At(F::March(2, 9, 59, 58)), Offered(),
          At(F::March(2, 10)), Offered()},
         {"taken 0", "day 0 taken", "day 0 taken", "next day 1", "day 1 offered"}},
        {"a negative saved day: the first pass offers day 0",
         {-1, false, {}},
         {Run(), Offered()},
         {"day 0 offered"},
         "DailyBonusHandler: the saved day -1 is outside the cycle of 7 days; day 0 is offered"},
    };
    return cases;
}

class DailyBonusHandlerTest : public TimedCases<SavedBonus> {};

TEST_P(DailyBonusHandlerTest, OffersTheNextDayOfTheCycleOnTheServerClock) {
    // The wrap from day 6 to day 0 and the "cycle of 7 days" messages depend on this length. With
    // another configuration the test stops here instead of failing in unrelated rows.
    ASSERT_EQ(data::DailyBonusConfig::Instance().Days().size(), 7u) << "the cases count on a week-long cycle";
    const Case& c = GetParam();
    // The state has to be in the save before PlayCase, since the Run() step inside a case makes
    // its first pass from it.
    auto& bonus = Saved().dailyBonus;
    bonus.activeDayIndex = c.saved.activeDayIndex;
    bonus.isTakedReward = c.saved.isTakedReward;
    bonus.dateTimeEndToNextReward = c.saved.dateTimeEndToNextReward;
    // Subscribed before the case plays, because the first pass inside Run() can already raise the
    // event: the row starting from day 6 expects "next day 0" from it. The local keeps the
    // subscription alive until the case is over.
    engine::ScopedSubscription next = DailyBonusHandler::OnActiveNextDayReward().Subscribe(
        [this](int day) { Note("next day " + std::to_string(day)); });
    engine::ScopedSubscription taken = DailyBonusHandler::OnGetRewardFromtDay().Subscribe(
        [this](int day) { Note("taken " + std::to_string(day)); });

    PlayCase();
}

// A cycle of a single day, in a data set of the test's own.
class OneDayCycleTest : public TimedServicesFixture {
protected:
    // The short cycle is in place before the test body, and so before the handler's first Run().
    void SetUp() override {
        TimedServicesFixture::SetUp();
        dataSets.Replace<data::DailyBonusConfig>(R"({"_days": [{"reward": {"_multyEnums": {
            "_current": {"serializedType": {"strType": "GameResources"}, "enumValue": 1}}, "value": {"quantity": 50}}}]})");
    }
    EditedDataSets dataSets;
};

TEST_F(OneDayCycleTest, OffersItsDayAgainEvery24Hours) {
    // Shows that the replacement took effect; with the seven-day cycle the notes below would name
    // day 1.
    ASSERT_EQ(data::DailyBonusConfig::Instance().Days().size(), 1u);
    engine::ScopedSubscription next = DailyBonusHandler::OnActiveNextDayReward().Subscribe(
        [this](int day) { Note("next day " + std::to_string(day)); });
    engine::ScopedSubscription taken = DailyBonusHandler::OnGetRewardFromtDay().Subscribe(
        [this](int day) { Note("taken " + std::to_string(day)); });

    namespace s = economytest;  // the steps, not the fixture's own Run and At
    Play({s::Run(), s::Take(), s::At(March(3, 9, 59, 58)), s::Offered(), s::At(March(3, 10)), s::Offered(),
          s::Take(), s::At(March(4, 10)), s::Offered()});

    // The day after day 0 is day 0 again, so the index never changes. "next day 0" must still be
    // raised at 10:00 on the 3rd and on the 4th, as the event is what tells a listener that the
    // reward can be taken again.
    ExpectTranscript(
        {"taken 0", "day 0 taken", "next day 0", "day 0 offered", "taken 0", "next day 0", "day 0 offered"});
}

INSTANTIATE_TEST_SUITE_P(Cases, DailyBonusHandlerTest, testing::ValuesIn(Cases()), CaseName());

}  // namespace
}  // namespace economytest
