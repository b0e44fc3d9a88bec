// The battle runner on the game's own data sets: a seed replays its battle; a seeded sample of both measures
// ends every battle properly (a winner holding a card and a loser with none, or the turn cap) with no error,
// and plays every hero and spell card; endless or failing turns end the battle as an error, idle sides at
// the turn cap as a draw; decks and crediting follow the balance rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ai/models/AbstractAIModel.h"
#include "ai/runner/BalanceMeasures.h"
#include "ai/runner/BattleRunner.h"
#include "data/cards/HeroesCardsConfig.h"
#include "data/cards/SpellCardsConfig.h"
#include "data/enums/Cards.h"
#include "engine/core/Log.h"

namespace aitest {
namespace {

using ai::BalanceMeasures;
using ai::BattleRunner;
using data::Teams;

// A strategy whose turn the test writes.
class TurnModel : public ai::AbstractAIModel {
public:
    using Turn = engine::Coroutine (*)();
    // The turn is a plain function pointer, so a script cannot capture anything and carries no
    // state from one turn to the next.
    TurnModel(Teams team, battle::FuncGetLevelTeamData get, battle::BattleCardsManager& area, battle::FuncGetElixir elixir,
              Turn turn)
        : AbstractAIModel(team, std::move(get), area, std::move(elixir)), _turn(turn) {}
    ai::AIs AIEnumType() const override { return ai::AIs::Easy; }
    // Each call starts a fresh coroutine, so a script runs from its beginning on every turn.
    engine::Coroutine DoCor() override { return _turn(); }

private:
    Turn _turn;
};

BattleRunner::ModelMaker Scripted(TurnModel::Turn turn) {
    // The pointer is captured by value, so the maker stays valid after Scripted has returned. Each
    // call builds a new model that takes over the getters it is given.
    return [turn](Teams team, battle::FuncGetLevelTeamData get, battle::BattleCardsManager& area, battle::FuncGetElixir elixir) {
        return std::static_pointer_cast<ai::AbstractAIModel>(
            std::make_shared<TurnModel>(team, std::move(get), area, std::move(elixir), turn));
    };
}

engine::Coroutine Idle() { co_return; }
// The wait in the loop hands control back to the runner each time, which lets its step cap end the
// battle. A loop without it would hang the test itself.
engine::Coroutine Endless() {
    while (true) co_await engine::WaitForSeconds(1);
}
// The coroutine finishes normally, so the logged error alone has to end the battle. The co_return
// is also what makes this function a coroutine.
engine::Coroutine Failing() {
    engine::Log::Error("the strategy broke");
    co_return;
}

std::string Describe(const BattleRunner::Outcome& o) {
    std::string text = "end " + std::to_string(static_cast<int>(o.end)) + ", winner " +
                       std::to_string(static_cast<int>(o.winner)) + ", turns " + std::to_string(o.endedTurns);
    for (const auto& e : o.errors) text += "\n  error: " + e;
    return text;
}

// The invariants of one battle of the sample.
void CheckEnd(const BattleRunner::Outcome& o, const std::string& where) {
    EXPECT_TRUE(o.errors.empty()) << where << ": " << Describe(o);
    // A failed ASSERT leaves only this function, so the sample goes on with its next battle.
    ASSERT_NE(o.end, BattleRunner::End::Error) << where << ": " << Describe(o);
    if (o.end == BattleRunner::End::Won) {
        // An undefined winner has to be ruled out first, since the next line would otherwise name
        // Team_1 the loser.
        ASSERT_TRUE(o.winner == Teams::Team_1 || o.winner == Teams::Team_2) << where;
        const Teams loser = o.winner == Teams::Team_1 ? Teams::Team_2 : Teams::Team_1;
        // The winner held a card when the loser lost its last; the same blow may have taken the winner's last.
        EXPECT_GT(o.winnerCardsAtDecision, 0) << where << ": the winner held no card";
        // Cards can only be lost after the decision: 1 at the decision and 0 left is fine, 0 at
        // the decision is refused above.
        EXPECT_LE(o.cardsLeft.at(o.winner), o.winnerCardsAtDecision) << where;
        EXPECT_EQ(o.cardsLeft.at(loser), 0) << where << ": the loser still holds cards";
        // A win may still fall on the last allowed turn, so the cap itself is included here, while
        // a draw must have reached it exactly.
        EXPECT_LE(o.endedTurns, BattleRunner::TURN_CAP) << where;
    } else {
        EXPECT_EQ(o.winner, Teams::Undefined) << where;
        EXPECT_EQ(o.endedTurns, BattleRunner::TURN_CAP) << where << ": a draw before the cap";
        // A side without cards would have lost, so a draw requires cards on both sides.
        EXPECT_GT(o.cardsLeft.at(Teams::Team_1), 0) << where;
        EXPECT_GT(o.cardsLeft.at(Teams::Team_2), 0) << where;
    }
}

// The card names a battle's moves played: heroes placed and spell cards cast.
void CollectPlayed(const BattleRunner::Outcome& o, std::set<std::string>& played) {
    for (const std::string& move : o.moves) {
        const auto places = move.find(" places ");
        if (places != std::string::npos) {
            // The eight characters of " places " are skipped and the rest of the move is taken as
            // the name, so text added after the name would stop it from matching the catalogue.
            played.insert(move.substr(places + 8));
            continue;
        }
        const auto casts = move.find(" casts ");
        // In "T1 FireBall casts" the match is at 11, so 8 characters from position 3 give
        // "FireBall". A team label of another length would shift this.
        if (casts != std::string::npos) played.insert(move.substr(3, casts - 3));  // after "T1 "
    }
}

TEST(BattleRunner, ASeedReplaysItsBattleAndAnotherSeedPlaysAnother) {
    struct Case {
        std::uint32_t seed;
        BattleRunner::SidesMaker sides;
    };
    const Case cases[] = {
        {11, [] { return BalanceMeasures::EqualTierSides(1); }},
        {12, [] { return BalanceMeasures::EqualTierSides(8); }},
        {13, [] { return BalanceMeasures::EqualTierSides(15); }},
        {14, [] { return BalanceMeasures::StandInSides(0.3f); }},
        {15, [] { return BalanceMeasures::StandInSides(0.7f); }},
    };
    // The sides are passed as a maker and not ready made, so each run builds its decks anew and
    // the deck comparison below tests that the seed governs them too.
    for (const Case& c : cases) {
        const auto first = BattleRunner::Run(c.seed, c.sides);
        const auto again = BattleRunner::Run(c.seed, c.sides);
        const auto other = BattleRunner::Run(c.seed + 1000, c.sides);
        // Two empty move lists would be equal, and the replay check would then prove nothing.
        ASSERT_FALSE(first.moves.empty()) << c.seed;
        EXPECT_EQ(again.end, first.end) << c.seed;
        EXPECT_EQ(again.winner, first.winner) << c.seed;
        EXPECT_EQ(again.endedTurns, first.endedTurns) << c.seed;
        EXPECT_EQ(again.decks[0], first.decks[0]) << c.seed;
        EXPECT_EQ(again.decks[1], first.decks[1]) << c.seed;
        EXPECT_EQ(again.moves, first.moves) << c.seed;
        // Only the moves are compared, because two different battles may well share their end,
        // winner or number of turns.
        EXPECT_NE(other.moves, first.moves) << c.seed;
        // A measured battle keeps no moves and plays the same battle.
        const auto measured = BattleRunner::Run(c.seed, c.sides, BalanceMeasures::Measured());
        EXPECT_TRUE(measured.moves.empty()) << c.seed;
        EXPECT_EQ(measured.end, first.end) << c.seed;
        EXPECT_EQ(measured.winner, first.winner) << c.seed;
        EXPECT_EQ(measured.endedTurns, first.endedTurns) << c.seed;
        EXPECT_EQ(measured.cardsLeft, first.cardsLeft) << c.seed;
        EXPECT_EQ(measured.winnerCardsAtDecision, first.winnerCardsAtDecision) << c.seed;
    }
}

TEST(BattleRunner, ASeededSampleOfBothMeasuresEndsEveryBattleProperlyAndPlaysEveryCard) {
    std::set<std::string> played;
    const auto equal = BalanceMeasures::RunEqualTiers(5, 0);  // nothing played, nothing counted
    EXPECT_EQ(equal.tally.battles, 0);
    EXPECT_TRUE(equal.heroes.empty());

    BalanceMeasures::Tally tally;
    int wins = 0, losses = 0;
    for (int i = 0; i < 60; ++i) {
        const std::uint32_t seed = BalanceMeasures::BattleSeed(5, 0, i);
        const int tier = BalanceMeasures::EqualTier(i);
        const auto o = BattleRunner::Run(seed, [tier] { return BalanceMeasures::EqualTierSides(tier); });
        CheckEnd(o, "equal tiers, seed " + std::to_string(seed));
        CollectPlayed(o, played);
        tally.Add(seed, o);
        // The conditional picks the counter itself, and the addition then applies to it. This
        // separate count is compared with tally.won below.
        if (o.end == BattleRunner::End::Won) (o.winner == Teams::Team_1 ? wins : losses) += 1;
    }
    for (float complexity : BalanceMeasures::Complexities())
        for (int i = 0; i < 6; ++i) {
            // The seed does not depend on the difficulty, so the same six seeds are used for each
            // difficulty.
            const std::uint32_t seed = BalanceMeasures::BattleSeed(5, 1, i);
            const auto o = BattleRunner::Run(seed, [complexity] { return BalanceMeasures::StandInSides(complexity); });
            CheckEnd(o, "difficulty " + std::to_string(complexity) + ", seed " + std::to_string(seed));
            CollectPlayed(o, played);
        }
    EXPECT_EQ(tally.errors, 0) << tally.firstError;
    EXPECT_EQ(wins + losses, tally.won);
    // Every counted battle must fall under exactly one end; a new kind of end would need its own
    // term here.
    EXPECT_EQ(tally.won + tally.draws + tally.errors, tally.battles);
    EXPECT_EQ(tally.battles, 60);

    std::vector<std::string> never;
    // The catalogues decide what must have been played, so a newly added card is expected here as
    // well. A card that the sample does not happen to draw fails the test even if the battles
    // themselves are right.
    for (const auto* hero : data::HeroesCardsConfig::Instance().AllCardsTyped().ToVector())
        if (!played.count(hero->CardType().Name())) never.push_back(hero->CardType().Name());
    for (const auto* card : data::SpellCardsConfig::Instance().AllCardsTyped().ToVector())
        if (!played.count(card->CardType().Name())) never.push_back(card->CardType().Name());
    EXPECT_TRUE(never.empty()) << "never played: " << ::testing::PrintToString(never);
}

TEST(BattleRunner, IdleSidesDrawAtTheTurnCapAndEndlessOrFailingTurnsEndTheBattleAsAnError) {
    struct Case {
        const char* name;
        TurnModel::Turn team1;
        TurnModel::Turn team2;
        BattleRunner::End end;
        std::string error;  // a fragment of the first error; empty for none
    };
    const Case cases[] = {
        {"both idle", Idle, Idle, BattleRunner::End::Draw, ""},
        {"an endless turn", Endless, Idle, BattleRunner::End::Error, "step cap"},
        {"an endless turn of the other side", Idle, Endless, BattleRunner::End::Error, "step cap"},
        {"an error logged", Failing, Idle, BattleRunner::End::Error, "the strategy broke"},
    };
    for (const Case& c : cases) {
        // The row is captured by reference, which is fine because Run finishes within the same
        // pass of the loop. The decks stay ordinary tier 3 decks and only the strategies are
        // replaced.
        const auto sides = [&c] {
            BattleRunner::Sides s = BalanceMeasures::EqualTierSides(3);
            s.team1.makeModel = Scripted(c.team1);
            s.team2.makeModel = Scripted(c.team2);
            return s;
        };
        const auto o = BattleRunner::Run(7, sides);
        EXPECT_EQ(o.end, c.end) << c.name << ": " << Describe(o);
        EXPECT_EQ(o.winner, Teams::Undefined) << c.name;
        // An empty fragment marks the row that expects a draw. Searching for it would succeed in
        // any message, so it has to be told apart here.
        if (c.error.empty()) {
            EXPECT_TRUE(o.errors.empty()) << c.name << ": " << Describe(o);
            EXPECT_EQ(o.endedTurns, BattleRunner::TURN_CAP) << c.name;
            // Nobody placed a card: each end of turn cost the hand a spell card's life and a hero's HP point.
            EXPECT_EQ(o.cardsLeft.at(Teams::Team_1), BalanceMeasures::HERO_CARDS) << c.name;
            EXPECT_EQ(o.cardsLeft.at(Teams::Team_2), BalanceMeasures::HERO_CARDS) << c.name;
        } else {
            // The next line reads the first error, so an empty list must stop the test before it.
            ASSERT_FALSE(o.errors.empty()) << c.name;
            EXPECT_NE(o.errors.front().find(c.error), std::string::npos) << c.name << ": " << o.errors.front();
            // One ended turn is allowed because the idle side may have finished its turn before
            // the failing side's began.
            EXPECT_LT(o.endedTurns, 2) << c.name << ": the battle went on past the failing turn";
        }
    }
}

TEST(BattleRunner, EqualTierDecksAreMirroredAtTheTierAndOutOfRangeTiersAreClamped) {
    struct Case {
        int tier;
        int expected;  // every card's tier (all cards of the catalogue share one tier range)
    };
    // The top tier is the number of upgrades of one hero, which can stand for all cards only while
    // they share one tier range. Cards with ranges of their own would need their own limits.
    const int top = static_cast<int>(data::HeroesCardsConfig::Instance().Get(data::Cards::Aldero).GetUpdrades().size());
    // Tiers above the top fall back to it, and 0 and -3 are raised to 1.
    const Case cases[] = {{1, 1}, {top / 2, top / 2}, {top, top}, {top + 5, top}, {0, 1}, {-3, 1}};
    for (const Case& c : cases) {
        const auto sides = BalanceMeasures::EqualTierSides(c.tier);
        // The list holds pointers, so both decks are checked in place without being copied.
        for (const auto* deck : {&sides.team1.deck, &sides.team2.deck}) {
            ASSERT_EQ(deck->size(), 6u) << c.tier;
            std::set<std::string> names;
            for (std::size_t i = 0; i < deck->size(); ++i) {
                const auto& card = (*deck)[i];
                EXPECT_EQ(card->Tier(), c.expected) << c.tier << " " << card->Data().Caption();
                // The first four cards must be of the hero enum and the last two must not. The
                // enum is recognised by the address of its EnumInfo, not by a name.
                EXPECT_EQ(card->Data().CardType().type == &engine::EnumInfo<data::Cards>(), i < 4) << c.tier;
                names.insert(card->Data().CardType().Name());
            }
            // The set drops repeated names, so six entries mean six different cards.
            EXPECT_EQ(names.size(), 6u) << c.tier << ": a card twice in one deck";
        }
    }
}

TEST(BattleRunner, TheStandInKeepsItsDeckAndTheOpponentGetsOneOfTheSameShape) {
    for (float complexity : BalanceMeasures::Complexities()) {
        const auto sides = BalanceMeasures::StandInSides(complexity);
        std::vector<std::string> deck;
        for (const auto& card : sides.team1.deck)
            deck.push_back(card->Data().CardType().Name() + " " + std::to_string(card->Tier()));
        // The deck is compared in order and must be the same at each difficulty, so the difficulty
        // can act only on the opponent's side.
        EXPECT_EQ(deck, (std::vector<std::string>{"Aldero 5", "Dionl 5", "Omurus 5", "Letusio 5", "ElixirBottle 5",
                                                  "FogOfWar 5"}));
        // The loop below indexes six cards, so a shorter deck has to stop the test here.
        ASSERT_EQ(sides.team2.deck.size(), 6u) << complexity;
        // Only the kind of card has to agree at each position; the opponent's names and tiers are
        // left open.
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_EQ(sides.team2.deck[i]->Data().CardType().type, sides.team1.deck[i]->Data().CardType().type) << complexity;
    }
}

TEST(BattleRunner, ADecidedBattleCreditsEachCardOnceAndACardOfBothDecksNeither) {
    struct Case {
        const char* name;
        BattleRunner::End end;
        Teams winner;
        std::vector<std::string> deck1;
        std::vector<std::string> deck2;
        std::vector<std::string> expected;  // "Name wins-losses", heroes then spell cards
    };
    // In the second row Dionl is in both decks and gets neither a win nor a loss, while Aldero
    // takes the loss and Grodah the win. A draw or an error credits no card, even when the decks
    // differ.
    const Case cases[] = {
        {"team 1 wins", BattleRunner::End::Won, Teams::Team_1, {"Aldero 3", "FireBall 3"}, {"Dionl 3", "FogOfWar 3"},
         {"Aldero 1-0", "Dionl 0-1", "FireBall 1-0", "FogOfWar 0-1"}},
        {"team 2 wins, a hero in both decks", BattleRunner::End::Won, Teams::Team_2, {"Aldero 3", "Dionl 3"},
         {"Dionl 3", "Grodah 3"}, {"Aldero 0-1", "Grodah 1-0"}},
        {"a spell card in both decks", BattleRunner::End::Won, Teams::Team_1, {"FireBall 2"}, {"FireBall 2"}, {}},
        {"a draw", BattleRunner::End::Draw, Teams::Undefined, {"Aldero 3"}, {"Dionl 3"}, {}},
        {"an error", BattleRunner::End::Error, Teams::Undefined, {"Aldero 3"}, {"Dionl 3"}, {}},
    };
    for (const Case& c : cases) {
        // The outcome is filled in by hand, so crediting is tested without playing a battle. Deck
        // entries are a name and a tier, but the credit goes to the name alone.
        BattleRunner::Outcome o;
        o.end = c.end;
        o.winner = c.winner;
        o.decks[0] = c.deck1;
        o.decks[1] = c.deck2;
        // A fresh result for each row keeps the credits of earlier rows out of the comparison.
        BalanceMeasures::EqualTiers result;
        BalanceMeasures::Credit(o, result);
        std::vector<std::string> credited;
        // The comparison depends on order: the expected lists name heroes before spell cards, and
        // within each block they follow its iteration order.
        for (const auto* block : {&result.heroes, &result.spells})
            for (const auto& [name, rate] : *block)
                credited.push_back(name + " " + std::to_string(rate.wins) + "-" + std::to_string(rate.losses));
        EXPECT_EQ(credited, c.expected) << c.name;
    }
}

TEST(BattleRunner, WinRatesAndTheirStandardErrors) {
    struct Case {
        int wins;
        int losses;
        double rate;
        double error;
    };
    // The error is the square root of p(1 - p) / n. For 30-10 that is 0.75 * 0.25 / 40 =
    // 0.0046875, whose root is 0.068465; for 1-1 it is the root of 0.125, 0.353553. With no
    // battles both values must be 0 and not the result of a division by zero, and 5-0 gives an
    // error of 0 because 1 - p is 0.
    const Case cases[] = {{0, 0, 0, 0}, {1, 1, 0.5, 0.353553}, {30, 10, 0.75, 0.068465}, {5, 0, 1, 0}};
    for (const Case& c : cases) {
        BalanceMeasures::Rate r{c.wins, c.losses};
        EXPECT_NEAR(r.WinRate(), c.rate, 1e-6) << c.wins << "-" << c.losses;
        EXPECT_NEAR(r.StandardError(), c.error, 1e-6) << c.wins << "-" << c.losses;
    }
}

}  // namespace
}  // namespace aitest
