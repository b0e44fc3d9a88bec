// The fast turn driver plays the game of the timed one: the same seeded battle, played through AISystemFast
// (a whole turn within one frame) and through AISystem (every wait taking its game time), makes the same
// moves, card by card and cast by cast with caster and target, for every strategy that plays whole battles,
// both when every card dies at once and by the balance scene's rule (a spent spell card takes its own
// time to leave the hand), with spell cards between the heroes in the hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ai/models/EasyAIModel.h"
#include "ai/models/HardAIModel.h"
#include "ai/models/NormalAIModel.h"
#include "ai/models/TutorialAIModel.h"
#include "ai/models/UseOnlyOneSpellAIModel.h"
#include "ai/runner/BalanceMeasures.h"
#include "ai/runner/BattleRunner.h"

namespace aitest {
namespace {

using ai::BattleRunner;
using data::Teams;

template <class TModel>
BattleRunner::ModelMaker Maker() {
    return [](Teams team, battle::FuncGetLevelTeamData get, battle::BattleCardsManager& area, battle::FuncGetElixir elixir) {
        return std::static_pointer_cast<ai::AbstractAIModel>(
            std::make_shared<TModel>(team, std::move(get), area, std::move(elixir)));
    };
}

BattleRunner::ModelMaker UseOnlyOneSpell() {
    return [](Teams team, battle::FuncGetLevelTeamData get, battle::BattleCardsManager& area, battle::FuncGetElixir elixir) {
        return std::static_pointer_cast<ai::AbstractAIModel>(
            std::make_shared<ai::UseOnlyOneSpellAIModel>(team, std::move(get), area, 0, std::move(elixir)));
    };
}

// The first move where the two transcripts part, for the failure message.
std::string FirstDifference(const std::vector<std::string>& fast, const std::vector<std::string>& timed) {
    const std::size_t n = std::min(fast.size(), timed.size());
    for (std::size_t i = 0; i < n; ++i)
        if (fast[i] != timed[i]) return "move " + std::to_string(i) + ": fast \"" + fast[i] + "\", timed \"" + timed[i] + "\"";
    return "lengths " + std::to_string(fast.size()) + " and " + std::to_string(timed.size());
}

TEST(TurnDrivers, TheSameSeededBattleMakesTheSameMovesOnTheFastAndTheTimedDriver) {
    struct Model {
        const char* name;
        BattleRunner::ModelMaker make;
    };
    const Model models[] = {
        {"Easy", Maker<ai::EasyAIModel>()},
        {"Normal", Maker<ai::NormalAIModel>()},
        {"Hard", Maker<ai::HardAIModel>()},
        {"UseOnlyOneSpell", UseOnlyOneSpell()},
        {"Tutorial", Maker<ai::TutorialAIModel>()},
    };
    struct Deaths {
        const char* name;
        BattleRunner::Deaths deaths;
    };
    const Deaths deathRules[] = {{"at once", BattleRunner::Deaths::AtOnce},
                                 {"the balance scene's", BattleRunner::Deaths::AreaAtOnce}};
    const std::uint32_t seeds[] = {3, 2026};
    const int tiers[] = {2, 9};
    int spellCardsCast = 0;
    for (const Model& model : models)
        for (const Deaths& rule : deathRules)
            for (int k = 0; k < 2; ++k) {
                const auto sides = [&model, tier = tiers[k]] {
                    BattleRunner::Sides s = ai::BalanceMeasures::EqualTierSides(tier);
                    // Spell cards between the heroes, as a player's deck may hold them: a spent one in front
                    // of a hero is what the fast driver used to stop at.
                    for (auto* deck : {&s.team1.deck, &s.team2.deck}) std::rotate(deck->begin() + 1, deck->begin() + 4, deck->end());
                    s.team1.makeModel = model.make;
                    s.team2.makeModel = model.make;
                    return s;
                };
                const std::string where = std::string(model.name) + ", deaths " + rule.name + ", seed " +
                                          std::to_string(seeds[k]) + ", tier " + std::to_string(tiers[k]);
                const auto fast = BattleRunner::Run(seeds[k], sides, {BattleRunner::Driver::Fast, rule.deaths});
                const auto timed = BattleRunner::Run(seeds[k], sides, {BattleRunner::Driver::Timed, rule.deaths});
                EXPECT_TRUE(fast.errors.empty()) << where << ": " << (fast.errors.empty() ? "" : fast.errors.front());
                EXPECT_TRUE(timed.errors.empty()) << where << ": " << (timed.errors.empty() ? "" : timed.errors.front());
                ASSERT_FALSE(timed.moves.empty()) << where;
                EXPECT_EQ(fast.moves, timed.moves) << where << ": " << FirstDifference(fast.moves, timed.moves);
                EXPECT_EQ(fast.end, timed.end) << where;
                EXPECT_EQ(fast.winner, timed.winner) << where;
                for (const std::string& move : timed.moves)
                    if (move.find("ElixirBottle casts") != std::string::npos || move.find("FireBall casts") != std::string::npos ||
                        move.find("FogOfWar casts") != std::string::npos || move.find("BattleCry casts") != std::string::npos)
                        ++spellCardsCast;
            }
    // The transcripts hold spell cards cast from the hand, the moves that the fault was about.
    EXPECT_GT(spellCardsCast, 0);
}

}  // namespace
}  // namespace aitest
