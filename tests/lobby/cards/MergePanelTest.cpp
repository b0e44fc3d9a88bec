// The merge panel: a tapped place is told after its position is recorded, the merge button and the two notes
// follow the cards shown and the price, the back button hides the panel, and a press on the merge button
// while the bench cannot merge pays nothing.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/enums/GameResources.h"
#include "framework/containers/EnumElementPair.h"
#include "progress/MergeSystem.h"
#include "progress/models/ProgressCardModel.h"
#include "tests/lobby/cards/CardScreensFixture.h"

namespace lobbytest {
namespace {

using namespace lobby;
using data::Cards;
using States = framework::CustomButton::States;
using Price = PricesVisualizerUI::BasePriceModel;

// Wraps an amount of coins in the pair form that a price model takes in its list.
framework::EnumElementPair<int> Coins(int amount) {
    return framework::EnumElementPair<int>(framework::EnumTypesOf<data::GameResources>(), data::GameResources::Coins,
                                           amount);
}

// The fixture gives the player 100 coins and builds a panel with no cards shown. The tests put
// cards on the panel's places, hand it a price and call UpdateVisual, then read the merge button
// and the two notes. The panel only mirrors: the merge itself belongs to the bench, which the last
// test connects to the button by hand.
class MergePanel : public CardScreensFixture {
protected:
    void SetUp() override {
        CardScreensFixture::SetUp();
        // The tests' prices are set around this sum: 100 can just be paid, 101 cannot.
        P().game.SetResource(data::GameResources::Coins, 100);
        panel = MakeMergePanel();
    }
    // Shows Aldero at the first `count` places, as the bench's placements are mirrored.
    void ShowCards(int count) {
        // Each call saves one more Aldero record, even for a count of 0, and shows that same
        // record at every place. The panel therefore goes by filled places, not by different
        // cards.
        progress::Card& card = Hero(Cards::Aldero);
        for (int i = 0; i < count; ++i) panel->PlaceCardTo(std::make_shared<progress::ProgressHeroCardModel>(card), i);
    }

    MergeCardsUI* panel = nullptr;
};

TEST_F(MergePanel, ATappedPlaceIsToldAfterItsPositionIsRecorded) {
    // -1 means that no place has been tapped yet.
    EXPECT_EQ(panel->LastClickedIndex(), -1);
    std::vector<std::pair<ItemCardPlaceUI*, int>> heard;
    engine::ScopedSubscription sub = panel->OnClickItem().Subscribe(
        [&](ItemCardPlaceUI* place) { heard.emplace_back(place, panel->LastClickedIndex()); });
    panel->ItemPlace(2)->Button()->Press();
    panel->ItemPlace(0)->Button()->Press();
    EXPECT_EQ(heard, (std::vector<std::pair<ItemCardPlaceUI*, int>>{{panel->ItemPlace(2), 2}, {panel->ItemPlace(0), 0}}));
    EXPECT_EQ(panel->LastClickedIndex(), 0);
}

TEST_F(MergePanel, TheButtonAndTheNotesFollowTheCardsShownAndThePrice) {
    const Price affordable({Coins(100)}), tooDear({Coins(101)});
    struct Case {
        int cards;
        // The panel takes the price by raw pointer, null for none, so both price objects are
        // declared outside the loop and outlive every row.
        const PricesVisualizerUI::AbstractModel* prices;
        States state;
        bool needCardsNote;
        bool notEnoughNote;
    };
    // Missing cards come first: below three, only the cards note shows, even with a price that can
    // be paid. With three cards, no price at all counts the same as one that is too high.
    const Case cases[] = {
        {0, &affordable, States::DeActive, true, false},
        {1, &affordable, States::DeActive, true, false},
        {2, &affordable, States::DeActive, true, false},
        {3, nullptr, States::DeActive, false, true},  // the bench attaches no price
        {3, &tooDear, States::DeActive, false, true},
        {3, &affordable, States::Active, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cards) + " cards, price " + (c.prices ? "set" : "none"));
        // Empties all places, so that a row shows its own number of cards and none left from the
        // row before.
        panel->Clear();
        ShowCards(c.cards);
        panel->SetPricesModel(c.prices);
        panel->UpdateVisual();
        EXPECT_EQ(panel->ButtonMerge()->CurrentState(), c.state);
        EXPECT_EQ(panel->NeedCardsToUpgrade()->IsShowed(), c.needCardsNote);
        EXPECT_EQ(panel->NotEnoghResources()->IsShowed(), c.notEnoughNote);
    }
}

TEST_F(MergePanel, ClearingAPlaceEmptiesItShowsTheMoreCardsNoteAndGreysTheButton) {
    const Price affordable({Coins(10)});
    ShowCards(3);
    panel->SetPricesModel(&affordable);
    panel->UpdateVisual();
    // Makes sure the panel starts out ready to merge, so the changes below come from the clearing.
    ASSERT_EQ(panel->ButtonMerge()->CurrentState(), States::Active);
    ASSERT_FALSE(panel->NeedCardsToUpgrade()->IsShowed());

    // No UpdateVisual follows: clearing a place refreshes the note and the button by itself. The
    // price of 10 can still be paid, so it is the two remaining cards that grey the button.
    panel->Clear(1);
    EXPECT_FALSE(panel->ItemPlace(1)->IsPlaced());
    EXPECT_EQ(panel->ItemPlace(1)->PlacedCardId(), -1);
    EXPECT_EQ(panel->ItemPlace(1)->Card(), nullptr);
    EXPECT_TRUE(panel->ItemPlace(0)->IsPlaced());
    EXPECT_NE(panel->ItemPlace(0)->Card(), nullptr);
    EXPECT_TRUE(panel->NeedCardsToUpgrade()->IsShowed());
    EXPECT_EQ(panel->ButtonMerge()->CurrentState(), States::DeActive);
}

TEST_F(MergePanel, TheBackButtonHidesThePanel) {
    // Shown first, as a panel that was hidden all along would pass the last check too.
    panel->Show();
    ASSERT_TRUE(panel->IsShowed());
    panel->ButtonBack()->Button()->Press();
    EXPECT_FALSE(panel->IsShowed());
}

TEST_F(MergePanel, AMergePressWhileTheBenchCannotMergePaysNothing) {
    progress::MergeSystem bench;
    progress::Card& card = Hero(Cards::Aldero);
    // One saved record fills every place, so the progress holds a single card, which the last line
    // counts again.
    for (int i = 0; i < MergeCardsUI::MERGE_PLACES; ++i) bench.Place(card, i);
    // As the lobby wires the button.
    engine::ScopedSubscription sub = panel->ButtonMerge()->OnClick().Subscribe([&bench] { bench.Merge(); });
    // The panel itself shows no cards and has no price, so its button is DeActive although the
    // bench is full.
    panel->SetPricesModel(nullptr);
    panel->UpdateVisual();
    ASSERT_EQ(panel->ButtonMerge()->CurrentState(), States::DeActive);
    try {
        // A DeActive button still passes this press on to its listeners, so Merge does run. Its
        // exception travels back out through Press, and the next line is reached only if nothing
        // was thrown.
        panel->ButtonMerge()->Button()->Press();
        ADD_FAILURE() << "expected the bench to refuse";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Can not Merge");
    }
    // Coins and card count are as they were before the press, so the bench refused before it paid
    // or used up anything.
    EXPECT_EQ(P().game.GetResource(data::GameResources::Coins), 100);
    EXPECT_EQ(P().cards.Items().size(), 1u);
}

}  // namespace
}  // namespace lobbytest
