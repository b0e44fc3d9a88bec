// The chest roll on scripted draws: which entries drop, their quantities, the card each card entry draws from
// which pool, the rarity reweighting, and the preview of a chest's contents.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/cards/HeroesCardsConfig.h"
#include "data/cards/SpellCardsConfig.h"
#include "data/economy/ChestsConfig.h"
#include "data/enums/Cards.h"
#include "data/enums/CardsTypes.h"
#include "data/enums/GameResources.h"
#include "data/enums/Rarity.h"
#include "data/enums/SpellsCards.h"
#include "economy/chests/ChestRewardHandler.h"
#include "tests/economy/EconomyFixture.h"
#include "tests/economy/chests/ScriptedChestRoll.h"
#include "tests/framework/ScriptedRandom.h"

namespace {

using data::Cards;
using data::CardsTypes;
using data::GameResources;
using data::Rarity;
using data::SpellsCards;
using economy::ChestRewardHandler;
using framework::EnumValue;
using Chest = data::ChestsConfig::Data;
using Reward = ChestRewardHandler::Reward;

// Builds one chest entry whose key may come from different enums: REWARD_TYPES() lets a single
// reward list hold game resources and card kinds side by side. percentDrop runs from 0 to 100, and
// min and max both belong to the quantity range. The rarity counts for RandomByRarity entries, so
// the others can leave it at its default.
template <class E>
framework::EnumElementPair<Chest::Reward> Entry(E value, float percentDrop, int min, int max,
                                                Rarity rarity = Rarity::Common) {
    Chest::Reward reward;
    reward.percentDrop = percentDrop;
    reward.rarity = rarity;
    reward.quantityRange = framework::NumberRange<int>(min, max);
    return framework::EnumElementPair<Chest::Reward>(Chest::REWARD_TYPES(), value, reward);
}

// Adds the entries in the order given and keeps repeated kinds as separate entries. The tests
// below depend on both: the scripted draws are handed out in list order, and two Coins entries
// have to roll on their own.
Chest MakeChest(std::initializer_list<framework::EnumElementPair<Chest::Reward>> entries) {
    Chest chest;
    for (const auto& e : entries) chest.rewards.Add(e);
    return chest;
}

// Shortens an expected reward, wrapping the typed enum value in the EnumValue that the handler
// returns, so resources, heroes and spells can be compared in one list.
template <class E>
Reward R(E value, int quantity) {
    return Reward{EnumValue::Of(value), quantity};
}

// Turns rewards into text such as "GameResources.Coins x7", so that a failed comparison of a whole
// list names the cards and resources that differ.
std::vector<std::string> Texts(const std::vector<Reward>& rewards) {
    std::vector<std::string> out;
    for (const auto& r : rewards) out.push_back(r.typeEnum.ToString() + " x" + std::to_string(r.quantity));
    return out;
}

class ChestRewardHandlerTest : public economytest::EconomyFixture {};

// The comparison is strict. A draw of 0.4999 gives 49.99, which is below 50, so the entry drops;
// 0.5 gives exactly 50 and it doesn't. Strictness is also what keeps a 0 % entry from dropping on
// a draw of 0. At the other end, a 100 % entry has to drop on the highest draw below 1, which
// would be lost if the draw were rounded to single precision and became 1 before the comparison.
TEST_F(ChestRewardHandlerTest, AnEntryDropsWhenTheChanceDrawTimes100IsBelowItsPercent) {
    const struct {
        const char* name;
        float percentDrop;
        double chance;
        bool drops;
    } cases[] = {
        {"0 % on the lowest draw", 0, 0.0, false},
        {"50 % just below", 50, 0.4999, true},
        {"50 % at the threshold", 50, 0.5, false},
        {"half a percent just below", 0.5f, 0.004, true},
        {"half a percent at the threshold", 0.5f, 0.005, false},
        {"a fractional percent just below", 99.99f, 0.9998, true},
        {"a fractional percent above", 99.99f, 0.9999, false},
        {"100 % on the lowest draw", 100, 0.0, true},
        {"100 % on a draw that single precision turns into 1", 100, 0.99999999, true},
        {"100 % on the highest draw", 100, std::nextafter(1.0, 0.0), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        economytest::ScriptedChestRoll roll;
        roll.Chances({c.chance});
        // The quantity range 4..4 holds a single value and takes no draw, so the one scripted
        // chance is all that this roll uses.
        const auto rewards = ChestRewardHandler::GetRewardsByPercentDrops(
            MakeChest({Entry(GameResources::Coins, c.percentDrop, 4, 4)}), 1);
        EXPECT_EQ(rewards, c.drops ? std::vector<Reward>{R(GameResources::Coins, 4)} : std::vector<Reward>{});
        // The chance is used up in each case, at 0 % and 100 % too. An entry with a certain
        // outcome still takes its draw; skipping it would shift the draws of the entries that
        // follow.
        EXPECT_EQ(roll.Pending(), 0u);
    }
}

// A range wider than one value takes one quantity draw, and both ends can come out: 5..10 gives 5
// as well as 10. A range of one value, such as 3..3, is answered without a draw, so its log holds
// the chance alone.
TEST_F(ChestRewardHandlerTest, AQuantityIsDrawnFromItsMinimumToItsMaximumBothIncluded) {
    const struct {
        int min, max;
        std::vector<int> scripted;
        int quantity;
        std::vector<std::string> draws;
    } cases[] = {
        {5, 10, {10}, 10, {"chance", "quantity 5..10"}},
        {5, 10, {5}, 5, {"chance", "quantity 5..10"}},
        {1, 3, {3}, 3, {"chance", "quantity 1..3"}},
        {3, 3, {}, 3, {"chance"}},
        {0, 0, {}, 0, {"chance"}},  // a reward of nothing is listed; the granting side skips it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        economytest::ScriptedChestRoll roll;
        roll.Chances({0.3});
        // Cases with a one-value range script nothing here, so a quantity draw made for them would
        // find no number waiting.
        for (int q : c.scripted) roll.Quantities({q});
        const auto rewards = ChestRewardHandler::GetRewardsByPercentDrops(
            MakeChest({Entry(GameResources::Crystals, 100, c.min, c.max)}), 1);
        EXPECT_EQ(rewards, std::vector<Reward>{R(GameResources::Crystals, c.quantity)});
        // The log shows the order of the draws and the bounds asked for, which the resulting
        // quantity alone would not reveal: a 10 could also come from a wrongly widened range.
        EXPECT_EQ(roll.source->draws, c.draws);
    }
}

// Traced through the list: 0.1 gives 10, below 20, so Coins drop and take quantity 7; 0.9 gives
// 90, not below 50, so Energy is out; 0.0 is below 1, so Crystals drop with quantity 2; 0.5 gives
// 50, not below 0, so the last Coins entry is out.
TEST_F(ChestRewardHandlerTest, EntriesRollInListOrderEachWithOneChanceDraw) {
    economytest::ScriptedChestRoll roll;
    roll.Chances({0.1, 0.9, 0.0, 0.5}).Quantities({7, 2});
    const auto rewards = ChestRewardHandler::GetRewardsByPercentDrops(
        MakeChest({Entry(GameResources::Coins, 20, 5, 9), Entry(GameResources::Energy, 50, 1, 2),
                   Entry(GameResources::Crystals, 1, 1, 3), Entry(GameResources::Coins, 0, 1, 1)}),
        1);
    EXPECT_EQ(Texts(rewards),
              (std::vector<std::string>{"GameResources.Coins x7", "GameResources.Crystals x2"}));
    // A quantity is drawn right after the chance of its own entry and before the next entry's
    // chance. Rolling all chances first would give the same rewards here but another sequence of
    // draws.
    EXPECT_EQ(roll.source->draws, (std::vector<std::string>{"chance", "quantity 5..9", "chance", "chance",
                                                            "quantity 1..3", "chance"}));
}

// An empty result can come about in two ways: no entries means no draws, while three entries at 0
// % still take three chances. Card entries that miss their chance get no further, so no card or
// rarity draw has to be scripted for them.
TEST_F(ChestRewardHandlerTest, AChestOfNothingRollsNothing) {
    const struct {
        const char* name;
        Chest chest;
        std::size_t chances;
    } cases[] = {
        {"no entries", MakeChest({}), 0},
        {"every entry at 0 %",
         MakeChest({Entry(GameResources::Coins, 0, 5, 10), Entry(CardsTypes::Random, 0, 1, 2),
                    Entry(CardsTypes::RandomByPercentsDropsRarity, 0, 1, 1)}),
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        economytest::ScriptedChestRoll roll;
        // The lowest possible draw is the hardest test for a 0 % entry, because 0 is not below 0
        // only under a strict comparison.
        for (std::size_t i = 0; i < c.chances; ++i) roll.Chances({0.0});
        EXPECT_TRUE(ChestRewardHandler::GetRewardsByPercentDrops(c.chest, 20).empty());
        EXPECT_EQ(roll.Pending(), 0u);
    }
}

// The Coins entry comes first and has already rolled its 2 when the range 7..3 throws. The
// exception leaves the caller with no list at all, so a faulty entry can't lead to part of a chest
// being granted.
TEST_F(ChestRewardHandlerTest, ARangeThatEndsBelowItsStartFailsTheWholeRoll) {
    economytest::ScriptedChestRoll roll;
    roll.Chances({0.0, 0.0}).Quantities({2});
    EXPECT_THROW(
        ChestRewardHandler::GetRewardsByPercentDrops(
            MakeChest({Entry(GameResources::Coins, 100, 1, 2), Entry(GameResources::Crystals, 100, 7, 3)}),
            1),
        std::out_of_range);
}

// The entry passes its chance first, since 0 is below 100, so the exception comes from the unknown
// kind. An entry of such a kind is an error and is not treated like an empty pool, which simply
// gives no card.
TEST_F(ChestRewardHandlerTest, ACardKindOutsideTheCardKindsFailsTheRoll) {
    economytest::ScriptedChestRoll roll;
    roll.Chances({0.0});
    EXPECT_THROW(ChestRewardHandler::GetRewardsByPercentDrops(
                     MakeChest({Entry(static_cast<CardsTypes>(7), 100, 1, 1)}), 1),
                 std::logic_error);
}

// The picks are zero-based positions in the pool. Picks 0 and 3 at level 1 show a pool of four
// cards, 0 and 5 at level 2 one of six, and 0 and 18 without the level rule one of nineteen. A
// pool can also be empty, as for Legendary at level 10: the entry then gives no card, takes no
// pick and raises no error.
TEST_F(ChestRewardHandlerTest, ACardEntryDrawsItsCardFromThePoolOfItsKind) {
    // Each chest has two entries of the card kind and a coin entry after them; the first card entry picks the
    // pool's first card and the second its last, so the pair shows the pool's bounds and its order (hero
    // cards first, each kind in catalogue order). A pick outside the pool fails the scripted draw.
    const struct {
        const char* name;
        // When this is false the player's level has no say in the pool, which is why the same
        // level 10 gives no Legendary card in one case and Sihetius in the next.
        bool usePlayerLevelToDrops;
        int playerLevel;
        CardsTypes kind;
        Rarity rarity;
        // Draws on the 0 to 100 scale of the weights, one for each weighted card entry. The other
        // kinds take none, and neither does a weighted entry when no card is allowed at all, as at
        // level 0.
        std::vector<float> rarityDraws;
        std::vector<int> picks;
        // The cards alone; the reward of the coin entry is added to them below.
        std::vector<Reward> cards;
    } cases[] = {
        // clang-format off
        {"any card allowed at level 1", true, 1, CardsTypes::Random, Rarity::Common, {}, {0, 3},
         {R(Cards::Aldero, 1), R(SpellsCards::ElixirBottle, 1)}},
        {"any card allowed at level 2", true, 2, CardsTypes::Random, Rarity::Common, {}, {3, 5},
         {R(Cards::Vatuoka, 1), R(SpellsCards::ElixirBottle, 1)}},
        {"any card at all, without the level rule", false, 1, CardsTypes::Random, Rarity::Common, {}, {0, 18},
         {R(Cards::Daheim, 1), R(SpellsCards::FireBall, 1)}},
        {"a Rare card allowed at level 5", true, 5, CardsTypes::RandomByRarity, Rarity::Rare, {}, {0, 2},
         {R(Cards::Letusio, 1), R(SpellsCards::BattleCry, 1)}},
        {"a Legendary card, none allowed at level 10", true, 10, CardsTypes::RandomByRarity,
         Rarity::Legendary, {}, {}, {}},
        {"a Legendary card without the level rule", false, 10, CardsTypes::RandomByRarity,
         Rarity::Legendary, {}, {0, 0}, {R(Cards::Sihetius, 1), R(Cards::Sihetius, 1)}},
        // Weights 60/30/10 over Common, UnCommon, Rare; at level 2 no Rare card is allowed, so the draw runs
        // over Common 66.67 and UnCommon 33.33 (walked from the highest rarity down).
        {"a weighted rarity: 5 falls to UnCommon", true, 2, CardsTypes::RandomByPercentsDropsRarity,
         Rarity::Common, {5, 35}, {0, 4}, {R(SpellsCards::FogOfWar, 1), R(SpellsCards::ElixirBottle, 1)}},
        {"a weighted rarity: 33 is UnCommon, 34 Common", true, 2, CardsTypes::RandomByPercentsDropsRarity,
         Rarity::Common, {33, 34}, {0, 0}, {R(SpellsCards::FogOfWar, 1), R(Cards::Aldero, 1)}},
        {"a weighted rarity with no card allowed", true, 0, CardsTypes::RandomByPercentsDropsRarity,
         Rarity::Common, {}, {}, {}},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The quantity ranges hold one value each and the chances are 100 %, so apart from the
        // three chance draws, the rarity draws and the card picks are the only numbers in play.
        Chest chest = MakeChest({Entry(c.kind, 100, 1, 1, c.rarity), Entry(c.kind, 100, 1, 1, c.rarity),
                                 Entry(GameResources::Coins, 100, 2, 2)});
        chest.usePlayerLevelToDrops = c.usePlayerLevelToDrops;
        // The weights are set for every case, though only the weighted kind reads them. Epic and
        // Legendary stay at the 0 of a new chest.
        chest.rarityPercentsDrops.SetItem(Rarity::Common, 60);
        chest.rarityPercentsDrops.SetItem(Rarity::UnCommon, 30);
        chest.rarityPercentsDrops.SetItem(Rarity::Rare, 10);
        economytest::ScriptedChestRoll roll;
        roll.Chances({0.0, 0.0, 0.0});
        // Rarity and card draws come from a random source of their own, apart from the chance and
        // quantity draws of the chest roll, so the two scripts can be filled independently.
        fwtest::ScriptedRandom random;
        for (float f : c.rarityDraws) random.Floats({f});
        for (int i : c.picks) random.Ints({i});

        auto expected = c.cards;
        // The coins are expected in every case, also after two card entries that found an empty
        // pool: a card entry without a card must not end the roll.
        expected.push_back(R(GameResources::Coins, 2));
        EXPECT_EQ(Texts(ChestRewardHandler::GetRewardsByPercentDrops(chest, c.playerLevel)), Texts(expected));
        // Numbers left over would mean that an entry skipped its rarity draw or its pick, which
        // the list of rewards might not show.
        EXPECT_EQ(random.source->PendingFloats(), 0u);
        EXPECT_EQ(random.source->PendingInts(), 0u);
    }
}

// The dictionary holds each rarity as a key from the start, in the order of the enum, so a rarity
// that was given no weight reads as 0 and isn't missing.
TEST_F(ChestRewardHandlerTest, ANewChestKindWeighsEveryRarityAt0) {
    const Chest chest;
    std::vector<Rarity> keys;
    for (const auto& entry : chest.rarityPercentsDrops.Entries()) {
        keys.push_back(entry.Key());
        EXPECT_EQ(entry.Value(), 0);
    }
    EXPECT_EQ(keys, engine::Enum<Rarity>::Values());
    EXPECT_EQ(chest.rewards.Count(), 0);
}

// Each rarity present among the cards gets its weight times the total, divided by the sum of the
// present weights; an absent one gets 0. With 60/30/10 and no Epic card, Common becomes 60 * 100 /
// 90 = 66.67 and Rare 33.33. How many cards share a rarity makes no difference, as the second
// Common card in that case shows. When no weight is present the sum is 0, and the result is all
// zeros.
TEST_F(ChestRewardHandlerTest, TheReweightingSharesTheTotalAmongTheRaritiesPresent) {
    const auto& heroes = data::HeroesCardsConfig::Instance();
    const data::IBaseCardData* common = &heroes.Get(Cards::Aldero);
    const data::IBaseCardData* rare = &heroes.Get(Cards::Grotaon);
    const data::IBaseCardData* legendary = &heroes.Get(Cards::Sihetius);
    // A spell stands in for the Epic rarity, so the cases also mix hero and spell cards behind
    // their common interface.
    const data::IBaseCardData* epicSpell = &data::SpellCardsConfig::Instance().Get(SpellsCards::FireBall);
    using Weights = std::vector<std::pair<Rarity, float>>;
    const struct {
        const char* name;
        Weights weights;
        std::vector<const data::IBaseCardData*> cards;
        Weights result;
    } cases[] = {
        {"an absent rarity gives its share to the others",
         {{Rarity::Common, 60}, {Rarity::Rare, 30}, {Rarity::Epic, 10}},
         {common, rare, common},
         {{Rarity::Common, 66.6667f}, {Rarity::Rare, 33.3333f}, {Rarity::Epic, 0}}},
        {"every rarity present keeps its weight",
         {{Rarity::Common, 60}, {Rarity::Rare, 30}, {Rarity::Epic, 10}},
         {epicSpell, rare, common},
         {{Rarity::Common, 60}, {Rarity::Rare, 30}, {Rarity::Epic, 10}}},
        {"the total is kept when it is not 100",
         {{Rarity::Rare, 20}, {Rarity::Common, 20}},
         {common},
         {{Rarity::Rare, 0}, {Rarity::Common, 40}}},
        {"no rarity present: all 0",
         {{Rarity::Common, 60}, {Rarity::Rare, 40}},
         {legendary},
         {{Rarity::Common, 0}, {Rarity::Rare, 0}}},
        {"a present rarity of weight 0 stays 0",
         {{Rarity::Common, 70}, {Rarity::Legendary, 0}, {Rarity::Rare, 30}},
         {legendary, rare},
         {{Rarity::Common, 0}, {Rarity::Legendary, 0}, {Rarity::Rare, 100}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        framework::InspectorDictionary<Rarity, float> weights;
        for (const auto& [rarity, weight] : c.weights) weights.AddEntry(rarity, weight);
        const auto result = ChestRewardHandler::ModifyByAccesibleCards(weights, c.cards);
        // This has to be an ASSERT, because the loop below indexes the result by the expected
        // size.
        ASSERT_EQ(result.Count(), static_cast<int>(c.result.size()));
        for (std::size_t i = 0; i < c.result.size(); ++i) {
            EXPECT_EQ(result.Entries()[i].Key(), c.result[i].first) << "the keys keep their order";
            EXPECT_NEAR(result.Entries()[i].Value(), c.result[i].second, 1e-3f);
        }
    }
    // An empty card list is an error of the caller, unlike a list whose rarities all lack a
    // weight, which gives zeros. The exception is caught by hand so that its message can be
    // checked too.
    try {
        ChestRewardHandler::ModifyByAccesibleCards(framework::InspectorDictionary<Rarity, float>(), {});
        ADD_FAILURE() << "an empty card list must be refused";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Cards count == 0");
    }
}

// Ranges are added end by end for each kind: Crystals 1..3 and 2..2 become 3..5, although the
// second entry has a chance of 0 %. Kinds are listed where they first appear, so the later
// Crystals entry widens the first one and adds no line.
TEST_F(ChestRewardHandlerTest, ThePreviewSumsTheRangesOfEachKindWhateverTheirChances) {
    using Ranges = std::vector<std::pair<EnumValue, framework::NumberRange<int>>>;
    const EnumValue coins = EnumValue::Of(GameResources::Coins);
    const EnumValue crystals = EnumValue::Of(GameResources::Crystals);
    const EnumValue energy = EnumValue::Of(GameResources::Energy);
    // Card entries of all three kinds are gathered under this one key, whichever kind the chest
    // lists.
    const EnumValue cards = EnumValue::Of(CardsTypes::Random);
    const struct {
        const char* name;
        Chest chest;
        Ranges ranges;
    } cases[] = {
        {"no entries", MakeChest({}), {}},
        {"every card entry counts as a card",
         MakeChest({Entry(CardsTypes::Random, 50, 1, 2),
                    Entry(CardsTypes::RandomByRarity, 100, 2, 3, Rarity::Epic)}),
         {{cards, {3, 5}}}},
        {"kinds in the order first met, a 1 % entry like a sure one",
         MakeChest({Entry(GameResources::Crystals, 1, 1, 3),
                    Entry(CardsTypes::RandomByPercentsDropsRarity, 100, 4, 7),
                    Entry(GameResources::Coins, 100, 20, 50), Entry(GameResources::Crystals, 0, 2, 2),
                    Entry(GameResources::Energy, 10, 0, 0)}),
         {{crystals, {3, 5}}, {cards, {4, 7}}, {coins, {20, 50}}, {energy, {0, 0}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto preview = ChestRewardHandler::GetRewardsCanDrops(c.chest);
        EXPECT_EQ(preview.rewards, c.ranges);
        EXPECT_EQ(preview.GetQuantityRangeDropCards(), framework::NumberRange<int>(0, 0));
    }

    // IsCanDrop looks for a listed kind with a maximum above 0. The chance plays no part, so Coins
    // at 5 % count, while Energy at 100 % with the range 0..0 does not.
    const auto preview = ChestRewardHandler::GetRewardsCanDrops(
        MakeChest({Entry(GameResources::Coins, 5, 1, 2), Entry(GameResources::Energy, 100, 0, 0)}));
    EXPECT_TRUE(preview.IsCanDrop(coins));
    EXPECT_FALSE(preview.IsCanDrop(energy)) << "listed, but its maximum is 0";
    EXPECT_FALSE(preview.IsCanDrop(crystals)) << "not listed";
}

// The preview merges the two Coins entries into 6..13, while the roll gives them as two rewards.
// Drawing the top of both ranges, 10 and 3, must add up to the 13 the preview promises, so the
// quantities are summed before the comparison.
TEST_F(ChestRewardHandlerTest, ThePreviewsMaximumIsOneTheRollCanGive) {
    const Chest chest =
        MakeChest({Entry(GameResources::Coins, 100, 5, 10), Entry(GameResources::Coins, 100, 1, 3)});
    const auto preview = ChestRewardHandler::GetRewardsCanDrops(chest);
    ASSERT_EQ(preview.rewards.size(), 1u);
    economytest::ScriptedChestRoll roll;
    roll.Chances({0.0, 0.0}).Quantities({10, 3});
    int total = 0;
    for (const auto& r : ChestRewardHandler::GetRewardsByPercentDrops(chest, 1)) total += r.quantity;
    EXPECT_EQ(total, preview.rewards[0].second.max);
}

// Percents of entries with the same rarity are added as they stand: 20 and 10.5 give 30.5 for
// Rare. Resource entries and cards of any rarity are passed over, and the rarities keep the order
// in which they are first met.
TEST_F(ChestRewardHandlerTest, TheRarityChancesSumTheEntriesOfACardOfOneRarity) {
    const Chest chest = MakeChest(
        {Entry(CardsTypes::RandomByRarity, 20, 1, 1, Rarity::Rare), Entry(GameResources::Coins, 100, 1, 1),
         Entry(CardsTypes::Random, 50, 1, 1), Entry(CardsTypes::RandomByRarity, 5, 1, 1, Rarity::Epic),
         Entry(CardsTypes::RandomByRarity, 10.5f, 1, 1, Rarity::Rare)});
    const auto percents = ChestRewardHandler::CalcPercentRarityCanDrop(chest);
    ASSERT_EQ(percents.Count(), 2);
    EXPECT_EQ(percents.Entries()[0].Key(), Rarity::Rare);
    EXPECT_FLOAT_EQ(percents.Entries()[0].Value(), 30.5f);
    EXPECT_EQ(percents.Entries()[1].Key(), Rarity::Epic);
    EXPECT_FLOAT_EQ(percents.Entries()[1].Value(), 5);

    // A weighted entry has no single rarity to add its percent to, so the calculation refuses the
    // chest instead of leaving the entry out of the sums.
    EXPECT_THROW(ChestRewardHandler::CalcPercentRarityCanDrop(
                     MakeChest({Entry(CardsTypes::RandomByPercentsDropsRarity, 100, 1, 1)})),
                 std::logic_error);
}

}  // namespace
