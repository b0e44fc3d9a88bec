// The computer's deck: each player card answered by a different drawn card of its kind at the same relative
// tier, the rules' raised tiers, the difficulty's choice of rule, the designer's fixed sets, the random
// decks of the balance scene, and the replacing of a deck setting whose kind the designer changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "DeckFixture.h"
#include "ai/deck/AbstractCardsSelectionSystem.h"
#include "ai/deck/ByOpponentsCardsComplexityCardsSelection.h"
#include "ai/deck/CardsSelectionFactory.h"
#include "ai/deck/CardsSelectionSerialize.h"
#include "ai/deck/CustomSetCardsSelection.h"
#include "ai/deck/EasyCardsSelectionSystem.h"
#include "ai/deck/HardCardsSelectionSystem.h"
#include "ai/deck/NormalCardsSelectionSystem.h"
#include "ai/deck/UltraHardCardsSelectionSystem.h"
#include "ai/difficulty/ComplexitySystem.h"
#include "data/GameConstants.h"

namespace aitest {
namespace {

using ai::AbstractCardsSelectionSystem;
using data::Cards;
using data::SpellsCards;
using Models = AbstractCardsSelectionSystem::CardModels;
using Available = AbstractCardsSelectionSystem::AvailableCards;

// Checks the computer's deck from the selection rules upwards, through the difficulty that picks a
// rule, to the setting object that holds the choice. Most tests build player cards and a pool of
// candidates, ask for a selection and walk it with ToVector. The draw happens during that walk, so
// a selection can be walked twice, or after the object that made it is gone. Where the drawn card
// is left open, names are compared as sets while tiers are compared in the order of the player's
// cards. The difficulty is a value shared by the tests, which the fixture prepares and resets.
class EnemyDeck : public DeckFixture {
protected:
    void SetUp() override {
        DeckFixture::SetUp();
        // The range is opened to 0..1 before a test sets a complexity, since the thresholds tested
        // below lie between 0 and 0.81.
        ai::ComplexitySystem::ValueComponent().SetMin(0);
        ai::ComplexitySystem::ValueComponent().SetMax(1);
    }
    void TearDown() override {
        // The difficulty outlives the test, so without this reset a last value such as 0.9 would
        // still be current when the next test starts.
        ai::ComplexitySystem::ValueComponent().SetCurrent(0);
        DeckFixture::TearDown();
    }
};

// Player heroes of 10 tiers (Aldero) answered from heroes of `chosenTiers` tiers.
TEST_F(EnemyDeck, EachRuleCarriesTheRelativeTierOverAndRaisesItsBudgetOfCards) {
    struct Case {
        const char* what;
        std::shared_ptr<AbstractCardsSelectionSystem> rule;
        int playerMaxTier;
        int chosenTiers;
        std::vector<int> playerTiers;
        // The expected tiers follow 1 + (tier - 1) / (playerMaxTier - 1) * (chosenTiers - 1) with
        // the fraction dropped. Tier 5 of 10 onto 8 tiers gives 1 + 4/9 * 7 = 4.1, so 4; raised to
        // 6 it gives 4.9, which is still 4; raised by two to 7 it gives 5.7, so 5.
        std::vector<int> expected;
    };
    const auto easy = std::make_shared<ai::EasyCardsSelectionSystem>();
    const auto normal = std::make_shared<ai::NormalCardsSelectionSystem>();
    const auto hard = std::make_shared<ai::HardCardsSelectionSystem>();
    const auto ultra = std::make_shared<ai::UltraHardCardsSelectionSystem>();
    // A card not below the drawn card's top tier is not raised and keeps the budget; a raise cut off at the
    // player card's top tier still spends it; a player card of a single tier stands at the bottom.
    const Case cases[] = {
        {"easy: 4/9 of 8 tiers", easy, 10, 8, {5}, {4}},
        {"normal: raised to 6, 5/9 of 8 tiers", normal, 10, 8, {5}, {4}},
        {"ultra hard: the top of 10 onto the top of 8, unraised", ultra, 10, 8, {10, 5, 5}, {8, 5, 5}},
        {"ultra hard: raises cut off at the top", ultra, 10, 10, {9, 9, 3}, {10, 10, 3}},
        {"normal: the top tier unraised", normal, 10, 10, {10, 3, 3, 3}, {10, 4, 3, 3}},
        {"normal: below the player's top, not the drawn one", normal, 10, 8, {9, 5}, {7, 4}},
        {"hard raises one card by one", hard, 10, 10, {3, 3}, {4, 3}},
        {"ultra hard raises two cards by two", ultra, 10, 10, {3, 3, 3}, {5, 5, 3}},
        {"tier 1 stays 1 whatever the drawn range", easy, 10, 8, {1, 1}, {1, 1}},
        {"a player card of a single tier", normal, 1, 8, {1}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The four candidates get the same number of tiers, so the expected list holds whichever
        // of them is drawn for a player card.
        WriteTiers({{"Aldero", c.playerMaxTier},
                    {"Dionl", c.chosenTiers},
                    {"SpiritGrave", c.chosenTiers},
                    {"Grodah", c.chosenTiers},
                    {"Vatuoka", c.chosenTiers}});
        std::vector<CardModel> player;
        for (int tier : c.playerTiers) player.push_back(Hero(Cards::Aldero, tier));
        // Four candidates are enough for the longest player deck of the table, so no case runs
        // short and the error count after the loop can be 0.
        const auto available = Heroes({Cards::Dionl, Cards::SpiritGrave, Cards::Grodah, Cards::Vatuoka});
        const auto chosen =
            c.rule->SelectCardsByOpponentsCards(Models::From(player), Available::From(available)).ToVector();
        EXPECT_EQ(Tiers(chosen), c.expected);
        const auto names = Names(chosen);
        // A set drops duplicates, so equal sizes mean that no hero answered two player cards.
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size())
            << "a card drawn twice";
    }
    EXPECT_EQ(log.CountErrors(), 0);
}

TEST_F(EnemyDeck, TheRulesOpenTheirLevelsRaisesAndBudgets) {
    // These limits also serve the difficulty test below, which recognises a rule by its
    // MAX_DELTA_LEVEL; the values 0, 1, 2 and 3 must stay distinct for that to work.
    struct Case {
        std::shared_ptr<AbstractCardsSelectionSystem> rule;
        int deltaLevel, biggerTierCards, deltaBiggerTier;
    };
    const Case cases[] = {{std::make_shared<ai::EasyCardsSelectionSystem>(), 0, 0, 0},
                          {std::make_shared<ai::NormalCardsSelectionSystem>(), 1, 1, 1},
                          {std::make_shared<ai::HardCardsSelectionSystem>(), 2, 1, 1},
                          {std::make_shared<ai::UltraHardCardsSelectionSystem>(), 3, 2, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.rule->MAX_DELTA_LEVEL(), c.deltaLevel);
        EXPECT_EQ(c.rule->MAX_COUNT_CARDS_WITH_BIGGER_TIER(), c.biggerTierCards);
        EXPECT_EQ(c.rule->MAX_DELTA_BIGGER_TIER(), c.deltaBiggerTier);
    }
}

TEST_F(EnemyDeck, APlayerCardWithoutACandidateOfItsKindIsLoggedWithTheWholeDeckAndSkipped) {
    // Four player heroes stand against three heroes in the pool, so exactly one of them stays
    // unanswered.
    const std::vector<CardModel> player{Hero(Cards::Aldero, 3), Hero(Cards::Dionl, 5), Hero(Cards::Grodah, 1),
                                        Hero(Cards::Avesy, 10)};
    // The spell card is of the other kind, so only three heroes can be drawn.
    auto available = Heroes({Cards::Tiada, Cards::Daheim, Cards::Regutis});
    // The spell card brings the pool to four cards, as many as the player has. A draw that ignored
    // the kind would fill the fourth place and log nothing.
    available.push_back(&data::SpellCardsConfig::Instance().Get(SpellsCards::FireBall));
    const auto selection = AbstractCardsSelectionSystem::SelectCardsByOpponentsCards(
        Models::From(player), Available::From(available), 0, 0);

    // The names are compared as a set because the order of the draw is not fixed; with three names
    // expected, the fourth player card must have been skipped.
    const auto names = Names(selection.ToVector());
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()),
              (std::set<std::string>{"Cards.Tiada", "Cards.Daheim", "Cards.Regutis"}));
    // The message lists the player's whole deck, including the cards that did get an answer. The
    // spelling is part of the expected text, and the last two literals join into "Avesy Tier: 10".
    const std::string text =
        "Cant select oponent cards for cards: \nAldero Tier: 3\nDionl Tier: 5\nGrodah Tier: 1\nAvesy Tier: "
        "10\n";
    EXPECT_EQ(Errors(), (std::vector<std::string>{text}));

    // Every walk is a selection of its own, from the whole pool again.
    EXPECT_EQ(selection.ToVector().size(), 3u);
    // The second walk logs the shortage once more, which shows that the result and its errors are
    // not kept from the first walk.
    EXPECT_EQ(Errors(), (std::vector<std::string>{text, text}));

    // With no player cards there is nothing to answer: the result is empty and the error count
    // stays at the two from before, although the pool is filled.
    EXPECT_TRUE(ai::EasyCardsSelectionSystem()
                    .SelectCardsByOpponentsCards(Models(), Available::From(available))
                    .ToVector()
                    .empty());
    EXPECT_EQ(Errors().size(), 2u);
}

TEST_F(EnemyDeck, TheDifficultyPicksTheRuleAndTheSpeedAboveEachThreshold) {
    struct Case {
        float complexity;
        int deltaLevel;  // tells the rule
        float speedMin, speedMax;
    };
    // The thresholds are exclusive: 0.8 still gives the rule with level 2, and 0.81 the one with
    // level 3. At 0.2 the rule stays the same on both sides and just the top speed changes, from
    // 0.85 to 0.9.
    const Case cases[] = {{0.81f, 3, 1.0f, 1.5f}, {0.8f, 2, 0.9f, 1.3f},  {0.61f, 2, 0.9f, 1.3f},
                          {0.6f, 1, 0.8f, 1.1f},  {0.41f, 1, 0.8f, 1.1f}, {0.4f, 0, 0.7f, 0.9f},
                          {0.21f, 0, 0.7f, 0.9f}, {0.2f, 0, 0.5f, 0.85f}, {0.f, 0, 0.5f, 0.85f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.complexity);
        EXPECT_EQ(ai::ComplexitySystem::GetCarsSelectSystemByComplexity(c.complexity)->MAX_DELTA_LEVEL(),
                  c.deltaLevel);
        // The current value must be set before the call without an argument, which reads it; both
        // ways of asking have to agree on the rule.
        ai::ComplexitySystem::ValueComponent().SetCurrent(c.complexity);
        EXPECT_EQ(ai::ComplexitySystem::GetCarsSelectSystemByComplexity()->MAX_DELTA_LEVEL(), c.deltaLevel);
        const auto speed = ai::ComplexitySystem::GetAISpeedByComplexity(c.complexity);
        EXPECT_FLOAT_EQ(speed.min, c.speedMin);
        EXPECT_FLOAT_EQ(speed.max, c.speedMax);
    }
}

TEST_F(EnemyDeck, TheDeckSettingOfTheBattleFollowsTheCurrentDifficulty) {
    struct Case {
        float complexity;
        std::vector<int> expected;
    };
    // The player's cards are of tier 5, so the raises show directly: none at 0.2, one card by one
    // at 0.5, two cards by two at 0.9.
    const Case cases[] = {{0.2f, {5, 5, 5}}, {0.5f, {6, 5, 5}}, {0.9f, {7, 7, 5}}};
    const std::vector<CardModel> player{Hero(Cards::Aldero, 5), Hero(Cards::Dionl, 5),
                                        Hero(Cards::Grodah, 5)};
    const auto available = Heroes({Cards::Tiada, Cards::Daheim, Cards::Regutis});
    // One object serves the three cases, so it has to look up the difficulty at each selection; a
    // rule fixed at construction would repeat the first result.
    ai::ByOpponentsCardsComplexityCardsSelection selection;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.complexity);
        ai::ComplexitySystem::ValueComponent().SetCurrent(c.complexity);
        EXPECT_EQ(Tiers(selection.SelectCards(Models::From(player), Available::From(available)).ToVector()),
                  c.expected);
    }
}

TEST_F(EnemyDeck, ACustomSetYieldsEachEntryInThePassOfItsKindAtItsTier) {
    ai::CustomSetCardsSelection set;
    const auto types = data::GameConstants::CardsData::AllTypes();
    set.CardsSet().Add({types, Cards::Daheim, {7}});
    set.CardsSet().Add({types, SpellsCards::FogOfWar, {2}});
    // An entry without a tier yields tier 1, as the expected tiers {7, 1} show.
    set.CardsSet().Add({types, Cards::Tiada, {}});
    const std::vector<CardModel> player{Hero(Cards::Aldero, 4)};
    // The pool tells the pass which kind is wanted and does not limit the cards: Aldero is
    // offered, yet Daheim and Tiada come out. The number of player cards does not matter either,
    // as one card here gets two answers.
    const auto heroPass = set.SelectCards(Models::From(player), Available::From(Heroes({Cards::Aldero})));
    // The spell pass has no player cards at all and still yields its entry, in contrast to the
    // rules that answer card by card.
    const auto spellPass = set.SelectCards(
        Models(), Available::From({&data::SpellCardsConfig::Instance().Get(SpellsCards::FireBall)}));
    const auto heroes = heroPass.ToVector();
    const auto spells = spellPass.ToVector();
    EXPECT_EQ(Names(heroes), (std::vector<std::string>{"Cards.Daheim", "Cards.Tiada"}));
    EXPECT_EQ(Tiers(heroes), (std::vector<int>{7, 1}));
    EXPECT_EQ(Names(spells), (std::vector<std::string>{"SpellsCards.FogOfWar"}));
    EXPECT_EQ(Tiers(spells), (std::vector<int>{2}));
    // An empty pool names no kind, so no entry matches and the result is empty even with a player
    // card present.
    EXPECT_TRUE(set.SelectCards(Models::From(player), Available()).ToVector().empty());

    // A selection read after its scene's setting is gone.
    auto gone = std::make_unique<ai::CustomSetCardsSelection>();
    gone->CardsSet().Add({types, Cards::Daheim, {2}});
    const auto later = gone->SelectCards(Models(), Available::From(Heroes({Cards::Aldero})));
    // The setting is destroyed before the first walk, so the selection must not depend on the
    // object that made it.
    gone.reset();
    EXPECT_EQ(Names(later.ToVector()), (std::vector<std::string>{"Cards.Daheim"}));
}

TEST_F(EnemyDeck, RandomDecksDrawDistinctCardsOfTheKindsAtTheAskedTier) {
    const std::vector<const engine::EnumType*> both = data::GameConstants::CardsData::AllTypes();
    // This relies on the order of AllTypes, where the spell cards stand second.
    const std::vector<const engine::EnumType*> spells{both[1]};

    // Asking for 19 cards takes the entire pool, so 19 distinct names mean that each card came
    // exactly once. The float argument is a relative tier: 0.5 gives 5 for heroes and 2 for spell
    // cards.
    const auto all = AbstractCardsSelectionSystem::SelectRandomCards(both, 19, 0.5f).ToVector();
    const auto names = Names(all);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 19u);  // 15 heroes and 4 spell cards
    for (const auto& card : all) EXPECT_EQ(card->Tier(), card->Data().CardType().Is<Cards>() ? 5 : 2);

    struct Case {
        int tier;
        bool clamp;
        int expected;
    };
    // With the clamp a tier is brought into the cards' range of 1 to 4, so 9 becomes 4 and 0
    // becomes 1. Without it 9 is passed on unchanged, beyond the top tier.
    for (const Case& c : {Case{3, true, 3}, Case{9, true, 4}, Case{0, true, 1}, Case{9, false, 9}})
        for (const auto& card :
             AbstractCardsSelectionSystem::SelectRandomCards(spells, 2, c.tier, c.clamp).ToVector())
            EXPECT_EQ(card->Tier(), c.expected);

    // There are four spell cards, so a fifth distinct one cannot be drawn. The walk belongs inside
    // the check, because the selection is worked out there.
    EXPECT_THROW((void)AbstractCardsSelectionSystem::SelectRandomCards(spells, 5, 0.f).ToVector(),
                 std::out_of_range);
}

TEST(DeckSetting, IsReplacedOnlyWhenMissingOrOfAnotherKind) {
    using ai::CardsSelections;
    struct Case {
        const char* what;
        bool start;  // an object is there before
        // Ignored when start is false, as no object is created then.
        CardsSelections startKind;
        CardsSelections chosen;
        bool kept;
    };
    const Case cases[] = {
        {"none", false, CardsSelections::CustomSet, CardsSelections::ByOpponentsCardsComplexity, false},
        {"none, custom", false, CardsSelections::CustomSet, CardsSelections::CustomSet, false},
        {"another kind", true, CardsSelections::CustomSet, CardsSelections::ByOpponentsCardsComplexity,
         false},
        {"another kind back", true, CardsSelections::ByOpponentsCardsComplexity, CardsSelections::CustomSet,
         false},
        {"the same kind", true, CardsSelections::CustomSet, CardsSelections::CustomSet, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ai::CardsSelectionSerialize holder(c.chosen);
        const ai::AbstractCardsSelection* before = nullptr;
        if (c.start) {
            auto object = ai::CardsSelectionFactory::Create(c.startKind);
            // The entry marks the old set, so the count below can tell a kept set (1) from a fresh
            // one (0).
            if (auto* set = dynamic_cast<ai::CustomSetCardsSelection*>(object.get()))
                set->CardsSet().Add({data::GameConstants::CardsData::AllTypes(), Cards::Dionl, {3}});
            // The address is taken before the object is moved into the holder, since the unique
            // pointer is empty afterwards.
            before = object.get();
            holder.SetTarget(std::move(object));
        }
        holder.OnBeforeSerialize();
        // An assertion rather than an expectation, because the lines below dereference the target.
        ASSERT_NE(holder.Target(), nullptr);
        EXPECT_EQ(holder.Target()->Type(), c.chosen);
        EXPECT_EQ(holder.Target() == before, c.kept);
        if (auto* set = dynamic_cast<ai::CustomSetCardsSelection*>(holder.Target())) {
            EXPECT_EQ(set->CardsSet().Count(),
                      c.kept ? 1 : 0);  // a fresh set is empty, a kept one keeps its entries
            // The kinds are filled in for a fresh set as well as for a kept one.
            EXPECT_EQ(set->CardsSet().TypesEnums(), data::GameConstants::CardsData::AllTypes());
        }
    }
    // A try block is used instead of EXPECT_THROW because the message is checked too. FAIL catches
    // the case that an unknown value is accepted.
    try {
        (void)ai::CardsSelectionFactory::Create(static_cast<CardsSelections>(7));
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Undefined type: 7");
    }
}

}  // namespace
}  // namespace aitest
