// The opponent player systems: the strategy and speed a battle's opponent gets from the difficulty or from
// the designer, the driver left playing Team_2, the holder's replace-on-kind-change rule and the factories'
// refusals.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "ai/difficulty/ComplexitySystem.h"
#include "ai/players/ByComplexityAIPlayerSystem.h"
#include "ai/players/CustomAIPlayerSystem.h"
#include "ai/players/PlayerSystemSerialize.h"
#include "battle/level/LevelGetters.h"
#include "tests/ai/AIFixture.h"
#include "tests/battle/level/LevelFixture.h"

namespace aitest {
namespace {

// Each case has an opponent player system build the driver of Team_2 on a battle with one hero a
// side, then compares the driver, its strategy and its speed with what the system reports. The
// system and its driver share one strategy object, so either can be asked about it. The difficulty
// is read from the current value of ComplexitySystem, which a case must set before it calls
// Generate. The holder and factory cases need no battle and use plain tests instead of this
// fixture.
class PlayerSystems : public AIFixture {
protected:
    PlayerSystems() {
        auto& hero = MakeHero<data::HeroesCardsConfig::Dionl>();
        SetUpBattle({Hero(hero)}, {Hero(hero)});
    }
    // The difficulty lives outside the fixture, so a value left set here would carry over into the
    // next test.
    ~PlayerSystems() override { ai::ComplexitySystem::ValueComponent().SetCurrent(0); }

    std::unique_ptr<ai::AISystem> Generate(ai::AbstractPlayerSystem& system) {
        return system.Generate(Teams::Team_2, TeamData(), *area, LevelElixir());
    }
};

TEST_F(PlayerSystems, TheDifficultyChoosesTheStrategyAndTheEndsOfItsSpeedRange) {
    struct Case {
        float difficulty;
        bool highest;  // the speed draw answers the top of the range, else the bottom
        const char* model;
        float speed;
    };
    // The speed range moves with the difficulty and not just with the strategy: Hard tops out at
    // 1.3 for 0.7 but at 1.5 for 0.85, and Easy at 0.9 for 0.3 but at 0.85 for 0.2.
    const Case cases[] = {
        {0.85f, false, "HardAIModel", 1.0f}, {0.85f, true, "HardAIModel", 1.5f},
        {0.7f, true, "HardAIModel", 1.3f},   {0.5f, false, "NormalAIModel", 0.8f},
        {0.3f, true, "EasyAIModel", 0.9f},   {0.2f, false, "EasyAIModel", 0.5f},
        {0.2f, true, "EasyAIModel", 0.85f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.difficulty) + (c.highest ? " top" : " bottom"));
        ai::ComplexitySystem::ValueComponent().SetCurrent(c.difficulty);
        // The speed is drawn inside Generate, so the fixed answers must be in place before it. As
        // a local of the loop body, they are gone before the next row brings its own.
        UseEdgeRandom random(c.highest);
        ai::ByComplexityAIPlayerSystem system;
        EXPECT_EQ(system.TypeAI(), "");
        const auto driver = Generate(system);
        ASSERT_TRUE(driver);
        EXPECT_EQ(system.TypeAI(), c.model);
        EXPECT_EQ(driver->TypeAI(), c.model);
        // Both must hand out the same object, not equal copies; otherwise a speed set through one
        // would not reach the other.
        EXPECT_EQ(&driver->AIModel(), system.AIModel().get());
        EXPECT_FLOAT_EQ(system.AIModel()->Speed(), c.speed);
    }
}

TEST_F(PlayerSystems, TheDesignersOpponentPlaysItsKindAtItsSpeedAndASpeedOfZeroStaysAtOne) {
    struct Case {
        ai::AIs kind;
        float speed;
        const char* model;
        float played;
    };
    const Case cases[] = {
        {ai::AIs::Easy, 2, "EasyAIModel", 2},
        {ai::AIs::Normal, 0.5f, "NormalAIModel", 0.5f},
        {ai::AIs::Hard, 1, "HardAIModel", 1},
        {ai::AIs::Tutorial, 1, "TutorialAIModel", 1},
        {ai::AIs::UseOnlyOneSpell, 1.5f, "UseOnlyOneSpellAIModel", 1.5f},
        {ai::AIs::Easy, 0, "EasyAIModel", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model + std::string(" at ") + std::to_string(c.speed));
        // The last check of each row also requires that no error was logged for a positive speed,
        // so an error of an earlier row must not linger.
        log.Clear();
        ai::CustomAIPlayerSystem system;
        system._aiType = c.kind;
        system._speed = c.speed;
        const auto driver = Generate(system);
        EXPECT_EQ(system.TypeAI(), c.model);
        EXPECT_FLOAT_EQ(driver->AIModel().Speed(), c.played);
        // This checks both directions: a speed of 0 must log the refusal and leave the strategy at
        // 1, while 0.5 to 2 must log nothing.
        EXPECT_EQ(log.ContainsError("Can not set Speed smaller than 0"), c.speed <= 0);
    }
}

TEST_F(PlayerSystems, TheGeneratedDriverPlaysTeamTwosTurns) {
    ai::PlayerSystemSerialize holder(ai::PlayerSystems::CustomAI);
    // The driver has to exist before the turn begins and stay alive while the frames run, so it is
    // held here although no later line calls it.
    const auto driver = Generate(*holder.Target());
    BeginComputerTurn();
    // The computer ends its turn itself, before the 20-second timer would.
    double seconds = 0;
    // The loop ends when the turn leaves Team_2 or at 19 simulated seconds, whichever comes first.
    // In the second case seconds is no longer below 19 and the final check fails.
    for (; seconds < 19 && level->PlayersTurnsController().CurrentTurn() == Teams::Team_2; seconds += FRAME)
        world.RunFrame();
    EXPECT_EQ(level->PlayersTurnsController().CurrentTurn(), Teams::Team_1);
    EXPECT_LT(seconds, 19);
}

TEST(PlayerSystemHolder, ChangingTheKindReplacesTheObjectAndKeepingItKeepsItsFields) {
    ai::PlayerSystemSerialize holder(ai::PlayerSystems::CustomAI);
    auto* custom = dynamic_cast<ai::CustomAIPlayerSystem*>(holder.Target());
    ASSERT_TRUE(custom);
    // Hard and 3 differ from the defaults Easy and 1, so a rebuilt object would show.
    custom->_aiType = ai::AIs::Hard;
    custom->_speed = 3;
    holder.OnBeforeSerialize();
    EXPECT_EQ(holder.Target(), custom);  // the same kind keeps the object and its fields

    holder.SetType(ai::PlayerSystems::ByComplexityAI);
    holder.OnBeforeSerialize();
    EXPECT_TRUE(dynamic_cast<ai::ByComplexityAIPlayerSystem*>(holder.Target()));
    holder.SetType(ai::PlayerSystems::CustomAI);
    holder.OnBeforeSerialize();
    // The earlier pointer belonged to an object that has been replaced, so it must be fetched
    // again before use.
    custom = dynamic_cast<ai::CustomAIPlayerSystem*>(holder.Target());
    ASSERT_TRUE(custom);
    EXPECT_EQ(custom->_aiType, ai::AIs::Easy);
    EXPECT_EQ(custom->_speed, 1);
}

// The run-long player system keeps the last strategy it made past that battle's scene: asked then, the
// strategy finds no battle (empty queries, no move), and it goes without touching the freed records.
TEST_F(PlayerSystems, AStrategyKeptPastItsBattleSceneAnswersEmptyAndGoesWithoutTouchingTheGoneBattle) {
    ai::ComplexitySystem::ValueComponent().SetCurrent(0.85f);
    ai::ByComplexityAIPlayerSystem system;
    battle::LevelGetters getters = battle::LevelGetters::Of(*level);
    auto driver = system.Generate(Teams::Team_2, std::move(getters.getLevelTeamData), *area, std::move(getters.getElixir));
    ASSERT_TRUE(driver);
    // This reference outlives the driver because the system still shares the strategy; it dangles
    // once SetAIModel(nullptr) has run.
    ai::AbstractAIModel& model = *system.AIModel();
    // One card now proves that the zeros further down come from the missing battle and not from a
    // hand that was empty all along.
    EXPECT_EQ(model.GetCardsInHand().Count(), 1);
    driver.reset();  // the battle's set-up lets its driver go with the scene
    engine::Destroy(scene);
    world.RunFrame();
    world.RunFrame();

    EXPECT_EQ(system.TypeAI(), "HardAIModel");
    EXPECT_EQ(model.GetCardsInHand().Count(), 0);
    EXPECT_EQ(model.GetCardsInHandWithEnoughElixir().Count(), 0);
    EXPECT_EQ(model.GetMyCardsAtBattleArea().Count(), 0);
    EXPECT_EQ(model.GetOpponentBattleAreaCards().Count(), 0);
    EXPECT_EQ(model.GetMyCardsCanUse().Count(), 0);
    EXPECT_FALSE(model.TryPlaceAnyCardToBattle());
    battle::ICardWithSpells* picked = nullptr;
    EXPECT_FALSE(model.TryGetRandomMyCardCanUse(picked));
    EXPECT_TRUE(model.Do().IsEmpty());
    model.Stop();
    system.SetAIModel(nullptr);  // the last owner lets it go
    world.RunFrame();
}

TEST(PlayerSystemHolder, UnknownKindsAreRefusedByName) {
    try {
        (void)ai::PlayerSystemFactory::Create(static_cast<ai::PlayerSystems>(7));
        FAIL() << "no refusal";
    } catch (const std::invalid_argument& e) {
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix and leaves the rest of the message free.
        EXPECT_EQ(std::string(e.what()).rfind("Undefined type: ", 0), 0u) << e.what();
    }
}

}  // namespace
}  // namespace aitest
