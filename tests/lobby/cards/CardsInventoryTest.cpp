// The card grid: its rebuild from a model, each tile's card object and the relay of its tap, the selection
// with its outline, the lookup of a tile by its card, and the end of old tiles at the end of the rebuild's
// frame; and the collection's counter.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "lobby/cards/HeroCardsInventorBaseModel.h"
#include "tests/lobby/cards/CardScreensFixture.h"

namespace lobbytest {
namespace {

using namespace lobby;
using data::Cards;
using Selected = CardInventoryWrapperSelectedStates::SelectedStates;

// Each test gets one grid and a listener that stores every clicked tile in `clicked`, in tap
// order. A test saves heroes through the base fixture, calls Rebuild to draw them, then reaches
// the tiles by position or by card id. A rebuild replaces the tiles, so a raw tile pointer from
// before it holds only until that frame ends.
class CardsInventory : public CardScreensFixture {
protected:
    void SetUp() override {
        CardScreensFixture::SetUp();
        inventory = MakeInventory();
        // The callback writes to `clicked` through `this`. `sub` is declared after the vector, so
        // it is destroyed first.
        sub = inventory->OnClick().Subscribe([this](CardInventoryWrapper* tile) { clicked.push_back(tile); });
    }
    // Draws whatever the progress holds now, so heroes must be saved before the call to appear.
    void Rebuild() {
        inventory->SetModel(std::make_shared<HeroCardsInventorBaseModel>(P().cards));
        inventory->UpdateVisual();
    }
    // States come in grid order, one per tile, so comparing with a vector of two also checks the
    // tile count.
    std::vector<Selected> Selection() {
        std::vector<Selected> states;
        for (auto* tile : inventory->Items()) states.push_back(tile->ViewSelectedStates().Current());
        return states;
    }

    CardsInventoryUI* inventory = nullptr;
    std::vector<CardInventoryWrapper*> clicked;
    engine::ScopedSubscription sub;
};

TEST_F(CardsInventory, EachTileShowsItsCardObjectAndRelaysItsTapAndARebuildSelectsNothing) {
    // Grodah is saved first but has the lower tier, so Aldero at tier 2 takes tile 0 and Grodah
    // tile 1.
    const int grodah = Hero(Cards::Grodah, 1).Id();
    const int aldero = Hero(Cards::Aldero, 2).Id();
    Rebuild();
    const auto tiles = inventory->Items();
    ASSERT_EQ(tiles.size(), 2u);
    ASSERT_NE(tiles[0]->Card(), nullptr);
    EXPECT_EQ(tiles[0]->Card()->Model()->InstanceId(), aldero);
    // The card object hangs under the tile's "Card" child, not directly under the tile.
    EXPECT_EQ(tiles[0]->Card()->transform()->parent(), tiles[0]->gameObject()->FindChild("Card")->transform());
    EXPECT_EQ(CardCaption(tiles[0]->Card()), "Aldero");
    EXPECT_EQ(TextOf(tiles[0]->Card(), "Tier"), "LVL 2");

    // A tap on the card object is the tile's click; so is the lobby's own click.
    engine::PointerEventData tap;
    // Tile 1 goes first, so the expected order {1, 0} shows that each event names its own tile and
    // not just the first one.
    tiles[1]->Card()->OnPointerUp(tap);
    tiles[0]->SimulateClick();
    EXPECT_EQ(clicked, (std::vector<CardInventoryWrapper*>{tiles[1], tiles[0]}));

    EXPECT_EQ(inventory->FindItemByInstanceId(grodah), tiles[1]);
    EXPECT_EQ(inventory->FindItemByInstanceId(aldero), tiles[0]);
    // With ids of zero or more, the sum plus one is above both: ids 0 and 1 give 2, which no tile
    // has.
    EXPECT_EQ(inventory->FindItemByInstanceId(grodah + aldero + 1), nullptr);

    // Switching a tile's state directly leaves the other tiles alone, so both are selected here
    // and the unselect call has two to clear.
    tiles[0]->ViewSelectedStates().SwitchTo(Selected::Selected);
    tiles[1]->ViewSelectedStates().SwitchTo(Selected::Selected);
    EXPECT_TRUE(tiles[0]->ViewSelectedStates().Outline()->IsShowed());
    EXPECT_TRUE(tiles[0]->ViewSelectedStates().Views()[Selected::Selected]->IsShowed());
    inventory->SetUnSelectAllItems();
    EXPECT_EQ(Selection(), std::vector<Selected>(2, Selected::UnSelected));
    EXPECT_FALSE(tiles[0]->ViewSelectedStates().Outline()->IsShowed());
    EXPECT_FALSE(tiles[0]->ViewSelectedStates().Views()[Selected::Selected]->IsShowed());
    EXPECT_TRUE(tiles[0]->ViewSelectedStates().Views()[Selected::UnSelected]->IsShowed());

    // Selects a tile again so that the rebuild has a selection to lose; without this the last
    // check would hold anyway.
    inventory->Items()[0]->ViewSelectedStates().SwitchTo(Selected::Selected);
    Rebuild();
    EXPECT_EQ(Selection(), std::vector<Selected>(2, Selected::UnSelected)) << "a rebuild keeps no selection";
}

TEST_F(CardsInventory, ATileTakenBeforeARebuildStillExistsInThatFrameAndIsGoneAfterIt) {
    const int aldero = Hero(Cards::Aldero).Id();
    Rebuild();
    // The Ref turns false once its tile is destroyed, where a raw pointer would dangle.
    engine::Ref<CardInventoryWrapper> before(inventory->Items()[0]);
    Rebuild();

    // In the rebuild's frame the old tile still exists, with its card, beside the new one.
    ASSERT_TRUE(before);
    EXPECT_EQ(before->CardModel()->InstanceId(), aldero);
    CardInventoryWrapper* fresh = inventory->FindItemByInstanceId(aldero);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, before.TryGet());
    // The old tile has left the list already, although the object lives until the frame ends.
    EXPECT_EQ(inventory->Items(), std::vector<CardInventoryWrapper*>{fresh});

    world.RunFrame();
    EXPECT_FALSE(before) << "destroyed at the end of the rebuild's frame";
    EXPECT_EQ(before.TryGet(), nullptr);
    EXPECT_EQ(inventory->Items(), std::vector<CardInventoryWrapper*>{fresh});
    engine::PointerEventData tap;
    // The single entry in `clicked` shows that the new tile is wired to the grid and that one tap
    // is relayed once.
    fresh->Card()->OnPointerUp(tap);
    EXPECT_EQ(clicked, std::vector<CardInventoryWrapper*>{fresh});
}

TEST_F(CardsInventory, WithoutCardsOrWithoutAModelTheGridIsEmpty) {
    Rebuild();
    EXPECT_TRUE(inventory->Items().empty());
    // Gives the grid a tile first, so that the null model has something to remove.
    Hero(Cards::Aldero);
    Rebuild();
    inventory->SetModel(nullptr);
    inventory->UpdateVisual();
    EXPECT_TRUE(inventory->Items().empty());
}

TEST_F(CardsInventory, TheCounterTellsTheOwnedCardsAgainstTheCatalogue) {
    // Five heroes and the two spells below make the 7: the counter adds up both card lists.
    for (Cards hero : {Cards::Aldero, Cards::Dionl, Cards::Grodah, Cards::Tiada, Cards::Daheim}) Hero(hero);
    Spell(data::SpellsCards::FireBall);
    Spell(data::SpellsCards::BattleCry);
    auto* counter = MakeCollectedCards();
    counter->UpdateVisual();
    EXPECT_EQ(TextOf(counter, "Collected"), "7/19");
}

}  // namespace
}  // namespace lobbytest
