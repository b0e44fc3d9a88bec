// The daily bonus on the server clock: when the next day of the cycle is offered, what a week away gives,
// the wrap after the last day, and what a repeated take or a saved day past a shorter cycle does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/economy/DailyBonusConfig.h"
#include "economy/timed/DailyBonusHandler.h"
#include "engine/core/Resources.h"
#include "tests/economy/timed/TimedServicesFixture.h"
#include "tests/engine/platform/TempFolder.h"

namespace economytest {
namespace {

using economy::DailyBonusHandler;
using Step = TimedServicesFixture::Step;
using F = TimedServicesFixture;

Step Run() {
    return [](F&) { DailyBonusHandler::Run(); };
}
Step Stop() {
    return [](F&) { DailyBonusHandler::Stop(); };
}
Step Take() {
    return [](F&) { DailyBonusHandler::OnGetRewardFromCurrentDay(); };
}
Step At(framework::DateTime time) {
    return [time](F& f) { f.At(time); };
}
Step Wait(double seconds) {
    return [seconds](F& f) { f.Wait(seconds); };
}
// Notes the offered day and whether its reward was taken.
Step Offered() {
    return [](F& f) {
        const auto& bonus = F::Saved().dailyBonus;
        f.Note("day " + std::to_string(bonus.activeDayIndex) + (bonus.isTakedReward ? " taken" : " offered"));
    };
}

struct Case {
    std::string name;
    // The saved state at the start, 10:00 on the 2nd.
    struct {
        int activeDayIndex;
        bool isTakedReward;
        framework::DateTime dateTimeEndToNextReward;
    } saved;
    std::vector<Step> steps;
    std::vector<std::string> transcript;
    std::string loggedError = {};  // a fragment of the one error expected, or none
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const std::vector<Case>& Cases() {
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
        {"a negative saved day: the first pass offers day 0",
         {-1, false, {}},
         {Run(), Offered()},
         {"day 0 offered"},
         "DailyBonusHandler: the saved day -1 is outside the cycle of 7 days; day 0 is offered"},
    };
    return cases;
}

class DailyBonusHandlerTest : public TimedServicesFixture, public testing::WithParamInterface<Case> {};

TEST_P(DailyBonusHandlerTest, OffersTheNextDayOfTheCycleOnTheServerClock) {
    ASSERT_EQ(data::DailyBonusConfig::Instance().Days().size(), 7u) << "the cases count on a week-long cycle";
    const Case& c = GetParam();
    auto& bonus = Saved().dailyBonus;
    bonus.activeDayIndex = c.saved.activeDayIndex;
    bonus.isTakedReward = c.saved.isTakedReward;
    bonus.dateTimeEndToNextReward = c.saved.dateTimeEndToNextReward;
    engine::ScopedSubscription next = DailyBonusHandler::OnActiveNextDayReward().Subscribe(
        [this](int day) { Note("next day " + std::to_string(day)); });
    engine::ScopedSubscription taken = DailyBonusHandler::OnGetRewardFromtDay().Subscribe(
        [this](int day) { Note("taken " + std::to_string(day)); });

    Play(c.steps);

    EXPECT_THAT(transcript, testing::ElementsAreArray(c.transcript));
    if (!c.loggedError.empty())
        EXPECT_THAT(Errors(), testing::ElementsAre(testing::HasSubstr(c.loggedError)));
    else
        EXPECT_THAT(Errors(), testing::IsEmpty());
}

// A cycle of a single day: an asset folder of its own holding only that data set.
class OneDayCycleTest : public TimedServicesFixture {
protected:
    void SetUp() override {
        TimedServicesFixture::SetUp();
        std::filesystem::create_directories(assets / "DataSets");
        std::ofstream(assets / "DataSets/DailyBonusConfig.json") << R"({"_days": [{"reward": {"_multyEnums": {
            "_current": {"serializedType": {"strType": "GameResources"}, "enumValue": 1}}, "value": {"quantity": 50}}}]})";
        engine::Resources::SetRoot(assets.path());
        data::DailyBonusConfig::Unload();
    }
    void TearDown() override {
        TimedServicesFixture::TearDown();
        data::DailyBonusConfig::Unload();
        engine::Resources::SetRoot({});
    }
    engine::testing::TempFolder assets;
};

TEST_F(OneDayCycleTest, OffersItsDayAgainEvery24Hours) {
    ASSERT_EQ(data::DailyBonusConfig::Instance().Days().size(), 1u);
    engine::ScopedSubscription next = DailyBonusHandler::OnActiveNextDayReward().Subscribe(
        [this](int day) { Note("next day " + std::to_string(day)); });
    engine::ScopedSubscription taken = DailyBonusHandler::OnGetRewardFromtDay().Subscribe(
        [this](int day) { Note("taken " + std::to_string(day)); });

    namespace s = economytest;  // the steps, not the fixture's own Run and At
    Play({s::Run(), s::Take(), s::At(March(3, 9, 59, 58)), s::Offered(), s::At(March(3, 10)), s::Offered(),
          s::Take(), s::At(March(4, 10)), s::Offered()});

    EXPECT_THAT(transcript, testing::ElementsAre("taken 0", "day 0 taken", "next day 0", "day 0 offered",
                                                 "taken 0", "next day 0", "day 0 offered"));
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, DailyBonusHandlerTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) { return TestName(info.param.name); });

}  // namespace
}  // namespace economytest
