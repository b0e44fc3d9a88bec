// The daily missions service over the game's own pool (ids 1 to 10: 1 launch x1, 2 play x2, 3 play x5,
// 4 win x1, 5 win x3, 6 win x6, 7 chest x1, 8 chest x3, 9 play x10, 10 win x4) on the manual clocks: the
// day drawn inside Run, a new day when the old one ends, Stop and Run, and days that cannot be drawn.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/economy/DailyMissionsConfig.h"
#include "economy/chests/ChestsSystem.h"
#include "economy/missions/handlers/DailyMissionHandlersFactory.h"
#include "economy/missions/handlers/KillHeroCardHandler.h"
#include "economy/missions/handlers/LaunchGameHandler.h"
#include "economy/missions/handlers/OpenChestHandler.h"
#include "economy/missions/handlers/PlayBattlesHandler.h"
#include "economy/missions/handlers/WinBattlesHandler.h"
#include "framework/services/GameLaunch.h"
#include "tests/economy/EditedDataSets.h"
#include "tests/economy/missions/MissionsFixture.h"
#include "tests/framework/ScriptedRandom.h"

namespace economytest {
namespace {

using economy::DailyMissionsHandler;

class DailyMissions : public MissionsFixture {
protected:
    void SetUp() override {
        MissionsFixture::SetUp();
        CountNewDays();
    }
    // Counts the days drawn (again after a Reset of the service, which forgets its listeners).
    void CountNewDays() {
        newDays = 0;
        _newDay = Handler::OnNewDay().Subscribe([this] { ++newDays; });
    }

    int newDays = 0;

private:
    engine::ScopedSubscription _newDay;
};

TEST_F(DailyMissions, AFreshSaveDrawsFiveDistinctMissionsInDrawOrderInsideRun) {
    fwtest::ScriptedRandom random;
    // The main reward: one card (range 1..1), the seventh of the getter (Grotaon, the map's seventh entry);
    // then pool positions, the repeated ones drawn again: 4, 0, 9, 2, 7.
    random.Ints({1, 6, 4, 4, 0, 9, 0, 2, 7});
    const auto start = serverClock->Now();

    Handler::Run();

    EXPECT_EQ(SavedIds(), (std::vector<int>{5, 1, 10, 3, 8}));
    EXPECT_EQ(ModelIds(), SavedIds()) << "the models follow the saved order";
    EXPECT_EQ(SavedCurrents(), (std::vector<float>{0, 0, 0, 0, 0}));
    EXPECT_EQ(P().dailyMissions.mainMission.indexMainReward, 6);
    EXPECT_FALSE(P().dailyMissions.mainMission.isTakedReward);
    EXPECT_EQ(P().dailyMissions.dateTimeEndToReset, framework::Add(start, framework::TimeSpan::FromDays(1)));
    EXPECT_EQ(newDays, 1);
    EXPECT_EQ(random.source->PendingInts(), 0u);
    const auto reward = Handler::MainDailyMissionModel().GetRewardModel();
    EXPECT_TRUE(reward.rewardType == data::Cards::Grotaon);

    RunSeconds(2);  // passes go on; the day is not due again
    EXPECT_EQ(newDays, 1);
    EXPECT_EQ(log.CountErrors(), 0);
}

TEST_F(DailyMissions, ADayEndsWithinAPassOfItsLastSecondAndTheNextIsDrawnWhateverTheMainReward) {
    struct Case {
        const char* name;
        bool mainTaken;
        float current;  // of every old mission
    };
    const std::vector<Case> cases{{"main reward never taken", false, 0}, {"all done and taken", true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LayOutDay({{1, c.current}, {4, c.current}, {7, c.current}, {2, c.current}, {5, c.current}},
                  2.0 / 3600, 3, c.mainTaken);
        Handler::Run();
        fwtest::ScriptedRandom random;
        random.Ints({1, 0, 8, 5, 2, 9, 3});

        RunSeconds(0.9);  // 1.1 s left: the day goes on
        EXPECT_EQ(newDays, 0);
        EXPECT_EQ(SavedIds(), (std::vector<int>{1, 4, 7, 2, 5}));
        RunSeconds(0.3);  // under a second left: up, and drawn at the next pass

        EXPECT_EQ(newDays, 1);
        EXPECT_EQ(SavedIds(), (std::vector<int>{9, 6, 3, 10, 4}));
        EXPECT_EQ(ModelIds(), SavedIds());
        EXPECT_EQ(SavedCurrents(), (std::vector<float>{0, 0, 0, 0, 0}));
        EXPECT_EQ(P().dailyMissions.mainMission.indexMainReward, 0);
        EXPECT_FALSE(P().dailyMissions.mainMission.isTakedReward);
        EXPECT_FALSE(Handler::MainDailyMissionModel().IsCanTakeReward());
        // The old day's missions count no more: the launch mission left the day.
        framework::GameLaunch::RaiseLaunchGame();
        EXPECT_EQ(SavedCurrents(), (std::vector<float>{0, 0, 0, 0, 0}));
        Handler::Reset();
        CountNewDays();
    }
}

TEST_F(DailyMissions, ADayDrawnUnderAClockAYearAheadEndsADayAfterTheClockCameRight) {
    LayOutDay({{1, 1}, {4}, {7}, {2}, {5}}, 365 * 24);  // the day's end as a year-ahead clock set it
    Handler::Run();
    RunSeconds(0.2);

    EXPECT_EQ(newDays, 0);  // the day and its progress are kept
    EXPECT_EQ(SavedIds(), (std::vector<int>{1, 4, 7, 2, 5}));
    EXPECT_EQ(SavedCurrents(), (std::vector<float>{1, 0, 0, 0, 0}));
    const double left = Handler::TimeLeftToReset().TotalSeconds();  // one day from the pass that saw it
    EXPECT_LE(left, 24 * 3600.0);
    EXPECT_GT(left, 24 * 3600.0 - 1);
}

TEST_F(DailyMissions, StopAndRunKeepTheProgressAndRelayEachTakeOnce) {
    LayOutDay({{1}, {2, 2}, {4, 1}, {5, 3}, {8, 2}});
    Handler::Run();
    framework::GameLaunch::RaiseLaunchGame();  // mission 1 (launch x1) completed
    Handler::Stop();
    framework::GameLaunch::RaiseLaunchGame();  // heard by no one
    EXPECT_FALSE(Handler::IsRunning());
    Handler::Run();
    Handler::Stop();
    Handler::Run();
    EXPECT_THROW(
        {
            try {
                Handler::Run();
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(), "DailyMissionsHandler IsRunning == true");
                throw;
            }
        },
        std::logic_error);

    EXPECT_EQ(SavedCurrents(), (std::vector<float>{1, 2, 1, 3, 2}));
    Record();
    framework::GameLaunch::RaiseLaunchGame();  // a completed mission listens to nothing after a Run
    economy::ChestsSystem::OpenChest(data::Chests::Golden);  // the fifth mission completed
    Model(1)->TakeReward();
    Model(1)->TakeReward();
    Handler::MainDailyMissionModel().TakeReward();
    EXPECT_THAT(transcript.lines, testing::ElementsAre("8 changed 3", "8 completed", "taken 1", "taken main"));
    EXPECT_TRUE(P().dailyMissions.Get(1)->isTakedReward);
    EXPECT_EQ(newDays, 0);
}

TEST_F(DailyMissions, AModelFollowsALoadOrAResetOfTheProgress) {
    LayOutDay({{1}, {2}, {4}, {5}, {8, 1}});
    Handler::Run();
    P().Save();
    auto chestMission = Model(8);

    P().Load();  // every record is a new one, read back from the store
    economy::ChestsSystem::OpenChest(data::Chests::Silver);
    EXPECT_EQ(P().dailyMissions.Get(8)->current, 2);
    EXPECT_EQ(chestMission->Current(), 2);

    P().ResetProgress();  // no record left: nothing counts until the next pass draws a day
    economy::ChestsSystem::OpenChest(data::Chests::Silver);
    EXPECT_EQ(chestMission->Current(), 0);
    EXPECT_TRUE(log.ContainsError("the mission 8 has no saved record; nothing is counted"));
    EXPECT_EQ(newDays, 0);
    RunFrames(6);
    EXPECT_EQ(newDays, 1);
    EXPECT_EQ(SavedIds().size(), 5u);
}

TEST_F(DailyMissions, ADayThatCannotBeDrawnChangesNothingSavedAndTheOldMissionsGoOnCounting) {
    struct Case {
        const char* name;
        std::function<void(nlohmann::json&)> edit;
        const char* error;
    };
    const std::vector<Case> cases{
        {"a pool of 4",
         [](nlohmann::json& d) {
             auto& missions = d["_missions"];
             missions.erase(missions.begin() + 4, missions.end());
         },
         "quantity > listUnique.Count"},
        {"a main reward card the map lacks",
         [](nlohmann::json& d) {
             d["_mainRewardMap"]["_keyValuePairs"].erase(14);
             auto& arr = d["_enumsGetterSerialize"]["_getter"]["_arr"];
             arr.erase(arr.begin(), arr.begin() + 14);  // Daheim alone
         },
         "was not present in the dictionary"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditedDataSets pool;  // the pool edited for this case
        pool.Edit<data::DailyMissionsConfig>(c.edit);
        LayOutDay({{1}, {2, 1}, {3}, {4, 1, true}}, -1, 3, true);
        const auto end = P().dailyMissions.dateTimeEndToReset;
        log.Clear();

        Handler::Run();
        RunSeconds(1);  // ten more passes find the day due and refused

        EXPECT_EQ(newDays, 0);
        EXPECT_EQ(SavedIds(), (std::vector<int>{1, 2, 3, 4}));
        EXPECT_EQ(SavedCurrents(), (std::vector<float>{0, 1, 0, 1}));
        EXPECT_TRUE(P().dailyMissions.Get(4)->isTakedReward);
        EXPECT_EQ(P().dailyMissions.mainMission.indexMainReward, 3);
        EXPECT_TRUE(P().dailyMissions.mainMission.isTakedReward);
        EXPECT_EQ(P().dailyMissions.dateTimeEndToReset, end);
        EXPECT_EQ(log.CountErrors(), 1) << "refused once, logged once";
        EXPECT_TRUE(log.ContainsError(c.error));
        framework::GameLaunch::RaiseLaunchGame();
        EXPECT_EQ(P().dailyMissions.Get(1)->current, 1) << "the old day's listeners still count";
        Handler::Reset();
        CountNewDays();
    }
}

TEST_F(DailyMissions, RunWithoutAServerClockThrowsAndListensToNothing) {
    LayOutDay({{1}, {2}, {4}, {5}, {8}});
    framework::ServerClock::Reset();
    EXPECT_THROW(Handler::Run(), std::logic_error);
    EXPECT_FALSE(Handler::IsRunning());
    framework::GameLaunch::RaiseLaunchGame();
    EXPECT_EQ(P().dailyMissions.Get(1)->current, 0);
}

TEST(DailyMissionHandlers, TheFactoryMakesTheListenerOfEachKind) {
    struct Case {
        data::Missions kind;
        std::function<bool(economy::AbstractHandler*)> isIt;
    };
    auto is = [](auto* sample) {
        using T = std::remove_pointer_t<decltype(sample)>;
        return [](economy::AbstractHandler* h) { return dynamic_cast<T*>(h) != nullptr; };
    };
    const std::vector<Case> cases{
        {data::Missions::LaunchGame, is(static_cast<economy::LaunchGameHandler*>(nullptr))},
        {data::Missions::OpenChest, is(static_cast<economy::OpenChestHandler*>(nullptr))},
        {data::Missions::PlayBattles, is(static_cast<economy::PlayBattlesHandler*>(nullptr))},
        {data::Missions::WinBattles, is(static_cast<economy::WinBattlesHandler*>(nullptr))},
        {data::Missions::KillHeroCard, is(static_cast<economy::KillHeroCardHandler*>(nullptr))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::Enum<data::Missions>::Name(c.kind));
        EXPECT_TRUE(c.isIt(economy::DailyMissionHandlersFactory::Create(c.kind).get()));
    }
    try {
        (void)economy::DailyMissionHandlersFactory::Create(static_cast<data::Missions>(7));
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Undefined type: 7");
    }
}

}  // namespace
}  // namespace economytest
