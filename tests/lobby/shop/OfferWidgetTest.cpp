// The offer widget: its buttons announce it, every live widget relays its offer's grants until its object
// is destroyed, a failing listener of the relay is only logged, and the price variant a buy goes by.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/economy/Purchases.h"
#include "data/enums/GameResources.h"
#include "lobby/shop/OfferModel.h"
#include "tests/lobby/shop/ScreensFixture.h"

namespace lobbytest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Widget = lobby::PremiumShopOfferObject;

// Checks the widgets cloned from the offer template, and the offer models, against the catalogue
// and the saved shop. MakeOffer gives a clone its offer, and Grant enrolls a product directly,
// with no button pressed. Listeners write each relayed grant into the transcript, so a test can
// read off which widgets relayed it, in what order and how often. The model tests need no widget:
// they change the discount flag in the offer's saved record and ask the model for its purchase
// variant.
class OfferWidget : public ScreensFixture {
public:
    // The pack of 1000 coins paid with crystals.
    static const Shop::ResourcesOffer& CoinsPack() { return TheShop().resourcesOffers[6]; }
    // The name is captured by value because the callback outlives this call. The line carries the
    // id of the granted product, not of the widget's own offer, so a relay of a foreign grant
    // would show.
    void ListenTo(const std::string& who, Widget* widget) {
        widget->Own(
            widget->OnEnrolledToProgress().Subscribe([this, who](const data::AbstractPurchaseProduct& p) {
                Note(who + " granted " + std::to_string(p.id));
            }));
    }
    // Both look-ups are used unchecked, so the name has to be that of a template child with a
    // button: "Buy" or "Info".
    static engine::Button* ButtonOf(Widget* widget, const char* name) {
        return widget->transform()->Find(name)->gameObject()->GetComponent<engine::Button>();
    }
};

TEST_F(OfferWidget, EveryLiveWidgetRelaysItsOffersGrantsUntilItsObjectIsDestroyed) {
    Widget* first = MakeOffer(CoinsPack());
    Widget* second = MakeOffer(CoinsPack());
    Widget* other = MakeOffer(TheShop().chestsOffers[0]);
    ListenTo("first", first);
    ListenTo("second", second);
    ListenTo("other", other);
    const std::string id = std::to_string(CoinsPack().id);

    Grant(CoinsPack());
    // Two widgets of the same pack both relay the grant, in the order they were made, while the
    // chest widget stays silent.
    EXPECT_THAT(transcript, ElementsAre("first granted " + id, "second granted " + id));

    transcript.clear();
    engine::Destroy(first->gameObject());
    Grant(CoinsPack());
    EXPECT_THAT(transcript, ElementsAre("first granted " + id, "second granted " + id))
        << "a widget counts as existing until the end of the frame of its destruction";

    transcript.clear();
    // The end of this frame completes the destruction, and the first widget's relay ends with it.
    RunFrames(1);
    Grant(CoinsPack());
    EXPECT_THAT(transcript, ElementsAre("second granted " + id));
}

TEST_F(OfferWidget, AListenerThatFailsIsLoggedAndTheGrantStaysMade) {
    // Made first so that its listener throws before the second widget's turn: an exception left to
    // spread would keep the second one from relaying the grant.
    Widget* failing = MakeOffer(CoinsPack());
    Widget* next = MakeOffer(CoinsPack());
    failing->Own(failing->OnEnrolledToProgress().Subscribe(
        [](const data::AbstractPurchaseProduct&) { throw std::runtime_error("the reward view broke"); }));
    ListenTo("next", next);
    const int coins = P().game.GetResource(data::GameResources::Coins);

    Grant(CoinsPack());

    // The exception comes from a listener, after the coins have been added, and does not take them
    // back.
    EXPECT_EQ(P().game.GetResource(data::GameResources::Coins), coins + CoinsPack().quantity);
    EXPECT_TRUE(log.ContainsError("the reward view broke"));
    EXPECT_THAT(transcript, ElementsAre("next granted " + std::to_string(CoinsPack().id)));
}

TEST_F(OfferWidget, ItsButtonsAnnounceTheWidgetAndASecondInitFails) {
    Widget* widget = MakeOffer(CoinsPack());
    std::vector<Widget*> bought, asked;
    widget->Own(widget->OnClickBuy().Subscribe([&](Widget* w) { bought.push_back(w); }));
    widget->Own(widget->OnClickInfo().Subscribe([&](Widget* w) { asked.push_back(w); }));

    ButtonOf(widget, "Buy")->Press();
    ButtonOf(widget, "Info")->Press();
    ButtonOf(widget, "Info")->Press();

    EXPECT_THAT(bought, ElementsAre(widget));
    EXPECT_THAT(asked, ElementsAre(widget, widget));
    EXPECT_TRUE(log.Contains("OnClickBuy Crystals"));
    EXPECT_EQ(CaptionOf(widget), "x1000 Coins: 60 Crystals");

    try {
        widget->Init(TheShop().chestsOffers[0]);
        FAIL() << "a second Init must fail";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Offer IsInited: True");
    }
    ListenTo("widget", widget);
    Grant(CoinsPack());
    EXPECT_THAT(transcript, ElementsAre("widget granted " + std::to_string(CoinsPack().id)))
        << "the widget keeps its first offer, heard once";
    // One press before and one now make 2; if the failed Init had bound the buttons again, this
    // press alone would have added 2.
    ButtonOf(widget, "Buy")->Press();
    EXPECT_EQ(bought.size(), 2u) << "the buttons are bound once";
}

TEST_F(OfferWidget, ABuyGoesByTheDiscountVariantOnlyForARealMoneyOfferTheSavedRecordDiscounts) {
    using Kind = Shop::TemporaryOffer::Offers;
    struct Case {
        const char* name;
        // The lambdas return std::cref because a lambda with a deduced return type would otherwise
        // return a copy of the offer, and the reference handed on here would point to a temporary.
        std::function<const Shop::AbstractPremiumOffer&()> offer;
        bool savedDiscount;
        framework::EnumValue expected;
    };
    const std::vector<Case> cases{
        {"VIP, not discounted", [] { return std::cref(TheShop().vipOffer); }, false,
         framework::EnumValue::Of(data::Purchases::VIP)},
        {"VIP, discounted", [] { return std::cref(TheShop().vipOffer); }, true,
         framework::EnumValue::Of(data::Purchases::VIP_discount)},
        {"a time-limited offer that cannot be discounted",
         [] { return std::cref(TheShop().GetTemporaryOfferByType(Kind::ResourcesPack)); }, true,
         framework::EnumValue::Of(data::Purchases::Resources_pack)},
        {"hero cards paid with crystals",
         [] { return std::cref(TheShop().cardsOffers.Item(data::Cards::Tiada)); }, true,
         framework::EnumValue::Of(data::GameResources::Crystals)},
        {"a free card", [] { return std::cref(TheShop().freeCardsOffers.Item(data::Cards::Tiada)); }, true,
         framework::EnumValue::Of(data::Free::Free)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Shop::AbstractPremiumOffer& offer = c.offer();
        // Written in every case, also when false: the first two cases share the VIP offer's
        // record, and a flag left by one would decide the other.
        RecordOf(offer).isDiscount = c.savedDiscount;
        const lobby::OfferModel model(offer);
        EXPECT_EQ(model.CurrentPurchaseVariant(), c.expected) << model.CurrentPurchaseVariant().ToString();
        // The last three cases have the flag saved as true and still expect false: the model
        // reports a discount only where the offer has a discounted purchase to go by.
        EXPECT_EQ(model.IsDiscount(), c.expected == framework::EnumValue::Of(data::Purchases::VIP_discount));
    }
}

TEST_F(OfferWidget, AModelReadsTheSavedRecordAnewAfterALoad) {
    const lobby::OfferModel model(TheShop().vipOffer);
    RecordOf(TheShop().vipOffer).isDiscount = true;
    P().Save();
    // Turned off again after the save, so only the load can bring the flag back to true.
    RecordOf(TheShop().vipOffer).isDiscount = false;
    EXPECT_FALSE(model.IsDiscount());

    P().Load();

    // The model was made before the load and still gives the loaded value, so it cannot be holding
    // what it read at its construction.
    EXPECT_TRUE(model.IsDiscount());
    EXPECT_EQ(model.CurrentPurchaseVariant(), data::Purchases::VIP_discount);
}

}  // namespace
}  // namespace lobbytest
