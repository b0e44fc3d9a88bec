#pragma once
// The two measures of the content, over many seeded battles of the battle runner:
//  - equal tiers: Hard against Hard with a random deck of four heroes and two spell cards at a tier spread
//    over the range and its mirrored deck, each card credited with its deck's win or loss; a card in both
//    decks counts for neither;
//  - difficulty steps: a fixed stand-in player (the Hard strategy with a fixed deck, level and tier) against
//    the computer opponent of a few difficulties, strategy and deck as the game makes them.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ai/runner/BattleRunner.h"

namespace ai {

class BalanceMeasures {
public:
    struct Rate {
        int wins = 0;
        int losses = 0;
        int Count() const { return wins + losses; }
        double WinRate() const;
        // The standard error of the win rate.
        double StandardError() const;
    };

    // Battles counted, apart from their results.
    struct Tally {
        int battles = 0;
        int won = 0;
        int draws = 0;
        int errors = 0;
        std::string firstError;  // "seed N: text" of the first battle that failed
        void Add(std::uint32_t seed, const BattleRunner::Outcome& outcome);
    };

    struct EqualTiers {
        Tally tally;
        std::map<std::string, Rate> heroes;  // by the hero's name
        std::map<std::string, Rate> spells;  // by the spell card's name
    };

    struct Step {
        float complexity = 0;
        Tally tally;
        Rate standIn;  // the stand-in player's wins and losses
    };

    static constexpr int HERO_CARDS = 4;
    static constexpr int SPELL_CARDS = 2;
    // The stand-in player: its level and the tier of every card of its deck.
    static constexpr int STAND_IN_LEVEL = 7;
    static constexpr int STAND_IN_TIER = 5;
    static const std::vector<float>& Complexities();

    // The seed of one battle of a run.
    static std::uint32_t BattleSeed(std::uint32_t runSeed, int measure, int index);

    // The tier of battle `index` of the equal-tier run: the tiers of the range in turn.
    static int EqualTier(int index);
    // A random deck at the tier against its mirror (the tier's position within the catalogue's range is
    // clamped into it, and each card's tier into the card's own range).
    static BattleRunner::Sides EqualTierSides(int tier);
    // The stand-in player against the opponent of the difficulty.
    static BattleRunner::Sides StandInSides(float complexity);
    // The runner's options for a measured battle: the fast driver, every death at once, no moves kept (the
    // measures count outcomes only).
    static BattleRunner::Options Measured();

    // Credits a decided battle's cards: every card name of the winning deck a win, of the losing deck a
    // loss, each name once per deck; a name in both decks gets neither. Draws and errors credit nothing.
    static void Credit(const BattleRunner::Outcome& outcome, EqualTiers& result);

    static EqualTiers RunEqualTiers(std::uint32_t runSeed, int battles);
    static std::vector<Step> RunSteps(std::uint32_t runSeed, int battlesPerStep);

    // The printed figures.
    static std::string Report(const EqualTiers& equalTiers);
    static std::string Report(const std::vector<Step>& steps);
};

}  // namespace ai
