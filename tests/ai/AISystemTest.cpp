// The computer's turn driver on a whole battle scene: when the turn ends, how a decided battle or a torn-down
// scene stops it, and the fast driver's one-frame turn.
#include <memory>

#include "AIFixture.h"
#include "ai/systems/AISystem.h"
#include "ai/systems/AISystemFast.h"
#include "engine/core/Time.h"

namespace aitest {

namespace {
std::string At(const std::string& what) { return what + " @" + std::to_string(engine::Time::frameCount()); }
}  // namespace

class AISystemTest : public AIFixture {
protected:
    AISystemTest() {
        auto& hero = MakeHero<data::HeroesCardsConfig::Dionl>({{50, 5, 10}});
        hero._elixirCost = 1;
        SetUpBattle({Hero(hero), Hero(hero)}, {Hero(hero), Hero(hero)});
    }
    // Records the computer's turn ends.
    void Watch() { _tokens.emplace_back(turn2->OnEndTurn().Subscribe([this] { steps.push_back(At("turn end")); })); }
    Teams Current() { return level->PlayersTurnsController().CurrentTurn(); }
    // A turn that marks its start, waits `seconds`, places a card and marks that.
    ScriptModel::Turn WaitThenPlace(float seconds) {
        return [this, seconds](ScriptModel& model) -> engine::Coroutine {
            return [](ScriptModel& m, Steps& s, float wait) -> engine::Coroutine {
                s.push_back(At("model start"));
                co_await engine::WaitForSeconds(wait * m.DelayMultiplier());
                m.TryPlaceAnyCardToBattle();
                s.push_back(At("model placed"));
            }(model, steps, seconds);
        };
    }
    int Placed() const { return static_cast<int>(level->GetLevelTeamData(Teams::Team_2).GetCardsInBattleArea<HeroCard>(Teams::Team_2).size()); }

    Steps steps;

private:
    std::vector<engine::ScopedSubscription> _tokens;
};

TEST_F(AISystemTest, TheTurnEndsOneFrameAfterTheModelsSequence) {
    auto driver = std::make_unique<ai::AISystem>(Model(WaitThenPlace(1)));
    Watch();
    BeginComputerTurn();
    const auto start = engine::Time::frameCount();
    RunSeconds(2);
    const auto f = [start](int frames) { return " @" + std::to_string(start + frames); };
    // 1 s is 50 frames of 0.02 s
    EXPECT_EQ(steps, (Steps{"model start" + f(0), "model placed" + f(50), "turn end" + f(51)}));
    EXPECT_EQ(Current(), Teams::Team_1);
    EXPECT_EQ(Placed(), 1);
    EXPECT_FALSE(log.Contains("Turn Is stopped"));
}

TEST_F(AISystemTest, TheTimerEndingTheTurnMidWaitStopsTheModelAndTheDriver) {
    auto driver = std::make_unique<ai::AISystem>(Model(WaitThenPlace(30)));
    Watch();
    BeginComputerTurn();
    const auto start = engine::Time::frameCount();
    RunSeconds(25);  // the 20-second timer ends the computer's turn
    ASSERT_EQ(steps.size(), 2u) << ::testing::PrintToString(steps);
    EXPECT_EQ(steps[0], "model start @" + std::to_string(start));
    EXPECT_EQ(steps[1], "turn end @" + std::to_string(start + 1000)) << "20 s are 1000 frames";
    EXPECT_EQ(Current(), Teams::Team_1);
    steps.clear();
    turn1->EndTurn();  // the computer's next turn: a fresh sequence, the old one never resumes
    RunSeconds(10);
    EXPECT_EQ(steps.size(), 1u) << ::testing::PrintToString(steps);
    EXPECT_EQ(Placed(), 0) << "nothing was placed after the turn ended";
    EXPECT_FALSE(log.Contains("Turn Is stopped"));
}

TEST_F(AISystemTest, ABattleDecidedMidTurnLetsTheModelFinishThenOnlyLogsTurnIsStopped) {
    auto driver = std::make_unique<ai::AISystem>(Model(WaitThenPlace(1)));
    Watch();
    BeginComputerTurn();
    RunSeconds(0.5);
    turn1->Stop();  // as the end of the battle stops the switches: no turn end is raised
    turn2->Stop();
    RunSeconds(2);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[1].rfind("model placed", 0), 0u);
    EXPECT_TRUE(log.Contains("Turn Is stopped"));
    EXPECT_FALSE(log.ContainsError("EndTurn"));
}

TEST_F(AISystemTest, ASceneTornDownMidTurnNeverSeesAnotherStep) {
    auto driver = std::make_unique<ai::AISystem>(Model(WaitThenPlace(1)));
    BeginComputerTurn();
    RunSeconds(0.5);
    engine::Destroy(scene);
    RunSeconds(2);  // a step after this would touch the freed hand and area
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].rfind("model start", 0), 0u);
    driver.reset();  // its owner lets it go after the scene: nothing left to stop or unsubscribe
    RunSeconds(0.5);
}

TEST_F(AISystemTest, ADriverLetGoMidTurnStopsItsSequencesAndHearsNoMoreTurns) {
    auto driver = std::make_unique<ai::AISystem>(Model(WaitThenPlace(1)));
    Watch();
    BeginComputerTurn();
    RunSeconds(0.5);
    driver.reset();
    RunSeconds(2);
    turn2->EndTurn();
    turn1->EndTurn();
    RunSeconds(2);
    ASSERT_EQ(steps.size(), 2u) << ::testing::PrintToString(steps);
    EXPECT_EQ(steps[0].rfind("model start", 0), 0u);
    EXPECT_EQ(steps[1].rfind("turn end", 0), 0u) << "ended by the test, not by the driver";
    EXPECT_EQ(Placed(), 0);
}

TEST_F(AISystemTest, TheFastDriverPlaysAWholeTurnWithItsSubSequencesInOneFrame) {
    auto model = Model([this](ScriptModel& m) -> engine::Coroutine {
        return [](ScriptModel& m, Steps& s) -> engine::Coroutine {
            s.push_back(At("model start"));
            co_await engine::WaitForSeconds(5);
            co_await m.TryPlacingAllCardsToBattleArea();  // waits 1.6 s after each card it places
            s.push_back(At("model placed"));
        }(m, steps);
    });
    auto driver = std::make_unique<ai::AISystemFast>(model);
    Watch();
    BeginComputerTurn();
    const auto start = engine::Time::frameCount();
    level->GetElixir(Teams::Team_2).SetCurrent(5);
    RunSeconds(1);
    const auto f = [start](int frames) { return " @" + std::to_string(start + frames); };
    EXPECT_EQ(steps, (Steps{"model start" + f(1), "model placed" + f(1), "turn end" + f(2)}));
    EXPECT_EQ(Current(), Teams::Team_1);
    EXPECT_EQ(Placed(), 2) << "both hand cards were placed by the sub-sequence";
    EXPECT_EQ(driver->TypeAI(), "ScriptModel");
}

}  // namespace aitest
