// What each game event counts, in a real battle scene: a day of the game's pool missions 1 (launch x1),
// 2 (play x2), 4 (win x1), 5 (win x3) and 8 (chest x3), then one event, and what every mission heard.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "economy/chests/ChestsSystem.h"
#include "economy/missions/DailyMissionsHandler.h"
#include "framework/services/GameLaunch.h"
#include "tests/battle/level/LevelFixture.h"
#include "tests/economy/missions/MissionsFixture.h"
#include "tests/framework/ScriptedRandom.h"

namespace economytest {
namespace {

struct CountCase {
    const char* name;
    std::function<void(battle::LevelController*)> event;  // the level is set up when the event ends a battle
    bool battle;
    std::vector<std::string> transcript;
    std::vector<float> currents;
};
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class MissionCounting : public battletest::LevelFixture, public ::testing::WithParamInterface<CountCase> {
protected:
    ~MissionCounting() override { economy::DailyMissionsHandler::Reset(); }
};

TEST_P(MissionCounting, EachEventAddsOneToTheMissionsThatCountIt) {
    const CountCase& c = GetParam();
    LayOutDay({{1}, {2}, {4}, {5}, {8}});
    economy::DailyMissionsHandler::Run();
    MissionsTranscript transcript;
    transcript.ListenToModels();
    if (c.battle) {
        auto& hero = MakeHero<data::HeroesCardsConfig::Dionl>();
        SetUpBattle({Hero(hero)}, {Hero(hero)});
    }

    c.event(level);

    EXPECT_EQ(transcript.lines, c.transcript);
    EXPECT_EQ(SavedCurrents(), c.currents);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MissionCounting,
    ::testing::Values(
        CountCase{"Launch", [](battle::LevelController*) { framework::GameLaunch::RaiseLaunchGame(); }, false,
                  {"1 changed 1", "1 completed"}, {1, 0, 0, 0, 0}},
        CountCase{"ChestOpened", [](battle::LevelController*) { economy::ChestsSystem::OpenChest(data::Chests::Ruby); },
                  false, {"8 changed 1"}, {0, 0, 0, 0, 1}},
        CountCase{"TwoChestsOfOneUnboxing",
                  [](battle::LevelController*) {
                      economy::ChestsSystem::OpenChest(data::Chests::Silver);
                      economy::ChestsSystem::OpenChest(data::Chests::Sapphire);
                  },
                  false, {"8 changed 1", "8 changed 2"}, {0, 0, 0, 0, 2}},
        CountCase{"BattleWon", [](battle::LevelController* level) { level->Victory(); }, true,
                  {"2 changed 1", "4 changed 1", "4 completed", "5 changed 1"}, {0, 1, 1, 1, 0}},
        CountCase{"BattleLost", [](battle::LevelController* level) { level->Defeat(); }, true, {"2 changed 1"},
                  {0, 1, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

struct OrderCase {
    const char* name;
    bool newDay;
    std::vector<std::string> transcript;
};
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class MissionsAmongBattleListeners : public battletest::LevelFixture,
                                     public ::testing::WithParamInterface<OrderCase> {
protected:
    ~MissionsAmongBattleListeners() override { economy::DailyMissionsHandler::Reset(); }
};

// The missions' battle listeners hear a battle's end before the listeners that subscribed after the
// service ran, until a new day: its listeners subscribe anew, after them.
TEST_P(MissionsAmongBattleListeners, ANewDayPutsTheMissionsAfterTheListenersBeforeIt) {
    const OrderCase& c = GetParam();
    LayOutDay({{2}}, 2.0 / 3600);
    economy::DailyMissionsHandler::Run();
    MissionsTranscript transcript;
    engine::ScopedSubscription rating(
        battle::LevelController::OnFinishBattle().Subscribe([&transcript](data::Teams) { transcript.Add("rating"); }));
    if (c.newDay) {
        fwtest::ScriptedRandom random;
        random.Ints({1, 0, 1, 0, 3, 4, 7});  // missions 2, 1, 4, 5 and 8
        serverClock->Advance(framework::TimeSpan::FromSeconds(3));
        scene->SetActive(false);  // the battle scene waits for its set-up
        for (int i = 0; i < 10; ++i) world.RunFrame();
        scene->SetActive(true);
        ASSERT_EQ(SavedIds(), (std::vector<int>{2, 1, 4, 5, 8}));
    }
    transcript.ListenToModels();
    auto& hero = MakeHero<data::HeroesCardsConfig::Dionl>();
    SetUpBattle({Hero(hero)}, {Hero(hero)});

    level->Victory();

    std::vector<std::string> heard;  // the rating and the play-battles mission
    for (const auto& line : transcript.lines)
        if (line == "rating" || line.rfind("2 ", 0) == 0) heard.push_back(line);
    EXPECT_EQ(heard, c.transcript);
}

INSTANTIATE_TEST_SUITE_P(Cases, MissionsAmongBattleListeners,
                         ::testing::Values(OrderCase{"SameDay", false, {"2 changed 1", "rating"}},
                                           OrderCase{"AfterANewDay", true, {"rating", "2 changed 1"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace economytest
