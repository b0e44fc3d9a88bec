// Real-money offers: Complete grants the offer that carries the variant of a product id and counts it, and a
// purchase goes through the platform's store, which grants only what it confirms.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/economy/PurchaseConfig.h"
#include "data/enums/GameResources.h"
#include "economy/shop/PurchasedOffersGrant.h"
#include "engine/platform/DevelopmentStore.h"
#include "progress/sections/PurchasedEvent.h"
#include "tests/economy/shop/ShopFixture.h"

namespace economytest {
namespace {

using data::Purchases;
using economy::PurchasedOffersGrant;

// Exercises real-money grants along two paths: Complete called directly with a product id, and
// Buy, which asks the store set in PlatformServices and grants only once that store answers. Both
// work on the one shared progress, so a test reads the outcome through the helpers here: counters,
// crystals, card copies. Stored() is compared with InMemory() to see whether a change was also
// saved. The helpers are public because the case tables call them through a RealMoney&, which
// protected access would not allow from inside a test body.
class RealMoney : public ShopFixture {
public:
    static PurchasedOffersGrant& Grant() { return PurchasedOffersGrant::Instance(); }
    static std::string ProductIdOf(Purchases variant) {
        return data::PurchaseConfig::Instance().GetByPurchaseType(variant).productId;
    }
    // Returns -1 for a missing record, so a test can tell a variant that was not counted at all
    // from one whose counter stands at 0.
    int Counted(Purchases variant) {
        for (const auto& counter : P().premiumShop.purchasesData.purchases)
            if (counter.purchaseType == variant) return counter.purchasedQuantity;
        return -1;  // no counter record
    }
    int Crystals() { return P().game.GetResource(data::GameResources::Crystals); }
    int CopiesOf(data::Cards card) {
        const auto* record = P().cards.FindBy(card);
        return record ? record->quantity : 0;
    }
};

// A store whose answers the test gives.
class ScriptedStore : public engine::IPurchaseStore {
public:
    // Holds the callback instead of calling it, so the purchase stays unanswered until Reply and
    // the test can act in between. A second Buy would overwrite the waiting callback.
    void Buy(const std::string& productId, Answer onAnswered) override {
        asked.push_back(productId);
        pending = std::move(onAnswered);
    }
    // Needs a Buy before it. The callback is moved out before it runs, so a Buy made from inside
    // the answer could fill pending without replacing the function being executed.
    void Reply(engine::PurchaseStoreAnswer answer) {
        auto answerNow = std::move(pending);
        answerNow(answer);
    }
    std::vector<std::string> asked;
    IPurchaseStore::Answer pending;
};

TEST_F(RealMoney, CompleteGrantsTheOfferThatCarriesTheVariantAndCountsIt) {
    struct Case {
        const char* name;
        Purchases variant;
        // Runs after the progress is reset, so what it opens is still there when the product is
        // completed.
        std::function<void(RealMoney&)> prepare;
        std::function<void(RealMoney&)> expect;
    };
    const std::vector<Case> cases{
        {"the VIP discount grants the VIP offer", Purchases::VIP_discount, [](RealMoney&) {},
         [](RealMoney& t) {
             EXPECT_TRUE(P().game.isActiveVip);
             // VIP and VIP_discount lead to the same offer but have separate counters; only the
             // variant whose product id was completed may get a record.
             EXPECT_EQ(t.Counted(Purchases::VIP), -1) << "counted under the variant paid, not under VIP";
         }},
        {"CardsAldero grants the real-money Aldero offer", Purchases::CardsAldero, [](RealMoney&) {},
         [](RealMoney& t) {
             EXPECT_EQ(t.CopiesOf(data::Cards::Aldero),
                       1 + TheShop().cardsByRealMoneyOffers.Item(data::Cards::Aldero).quantity);
         }},
        {"a crystals tier grants its resource offer", Purchases::CrystalsTier_3, [](RealMoney&) {},
         [](RealMoney& t) { EXPECT_EQ(t.Crystals(), 1200 + 200); }},
        {"a time-limited discount grants the open pack",
         Purchases::Starter_pack_discount, [](RealMoney& t) { t.Open(Shop::TemporaryOffer::Offers::StarterPack); },
         [](RealMoney& t) { EXPECT_EQ(t.Crystals(), 150); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh progress, so the totals are exact: 1200 + 200 means 1400
        // crystals in all, not 1400 on top of an earlier case. ModifyByConfigs must follow the
        // reset, because Open in prepare looks up the saved offer record and asserts that it
        // exists.
        P().ResetProgress();
        P().ModifyByConfigs();
        c.prepare(*this);
        ASSERT_EQ(Counted(c.variant), -1);
        std::vector<Purchases> heard;
        // The comparison runs inside the listener, at the moment of the event. A save made only
        // after the event would leave the two sides different here, though they would match by the
        // time Complete returns. The subscription ends with the loop body, so it does not hear the
        // next case.
        engine::ScopedSubscription s = Grant().OnPurchased().Subscribe([&](Purchases p) {
            EXPECT_EQ(Stored(), InMemory()) << "counted and saved before the news";
            heard.push_back(p);
        });
        const auto result = Grant().Complete(ProductIdOf(c.variant));
        EXPECT_TRUE(result.IsGranted()) << result.Refusal();
        EXPECT_EQ(Counted(c.variant), 1) << "its counter appended on the first grant";
        EXPECT_EQ(heard, std::vector<Purchases>{c.variant});
        c.expect(*this);
    }
}

// The first round expects count 1 and 800 crystals, the second count 2 and 1600, so the existing
// counter is raised rather than a second one appended.
TEST_F(RealMoney, TheMegaPackDiscountIsCountedOncePerGrant) {
    const auto& mega = TheShop().GetTemporaryOfferByType(Shop::TemporaryOffer::Offers::MegaPack);
    for (int time = 1; time <= 2; ++time) {
        // The grant switches the record off, so the pack has to be opened again or the second
        // Complete would be refused as not open.
        Open(Shop::TemporaryOffer::Offers::MegaPack);
        ASSERT_TRUE(Grant().Complete(ProductIdOf(Purchases::Mega_pack_discount)).IsGranted());
        EXPECT_EQ(Counted(Purchases::Mega_pack_discount), time);
        EXPECT_EQ(Crystals(), 800 * time);
        EXPECT_FALSE(RecordOf(mega).isEnable);
    }
    EXPECT_EQ(Counted(Purchases::Mega_pack), -1);
}

TEST_F(RealMoney, TheOffersEventComesBeforeTheNewsOfThePurchase) {
    // Three separate events write into one list, which makes their order relative to each other
    // visible; separate counters would only show that each was raised.
    std::vector<std::string> transcript;
    engine::ScopedSubscription a = TheShop().vipOffer.OnEnrolledToProgres().Subscribe(
        [&](const auto& p) { transcript.push_back("onEnrolledToProgres " + std::to_string(p.id)); });
    engine::ScopedSubscription b = Grant().OnPurchased().Subscribe(
        [&](Purchases p) { transcript.push_back("onPurchased " + engine::Enum<Purchases>::Name(p)); });
    engine::ScopedSubscription c = progress::PurchasedEvent::OnPurchased().Subscribe(
        [&](Purchases p) { transcript.push_back("difficulty hears " + engine::Enum<Purchases>::Name(p)); });
    ASSERT_TRUE(Grant().Complete(ProductIdOf(Purchases::VIP)).IsGranted());
    EXPECT_EQ(transcript, (std::vector<std::string>{"onEnrolledToProgres 1", "onPurchased VIP",
                                                    "difficulty hears VIP"}));
}

TEST_F(RealMoney, WhatCannotBeGrantedIsRefusedWithoutCountingOrNews) {
    struct Case {
        const char* name;
        // Kept as a function so that the call happens in the loop, after the listener is attached,
        // the stored text is copied and the log is cleared.
        std::function<data::OfferGrantResult()> complete;
        std::string logged;
    };
    const std::vector<Case> cases{
        {"an unknown product id", [] { return Grant().Complete("com.cardbattle.nothing"); },
         "Undefined ProductId: com.cardbattle.nothing"},
        {"a pack that is not open", [] { return Grant().Complete(ProductIdOf(Purchases::Cards_pack)); },
         "TemporaryOffer Id: 62 is not open (taken or expired)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int heard = 0;
        engine::ScopedSubscription s = Grant().OnPurchased().Subscribe([&](Purchases) { ++heard; });
        const auto stored = Stored();
        log.Clear();
        const auto result = c.complete();
        EXPECT_FALSE(result.IsGranted());
        EXPECT_TRUE(log.ContainsError(c.logged)) << c.logged;
        EXPECT_EQ(heard, 0);
        // Checks the whole list rather than one variant, since an unknown product id has no
        // variant to look up.
        EXPECT_TRUE(P().premiumShop.purchasesData.purchases.empty()) << "no counter record";
        EXPECT_EQ(Stored(), stored);
    }
}

// Calls EnrollToProgress directly with a hand-made record, because the category decides which
// offers are searched for the variant. VIP is a variant an offer does carry, yet it is not found
// under SameCards, and under category 7 the search fails on the category itself.
TEST_F(RealMoney, ARecordOfTheWrongCategoryFindsNoOffer) {
    struct Case {
        const char* name;
        data::PurchaseTypes category;
        Purchases variant;
        std::string logged;
    };
    const Case cases[] = {
        {"a chest record of a variant only a resource offer carries", data::PurchaseTypes::Chest,
         Purchases::CrystalsTier_1, "Undefined PurchaseType: CrystalsTier_1 in offers"},
        {"a card record of the VIP variant", data::PurchaseTypes::SameCards, Purchases::VIP,
         "Undefined VIP in cardsOffers"},
        {"a resources record of a pack", data::PurchaseTypes::Resources, Purchases::Mega_pack,
         "Undefined PurchaseType: Mega_pack in offers"},
        {"a category that names no list", static_cast<data::PurchaseTypes>(7), Purchases::VIP,
         "Undefined PurchaseType: 7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data::Purchase record;
        record.productId = "test";
        record.purchaseType = c.category;
        // Compares memory, not the store, so that a partial change is noticed even if it was not
        // saved.
        const auto memory = InMemory();
        log.Clear();
        EXPECT_FALSE(Grant().EnrollToProgress(record, c.variant));
        EXPECT_TRUE(log.ContainsError(c.logged)) << c.logged;
        EXPECT_EQ(InMemory(), memory);
    }
}

TEST_F(RealMoney, TheDevelopmentStoreConfirmsOnTheNextFrameAndSaysNoPaymentWasTaken) {
    auto store = std::make_unique<engine::DevelopmentStore>();
    std::vector<std::string> notices;
    // Subscribes before the store is moved into PlatformServices, as the local pointer is empty
    // afterwards. The subscription is released at the end of the test body, before TearDown
    // removes the store.
    engine::ScopedSubscription n = store->OnNotice().Subscribe([&](const std::string& id) { notices.push_back(id); });
    engine::PlatformServices::SetPurchaseStore(std::move(store));
    const std::string productId = ProductIdOf(Purchases::CrystalsTier_2);

    // A true result means only that the store was asked; the crystals arrive with its answer.
    ASSERT_TRUE(Grant().Buy(productId));
    EXPECT_EQ(Crystals(), 0) << "nothing before the store answers";
    EXPECT_TRUE(notices.empty());
    RunFrames(1);
    EXPECT_EQ(Crystals(), 500 + 50);
    EXPECT_EQ(Counted(Purchases::CrystalsTier_2), 1);
    EXPECT_EQ(notices, std::vector<std::string>{productId});
    EXPECT_TRUE(log.Contains("Development store: " + productId + " confirmed locally, no payment taken"));
    // Plays further frames to show that the confirmation is not delivered again, which would raise
    // the count to 2.
    RunFrames(3);
    EXPECT_EQ(Counted(Purchases::CrystalsTier_2), 1) << "answered once";
}

TEST_F(RealMoney, ACancelledOrFailedPurchaseGrantsAndCountsNothing) {
    for (auto answer : {engine::PurchaseStoreAnswer::Cancelled, engine::PurchaseStoreAnswer::Failed}) {
        SCOPED_TRACE(static_cast<int>(answer));
        auto store = std::make_unique<ScriptedStore>();
        // Taken before the move so the test can still reach the store; it stays valid while
        // PlatformServices holds this store, which is until the next round or TearDown replaces
        // it.
        ScriptedStore& scripted = *store;
        engine::PlatformServices::SetPurchaseStore(std::move(store));
        int heard = 0;
        engine::ScopedSubscription s = Grant().OnPurchased().Subscribe([&](Purchases) { ++heard; });
        // In the second round this also shows that the cancelled purchase no longer blocks a new
        // one of the same product.
        ASSERT_TRUE(Grant().Buy(ProductIdOf(Purchases::VIP)));
        EXPECT_EQ(scripted.asked, std::vector<std::string>{ProductIdOf(Purchases::VIP)});
        scripted.Reply(answer);
        EXPECT_FALSE(P().game.isActiveVip);
        EXPECT_TRUE(P().premiumShop.purchasesData.purchases.empty());
        EXPECT_EQ(heard, 0);
    }
}

TEST_F(RealMoney, APurchaseBegunWhileItsOfferWasOpenIsGrantedWhenTheStoreConfirmsAfterItsEnd) {
    using Kind = Shop::TemporaryOffer::Offers;
    const auto& starter = TheShop().GetTemporaryOfferByType(Kind::StarterPack);
    auto store = std::make_unique<ScriptedStore>();
    ScriptedStore& scripted = *store;
    engine::PlatformServices::SetPurchaseStore(std::move(store));
    std::vector<Purchases> heard;
    engine::ScopedSubscription s = Grant().OnPurchased().Subscribe([&](Purchases p) { heard.push_back(p); });
    Open(Kind::StarterPack);  // for an hour
    const std::string productId = ProductIdOf(Purchases::Starter_pack);

    ASSERT_TRUE(Grant().Buy(productId));
    log.Clear();
    // The discount has its own product id but belongs to the same pack, so it is refused while the
    // first purchase is unanswered, and the store's list of requests stays at one.
    EXPECT_FALSE(Grant().Buy(ProductIdOf(Purchases::Starter_pack_discount))) << "not paid for twice";
    EXPECT_TRUE(log.ContainsError("waits for the store's answer"));
    EXPECT_EQ(scripted.asked, std::vector<std::string>{productId});

    // Open set the end 60 minutes ahead, so 61 minutes puts the clock one minute past it.
    AdvanceServerClock(framework::TimeSpan::FromMinutes(61));  // the player took long at the store's dialog
    // Makes sure the offer has really ended; otherwise the grant below would prove nothing about
    // late confirmations.
    ASSERT_FALSE(RecordOf(starter).IsActive());
    scripted.Reply(engine::PurchaseStoreAnswer::Confirmed);

    EXPECT_EQ(Crystals(), 150) << "what the player paid for";
    EXPECT_EQ(Counted(Purchases::Starter_pack), 1);
    EXPECT_EQ(heard, std::vector<Purchases>{Purchases::Starter_pack});
    EXPECT_FALSE(RecordOf(starter).isEnable) << "used up";
    EXPECT_EQ(Stored(), InMemory());

    // Unpaid, the ended offer stays refused: neither a new purchase nor the lobby's direct grant takes it.
    log.Clear();
    // The same product id was granted a moment ago, so this shows that the allowance for a late
    // answer is spent with that one purchase.
    EXPECT_FALSE(Grant().Buy(productId));
    EXPECT_FALSE(Grant().Complete(productId).IsGranted());
    EXPECT_EQ(Crystals(), 150);
    EXPECT_EQ(Counted(Purchases::Starter_pack), 1);
}

TEST_F(RealMoney, ACountWhoseSaveFailsIsKeptForTheNextSave) {
    std::vector<Purchases> heard;
    engine::ScopedSubscription s = Grant().OnPurchased().Subscribe([&](Purchases p) { heard.push_back(p); });
    BlockSaves();
    log.Clear();

    // Starts as a refusal so that, if Complete throws before the assignment, the check for
    // IsGranted fails too instead of reading a leftover success.
    data::OfferGrantResult result = data::OfferGrantResult::Refused("not asked");
    EXPECT_NO_THROW(result = Grant().Complete(ProductIdOf(Purchases::CrystalsTier_3)));

    EXPECT_TRUE(result.IsGranted()) << result.Refusal();
    // Grant, count and news all go through in memory although the save failed; only the writing is
    // put off.
    EXPECT_EQ(Crystals(), 1200 + 200);
    EXPECT_EQ(Counted(Purchases::CrystalsTier_3), 1);
    EXPECT_EQ(heard, std::vector<Purchases>{Purchases::CrystalsTier_3});
    EXPECT_TRUE(log.ContainsError("could not be saved now"));
    // The folder must be back before the saver runs, or its save would fail as well. No frame is
    // played between Run and Stop, so the pending progress has to be written within these two
    // calls.
    UnblockSaves();
    progress::AutoProgressSaver::Run();
    progress::AutoProgressSaver::Stop();
    EXPECT_EQ(Stored(), InMemory());
}

TEST_F(RealMoney, APurchaseThatWouldBeRefusedNeverReachesTheStore) {
    struct Case {
        const char* name;
        std::string productId;
        std::string logged;
    };
    const std::vector<Case> cases{
        {"an unknown product id", "com.cardbattle.nothing", "Undefined ProductId: com.cardbattle.nothing"},
        {"a pack that is not open", ProductIdOf(Purchases::Starter_pack),
         "refused before the store: TemporaryOffer Id: 61 is not open (taken or expired)"},
        {"a variant no offer carries", ProductIdOf(Purchases::SameCards), "Undefined SameCards in cardsOffers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store for each case, so its list of requests starts empty and an entry can only
        // come from this Buy.
        auto store = std::make_unique<ScriptedStore>();
        ScriptedStore& scripted = *store;
        engine::PlatformServices::SetPurchaseStore(std::move(store));
        log.Clear();
        // Buy checks the offer before asking the store, so the player is not charged for something
        // that could not be granted. The starter pack is refused because nothing here opens it,
        // and SameCards because its product id is configured but no offer carries the variant.
        EXPECT_FALSE(Grant().Buy(c.productId));
        EXPECT_TRUE(scripted.asked.empty());
        EXPECT_TRUE(log.ContainsError(c.logged)) << c.logged;
    }
}

}  // namespace
}  // namespace economytest
