// The shop page: what each rebuild shows from the catalogue and the saved shop, that a rebuild leaves one
// relay per shown offer, the page's events, and its scrolling.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "lobby/shop/PremiumShopUI.h"
#include "tests/lobby/shop/ScreensFixture.h"

namespace lobbytest {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using Kind = data::PremiumShopConfig::TemporaryOffer::Offers;
using Widget = lobby::PremiumShopOfferObject;
using OffersTypes = lobby::PremiumShopUI::OffersTypes;

// Builds the shop page by hand, with a scroll view, five sections that clone the offer template
// and one VIP widget, and checks it after rebuilds. Tests edit the saved shop, call UpdateOffers
// and compare the offers behind the shown widgets with the catalogue's entries by address.
// Replaced widgets are gone only at the end of the frame, so tests that depend on this run a frame
// after the rebuild. The section heights set here are also what the scrolling test computes its
// expected positions from.
class ShopPage : public ScreensFixture {
protected:
    static constexpr float VIEW_HEIGHT = 1000;
    static constexpr float CONTENT_HEIGHT = 4000;
    static constexpr float CHESTS_Y = -1000;
    static constexpr float RESOURCES_Y = -2000;

    void SetUp() override {
        ScreensFixture::SetUp();
        // Stays open to the end of SetUp, so the page's creation calls come only once its scroll
        // view, sections and VIP widget are all set.
        engine::World::BuildScope scope;
        auto* go = Rect("Shop", canvas, 0, {1080, VIEW_HEIGHT});
        scroll = go->AddComponent<engine::ScrollRect>();
        auto* content = static_cast<engine::RectTransform*>(Rect("Content", go)->transform());
        // Stretched over the view's width and hung from its top edge. Both anchors have the same
        // y, so the size delta below is the full height: 4000 in a view of 1000 leaves 3000 to
        // scroll.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, CONTENT_HEIGHT});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        shop = go->AddComponent<lobby::PremiumShopUI>();
        shop->SetScroll(scroll);
        shop->SetCaption(MakeText("Caption", go));
        // The first field is a reference, so the loop below configures the page's own lists and
        // not copies of them.
        const struct {
            lobby::PremiumShopUI::Widgets& widgets;
            const char* name;
            float y;
        } sections[] = {{shop->FreeCardsOffers(), "Free", 0},
                        {shop->CardsOffers(), "Cards", -500},
                        {shop->ChestsOffers(), "Chests", CHESTS_Y},
                        {shop->ResourcesOffers(), "Resources", RESOURCES_Y},
                        {shop->TemporaryOffers(), "Temporary", -3000}};
        for (const auto& s : sections)
            s.widgets.Configure(Rect(s.name, content->gameObject(), s.y)->transform(), OFFER);
        // The VIP widget is built directly and belongs to no section's list, so a rebuild keeps it
        // and only shows or hides it.
        shop->SetVipOffer(BuildOffer(content->gameObject())->GetComponent<Widget>());
    }

    // Collects addresses, so the comparisons are by identity: a widget that held a copy of an
    // equal offer would fail them.
    static std::vector<const Shop::AbstractPremiumOffer*> OffersOf(lobby::PremiumShopUI::Widgets& widgets) {
        std::vector<const Shop::AbstractPremiumOffer*> out;
        for (Widget* w : widgets.Items()) out.push_back(&w->Offer());
        return out;
    }
    template <class TOffers>
    static std::vector<const Shop::AbstractPremiumOffer*> All(const TOffers& offers) {
        std::vector<const Shop::AbstractPremiumOffer*> out;
        // The loop variable has to be a reference; by value, its own address would be collected
        // instead of the catalogue entry's.
        for (const auto& offer : offers) out.push_back(&offer);
        return out;
    }
    // "4 chests, 10 resource packs", as many as the catalogue has.
    static std::string Catalogue() {
        return std::to_string(TheShop().chestsOffers.size()) + " chests, " +
               std::to_string(TheShop().resourcesOffers.size()) + " resource packs";
    }
    std::string Caption() const { return CaptionOf(shop); }

    engine::ScrollRect* scroll = nullptr;
    lobby::PremiumShopUI* shop = nullptr;
};

TEST_F(ShopPage, UpdateOffersShowsThePeriodsCardsTheCatalogueAndTheOpenTimeLimitedOffers) {
    auto& saved = P().premiumShop;
    saved.freeCards = data::Cards::Tiada;
    // The cards are expected on the page in this saved order.
    saved.activeCardsOffers = {data::Cards::Grodah, data::Cards::Avesy};
    // The only time-limited offer opened, so the section must leave out the others that the
    // catalogue has.
    Open(Kind::StarterPack);

    shop->UpdateOffers();

    EXPECT_THAT(OffersOf(shop->FreeCardsOffers()),
                ElementsAre(&TheShop().freeCardsOffers.Item(data::Cards::Tiada)));
    EXPECT_THAT(OffersOf(shop->CardsOffers()), ElementsAre(&TheShop().cardsOffers.Item(data::Cards::Grodah),
                                                           &TheShop().cardsOffers.Item(data::Cards::Avesy)));
    EXPECT_THAT(OffersOf(shop->ChestsOffers()), ElementsAreArray(All(TheShop().chestsOffers)));
    EXPECT_THAT(OffersOf(shop->ResourcesOffers()), ElementsAreArray(All(TheShop().resourcesOffers)));
    EXPECT_THAT(OffersOf(shop->TemporaryOffers()),
                ElementsAre(&TheShop().GetTemporaryOfferByType(Kind::StarterPack)));
    Widget* vip = shop->VipOffer();
    EXPECT_EQ(&vip->Offer(), &TheShop().vipOffer);
    EXPECT_TRUE(vip->IsShowed());
    EXPECT_EQ(Caption(),
              "Shop: free Tiada card, 2 card offers, " + Catalogue() + ", 1 time-limited offer, VIP on sale");

    // The free card taken, VIP bought, the time-limited offer over: the next rebuild follows.
    const engine::Ref<Widget> oldFreeCard(shop->FreeCardsOffers().Items().front());
    saved.isPurchasedFreeCards = true;
    P().game.isActiveVip = true;
    RecordOf(TheShop().GetTemporaryOfferByType(Kind::StarterPack)).isEnable = false;
    shop->UpdateOffers();
    // The replaced widgets are destroyed at the end of the frame; before that, the reference to
    // the old free card would still be valid.
    RunFrames(1);

    EXPECT_FALSE(oldFreeCard) << "the old widgets are destroyed";
    // A taken free card stays on the page and only its caption changes, while a time-limited offer
    // that is over loses its widget.
    EXPECT_EQ(shop->FreeCardsOffers().Count(), 1);
    EXPECT_EQ(shop->TemporaryOffers().Count(), 0);
    EXPECT_EQ(shop->VipOffer(), vip) << "the VIP widget keeps its first offer";
    EXPECT_FALSE(vip->IsShowed());
    EXPECT_EQ(Caption(),
              "Shop: free Tiada card taken, 2 card offers, " + Catalogue() + ", 0 time-limited offers");
}

TEST_F(ShopPage, EachShownOfferIsRelayedOnceAfterRebuildsAndTheClicksCarryTheWidget) {
    Listen("shop", shop);
    // Two rebuilds within one frame, so the second starts while the widgets of the first still
    // exist; the third comes in a later frame. A relay left over from any of them would write a
    // grant line twice.
    shop->UpdateOffers();
    shop->UpdateOffers();
    RunFrames(1);
    shop->UpdateOffers();
    // Widgets replaced by the last rebuild would still relay grants until the end of their frame,
    // so it has to pass before the grants below.
    RunFrames(1);

    const Shop::ChestOffer& chest = TheShop().chestsOffers[1];
    Grant(chest);
    Grant(TheShop().vipOffer);
    // The section follows the catalogue's order, so widget 1 carries chestsOffers[1], the chest
    // granted above.
    shop->ChestsOffers().Items()[1]->ClickBuy();
    shop->VipOffer()->ClickBuy();
    shop->ResourcesOffers().Items()[0]->ClickInfo();

    EXPECT_THAT(transcript, ElementsAre("shop granted " + std::to_string(chest.id),
                                        "shop granted " + std::to_string(TheShop().vipOffer.id),
                                        "shop buy " + chest.Caption(), "shop buy VIP",
                                        "shop info " + TheShop().resourcesOffers[0].Caption()));
}

TEST_F(ShopPage, ATimeLimitedOfferWithoutASavedRecordIsLoggedAndTheRebuildGoesOn) {
    const int starter = TheShop().GetTemporaryOfferByType(Kind::StarterPack).id;
    // Takes the starter pack's record out of the saved shop while its catalogue entry stays, so
    // the rebuild looks for a record that is not there.
    P().premiumShop.offers.datas.remove_if([starter](const Offer& o) { return o.id == starter; });
    Open(Kind::MegaPack);

    shop->UpdateOffers();

    EXPECT_TRUE(log.ContainsError("Offer [id: " + std::to_string(starter) + "] is null"));
    // The open offer is still shown, so the missing record costs only its own widget.
    EXPECT_THAT(OffersOf(shop->TemporaryOffers()),
                ElementsAre(&TheShop().GetTemporaryOfferByType(Kind::MegaPack)));
    EXPECT_TRUE(shop->VipOffer()->IsInited());
}

TEST_F(ShopPage, ScrollingToASectionWaitsAFrameAndTheTopIsReachedAtOnce) {
    shop->Show();
    shop->UpdateOffers();
    const float scrollable = CONTENT_HEIGHT - VIEW_HEIGHT;
    const float widgetTop = -50;  // the widget's rectangle reaches 50 above its anchor
    // Position 1 is the top and 0 the bottom. For the resources at -2000 the widget's top lies
    // 1950 down, and 1950 of 3000 gives 1 - 0.65 = 0.35; for the chests at -1000 it is 950 of
    // 3000, about 0.683.
    const auto expectedFor = [&](float sectionY) { return 1 - (widgetTop - sectionY) / scrollable; };

    shop->ScrollTo(OffersTypes::Resources);
    EXPECT_FLOAT_EQ(shop->VerticalNormalizedPosition(), 1);
    RunFrames(1);
    EXPECT_NEAR(shop->VerticalNormalizedPosition(), expectedFor(RESOURCES_Y), 1e-4);

    // Starts from the scrolled position and not from the top, so the target must not depend on
    // where the page stands.
    shop->ScrollTo(OffersTypes::Chests);
    RunFrames(1);
    EXPECT_NEAR(shop->VerticalNormalizedPosition(), expectedFor(CHESTS_Y), 1e-4);

    // The float picks the overload that takes a position instead of a section, and no frame is run
    // before the check.
    shop->ScrollTo(1.0f);
    EXPECT_FLOAT_EQ(shop->VerticalNormalizedPosition(), 1);

    shop->Hide();
    shop->ScrollTo(OffersTypes::Resources);
    // One frame more than a shown page needs, so a scroll that was merely late would be noticed
    // too.
    RunFrames(2);
    EXPECT_FLOAT_EQ(shop->VerticalNormalizedPosition(), 1) << "a page not shown does not scroll";
    EXPECT_EQ(log.CountErrors(), 0);
}

}  // namespace
}  // namespace lobbytest
