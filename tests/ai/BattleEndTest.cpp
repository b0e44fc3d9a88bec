// The end of a battle against the computer moves the difficulty and the rating, within their bounds, and
// writes both into the saved progress before the battle scene hears of it.
#include <string>

#include "ai/difficulty/ComplexitySystem.h"
#include "ai/difficulty/MMRSystem.h"
#include "tests/battle/level/LevelFixture.h"

namespace aitest {
namespace {

using ai::ComplexitySystem;
using ai::MMRSystem;

struct EndCase {
    const char* name;
    bool victory;
    int level;
    float complexity;
    int mmr;
    float expectedComplexity;
    int expectedMmr;
};
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class BattleEnd : public battletest::LevelFixture, public ::testing::WithParamInterface<EndCase> {
protected:
    BattleEnd() {
        ComplexitySystem::ValueComponent().SetMin(0);
        ComplexitySystem::ValueComponent().SetMax(1);
        P().seasons.emplace_back();  // a player in a season, as start-up leaves them
    }
    ~BattleEnd() override {
        ComplexitySystem::Stop();
        MMRSystem::Stop();
    }
};

TEST_P(BattleEnd, MovesTheDifficultyAndTheRatingAndSavesThem) {
    const EndCase& c = GetParam();
    P().player.level = c.level;
    P().game.complexity = c.complexity;
    P().player.mmr = c.mmr;
    ComplexitySystem::Run();
    MMRSystem::Run();
    float seenBySceneComplexity = -1;
    int seenBySceneMmr = -1;
    auto& hero = MakeHero<data::HeroesCardsConfig::Dionl>();
    SetUpBattle({Hero(hero)}, {Hero(hero)});
    engine::ScopedSubscription scene(battle::LevelController::OnFinishBattle().Subscribe([&](data::Teams) {
        seenBySceneComplexity = P().game.complexity;
        seenBySceneMmr = P().player.mmr;
    }));

    c.victory ? level->Victory() : level->Defeat();

    EXPECT_NEAR(P().game.complexity, c.expectedComplexity, 1e-5);
    EXPECT_EQ(P().player.mmr, c.expectedMmr);
    EXPECT_FLOAT_EQ(seenBySceneComplexity, P().game.complexity);
    EXPECT_EQ(seenBySceneMmr, c.expectedMmr);
}

// The shipped levels: level 1 bounds the difficulty to 0.05..0.25, level 20 to 0.75..1.
INSTANTIATE_TEST_SUITE_P(Cases, BattleEnd,
                         ::testing::Values(EndCase{"Victory", true, 1, 0.1f, 100, 0.19f, 125},
                                           EndCase{"Defeat", false, 1, 0.2f, 100, 0.16f, 76},
                                           EndCase{"VictoryAtTheTop", true, 20, 0.95f, 9990, 1, 9999},
                                           EndCase{"DefeatAtTheBottom", false, 1, 0.07f, 10, 0.05f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace aitest
