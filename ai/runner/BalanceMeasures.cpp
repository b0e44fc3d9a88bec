#include "ai/runner/BalanceMeasures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "ai/balance/TwoAIBattleLevel.h"
#include "ai/deck/AbstractCardsSelectionSystem.h"
#include "ai/difficulty/ComplexitySystem.h"
#include "data/cards/CardsDataEnurableHandler.h"
#include "data/cards/CardsTypesHelper.h"
#include "data/cards/HeroesCardsConfig.h"
#include "data/cards/SpellCardsConfig.h"
#include "data/enums/Cards.h"
#include "data/enums/SpellsCards.h"
#include "progress/models/CardsModelFactory.h"

namespace ai {

namespace {

using CardModel = BattleRunner::CardModel;


// Tiers of the reference hero, whose range the tested tier walks.
int ReferenceSteps() {
    return static_cast<int>(data::HeroesCardsConfig::Instance().Get(data::Cards::Aldero).GetUpdrades().size());
}

std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// 50 wins and 50 losses give a rate of 0.5 and an error of 0.05, printed as "50.0 % +- 5.0".
std::string Percent(const BalanceMeasures::Rate& rate) {
    return Fixed(rate.WinRate() * 100, 1) + " % +- " + Fixed(rate.StandardError() * 100, 1);
}

std::string TallyLine(const BalanceMeasures::Tally& tally) {
    return std::to_string(tally.battles) + " battles: " + std::to_string(tally.won) + " won, " +
           std::to_string(tally.draws) + " draws, " + std::to_string(tally.errors) + " errors" +
           (tally.firstError.empty() ? "" : " (first: " + tally.firstError + ")");
}

}  // namespace

// Draws and errors are in neither count, so they do not pull the rate down. With nothing counted
// the rate is 0 instead of a division by zero.
double BalanceMeasures::Rate::WinRate() const {
    return Count() == 0 ? 0.0 : static_cast<double>(wins) / static_cast<double>(Count());
}

// Treats the battles as independent trials: the square root of p(1 - p) / n. With 60 wins and 40
// losses that is sqrt(0.24 / 100), about 0.049. At a rate of exactly 0 or 1 it comes out as 0,
// however few battles there were.
double BalanceMeasures::Rate::StandardError() const {
    if (Count() == 0) return 0.0;
    const double p = WinRate();
    return std::sqrt(p * (1 - p) / static_cast<double>(Count()));
}

void BalanceMeasures::Tally::Add(std::uint32_t seed, const BattleRunner::Outcome& outcome) {
    ++battles;
    switch (outcome.end) {
        case BattleRunner::End::Won: ++won; break;
        case BattleRunner::End::Draw: ++draws; break;
        case BattleRunner::End::Error:
            ++errors;
            // The text starts with "seed", so it is non-empty from the first failure on and later
            // failures leave it alone. The seed is kept so that the failing battle can be
            // replayed.
            if (firstError.empty())
                firstError = "seed " + std::to_string(seed) + ": " + (outcome.errors.empty() ? "" : outcome.errors.front());
            break;
    }
}

const std::vector<float>& BalanceMeasures::Complexities() {
    static const std::vector<float> values{0.3f, 0.5f, 0.7f};
    return values;
}

// Measure 0 is the equal-tier run and 1 + k the difficulty at position k. Unsigned arithmetic
// wraps, so large products are well defined.
std::uint32_t BalanceMeasures::BattleSeed(std::uint32_t runSeed, int measure, int index) {
    // A mix, so that neighbouring runs share no battles.
    std::uint32_t x = runSeed * 0x9E3779B1u ^ (static_cast<std::uint32_t>(measure) + 1u) * 0x85EBCA77u;
    // An odd multiplier, the xor and the shift-xors below are all reversible on 32 bits, so within
    // one run seed and measure two different indexes cannot give the same seed.
    x ^= static_cast<std::uint32_t>(index) * 0xC2B2AE3Du;
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    return x;
}

// With 10 tiers, index 0 gives tier 1, index 9 gives tier 10 and index 10 starts again at 1. The
// max keeps the modulo off zero when the reference hero has no tiers. A battle count that is a
// multiple of the tiers weighs them equally.
int BalanceMeasures::EqualTier(int index) { return 1 + index % std::max(ReferenceSteps(), 1); }

BattleRunner::Sides BalanceMeasures::EqualTierSides(int tier) {
    // The balance scene's own decks.
    auto decks = TwoAIBattleLevel::EqualTierDecks(tier, HERO_CARDS, SPELL_CARDS);
    // Both teams get the same strategy, so a difference in results comes from the cards and not
    // from the play.
    return {{std::move(decks.team1), BattleRunner::Hard()}, {std::move(decks.team2), BattleRunner::Hard()}};
}

BattleRunner::Sides BalanceMeasures::StandInSides(float complexity) {
    std::vector<CardModel> player;
    for (data::Cards hero : {data::Cards::Aldero, data::Cards::Dionl, data::Cards::Omurus, data::Cards::Letusio})
        player.push_back(progress::CardsModelFactory::CreateHeroCardModel(hero, STAND_IN_TIER));
    for (data::SpellsCards spell : {data::SpellsCards::ElixirBottle, data::SpellsCards::FogOfWar})
        player.push_back(progress::CardsModelFactory::CreateSpellCardModel(spell, STAND_IN_TIER));
    // The opponent's deck as the battle against the computer builds it, kind by kind.
    const auto rule = ComplexitySystem::GetCarsSelectSystemByComplexity(complexity);
    std::vector<CardModel> opponent;
    for (const auto& [cardType, kind] : data::CardsTypesHelper::keyValuePairs()) {
        std::vector<CardModel> ofKind;
        // Copies the shared pointers and leaves the player's deck whole, as it is scanned again
        // for the next kind and moved out at the very end.
        for (const auto& card : player)
            if (card->Data().CardType().type == cardType) ofKind.push_back(card);
        const auto available = data::CardsDataEnurableHandler::FilterByMinPlayerLevelToDrop(
                                   kind.cardsConfig().AllCards(), STAND_IN_LEVEL + rule->MAX_DELTA_LEVEL())
                                   .ToVector();
        for (auto& card : rule->SelectCardsByOpponentsCards(AbstractCardsSelectionSystem::CardModels::From(ofKind),
                                                            AbstractCardsSelectionSystem::AvailableCards::From(available))
                              .ToVector())
            opponent.push_back(std::move(card));
    }
    return {{std::move(player), BattleRunner::Hard()}, {std::move(opponent), BattleRunner::ByComplexity(complexity)}};
}

void BalanceMeasures::Credit(const BattleRunner::Outcome& outcome, EqualTiers& result) {
    if (outcome.end != BattleRunner::End::Won) return;
    std::set<std::string> names[2];
    // Deck entries read "Name tier", so cutting at the first space turns "Aldero 5" into "Aldero".
    // The set then merges copies of a card at different tiers into one name.
    for (int side = 0; side < 2; ++side)
        for (const std::string& entry : outcome.decks[side]) names[side].insert(entry.substr(0, entry.find(' ')));
    const int winner = outcome.winner == data::Teams::Team_1 ? 0 : 1;
    for (int side = 0; side < 2; ++side)
        for (const std::string& name : names[side]) {
            // A name in both decks would earn a win and a loss from the same battle, which says
            // nothing about the card.
            if (names[1 - side].count(name)) continue;
            // A name that parses as a hero goes to the hero map and any other to the spell map.
            // The map entry appears with its first credit, so a card that was never credited has
            // no line in the report.
            const bool hero = engine::EnumInfo<data::Cards>().Parse(name).has_value();
            Rate& rate = hero ? result.heroes[name] : result.spells[name];
            (side == winner ? rate.wins : rate.losses) += 1;
        }
}

BattleRunner::Options BalanceMeasures::Measured() {
    return {BattleRunner::Driver::Fast, BattleRunner::Deaths::AtOnce, BattleRunner::Moves::Skipped};
}

BalanceMeasures::EqualTiers BalanceMeasures::RunEqualTiers(std::uint32_t runSeed, int battles) {
    EqualTiers result;
    for (int i = 0; i < battles; ++i) {
        const std::uint32_t seed = BattleSeed(runSeed, 0, i);
        const int tier = EqualTier(i);
        // The closure runs inside Run, after seeding, which makes the deck draws depend on this
        // battle's seed and not on the battle before.
        const BattleRunner::Outcome outcome = BattleRunner::Run(seed, [tier] { return EqualTierSides(tier); }, Measured());
        result.tally.Add(seed, outcome);
        Credit(outcome, result);
    }
    return result;
}

std::vector<BalanceMeasures::Step> BalanceMeasures::RunSteps(std::uint32_t runSeed, int battlesPerStep) {
    std::vector<Step> steps;
    for (std::size_t k = 0; k < Complexities().size(); ++k) {
        Step step;
        step.complexity = Complexities()[k];
        for (int i = 0; i < battlesPerStep; ++i) {
            const std::uint32_t seed = BattleSeed(runSeed, 1 + static_cast<int>(k), i);
            const float complexity = step.complexity;
            const BattleRunner::Outcome outcome = BattleRunner::Run(seed, [complexity] { return StandInSides(complexity); },
                                                                    Measured());
            step.tally.Add(seed, outcome);
            if (outcome.end != BattleRunner::End::Won) continue;
            (outcome.winner == data::Teams::Team_1 ? step.standIn.wins : step.standIn.losses) += 1;
        }
        steps.push_back(step);
    }
    return steps;
}

std::string BalanceMeasures::Report(const EqualTiers& equalTiers) {
    std::string out = "Equal tiers, Hard against Hard, mirrored decks: " + TallyLine(equalTiers.tally) + "\n";
    for (const auto* block : {&equalTiers.heroes, &equalTiers.spells}) {
        const bool heroes = block == &equalTiers.heroes;
        out += heroes ? "  Hero cards\n" : "  Spell cards\n";
        // Starting at the opposite ends lets the first card's rate replace both values.
        double lowest = 1, highest = 0;
        for (const auto& [name, rate] : *block) {
            out += "    " + name + ": " + Percent(rate) + " (" + std::to_string(rate.Count()) + " battles)\n";
            lowest = std::min(lowest, rate.WinRate());
            highest = std::max(highest, rate.WinRate());
        }
        // The verdict uses the unrounded rates: a highest rate of 0.5504 prints as 55.0 % and
        // still counts as outside the range.
        out += std::string(heroes ? "  Heroes" : "  Spell cards") + " from " + Fixed(lowest * 100, 1) + " % to " +
               Fixed(highest * 100, 1) + " %: " +
               (lowest >= 0.45 && highest <= 0.55 ? "all within 45-55 %" : "NOT all within 45-55 %") + "\n";
    }
    return out;
}

std::string BalanceMeasures::Report(const std::vector<Step>& steps) {
    std::string out = "Stand-in player (Hard, level " + std::to_string(STAND_IN_LEVEL) + ", tier " +
                      std::to_string(STAND_IN_TIER) + ") against the difficulties\n";
    bool falling = true;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const Step& step = steps[k];
        out += "  " + Fixed(step.complexity, 1) + ": stand-in wins " + Percent(step.standIn) + "; " +
               TallyLine(step.tally) + "\n";
        // The first difficulty has no predecessor to fall from.
        if (k == 0) continue;
        const Rate& before = steps[k - 1].standIn;
        const double drop = before.WinRate() - step.standIn.WinRate();
        // The two rates come from separate battles, so their variances add. With 100 battles each,
        // rates of 60 % and 40 % have errors of about 0.049, together about 0.069; the drop of
        // 0.20 exceeds twice that, 0.139, and the step is ok.
        const double error = std::sqrt(before.StandardError() * before.StandardError() +
                                       step.standIn.StandardError() * step.standIn.StandardError());
        const bool ok = drop > 2 * error;
        falling = falling && ok;
        out += "    step " + Fixed(steps[k - 1].complexity, 1) + " -> " + Fixed(step.complexity, 1) + ": falls by " +
               Fixed(drop * 100, 1) + " points, twice its standard error " + Fixed(2 * error * 100, 1) + ": " +
               (ok ? "ok" : "NOT larger") + "\n";
    }
    out += std::string("  Every step falls by more than twice its standard error: ") + (falling ? "yes" : "NO") + "\n";
    return out;
}

}  // namespace ai
