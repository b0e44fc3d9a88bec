// Every road by which a reward or a purchase enters the progress while the lobby is open, driven through the
// lobby's screens; the progress is checked after each, and read back from the store at the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/economy/DailyBonusConfig.h"
#include "data/economy/PremiumShopConfig.h"
#include "data/enums/Cards.h"
#include "data/enums/Chests.h"
#include "data/enums/GameResources.h"
#include "data/enums/SeasonPoints.h"
#include "data/enums/SeasonStagePlaces.h"
#include "economy/chests/ChestsSystem.h"
#include "economy/offers/VipHandler.h"
#include "economy/shop/OfferGrants.h"
#include "economy/timed/DailyBonusHandler.h"
#include "economy/missions/DailyMissionsHandler.h"
#include "framework/utils/GameFuncs.h"
#include "lobby/markers/LobbyMarkerSystem.h"
#include "lobby/rewards/RewardVisualizer.h"
#include "lobby/rewards/UnboxingVisualizer.h"
#include "lobby/seasons/SeasonsUI.h"
#include "lobby/shop/FormOfConfirmPurchaseModal.h"
#include "lobby/shop/NotEnoughResourcesModal.h"
#include "lobby/shop/OfferInfoModal.h"
#include "lobby/shop/PremiumShopOfferObject.h"
#include "lobby/shop/PremiumShopUI.h"
#include "progress/ProgressRewards.h"
#include "tests/economy/EditedDataSets.h"
#include "tests/scenes/LobbyFixture.h"

namespace scenetest {
namespace {

using data::GameResources;
using framework::EnumValue;
using Main = lobby::MainCategoriesController::Categories;
using Shop = data::PremiumShopConfig;
using Markers = lobby::LobbyMarkerSystem::Markers;

// The tests prepare the progress, open the lobby, act through its dialogs and widgets, and then
// compare the progress with what the reward and unboxing views show. Data that the lobby's start
// reads, such as lessons, offers and edited configs, must be in place before OpenAndStart. After a
// grant some frames have to run before the views are checked, and an open view has to be closed
// before the next reward can appear. The helpers look up the views and the progress anew on each
// call, so they still work after Restart has replaced the progress.
class LobbyRouting : public LobbyFixture {
protected:
    // The lessons taken, so that the start's offer pop-up rule runs.
    static void TakeEveryLesson() {
        // This marks the patterns the progress holds at the moment of the call, which is why both
        // callers run ModifyByConfigs first.
        for (auto& pattern : P().tutorial.patterns) pattern.isCompleted = true;
    }
    // Opens the lobby of a player who took every lesson, past the start's pop-up, on the shop tab.
    void OpenOnTheShop() {
        P().ModifyByConfigs();
        TakeEveryLesson();
        // The lobby's start runs in this call's single frame and may put up the offer dialog, so
        // the dialog can be hidden only after it.
        OpenAndStart();
        UI().OfferInfoModal().Hide();
        TapMainTab(Main::Shop);
        ASSERT_EQ(MainTabs().Current(), Main::Shop);
    }

    static lobby::RewardVisualizer& RewardView() { return UI().RewardVisualizer(); }
    static lobby::UnboxingVisualizer& Unboxing() { return UI().UnboxingVisualizer(); }

    // What the reward view shows now: its caption and quantity; empty while it is hidden.
    static std::string ShownReward() {
        // The text is built from the view's model and not from its labels, in the same form as
        // RewardOf, so the two can be compared directly.
        if (!RewardView().IsShowed() || !RewardView().GetModel()) return "";
        return RewardView().GetModel()->caption + " x" + std::to_string(RewardView().GetModel()->quantity);
    }
    static std::string RewardOf(EnumValue kind, int quantity) {
        // The caption comes from the view's own model class, so an expected text follows the
        // game's wording and no test has to spell it out.
        const lobby::RewardVisualizer::Model model(kind, quantity);
        return model.caption + " x" + std::to_string(model.quantity);
    }
    // The player lets the reveal play and taps it away.
    void CloseReward() {
        // At 30 frames a second this is 45 frames, which gives the reveal time to finish before
        // the tap that is meant to close it.
        RunSeconds(1.5);
        RewardView().Tap();
        RunFrames(1);
    }
    // The player taps through the chest's rewards and takes them; the next chest, if any, shows after.
    void TakeUnboxing() {
        // The number of taps depends on what the chest holds, so the loop goes on until Take
        // appears. Each pass runs three frames; the limit of 50 taps, about five seconds, keeps a
        // stuck view from hanging the test.
        for (int taps = 0; !Unboxing().IsTakeShown() && taps < 50; ++taps) {
            Unboxing().Tap();
            RunSeconds(0.1);
        }
        // The two frames after the take let the view close and the next waiting chest or reward
        // come up, so callers can check IsShowed at once.
        Unboxing().ClickTake();
        RunFrames(2);
    }

    // The shop's widget of the offer, on the shop page.
    static lobby::PremiumShopOfferObject* Widget(int offerId) {
        auto& shop = UI().PremiumShop();
        // The five lists are searched in turn and the first widget with the id wins; an offer that
        // is not on the page gives null, which the tests check before use.
        for (auto* widgets : {&shop.FreeCardsOffers(), &shop.CardsOffers(), &shop.ChestsOffers(),
                              &shop.ResourcesOffers(), &shop.TemporaryOffers()})
            for (auto* widget : widgets->Items())
                if (widget->Offer().id == offerId) return widget;
        // The VIP offer is a single widget outside the lists. It may be absent or not yet set up,
        // so both are checked before its offer is read.
        if (shop.VipOffer() && shop.VipOffer()->IsInited() && shop.VipOffer()->Offer().id == offerId)
            return shop.VipOffer();
        return nullptr;
    }
    // A time-limited offer on sale for another hour.
    void OpenTemporaryOffer(int offerId) {
        // The offer's record is looked up in the progress right after this, so the configs have to
        // be applied first.
        P().ModifyByConfigs();
        auto* record = P().premiumShop.offers.FindById(offerId);
        ASSERT_NE(record, nullptr);
        record->isEnable = true;
        // The end is reckoned from the manual server clock, so the offer stays on sale whatever
        // the real date is; RunSeconds moves that clock on.
        record->dateTimeEnd = framework::Add(serverClock->Now(), framework::TimeSpan::FromHours(1));
    }
    // Counts the chests opened from now on.
    void CountChests() {
        // The subscription is kept in the fixture and so lasts for the whole test. As a member of
        // this class it is released before the base fixture's destructor stops the services.
        subscriptions.emplace_back(economy::ChestsSystem::OnOpened().Subscribe([this](data::Chests) { ++chestsOpened; }));
    }

    int chestsOpened = 0;
    std::vector<engine::ScopedSubscription> subscriptions;
};

// ---- rewards

TEST_F(LobbyRouting, ADailyBonusOfTwoChestsEntersBothAtOnceAndShowsThemInTurn) {
    economytest::EditedDataSets sets;
    // The first day's reward is replaced before the lobby opens. The value 0 stands for the Silver
    // chest that the test later expects in the view, and the quantity of 2 makes one take yield
    // two chests.
    sets.Edit<data::DailyBonusConfig>([](nlohmann::json& d) {
        auto& reward = d["_days"][0]["reward"];
        reward["_multyEnums"]["_current"] = {{"serializedType", {{"strType", "Chests"}}}, {"enumValue", 0}};
        reward["value"]["quantity"] = 2;
    });
    OpenAndStart();
    TapMainTab(Main::DailyBonus);
    CountChests();
    // A chest's contents are rolled, so the test can't name them in advance; it remembers cards
    // and coins and later asks that at least one of the two has grown.
    const int cardsBefore = P().AllCardsCollected();
    const int coinsBefore = P().game.GetResource(GameResources::Coins);
    UI().DailyBonus().ClickTakeReward(0);
    // No frame has run since the take, so this shows that the chests are opened by the take itself
    // and don't wait for the views.
    EXPECT_EQ(chestsOpened, 2) << "both chests are rolled and entered when the reward is taken";
    EXPECT_TRUE(P().dailyBonus.isTakedReward);
    const bool entered = P().AllCardsCollected() > cardsBefore || P().game.GetResource(GameResources::Coins) > coinsBefore;
    EXPECT_TRUE(entered);
    RunFrames(1);
    ASSERT_TRUE(Unboxing().IsShowed());
    EXPECT_EQ(Unboxing().GetModel().chestType, data::Chests::Silver);
    // The second chest waits for the first view to close.
    int views = 0;
    // The limit is one more than the two chests expected, so a surplus third view would be counted
    // and fail the check below, while a view that won't close can't loop for ever.
    for (int i = 0; i < 3 && Unboxing().IsShowed(); ++i) {
        ++views;
        TakeUnboxing();
    }
    EXPECT_EQ(views, 2);
    EXPECT_FALSE(Unboxing().IsShowed());
    EXPECT_FALSE(Hub().MarkerSystem()->IsActive(Markers::Bonuses_DailyBonusCategory)) << "out with the take";

    // Leaving half-way loses nothing: the rewards were entered with the take.
    const int coins = P().game.GetResource(GameResources::Coins);
    const int cards = P().AllCardsCollected();
    Restart();
    // Restart has dropped the old progress object, so these values come from the store and show
    // that the rewards were saved.
    EXPECT_EQ(P().game.GetResource(GameResources::Coins), coins);
    EXPECT_EQ(P().AllCardsCollected(), cards);
    EXPECT_TRUE(P().dailyBonus.isTakedReward);
}

TEST_F(LobbyRouting, ATimeLimitedOfferShowsItsChestThenEachOtherRewardAfterThePreviousCloses) {
    // The offer is put on sale before the lobby opens, so that the shop page already holds a
    // widget for it.
    OpenTemporaryOffer(Shop::Instance().GetTemporaryOfferByType(Shop::TemporaryOffer::Offers::StarterPack).id);
    OpenOnTheShop();
    CountChests();
    const int crystals = P().game.GetResource(GameResources::Crystals);
    const int coins = P().game.GetResource(GameResources::Coins);
    const auto& starter = Shop::Instance().GetTemporaryOfferByType(Shop::TemporaryOffer::Offers::StarterPack);
    // Two live widgets show the offer: the shop's list and the offer dialog.
    UI().OfferInfoModal().SetOffer(starter);
    UI().OfferInfoModal().Show();
    // The widget on the page has to exist besides the one in the dialog; otherwise the check for a
    // single grant would not cover two widgets showing the same offer.
    ASSERT_NE(Widget(starter.id), nullptr);
    UI().OfferInfoModal().OfferObject()->ClickBuy();
    RunFrames(2);  // the store confirms on the next frame
    EXPECT_EQ(chestsOpened, 1) << "one grant, presented once";
    // The chest may hold coins and crystals of its own.
    EXPECT_GE(P().game.GetResource(GameResources::Crystals), crystals + 150);
    EXPECT_GE(P().game.GetResource(GameResources::Coins), coins + 1500);
    ASSERT_TRUE(Unboxing().IsShowed());
    EXPECT_EQ(Unboxing().GetModel().chestType, data::Chests::Golden);
    TakeUnboxing();
    // The chest comes first, then crystals, then coins. Each view is closed before the next is
    // checked, so a reward that came up out of turn would show here.
    EXPECT_EQ(ShownReward(), RewardOf(EnumValue::Of(GameResources::Crystals), 150));
    CloseReward();
    EXPECT_EQ(ShownReward(), RewardOf(EnumValue::Of(GameResources::Coins), 1500));
    CloseReward();
    EXPECT_EQ(ShownReward(), "") << "nothing more";
    EXPECT_FALSE(P().premiumShop.offers.FindById(starter.id)->IsActive()) << "a one-time offer";
    EXPECT_EQ(log.CountErrors(), 0);
}

// The shop's products of each kind, as its page shows them.
enum class Product { FreeCard, CardsForCrystals, Chest, ResourcesWithBonus, ResourcesForRealMoney, Vip };

struct ProductCase {
    // The name becomes the last part of the test's name, so it has to be unique in the list and
    // made of letters, digits or underscores.
    const char* name;
    Product product;
};

class EachProduct : public LobbyRouting, public ::testing::WithParamInterface<ProductCase> {
protected:
    static bool PaidWith(const lobby::PremiumShopOfferObject& widget, GameResources resource) {
        // The price kind is held as a value of one of several enums, so its type is tested before
        // it is read as a game resource.
        const EnumValue variant = widget.OfferModel().CurrentPurchaseVariant();
        return variant.Is<GameResources>() && variant.As<GameResources>() == resource;
    }
    static bool PaidWithMoney(const lobby::PremiumShopOfferObject& widget) {
        return widget.OfferModel().CurrentPurchaseVariant().Is<data::Purchases>();
    }
    // The first widget of the kind on the shop page.
    static lobby::PremiumShopOfferObject* Find(Product product) {
        auto& shop = UI().PremiumShop();
        // The return type is written out because the two returns, a widget pointer and nullptr,
        // would otherwise not agree on one type. An empty list or no match gives null.
        auto first = [](lobby::PremiumShopUI::Widgets& widgets, auto pred) -> lobby::PremiumShopOfferObject* {
            for (auto* widget : widgets.Items())
                if (pred(*widget)) return widget;
            return nullptr;
        };
        auto any = [](const lobby::PremiumShopOfferObject&) { return true; };
        switch (product) {
            case Product::FreeCard: return first(shop.FreeCardsOffers(), any);
            case Product::CardsForCrystals:
                return first(shop.CardsOffers(), [](const auto& w) { return PaidWith(w, GameResources::Crystals); });
            case Product::Chest:
                return first(shop.ChestsOffers(), [](const auto& w) { return PaidWith(w, GameResources::Crystals); });
            case Product::ResourcesWithBonus:
                return first(shop.ResourcesOffers(), [](const lobby::PremiumShopOfferObject& w) {
                    // The cast to a reference throws when an offer in this list is of another
                    // class, so a wrong offer fails the test and isn't passed over.
                    const auto& offer = dynamic_cast<const Shop::ResourcesOffer&>(w.Offer());
                    return offer.resources == GameResources::Coins && offer.bonusQuantity > 0 &&
                           PaidWith(w, GameResources::Crystals);
                });
            case Product::ResourcesForRealMoney: return first(shop.ResourcesOffers(), PaidWithMoney);
            // There is one VIP widget and nothing to choose from, so it is returned as it is, and
            // the test checks it for null.
            case Product::Vip: return shop.VipOffer();
        }
        return nullptr;
    }
    // What the reward view shows for the grant, and the crystals it changes.
    static std::pair<std::string, int> Expected(const lobby::PremiumShopOfferObject& widget) {
        const auto& offer = widget.Offer();
        const auto& shop = Shop::Instance();
        // The second value is a change and not a balance: a price of 30 crystals gives -30, and
        // from 500 the test then expects 470. Other kinds of price leave it at zero.
        int crystals = PaidWith(widget, GameResources::Crystals) ? -offer.priceValue : 0;
        if (const auto* free = dynamic_cast<const Shop::FreeCardOffer*>(&offer))
            return {RewardOf(EnumValue::Of(shop.GetCardTypeByFreeCardsOffer(*free)), free->quantity), crystals};
        if (const auto* cards = dynamic_cast<const Shop::CardsOffer*>(&offer))
            return {RewardOf(EnumValue::Of(shop.GetCardTypeByOffer(*cards)), cards->quantity), crystals};
        if (const auto* resources = dynamic_cast<const Shop::ResourcesOffer*>(&offer)) {
            // The bonus is shown and granted together with the base amount, as one reward: 100
            // with a bonus of 20 would be shown as x120.
            const int quantity = resources->quantity + resources->bonusQuantity;
            // An offer that itself sells crystals adds them to the change; bought for real money
            // it starts from zero, so the change is the full quantity.
            if (resources->resources == GameResources::Crystals) crystals += quantity;
            return {RewardOf(EnumValue::Of(resources->resources), quantity), crystals};
        }
        return {"", crystals};  // a chest shows by its unboxing, VIP by the top bar
    }
};

TEST_P(EachProduct, IsPaidOnceGrantedOnceAndShownByItsKind) {
    // The balance is set before the shop opens and is the base of the sums below.
    P().game.SetResource(GameResources::Crystals, 500);
    OpenOnTheShop();
    CountChests();
    lobby::PremiumShopOfferObject* widget = Find(GetParam().product);
    ASSERT_NE(widget, nullptr);
    // The expectation is worked out before the purchase, while the widget still shows the offer
    // being bought.
    const auto [shown, crystals] = Expected(*widget);
    const auto chests = P().chests.Items().size();
    widget->ClickBuy();
    // Not each product asks for confirmation, so the answer is given only when the question is up.
    if (UI().FormOfConfirmPurchaseModal().IsShowed()) UI().FormOfConfirmPurchaseModal().Confirm();
    RunFrames(2);  // a real-money purchase is confirmed by the store on the next frame
    if (GetParam().product == Product::Chest) {
        EXPECT_GE(P().game.GetResource(GameResources::Crystals), 500 + crystals) << "the chest may hold crystals";
    } else {
        // The balance has to match exactly, so a price taken twice or a grant entered twice would
        // show up here.
        EXPECT_EQ(P().game.GetResource(GameResources::Crystals), 500 + crystals);
    }
    // For a chest and for VIP the expected text is empty, so this also checks that the reward view
    // stays closed for them.
    EXPECT_EQ(ShownReward(), shown);
    if (GetParam().product == Product::Chest) {
        EXPECT_EQ(chestsOpened, 1);
        EXPECT_TRUE(Unboxing().IsShowed());
        EXPECT_EQ(P().chests.Items().size(), chests) << "the bought chest is opened, not kept";
    }
    if (GetParam().product == Product::Vip) {
        EXPECT_TRUE(UI().TopPanel().VipPanel()->IsShowed());
    }
    EXPECT_EQ(log.CountErrors(), 0);
}

// The last argument names each case after its product, so a failure shows the product and not an
// index.
INSTANTIATE_TEST_SUITE_P(Shop, EachProduct,
                         ::testing::Values(ProductCase{"FreeCard", Product::FreeCard},
                                           ProductCase{"CardsForCrystals", Product::CardsForCrystals},
                                           ProductCase{"Chest", Product::Chest},
                                           ProductCase{"ResourcesWithBonus", Product::ResourcesWithBonus},
                                           ProductCase{"ResourcesForRealMoney", Product::ResourcesForRealMoney},
                                           ProductCase{"Vip", Product::Vip}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- buying by price kind

TEST_F(LobbyRouting, AShortfallAtTheConfirmationAsksForTheExactDifferenceAndTakesNothing) {
    // With 25 crystals the player is already short of the price of 30, yet the question still
    // opens; the balance is judged at the confirmation.
    P().game.SetResource(GameResources::Crystals, 25);
    OpenOnTheShop();
    auto* widget = Widget(47);  // a golden chest for 30 crystals
    ASSERT_NE(widget, nullptr);
    widget->ClickBuy();
    ASSERT_TRUE(UI().FormOfConfirmPurchaseModal().IsShowed());
    P().game.SetResource(GameResources::Crystals, 12);  // spent meanwhile
    UI().FormOfConfirmPurchaseModal().Confirm();
    RunFrames(1);
    EXPECT_FALSE(UI().FormOfConfirmPurchaseModal().IsShowed());
    ASSERT_TRUE(UI().NotEnoughResourcesModal().IsShowed());
    ASSERT_TRUE(UI().NotEnoughResourcesModal().GetModel());
    EXPECT_EQ(UI().NotEnoughResourcesModal().GetModel()->gameResource, GameResources::Crystals);
    // The shortfall is taken from the balance at the moment of confirming: 30 - 12 = 18. Had the
    // balance at the click been used, it would be 30 - 25 = 5.
    EXPECT_EQ(UI().NotEnoughResourcesModal().GetModel()->quantity, 18);
    EXPECT_EQ(P().game.GetResource(GameResources::Crystals), 12);
    EXPECT_EQ(ShownReward(), "");
    EXPECT_FALSE(Unboxing().IsShowed());
}

TEST_F(LobbyRouting, ARefusedGrantTakesNoPrice) {
    P().game.SetResource(GameResources::Crystals, 500);
    OpenOnTheShop();
    auto* widget = Widget(47);
    ASSERT_NE(widget, nullptr);
    widget->ClickBuy();
    // The grants go away between the question and the answer (as a broken install would leave them).
    data::IOfferGrants::Install(nullptr);
    UI().FormOfConfirmPurchaseModal().Confirm();
    RunFrames(1);
    // The full 500 shows that the price is not taken when the grant can't be made.
    EXPECT_EQ(P().game.GetResource(GameResources::Crystals), 500);
    EXPECT_FALSE(Unboxing().IsShowed());
    // The grants were removed through a static call and not through the fixture, so the test puts
    // them back itself.
    economy::OfferGrants::Install();
    EXPECT_EQ(log.CountErrors(), 2) << "the refusal, and the hub's note that nothing was paid";
    log.Clear();
}

// A time-limited offer sold for something that is no price.
class OfferOfNoPrice : public Shop::TemporaryOffer {
public:
    // A chest is neither a game resource nor a real-money purchase, the two kinds of price that
    // the shop tests above tell apart.
    EnumValue PurchaseVariant() const override { return EnumValue::Of(data::Chests::Silver); }
    // The discounted price gives the same answer, so the offer has no valid price whether or not a
    // discount applies.
    EnumValue PurchaseVariantDiscount() const override { return PurchaseVariant(); }
};

// Its widget refuses it before a price can be asked, so nothing reaches the hub or the progress.
TEST_F(LobbyRouting, AnOfferOfAnUnknownPriceKindIsRefusedBeforeAnythingIsPaid) {
    OpenOnTheShop();
    OfferOfNoPrice odd;
    odd.id = 61;
    const int coins = P().game.GetResource(GameResources::Coins);
    // The exception comes from setting the offer, before there is anything to click, and the coins
    // and the reward view are then checked to be untouched.
    EXPECT_THROW(UI().OfferInfoModal().SetOffer(odd), std::logic_error);
    RunFrames(2);
    EXPECT_EQ(P().game.GetResource(GameResources::Coins), coins);
    EXPECT_FALSE(RewardView().IsShowed());
}

// ---- the fortune wheel

TEST_F(LobbyRouting, AWheelRewardComesWhenTheWheelHasStoppedAndNoTapIsTakenMeanwhile) {
    P().game.SetResource(GameResources::Crystals, 1000);  // a spin, free or not
    OpenOnTheShop();
    auto& wheel = *UI().PremiumShop().FortuneWheel();
    bool dropped = false;
    subscriptions.emplace_back(wheel.OnDrop().Subscribe([&](const auto&) { dropped = true; }));
    wheel.ClickRun();
    RunFrames(1);
    EXPECT_TRUE(UI().NoTapPanel().IsShowed()) << "the spin blocks the screen";
    // The length of the spin is not fixed here, so frames run until the drop is reported, for at
    // most 900 frames or 30 seconds.
    for (int i = 0; i < 900 && !dropped; ++i) RunFrames(1);
    ASSERT_TRUE(dropped);
    EXPECT_TRUE(UI().NoTapPanel().IsShowed());
    EXPECT_FALSE(RewardView().IsShowed() || Unboxing().IsShowed());
    // The reward is due 0.8 s after the drop, and the two waits close in on that moment: 0.7 s is
    // 21 frames and still too early, and 0.2 s more makes 27 frames, or 0.9 s, when it has to be
    // there.
    RunSeconds(0.7);
    EXPECT_FALSE(RewardView().IsShowed() || Unboxing().IsShowed()) << "not before 0.8 s";
    RunSeconds(0.2);
    EXPECT_FALSE(UI().NoTapPanel().IsShowed());
    // The wheel may drop a chest or another reward, so either view will do; the panel that blocks
    // taps has to be gone by the same time.
    EXPECT_TRUE(RewardView().IsShowed() || Unboxing().IsShowed());
    EXPECT_EQ(log.CountErrors(), 0);
}

// ---- seasons

TEST_F(LobbyRouting, SeasonTakesGrantTheBaseRewardAndSendTheVipOneToTheShopWithoutVip) {
    OpenOnTheShop();
    TapMainTab(Main::Seasons);
    // The points are entered straight into the progress and not through the screen, to reach the
    // first stage, so the seasons page is then told to redraw itself.
    progress::EnrollToProgress(P(), EnumValue::Of(data::SeasonPoints::Points), 1000);
    UI().Seasons().UpdateVisual();
    const auto* season = P().GetById(0);
    ASSERT_NE(season, nullptr);

    // Without VIP this take grants nothing: it leads to the shop tab with the VIP offer open, and
    // the place stays untaken.
    UI().Seasons().ClickTake(0, data::SeasonStagePlaces::VIP);
    EXPECT_EQ(MainTabs().Current(), Main::Shop);
    EXPECT_TRUE(UI().OfferInfoModal().IsShowed());
    EXPECT_EQ(UI().OfferInfoModal().OfferObject()->Offer().id, Shop::Instance().vipOffer.id);
    EXPECT_FALSE(P().GetById(0)->stages.At(0).vipPlace.isTakedReward);

    UI().OfferInfoModal().Hide();
    // The refused take has moved the player to the shop, so the test has to go back to the seasons
    // before the next one.
    TapMainTab(Main::Seasons);
    UI().Seasons().ClickTake(0, data::SeasonStagePlaces::Base);
    EXPECT_TRUE(P().GetById(0)->stages.At(0).basePlace.isTakedReward);
    EXPECT_TRUE(RewardView().IsShowed() || Unboxing().IsShowed()) << "the reward is shown at once";

    // The end of VIP is set on the server clock seven days ahead, and only then is VIP switched on
    // in the progress.
    economy::VipHandler::SetDateTimeEndVip(framework::Add(serverClock->Now(), framework::TimeSpan::FromDays(7)));
    P().game.ActiveVIP();
    // The base reward's kind depends on the season's data, so whichever view is open is closed
    // before the next take.
    if (Unboxing().IsShowed()) TakeUnboxing();
    if (RewardView().IsShowed()) CloseReward();
    // This is the same call that was sent to the shop above; now that VIP is active it takes the
    // reward.
    UI().Seasons().ClickTake(0, data::SeasonStagePlaces::VIP);
    EXPECT_TRUE(P().GetById(0)->stages.At(0).vipPlace.isTakedReward);
    Restart();
    // After the restart the progress is read from the store again, so both takes have to have been
    // saved.
    EXPECT_TRUE(P().GetById(0)->stages.At(0).basePlace.isTakedReward);
    EXPECT_TRUE(P().GetById(0)->stages.At(0).vipPlace.isTakedReward);
}

// ---- the start's offer pop-up

struct PopUpCase {
    const char* name;
    // It counts from one and includes the load that the test itself makes.
    int load;             // the lobby load of the run
    bool lessonsTaken;
    bool pendingOffer;    // a time-limited offer waits to be shown
    bool pendingExpired;  // ... but its time is up
    // This is the state expected after the lobby's first frame.
    bool shown;
    // It is read only when a pop-up is expected: true asks for the pending starter pack, false for
    // some offer of the Large size.
    bool showsPending;
};

class OfferPopUp : public LobbyRouting, public ::testing::WithParamInterface<PopUpCase> {};

TEST_P(OfferPopUp, FollowsTheLoadCountAndThePendingOffers) {
    const PopUpCase& c = GetParam();
    // The configs are applied before the lessons and the offer's record are touched, since both
    // are looked up in the progress.
    P().ModifyByConfigs();
    if (c.lessonsTaken) TakeEveryLesson();
    const int starter = Shop::Instance().GetTemporaryOfferByType(Shop::TemporaryOffer::Offers::StarterPack).id;
    if (c.pendingOffer) {
        auto* record = P().premiumShop.offers.FindById(starter);
        record->isNeedVisualizeOnLobbyLoad = true;
        record->isEnable = true;
        // An hour back makes the offer one that has already ended while it is still enabled and
        // marked to be shown, so the time alone tells the two pending cases apart.
        record->dateTimeEnd = framework::Add(serverClock->Now(), framework::TimeSpan::FromHours(c.pendingExpired ? -1 : 1));
    }
    // The fixture starts the count from none, and opening the lobby adds the last load, so one
    // fewer is logged here: for case 20 the loop logs 19 and the lobby's own load is the
    // twentieth.
    for (int i = 1; i < c.load; ++i) battle::Logger::LogSceneLoad(battle::Scenes::Lobby);
    OpenAndStart();
    EXPECT_EQ(UI().OfferInfoModal().IsShowed(), c.shown);
    if (c.shown) {
        const int shownId = UI().OfferInfoModal().OfferObject()->Offer().id;
        // A pending offer is known by its id. The other pop-up isn't tied to one offer, so only
        // its size is checked.
        if (c.showsPending)
            EXPECT_EQ(shownId, starter);
        else
            EXPECT_EQ(Shop::Instance().GetOfferById(shownId)->Size(), Shop::AbstractPremiumOffer::Sizes::Large);
    }
    // The mark has to go even when the offer had ended and wasn't shown. With lessons still to
    // take the test makes no claim about it.
    if (c.pendingOffer && c.lessonsTaken) {
        EXPECT_FALSE(P().premiumShop.offers.FindById(starter)->isNeedVisualizeOnLobbyLoad) << "offered once";
    }
}

// Loads 1 and 20 show a large offer, and loads 2 and 19 beside them show none. A pending offer is
// shown even on load 2; one that has ended is not, and on load 1 the large offer takes its place.
// Untaken lessons hold back everything.
INSTANTIATE_TEST_SUITE_P(
    Loads, OfferPopUp,
    ::testing::Values(PopUpCase{"FirstLoad", 1, true, false, false, true, false},
                      PopUpCase{"SecondLoad", 2, true, false, false, false, false},
                      PopUpCase{"NineteenthLoad", 19, true, false, false, false, false},
                      PopUpCase{"TwentiethLoad", 20, true, false, false, true, false},
                      PopUpCase{"PendingOnTheSecondLoad", 2, true, true, false, true, true},
                      PopUpCase{"PendingButEndedOnTheSecondLoad", 2, true, true, true, false, false},
                      PopUpCase{"PendingButEndedOnTheFirstLoad", 1, true, true, true, true, false},
                      PopUpCase{"LessonsToTake", 1, false, true, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- markers

TEST_F(LobbyRouting, MarkersFollowWhatWaitsAndGoOutWithTheTakes) {
    P().ModifyByConfigs();
    // With the free cards already bought, the shop's marker depends on the free spin alone, which
    // is what the check on that marker below relies on.
    P().premiumShop.isPurchasedFreeCards = true;
    OpenAndStart();
    TapMainTab(Main::DailyBonus);
    // The day's bonus is taken first to put its marker out, so that a lit bonuses marker can come
    // only from the missions.
    UI().DailyBonus().ClickTakeReward(economy::DailyBonusHandler::ActiveDayIndex());
    ASSERT_TRUE(P().dailyBonus.isTakedReward);
    if (Unboxing().IsShowed()) TakeUnboxing();
    if (RewardView().IsShowed()) CloseReward();
    auto missions = economy::DailyMissionsHandler::GetModels().ToVector();
    ASSERT_FALSE(missions.empty());
    // Adding the whole target at once completes the mission whatever its kind or length. The model
    // is changed directly here, so the markers are refreshed by hand.
    missions.front()->Add(missions.front()->Target());
    Hub().MarkerSystem()->Refresh();
    auto& markers = *Hub().MarkerSystem();
    EXPECT_TRUE(markers.IsActive(Markers::BonusesCategory));
    EXPECT_TRUE(markers.IsActive(Markers::Bonuses_DailyMissionsCategory));
    EXPECT_FALSE(markers.IsActive(Markers::Bonuses_DailyBonusCategory));
    EXPECT_EQ(markers.IsActive(Markers::PremiumShopCategory), economy::FortuneWheelHandler::IsExistFreeSpin());
    // The main tab goes by the name DailyBonus but stands for the whole bonuses category: its
    // marker is lit although the daily bonus has been taken, because a mission is ready.
    EXPECT_TRUE(MainTabs().CategoriesButtons().Item(Main::DailyBonus)->Button()->Marker()->IsShowed());

    Tap(UI().BonusesCategoriesController().CategoriesButtons().Item(lobby::BonusesCategoriesController::Categories::DailyMissions).Get());
    // Every ready reward taken (a chest among them may complete a mission of opening chests: that one too).
    auto& main = economy::DailyMissionsHandler::MainDailyMissionModel();
    // One take can make another reward ready, so the rounds repeat until one of them takes
    // nothing; ten rounds at most keep the loop finite.
    for (int round = 0; round < 10; ++round) {
        bool took = false;
        for (std::size_t i = 0; i < missions.size(); ++i)
            if (missions[i]->IsCanTakeReward()) {
                // The position in the model list is used as the position on the page, so the two
                // have to be in the same order.
                UI().DailyMissions().ClickTakeReward(static_cast<int>(i));
                took = true;
            }
        if (main.IsCanTakeReward()) {
            UI().DailyMissions().ClickTakeRewardMainMission();
            took = true;
        }
        if (!took) break;
    }
    EXPECT_TRUE(missions.front()->IsTakedReward());
    // Refresh isn't called after the takes, so a marker that is out here was put out by the takes
    // themselves.
    EXPECT_FALSE(markers.IsActive(Markers::Bonuses_DailyMissionsCategory)) << "the takes refresh the markers";
    EXPECT_FALSE(markers.IsActive(Markers::BonusesCategory));
    EXPECT_FALSE(MainTabs().CategoriesButtons().Item(Main::DailyBonus)->Button()->Marker()->IsShowed());
}

}  // namespace
}  // namespace scenetest
