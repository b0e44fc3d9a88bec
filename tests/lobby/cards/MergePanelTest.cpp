// The merge panel: a tapped place is told after its position is recorded, and the merge button is Active
// only with three cards shown and a price the player can pay.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "progress/MergeSystem.h"
#include "progress/models/ProgressCardModel.h"
#include "tests/lobby/cards/CardScreensFixture.h"

namespace lobbytest {
namespace {

using namespace lobby;
using data::Cards;
using States = framework::CustomButton::States;

class FixedPrices : public progress::MergeSystem::IPricesModel {
public:
    explicit FixedPrices(bool enough) : _enough(enough) {}
    const std::vector<framework::EnumElementPair<int>>& prices() const override { return _prices; }
    bool IsEnought() const override { return _enough; }

private:
    bool _enough;
    std::vector<framework::EnumElementPair<int>> _prices;
};

class MergePanel : public CardScreensFixture {
protected:
    void SetUp() override {
        CardScreensFixture::SetUp();
        panel = MakeMergePanel();
    }
    // Shows Aldero at the first `count` places, as the bench's placements are mirrored.
    void ShowCards(int count) {
        progress::Card& card = Hero(Cards::Aldero);
        for (int i = 0; i < count; ++i) panel->PlaceCardTo(std::make_shared<progress::ProgressHeroCardModel>(card), i);
    }

    MergeCardsUI* panel = nullptr;
};

TEST_F(MergePanel, ATappedPlaceIsToldAfterItsPositionIsRecorded) {
    EXPECT_EQ(panel->LastClickedIndex(), -1);
    std::vector<std::pair<ItemCardPlaceUI*, int>> heard;
    engine::ScopedSubscription sub = panel->OnClickItem().Subscribe(
        [&](ItemCardPlaceUI* place) { heard.emplace_back(place, panel->LastClickedIndex()); });
    panel->ItemPlace(2)->Click();
    panel->ItemPlace(0)->Click();
    EXPECT_EQ(heard, (std::vector<std::pair<ItemCardPlaceUI*, int>>{{panel->ItemPlace(2), 2}, {panel->ItemPlace(0), 0}}));
    EXPECT_EQ(panel->LastClickedIndex(), 0);
}

TEST_F(MergePanel, TheMergeButtonIsActiveOnlyWithThreeCardsAndAPriceThePlayerCanPay) {
    const progress::MergeSystem bench;
    const FixedPrices affordable(true), tooDear(false);
    struct Case {
        int cards;
        const progress::MergeSystem::IPricesModel* prices;
        States state;
        std::string caption;
    };
    const Case cases[] = {
        {0, &affordable, States::DeActive, "Merge: 0 of 3 cards"},
        {2, &affordable, States::DeActive, "Merge: 2 of 3 cards"},
        {3, bench.PricesModel(), States::DeActive, "Merge: 3 of 3 cards, not enough resources"},
        {3, &tooDear, States::DeActive, "Merge: 3 of 3 cards, not enough resources"},
        {3, &affordable, States::Active, "Merge: 3 of 3 cards"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption + " " + std::to_string(c.cards));
        panel->Clear();
        ShowCards(c.cards);
        panel->SetPricesModel(c.prices);
        panel->UpdateVisual();
        EXPECT_EQ(panel->ButtonMerge()->CurrentState(), c.state);
        EXPECT_EQ(CaptionOf(panel), c.caption);
    }
}

TEST_F(MergePanel, ClearingAPlaceEmptiesItAndGreysTheButton) {
    const FixedPrices affordable(true);
    ShowCards(3);
    panel->SetPricesModel(&affordable);
    panel->UpdateVisual();
    ASSERT_EQ(panel->ButtonMerge()->CurrentState(), States::Active);

    panel->Clear(1);
    EXPECT_FALSE(panel->ItemPlace(1)->IsPlaced());
    EXPECT_EQ(panel->ItemPlace(1)->PlacedCardId(), -1);
    EXPECT_TRUE(panel->ItemPlace(0)->IsPlaced());
    EXPECT_EQ(panel->ButtonMerge()->CurrentState(), States::DeActive);
    panel->Clear();
    EXPECT_EQ(CaptionOf(panel), "Merge: 0 of 3 cards");
}

TEST_F(MergePanel, TheMergeButtonClicksInBothStates) {
    int clicks = 0;
    engine::ScopedSubscription sub = panel->ButtonMerge()->OnClick().Subscribe([&] { ++clicks; });
    panel->ClickMerge();
    panel->UpdateVisual();  // no cards: DeActive
    panel->ClickMerge();
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace lobbytest
