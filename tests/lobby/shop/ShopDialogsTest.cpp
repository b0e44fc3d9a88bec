// The dialogs of spending: the packs the resource shortfall offers, what the shortfall and offer dialogs
// show and relay, and the confirmation dialog's actions.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "lobby/shop/FormOfConfirmPurchaseModal.h"
#include "lobby/shop/NotEnoughCardsModal.h"
#include "lobby/shop/NotEnoughResourcesModal.h"
#include "lobby/shop/OfferInfoModal.h"
#include "tests/economy/EditedDataSets.h"
#include "tests/lobby/shop/ScreensFixture.h"

namespace lobbytest {
namespace {

using data::GameResources;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using Kind = data::PremiumShopConfig::TemporaryOffer::Offers;
using Widget = lobby::PremiumShopOfferObject;

// Each test builds one dialog with MakeModal or MakeShortfallModal, and Listen writes what the
// dialog relays into transcript. The test then clicks widgets or grants offers and compares
// transcript with what should have come through.
class ShopDialogs : public ScreensFixture {
protected:
    static constexpr const char* TEMPORARY_OFFER = "LobbyTest/TemporaryOffer";

    void SetUp() override {
        ScreensFixture::SetUp();
        // The template is the ordinary offer under another object name, so a test can tell from
        // name() which of the two templates the offer dialog used.
        engine::World::RegisterTemplate(TEMPORARY_OFFER, [](engine::GameObject* parent) {
            engine::GameObject* go = BuildOffer(parent);
            go->SetName("TemporaryOffer");
            return go;
        });
    }

    // A dialog with its caption and its back button.
    template <class TModal>
    TModal* MakeModal(const std::function<void(TModal*, engine::GameObject*)>& wire = {}) {
        return MakeScreen<TModal>([&](TModal* modal, engine::GameObject* go) {
            modal->SetCaption(MakeText("Caption", go));
            modal->SetBackButton(MakeButton("Back", go));
            // The dialog's own wiring runs last, after the caption and back button are in place.
            // It defaults to an empty function, which would throw if called, hence the check.
            if (wire) wire(modal, go);
        });
    }
    // Serves both shortfall dialogs, because each has an Offers() list that needs a parent rect
    // and the widget template before a model can be shown.
    template <class TModal>
    TModal* MakeShortfallModal() {
        return MakeModal<TModal>([](TModal* modal, engine::GameObject* go) {
            modal->Offers().Configure(Rect("Offers", go)->transform(), OFFER);
        });
    }
    // ChangeResource takes a difference, so the target is turned into one: going from 100 crystals
    // to 59 passes -41.
    static void SetCrystals(int amount) {
        P().game.ChangeResource(GameResources::Crystals,
                                amount - P().game.GetResource(GameResources::Crystals));
    }
};

// A resource pack of the catalogue: paid in crystals (price > 0) or sold for real money (price 0).
nlohmann::json Pack(int id, const char* resource, int quantity, int bonus, int crystals, int tier = 1) {
    const nlohmann::json types =
        nlohmann::json::array({{{"strType", "Purchases"}}, {{"strType", "GameResources"}}});
    // The type name decides how enumValue is read. Pack 901 gets GameResources with 2, while pack
    // 903 gets Purchases with its tier, also 2.
    const nlohmann::json variant = {
        {"_current",
         {{"serializedType", {{"strType", crystals > 0 ? "GameResources" : "Purchases"}}},
          {"enumValue", crystals > 0 ? 2 : tier}}},
        {"_serializedTypes", types}};
    // Both purchase types get the same variant, so a pack is paid for in the same way whichever of
    // them is read.
    return {{"id", id},
            {"priceValue", crystals},
            {"resources", resource},
            {"quantity", quantity},
            {"bonusQuantity", bonus},
            {"_purchaseType", variant},
            {"_purchaseTypeDiscount", variant},
            {"_isCanBeDiscounted", false}};
}

TEST_F(ShopDialogs, TheResourceShortfallOffersTheFirstThreePacksThatCoverItAndThatThePlayerCanBuy) {
    economytest::EditedDataSets sets;
    sets.Edit<data::PremiumShopConfig>([](nlohmann::json& d) {
        // Replaces the whole list, so the expected ids come from these seven packs alone and
        // follow their order here.
        d["resourcesOffers"] = nlohmann::json::array({
            Pack(901, "Coins", 100, 0, 10),      // 100 coins for 10 crystals
            Pack(902, "Coins", 100, 100, 0, 1),  // 100 coins and 100 more as a bonus, real money
            Pack(903, "Coins", 200, 0, 0, 2),    // real money
            Pack(904, "Coins", 500, 0, 60),      // 500 coins for 60 crystals
            Pack(905, "Energy", 500, 0, 0, 3),   // another resource
            Pack(906, "Coins", 1000, 0, 0, 4),   // real money
            Pack(907, "Coins", 2000, 0, 0, 5),   // real money
        });
    });
    struct Case {
        const char* name;
        GameResources resource;
        int missing;
        int crystals;
        std::vector<int> expected;
    };
    // With 150 coins missing and 100 crystals, 901 and 902 are too small (100 each, the bonus of
    // 902 ignored), 903, 904 and 906 fit, and 907 would be a fourth. With 59 crystals, 904 costs
    // one too many and 907 moves up into the third place.
    const std::vector<Case> cases{
        {"the bonus does not count, and three at the most", GameResources::Coins, 150, 100, {903, 904, 906}},
        {"a pack the player cannot pay for is left out", GameResources::Coins, 150, 59, {903, 906, 907}},
        {"a pack that exactly covers it, at exactly its price",
         GameResources::Coins,
         100,
         10,
         {901, 902, 903}},
        {"only packs of the missing resource", GameResources::Energy, 1, 0, {905}},
        {"no pack is large enough", GameResources::Coins, 5000, 1000, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetCrystals(c.crystals);
        // The constructor picks the packs from the current balance, so the crystals have to be set
        // before the model is built.
        const lobby::NotEnoughResourcesModal::Model model(c.resource, c.missing);
        std::vector<int> ids;
        for (const auto* offer : model.resourecesOffers) ids.push_back(offer->id);
        EXPECT_THAT(ids, ElementsAreArray(c.expected));
        // The request is kept as given even when no pack was found, as in the last case.
        EXPECT_EQ(model.gameResource, c.resource);
        EXPECT_EQ(model.quantity, c.missing);
    }
}

TEST_F(ShopDialogs, TheResourceShortfallShowsItsPacksRelaysThemAndHoldsNoWidgetOnceClosed) {
    auto* modal = MakeShortfallModal<lobby::NotEnoughResourcesModal>();
    Listen("modal", modal);
    // Held by reference because the widgets are checked by address: they must show the
    // configuration's own packs, not copies.
    const auto& packs = TheShop().resourcesOffers;

    modal->SetModel(lobby::NotEnoughResourcesModal::Model(GameResources::Crystals, 100));
    modal->Show();

    EXPECT_EQ(CaptionOf(modal), "Not enough Crystals: 100 more");
    std::vector<const Widget::AbstractPremiumOffer*> shown;
    for (Widget* w : modal->Offers().Items()) shown.push_back(&w->Offer());
    EXPECT_THAT(shown, ElementsAre(&packs[1], &packs[2], &packs[3]));
    modal->Offers().Items()[0]->ClickBuy();
    // This pack is on show, so its grant is relayed and closes the dialog. The next one, packs[0],
    // is not among the three shown and leaves no line in transcript.
    Grant(packs[2]);
    Grant(packs[0]);
    EXPECT_THAT(transcript, ElementsAre("modal buy " + packs[1].Caption(),
                                        "modal granted " + std::to_string(packs[2].id)));
    EXPECT_FALSE(modal->IsShowed()) << "a grant of a shown pack closes the dialog";
    EXPECT_EQ(modal->Offers().Count(), 0);

    // Closed by its back button, it holds no widget either.
    modal->SetModel(lobby::NotEnoughResourcesModal::Model(GameResources::Crystals, 100));
    modal->Show();
    // The reference turns false once the widget is destroyed. Destruction waits for the end of the
    // frame, so a frame has to run before that is checked.
    const engine::Ref<Widget> widget(modal->Offers().Items()[0]);
    modal->ButtonBack()->Button()->Press();
    RunFrames(1);
    EXPECT_FALSE(modal->IsShowed());
    EXPECT_EQ(modal->Offers().Count(), 0);
    EXPECT_FALSE(widget);
}

// Unlike the resource shortfall, this dialog has a single pack and keeps its widget across a
// close, so it can be shown again without a new model.
TEST_F(ShopDialogs, TheCardShortfallOffersTheCardsRealMoneyPackAndKeepsItWhenClosed) {
    auto* modal = MakeShortfallModal<lobby::NotEnoughCardsModal>();
    Listen("modal", modal);
    const auto& pack = TheShop().cardsByRealMoneyOffers.Item(data::Cards::Grodah);

    const lobby::NotEnoughCardsModal::Model model(data::Cards::Grodah, 7);
    EXPECT_THAT(model.offers, ElementsAre(&pack));
    modal->SetModel(model);
    modal->Show();
    // A frame runs after hiding so that a widget marked for destruction would be gone by the time
    // the list is counted.
    modal->Hide();
    RunFrames(1);

    EXPECT_EQ(CaptionOf(modal), "Not enough Grodah cards: 7 more");
    // Stops the test here on a wrong count, since the next line indexes the list.
    ASSERT_EQ(modal->Offers().Count(), 1);
    Widget* widget = modal->Offers().Items()[0];
    ASSERT_NE(widget, nullptr) << "closing leaves the widget in place";
    EXPECT_EQ(&widget->Offer(), &pack);
    EXPECT_EQ(widget->OfferModel().CurrentPurchaseVariant(), data::Purchases::CardsGrodah);

    // No SetModel before this second Show: the kept widget must still relay its click and its
    // grant to the dialog.
    modal->Show();
    widget->ClickBuy();
    Grant(pack);
    EXPECT_THAT(transcript,
                ElementsAre("modal buy " + pack.Caption(), "modal granted " + std::to_string(pack.id)));
    EXPECT_FALSE(modal->IsShowed());
}

TEST_F(ShopDialogs, TheOfferDialogShowsAVipOrTimeLimitedOfferOnItsOwnWidgetAndDropsTheOldOneAtOnce) {
    auto* modal = MakeModal<lobby::OfferInfoModal>([](lobby::OfferInfoModal* m, engine::GameObject* go) {
        // SetOffer creates a widget from one of the two templates under this placeholder, so both
        // are set before the first offer.
        m->SetOfferPlaceHolder(Rect("Place", go)->transform());
        m->SetTemplates(OFFER, TEMPORARY_OFFER);
    });
    Listen("dialog", modal);
    const auto& starter = TheShop().GetTemporaryOfferByType(Kind::StarterPack);
    Open(Kind::StarterPack);

    modal->SetOffer(TheShop().vipOffer);
    // Followed through a reference because the dialog drops this widget at the next SetOffer,
    // while the object itself lasts until the frame ends.
    const engine::Ref<Widget> vip(modal->OfferObject());
    EXPECT_EQ(vip->gameObject()->name(), "Offer");
    EXPECT_EQ(&vip->Offer(), &TheShop().vipOffer);
    EXPECT_EQ(CaptionOf(modal), "Offer: VIP");

    // A chest offer is neither VIP nor time-limited. The dialog logs an error and ends up with no
    // widget, rather than keeping the VIP one.
    modal->SetOffer(TheShop().chestsOffers[0]);
    EXPECT_TRUE(log.ContainsError("Undefined offer ChestOffer"));
    EXPECT_EQ(modal->OfferObject(), nullptr);
    Grant(TheShop().vipOffer);
    EXPECT_THAT(transcript, IsEmpty())
        << "the dropped widget, alive until the frame ends, no longer reaches the dialog";

    modal->SetOffer(starter);
    Widget* widget = modal->OfferObject();
    EXPECT_EQ(widget->gameObject()->name(), "TemporaryOffer");
    EXPECT_EQ(&widget->Offer(), &starter);
    modal->Show();
    widget->ClickBuy();
    Grant(starter);
    EXPECT_THAT(transcript, ElementsAre("dialog buy " + starter.Caption(),
                                        "dialog granted " + std::to_string(starter.id)));
    EXPECT_FALSE(modal->IsShowed());
    // The first frame to run since the VIP widget was dropped, and so the point at which its
    // reference must turn false.
    RunFrames(1);
    EXPECT_FALSE(vip);
}

TEST_F(ShopDialogs, TheConfirmationRunsItsActionsFromItsButtonsAndNeverHidesItself) {
    // Filled in while the dialog is being wired, so that the test can press the very buttons the
    // dialog was given.
    framework::CustomButton* confirm = nullptr;
    framework::CustomButton* cancel = nullptr;
    auto* modal = MakeModal<lobby::FormOfConfirmPurchaseModal>(
        [&](lobby::FormOfConfirmPurchaseModal* m, engine::GameObject* go) {
            confirm = MakeButton("Confirm", go);
            cancel = MakeButton("Cancel", go);
            m->SetButtons(confirm, cancel);
        });
    modal->Show();
    // The model holds the caption, then the confirm action, then the cancel action. The dialog is
    // already on screen, so UpdateVisual is called to bring the new caption in.
    modal->SetModel({"x1000 Coins", [&] { Note("confirmed"); }, [&] { Note("cancelled"); }});
    modal->UpdateVisual();

    confirm->Button()->Press();
    cancel->Button()->Press();
    EXPECT_THAT(transcript, ElementsAre("confirmed", "cancelled"));
    EXPECT_EQ(CaptionOf(modal), "x1000 Coins");
    EXPECT_TRUE(modal->IsShowed());

    // An action that gives the dialog its next model while it runs, then one without actions.
    modal->SetModel({"first",
                     [&] {
                         // Replaces the model that owns the action now running. The Note after it
                         // still uses the action's captures, so the dialog must keep the action
                         // alive until it returns.
                         modal->SetModel({"second", {}, {}});
                         Note("replaced");
                     },
                     {}});
    modal->Confirm();
    // The model is now "second", whose actions are empty. This Confirm and the Cancel after it
    // must do nothing, which leaves a single "replaced" in transcript.
    modal->Confirm();
    modal->Cancel();
    modal->UpdateVisual();
    EXPECT_THAT(transcript, ElementsAre("confirmed", "cancelled", "replaced"));
    EXPECT_EQ(CaptionOf(modal), "second");
}

}  // namespace
}  // namespace lobbytest
