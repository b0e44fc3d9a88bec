// The choose-card dialog with its two action models: highlighting a tile sets the choose button for a card
// in use or free and shows the card; the button chooses the highlighted card only while Active.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lobby/cards/BattleDeckActionModel.h"
#include "lobby/cards/CardsInventorBattleDeckModel.h"
#include "lobby/cards/CardsInventorMergeModel.h"
#include "lobby/cards/MergeCardsActionModel.h"
#include "progress/MergeSystem.h"
#include "tests/lobby/cards/CardScreensFixture.h"

namespace lobbytest {
namespace {

using namespace lobby;
using data::Cards;
using States = framework::CustomButton::States;
using Selected = CardInventoryWrapperSelectedStates::SelectedStates;

// The fixture saves two heroes and puts Aldero in deck place 0, which leaves Grodah as the free
// card. The dialog works with two models: the inventory model supplies the tiles, and the action
// model decides the button's state and text and receives the choice. Tapping a tile joins them, as
// it highlights the tile, fills the card info and sets the button. Chosen ids are collected in
// `chosen`.
class ChooseCardModal : public CardScreensFixture {
protected:
    void SetUp() override {
        CardScreensFixture::SetUp();
        modal = MakeChooseModal();
        aldero = Hero(Cards::Aldero).Id();
        grodah = Hero(Cards::Grodah).Id();  // listed first by the deck's list (Epic)
        P().battleDeck.ModifyByConfig();
        P().battleDeck._cardPlaces.At(0).Place(aldero);
    }
    // What the lobby does when a deck place is tapped: a new action model, the candidates, the first tile.
    void OpenForDeck() {
        // The order matters: the tap on the last line needs the tiles drawn by UpdateVisual and
        // the action model that sets the button. Both heroes are tier 1 and Epic is listed before
        // Common, so the first tile is Grodah, the free card.
        modal->Show();
        modal->SetActionModel(std::make_shared<BattleDeckActionModel>(modal, Choose(), P().battleDeck));
        modal->CardsInventory()->SetModel(std::make_shared<CardsInventorBattleDeckModel>(P().cards, P().battleDeck));
        modal->CardsInventory()->UpdateVisual();
        modal->CardsInventory()->Items()[0]->SimulateClick();
    }
    // Records the card's id and not the tile, so the entry stays meaningful after a rebuild has
    // destroyed the tile.
    AbstractActionModel::ChooseAction Choose() {
        return [this](CardInventoryWrapper* tile) { chosen.push_back(tile->CardModel()->InstanceId()); };
    }
    // Looks the tile up anew on each call, so it gives the current one after a rebuild, or null
    // when the list doesn't offer the card.
    CardInventoryWrapper* Tile(int id) { return modal->CardsInventory()->FindItemByInstanceId(id); }
    std::string ButtonText() { return CardScreensFixture::ButtonText(modal->ButtonChoose()); }

    ChooseCardModalUI* modal = nullptr;
    int aldero = -1, grodah = -1;
    std::vector<int> chosen;
};

TEST_F(ChooseCardModal, HighlightingATileShowsItsCardSelectsItAloneAndSetsTheButtonForTheDeck) {
    OpenForDeck();
    // The tap inside OpenForDeck has already set all that is checked here.
    EXPECT_EQ(modal->CurrentCardInventoryWrapper(), Tile(grodah));
    EXPECT_EQ(modal->CardInfo()->Model()->CardModel()->InstanceId(), grodah);
    EXPECT_EQ(modal->CardInfo()->Caption()->text(), "Grodah");
    EXPECT_EQ(CardCaption(modal->CardInfo()->PreviewCard()), "Grodah");
    EXPECT_EQ(modal->CardInfo()->TextCardsToUpgrade()->text(), "0/2");
    EXPECT_EQ(modal->ButtonChoose()->CurrentState(), States::Active);
    EXPECT_EQ(ButtonText(), CHOOSE_TEXT);

    // A card in the deck can still be highlighted and shown; only the button refuses it. The
    // highlight moves, so Grodah loses its selection and outline.
    Tile(aldero)->SimulateClick();
    EXPECT_EQ(modal->ButtonChoose()->CurrentState(), States::DeActive);
    EXPECT_EQ(ButtonText(), IN_DECK_TEXT);
    EXPECT_EQ(Tile(aldero)->ViewSelectedStates().Current(), Selected::Selected);
    EXPECT_EQ(Tile(grodah)->ViewSelectedStates().Current(), Selected::UnSelected);
    EXPECT_TRUE(Tile(aldero)->ViewSelectedStates().Outline()->IsShowed());
    EXPECT_FALSE(Tile(grodah)->ViewSelectedStates().Outline()->IsShowed());
    EXPECT_EQ(Tile(aldero)->ViewUsedStates().Current(), CardInventoryWrapperUsedStates::UsedStates::Used);
    EXPECT_EQ(modal->CardInfo()->Caption()->text(), "Aldero");
}

TEST_F(ChooseCardModal, TheMergeBenchsTextsAreShownAsTheyAre) {
    progress::MergeSystem bench;
    // With Grodah on the bench the list offers only cards of that hero and tier, so Aldero gets no
    // tile.
    bench.Place(*P().cards.FindById(grodah), 0);
    modal->SetActionModel(std::make_shared<MergeCardsActionModel>(modal, Choose(), bench));
    modal->CardsInventory()->SetModel(std::make_shared<CardsInventorMergeModel>(P().cards, bench));
    modal->CardsInventory()->UpdateVisual();
    ASSERT_EQ(modal->CardsInventory()->Items().size(), 1u) << "only the bench's own card matches it";
    Tile(grodah)->SimulateClick();
    EXPECT_EQ(modal->ButtonChoose()->CurrentState(), States::DeActive);
    EXPECT_EQ(ButtonText(), "CARD IS IN MERGE DECK");

    // The model stays the same and reads the emptied bench at the next UpdateVisual. Without that
    // rebuild Aldero would have no tile, and Tile(aldero) would be null.
    bench.Clear();
    modal->CardsInventory()->UpdateVisual();
    Tile(aldero)->SimulateClick();
    EXPECT_EQ(modal->ButtonChoose()->CurrentState(), States::Active);
    EXPECT_EQ(ButtonText(), "CHOOSE THIS CARD");
}

TEST_F(ChooseCardModal, TheChooseButtonChoosesTheHighlightedCardOnlyWhileActive) {
    struct Case {
        const char* what;
        std::function<void()> before;
        bool chooses;
    };
    // Every row starts with Grodah highlighted and the button Active, so the empty step is the
    // plain free card. In the greyed row the card is still free, which shows that the button's
    // state counts and not just the card's use.
    const Case cases[] = {
        {"a free card", [] {}, true},
        {"a card in the deck", [this] { Tile(aldero)->SimulateClick(); }, false},
        {"the lobby greyed the button",
         [this] { modal->ButtonChoose()->SetState(States::DeActive); }, false},
        {"no action model", [this] { modal->SetActionModel(nullptr); }, false},
        {"the highlighted tile was destroyed by a rebuild",
         [this] {
             // Both steps are needed: the rebuild replaces the highlighted tile, but the old one
             // exists until the frame has run.
             modal->CardsInventory()->UpdateVisual();
             world.RunFrame();
         },
         false},
    };
    // All rows share one dialog. OpenForDeck sets a fresh action model and taps the first tile
    // again, which undoes the null model or greyed button of the row before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        chosen.clear();
        OpenForDeck();
        c.before();
        // Calls the dialog directly instead of pressing the button, so a refusal comes from the
        // dialog's own check.
        modal->ClickChoose();
        EXPECT_EQ(chosen, c.chooses ? std::vector<int>{grodah} : std::vector<int>{});
    }
}

}  // namespace
}  // namespace lobbytest
