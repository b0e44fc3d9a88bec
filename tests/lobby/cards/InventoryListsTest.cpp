// The inventory models: which saved cards each list offers, in which order, and which tiles it marks as
// used, read from the progress at each rebuild.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "lobby/cards/CardsInventorBattleDeckModel.h"
#include "lobby/cards/CardsInventorMergeModel.h"
#include "lobby/cards/HeroCardsInventorBaseModel.h"
#include "lobby/cards/SpellCardsInventorBaseModel.h"
#include "lobby/cards/SpellCardsInventorBattleDeckModel.h"
#include "progress/MergeSystem.h"
#include "tests/lobby/cards/CardScreensFixture.h"

namespace lobbytest {
namespace {

using namespace lobby;
using data::Cards;
using data::SpellsCards;
using Used = CardInventoryWrapperUsedStates::UsedStates;

class InventoryLists : public CardScreensFixture {
protected:
    void SetUp() override {
        CardScreensFixture::SetUp();
        inventory = MakeInventory();
    }
    // Rebuilds the grid from the model: the listed record ids, in order.
    std::vector<int> Listed(std::shared_ptr<CardsInventorAbstractModel> model) {
        inventory->SetModel(std::move(model));
        inventory->UpdateVisual();
        std::vector<int> ids;
        for (auto* tile : inventory->Items()) ids.push_back(tile->CardModel()->InstanceId());
        return ids;
    }
    std::vector<Used> Marks() {
        std::vector<Used> marks;
        for (auto* tile : inventory->Items()) marks.push_back(tile->ViewUsedStates().Current());
        return marks;
    }
    CardsInventoryUI* inventory = nullptr;
};

TEST_F(InventoryLists, TheCollectionListsByTierThenRarityThenCardWhileTheDeckSpellsKeepSavedOrder) {
    // Saved order: Aldero (Common) t1, Grodah (Epic) t1, Dionl (Rare) t1, Avesy (Common) t2, Vatuoka
    // (Legendary) t1.
    const int aldero = Hero(Cards::Aldero).Id();
    const int grodah = Hero(Cards::Grodah).Id();
    const int dionl = Hero(Cards::Dionl).Id();
    const int avesy = Hero(Cards::Avesy, 2).Id();
    const int vatuoka = Hero(Cards::Vatuoka).Id();
    // Saved order: fog of war t1, fire ball (Rare) t1, elixir bottle t2, battle cry t1.
    const int fog = Spell(SpellsCards::FogOfWar).Id();
    const int fireBall = Spell(SpellsCards::FireBall).Id();
    const int bottle = Spell(SpellsCards::ElixirBottle, 2).Id();
    const int cry = Spell(SpellsCards::BattleCry).Id();
    const std::vector<int> heroesByDisplay{avesy, vatuoka, grodah, dionl, aldero};
    const std::vector<int> spellsByDisplay{bottle, fireBall, cry, fog};  // the battle cry's value is lower
    progress::MergeSystem bench;

    struct Case {
        const char* list;
        std::shared_ptr<CardsInventorAbstractModel> model;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"collection heroes", std::make_shared<HeroCardsInventorBaseModel>(P().cards), heroesByDisplay},
        {"collection spells", std::make_shared<SpellCardsInventorBaseModel>(P().spellsCards), spellsByDisplay},
        {"hero deck place", std::make_shared<CardsInventorBattleDeckModel>(P().cards, P().battleDeck), heroesByDisplay},
        {"spell deck place", std::make_shared<SpellCardsInventorBattleDeckModel>(P().spellsCards, P().battleDeckSpellsCard),
         {fog, fireBall, bottle, cry}},
        {"empty merge bench", std::make_shared<CardsInventorMergeModel>(P().cards, bench), {aldero, grodah, dionl, avesy, vatuoka}},
    };
    for (const Case& c : cases) EXPECT_EQ(Listed(c.model), c.expected) << c.list;
}

TEST_F(InventoryLists, DeckListsMarkTheCardsInTheirDeckAndTheCollectionMarksNothing) {
    const int aldero = Hero(Cards::Aldero).Id();
    const int grodah = Hero(Cards::Grodah).Id();
    const int dionl = Hero(Cards::Dionl).Id();
    const int cry = Spell(SpellsCards::BattleCry).Id();
    Spell(SpellsCards::FogOfWar);
    P().battleDeck.ModifyByConfig();
    P().battleDeckSpellsCard.ModifyByConfig();
    P().battleDeck._cardPlaces.At(3).Place(aldero);
    P().battleDeckSpellsCard._cardPlaces.At(0).Place(cry);

    // Heroes by display: Grodah (Epic), Dionl (Rare), Aldero; spells in saved order.
    EXPECT_EQ(Listed(std::make_shared<CardsInventorBattleDeckModel>(P().cards, P().battleDeck)),
              (std::vector<int>{grodah, dionl, aldero}));
    EXPECT_EQ(Marks(), (std::vector<Used>{Used::UnUsed, Used::UnUsed, Used::Used}));
    Listed(std::make_shared<SpellCardsInventorBattleDeckModel>(P().spellsCards, P().battleDeckSpellsCard));
    EXPECT_EQ(Marks(), (std::vector<Used>{Used::Used, Used::UnUsed}));

    // The collection leaves the marks as the tile template has them.
    for (auto* tile : inventory->Items()) tile->ViewUsedStates().SwitchTo(Used::Used);
    Listed(std::make_shared<HeroCardsInventorBaseModel>(P().cards));
    EXPECT_EQ(Marks(), std::vector<Used>(3, Used::UnUsed));
}

TEST_F(InventoryLists, WithACardOnTheBenchTheMergeListOffersOnlyItsTierAndHeroAndMarksTheBenchCards) {
    progress::MergeSystem bench;
    progress::Card& base = Hero(Cards::Grodah, 2);
    const int otherTier = Hero(Cards::Grodah, 1).Id();
    const int otherHero = Hero(Cards::Tiada, 2).Id();
    const int twin = Hero(Cards::Grodah, 2).Id();  // a second record of the hero, as the bench's tests make
    bench.Place(base, 1);

    auto model = std::make_shared<CardsInventorMergeModel>(P().cards, bench);
    EXPECT_EQ(Listed(model), (std::vector<int>{base.Id(), twin}));
    EXPECT_EQ(Marks(), (std::vector<Used>{Used::Used, Used::UnUsed}));

    // The same model reads the bench anew at the next rebuild.
    bench.Clear();
    EXPECT_EQ(Listed(model), (std::vector<int>{base.Id(), otherTier, otherHero, twin}));
    EXPECT_EQ(Marks(), std::vector<Used>(4, Used::UnUsed));
}

TEST_F(InventoryLists, AModelReadsTheSavedCardsAtEachRebuild) {
    const int daheim = Hero(Cards::Daheim).Id();
    auto model = std::make_shared<HeroCardsInventorBaseModel>(P().cards);
    EXPECT_EQ(Listed(model), (std::vector<int>{daheim}));

    const int aldero = Hero(Cards::Aldero).Id();
    EXPECT_EQ(Listed(model), (std::vector<int>{aldero, daheim}));
    P().cards.FindById(daheim)->Upgrade();  // tier 2 comes first
    EXPECT_EQ(Listed(model), (std::vector<int>{daheim, aldero}));
    EXPECT_EQ(inventory->Items()[0]->CardModel()->Tier(), 2);
}

TEST_F(InventoryLists, ListsMadeBeforeAResetOfTheProgressReadTheCardsAndDecksAsReset) {
    Hero(Cards::Aldero);
    const int cry = Spell(data::SpellsCards::BattleCry).Id();
    P().battleDeckSpellsCard.ModifyByConfig();
    P().battleDeckSpellsCard._cardPlaces.At(0).Place(cry);
    auto heroes = std::make_shared<HeroCardsInventorBaseModel>(P().cards);
    auto spells = std::make_shared<SpellCardsInventorBattleDeckModel>(P().spellsCards, P().battleDeckSpellsCard);
    Listed(heroes);

    P().ResetProgress();
    EXPECT_TRUE(Listed(heroes).empty());
    const int tiada = Hero(Cards::Tiada).Id();
    const int fog = Spell(data::SpellsCards::FogOfWar).Id();
    ASSERT_EQ(fog, cry) << "the reset list hands the old id out again";
    EXPECT_EQ(Listed(heroes), (std::vector<int>{tiada}));
    EXPECT_EQ(Listed(spells), (std::vector<int>{fog}));
    EXPECT_EQ(Marks(), (std::vector<Used>{Used::UnUsed})) << "the reset deck holds no card";
}

}  // namespace
}  // namespace lobbytest
