// Each kind of shop product entering the saved progress: what it enters, that the progress is saved before
// its event, and that a grant which cannot be made whole enters, saves and raises nothing.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/enums/Chests.h"
#include "data/enums/GameResources.h"
#include "tests/economy/shop/ShopFixture.h"

namespace economytest {
namespace {

using data::Cards;
using data::GameResources;

// Helpers read the progress held in memory, not the stored copy. Whether a grant was also saved is
// checked separately, by comparing Stored() with InMemory().
class OfferGrants : public ShopFixture {
public:
    // A progress as a new player has it, reconciled and saved.
    void Fresh() {
        // ModifyByConfigs has to follow the reset, since it works on the progress that the reset
        // leaves. Saving last makes the stored copy match memory, so a later difference between
        // the two comes from what the case itself did.
        P().ResetProgress();
        P().ModifyByConfigs();
        P().Save();
    }
    int Coins() { return P().game.GetResource(GameResources::Coins); }
    int Crystals() { return P().game.GetResource(GameResources::Crystals); }
    int ChestsOf(data::Chests kind) {
        int n = 0;
        for (const auto& chest : P().chests.Items()) n += chest.type == kind;
        return n;
    }
    int CopiesOf(Cards card) {
        // A card the player does not own may have no record at all, which counts as zero copies.
        const auto* record = P().cards.FindBy(card);
        return record ? record->quantity : 0;
    }
    double VipDaysLeft() {
        // The difference is the end minus now, so an end already passed gives a negative number.
        // With 2880 minutes left, the result is 2880 / 1440 = 2 days.
        return framework::Difference(serverClock->Now(), P().game.dateTimeEndVip).TotalMinutes() / (24 * 60);
    }
};

// Walks one product of each kind through the same grant, with the case supplying the preparation
// and the expected contents. VIP is left to its own test because its result depends on the end
// already saved.
TEST_F(OfferGrants, EachKindEntersItsContentsAndIsSavedBeforeItsEvent) {
    using Kind = Shop::TemporaryOffer::Offers;
    struct Case {
        const char* name;
        std::function<void(OfferGrants&)> prepare;
        // The lambdas return std::cref so that the reference reaches the catalogue object itself.
        // A lambda returning the item plainly would return a copy, and the subscription below
        // would be made on that copy.
        std::function<const data::AbstractPurchaseProduct&()> product;
        std::function<void(OfferGrants&)> expect;
    };
    const std::vector<Case> cases{
        {"a free card of a hero the player does not own", [](OfferGrants&) {},
         [] { return std::cref(TheShop().freeCardsOffers.Item(Cards::Daheim)); },
         [](OfferGrants& t) {
             EXPECT_EQ(t.CopiesOf(Cards::Daheim), TheShop().freeCardsOffers.Item(Cards::Daheim).quantity);
             EXPECT_TRUE(P().premiumShop.isPurchasedFreeCards);
         }},
        {"crystal-priced cards", [](OfferGrants&) {},
         [] { return std::cref(TheShop().cardsOffers.Item(Cards::Tiada)); },
         [](OfferGrants& t) {
             // The expected count is absolute because Fresh() has just reset the progress and
             // Tiada's cards are not among those a new player starts with.
             EXPECT_EQ(t.CopiesOf(Cards::Tiada), 10);
             EXPECT_FALSE(P().premiumShop.isPurchasedFreeCards);
             // The new player holds no crystals, yet the crystal-priced cards are granted.
             // Charging the price is therefore not a step of EnrollToProgress, and its caller has
             // to see to the payment.
             EXPECT_EQ(t.Crystals(), 0) << "a grant takes no payment";
         }},
        {"resources with a bonus", [](OfferGrants&) {},
         [] { return std::cref(TheShop().resourcesOffers[1]); },
         [](OfferGrants& t) { EXPECT_EQ(t.Crystals(), 500 + 50); }},
        {"a chest, whatever its price", [](OfferGrants&) {},
         [] { return std::cref(TheShop().chestsOffers[0]); },
         [](OfferGrants& t) {
             EXPECT_EQ(P().chests.Items().size(), 1u);
             EXPECT_EQ(t.ChestsOf(data::Chests::Golden), 1);
         }},
        {"a time-limited offer with a chest and coins", [](OfferGrants& t) { t.Open(Kind::StarterPack); },
         [] { return std::cref(TheShop().GetTemporaryOfferByType(Kind::StarterPack)); },
         [](OfferGrants& t) {
             // Coins and crystals of the pack are entered at once, while its chest is not put
             // among the saved chests. The record is closed by the same grant, which is what makes
             // a second grant of the pack refusable.
             EXPECT_EQ(t.Coins(), 1500);
             EXPECT_EQ(t.Crystals(), 150);
             EXPECT_TRUE(P().chests.Items().empty()) << "the lobby opens the chest itself";
             const auto& record = t.RecordOf(TheShop().GetTemporaryOfferByType(Kind::StarterPack));
             EXPECT_FALSE(record.isEnable);
             EXPECT_FALSE(record.IsActive());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new progress, so amounts do not add up from one case to the
        // next. The preparation comes after the reset, which would otherwise wipe an offer it had
        // opened.
        Fresh();
        c.prepare(*this);
        const auto& product = c.product();
        std::vector<bool> savedAtEvent;
        auto token = product.OnEnrolledToProgres().Subscribe(
            [&](const data::AbstractPurchaseProduct& granted) {
                EXPECT_EQ(&granted, &product);
                // The comparison is made inside the listener because the order matters: after
                // EnrollToProgress has returned, a save made before the event and one made after
                // it would look the same.
                savedAtEvent.push_back(Stored() == InMemory());
            });
        const auto result = product.EnrollToProgress();
        token.Remove();
        EXPECT_TRUE(result.IsGranted()) << result.Refusal();
        // One vector checks two things: its length of one shows a single event, and its value
        // shows that the progress was already stored at that moment.
        EXPECT_EQ(savedAtEvent, std::vector<bool>{true}) << "raised once, after the save";
        c.expect(*this);
    }
}

// Two catalogue offers sell the same card, one for real money and one for crystals. Granting the
// first must not reach listeners of the second, although both add copies of Aldero.
TEST_F(OfferGrants, TheRealMoneyCardOfferRaisesItsOwnEventAndNotTheCrystalOffers) {
    const auto& money = TheShop().cardsByRealMoneyOffers.Item(Cards::Aldero);
    const auto& crystal = TheShop().cardsOffers.Item(Cards::Aldero);
    std::vector<int> heard;
    auto a = money.OnEnrolledToProgres().Subscribe([&](const auto& p) { heard.push_back(p.id); });
    // The crystal offer reports its id negated, so an event from the wrong offer is recognisable
    // even if both offers carry the same id.
    auto b = crystal.OnEnrolledToProgres().Subscribe([&](const auto& p) { heard.push_back(-p.id); });
    // The count is compared with its earlier value because this test does not start from Fresh()
    // and does not rely on Aldero being absent.
    const int before = CopiesOf(Cards::Aldero);
    ASSERT_TRUE(money.EnrollToProgress().IsGranted());
    EXPECT_EQ(heard, std::vector<int>{money.id});
    EXPECT_EQ(CopiesOf(Cards::Aldero), before + money.quantity);
    a.Remove();
    b.Remove();
}

TEST_F(OfferGrants, VipLastsSevenDaysFromNowOrFromItsLaterEnd) {
    struct Case {
        const char* name;
        bool isActive;
        double daysLeftBefore;  // the saved end against now
        int grants;
        double daysLeftAfter;
        // Counts how often OnActiveVIP is raised, which happens when a grant finds VIP off and not
        // when it extends one that is on.
        int activations;
    };
    // Seven days are added to the later of now and the saved end. With 2 days left that gives 2 +
    // 7 = 9, and two grants from off give 7, then 7 + 7 = 14. An end 3 days past counts from now
    // and gives 7, not 4. That last case raises no activation, because the flag is still on.
    const Case cases[] = {
        {"off", false, -30, 1, 7, 1},
        {"on with 2 days left", true, 2, 1, 9, 0},
        {"off, granted twice", false, -30, 2, 14, 1},
        {"on, but its end passed before the service noticed", true, -3, 1, 7, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        P().game.isActiveVip = c.isActive;
        P().game.dateTimeEndVip = framework::Add(serverClock->Now(), framework::TimeSpan::FromDays(c.daysLeftBefore));
        // Icons are locked by hand so that finding them unlocked at the end can only be the
        // grant's doing.
        for (auto& icon : P().iconUsers) icon.isUnlocked = false;
        // The hand-made changes are stored before the grant. Otherwise "not saved yet" in the
        // transcript could come from this setup and not from what the grant has changed so far.
        P().Save();
        std::vector<std::string> transcript;
        // OnActiveVIP comes in the middle of a grant: the flag is being switched on, but the icons
        // are still locked and nothing is stored. A listener that needs the finished state should
        // use the product's own event.
        auto onActive = P().game.OnActiveVIP().Subscribe([&] {
            bool anyIconUnlocked = false;
            for (const auto& icon : P().iconUsers) anyIconUnlocked |= icon.isUnlocked;
            transcript.push_back(std::string("onActiveVIP, icons ") + (anyIconUnlocked ? "unlocked" : "locked") +
                                 (Stored() == InMemory() ? ", saved" : ", not saved yet"));
        });
        auto onGranted = TheShop().vipOffer.OnEnrolledToProgres().Subscribe([&](const auto&) {
            transcript.push_back(Stored() == InMemory() ? "granted, saved" : "granted, not saved");
        });
        for (int i = 0; i < c.grants; ++i) ASSERT_TRUE(TheShop().vipOffer.EnrollToProgress().IsGranted());
        onActive.Remove();
        onGranted.Remove();
        EXPECT_TRUE(P().game.isActiveVip);
        // The tolerance is in days: 1e-6 of a day is about 0.09 seconds, enough for rounding in
        // the conversion.
        EXPECT_NEAR(VipDaysLeft(), c.daysLeftAfter, 1e-6);
        std::vector<std::string> expected;
        // Listing activations ahead of the grants fits the double grant too, since the first of
        // the two is the one that switches VIP on: activation, granted, granted.
        for (int i = 0; i < c.activations; ++i) expected.push_back("onActiveVIP, icons locked, not saved yet");
        for (int i = 0; i < c.grants; ++i) expected.push_back("granted, saved");
        EXPECT_EQ(transcript, expected);
        // This holds also for the cases without an activation, so the icons are unlocked by the
        // grant as such and not just when VIP goes from off to on.
        for (const auto& icon : P().iconUsers) EXPECT_TRUE(icon.isUnlocked) << "icon " << icon.id;
    }
}

// Refusals must come before the first change. The reward lists with a good first entry matter most
// here: a grant that entered rewards one by one would leave 500 coins behind when it met the
// second entry.
TEST_F(OfferGrants, AGrantThatCannotBeMadeWholeChangesSavesAndRaisesNothing) {
    using Kind = Shop::TemporaryOffer::Offers;
    struct Case {
        const char* name;
        std::function<void(OfferGrants&)> prepare;
        std::function<const data::AbstractPurchaseProduct&()> product;
        std::string refusal;
    };
    // Offers as a designer might break them: copies of catalogue offers (a copy has no subscribers).
    static Shop::FreeCardOffer noCopies = TheShop().freeCardsOffers.Item(Cards::Daheim);
    // The broken offers are static so that the captureless lambdas in the table can refer to them
    // and hand out a reference that stays valid.
    noCopies.quantity = 0;
    static Shop::ResourcesOffer nothing = TheShop().resourcesOffers[0];
    nothing.quantity = 0;
    // Both parts are zeroed because they are granted as one sum, as in 500 + 50 = 550 for the
    // other resources offer.
    nothing.bonusQuantity = 0;
    static Shop::CardsOffer notInItsMap = TheShop().cardsOffers.Item(Cards::Tiada);
    // The card stays Tiada and only the id changes, so the refusal comes from the id not being
    // found.
    notInItsMap.id = 999;
    static Shop::TemporaryOffer zeroAfterCoins = TheShop().GetTemporaryOfferByType(Kind::ResourcesPack);
    // The copied rewards are replaced by an empty list first, which puts the coins at entry 0 and
    // the faulty reward at entry 1, the index the refusal names.
    zeroAfterCoins._rewards = framework::ListMultyEnums<Shop::AbstractPremiumOffer::Reward>(
        Shop::AbstractPremiumOffer::REWARDS_TYPES());
    zeroAfterCoins._rewards.Add({Shop::AbstractPremiumOffer::REWARDS_TYPES(), GameResources::Coins, {500}});
    zeroAfterCoins._rewards.Add({Shop::AbstractPremiumOffer::REWARDS_TYPES(), GameResources::Crystals, {0}});
    static Shop::TemporaryOffer spellReward = TheShop().GetTemporaryOfferByType(Kind::ResourcesPack);
    spellReward._rewards = framework::ListMultyEnums<Shop::AbstractPremiumOffer::Reward>(
        Shop::AbstractPremiumOffer::REWARDS_TYPES());
    spellReward._rewards.Add({Shop::AbstractPremiumOffer::REWARDS_TYPES(), GameResources::Coins, {500}});
    spellReward._rewards.Add({Shop::AbstractPremiumOffer::REWARDS_TYPES(), data::SpellsCards::FireBall, {1}});

    const std::vector<Case> cases{
        {"free cards of quantity 0", [](OfferGrants&) {}, [] { return std::cref(noCopies); },
         "entry 0: quantity 0 of Cards.Daheim, below 1"},
        {"resources of 0 with no bonus", [](OfferGrants&) {}, [] { return std::cref(nothing); },
         "entry 0: quantity 0 of GameResources.Crystals, below 1"},
        {"a card offer that is not in its map", [](OfferGrants&) {}, [] { return std::cref(notInItsMap); },
         "Not exist"},
        {"a time-limited reward of 0 after 500 coins", [](OfferGrants& t) { t.Open(Kind::ResourcesPack); },
         [] { return std::cref(zeroAfterCoins); }, "entry 1: quantity 0 of GameResources.Crystals, below 1"},
        {"a time-limited reward of a kind it cannot give", [](OfferGrants& t) { t.Open(Kind::ResourcesPack); },
         [] { return std::cref(spellReward); }, "entry 1: SpellsCards.FireBall is not a reward of this offer"},
        {"a time-limited offer never opened", [](OfferGrants&) {},
         [] { return std::cref(TheShop().GetTemporaryOfferByType(Kind::MegaPack)); },
         "TemporaryOffer Id: 63 is not open (taken or expired)"},
        {"a time-limited offer already taken",
         [](OfferGrants& t) {
             // The offer is taken through a real grant, before the snapshots and the subscription
             // are made, so that first grant does not count as a change or an event. A failing
             // ASSERT here leaves the lambda, not the whole test.
             t.Open(Kind::CardsPack);
             ASSERT_TRUE(TheShop().GetTemporaryOfferByType(Kind::CardsPack).EnrollToProgress().IsGranted());
         },
         [] { return std::cref(TheShop().GetTemporaryOfferByType(Kind::CardsPack)); },
         "TemporaryOffer Id: 62 is not open (taken or expired)"},
        {"a time-limited offer whose time is up",
         [](OfferGrants& t) {
             t.Open(Kind::StarterPack);
             // The offer is opened and left untaken, so the passing of the hour alone closes it.
             t.AdvanceServerClock(framework::TimeSpan::FromMinutes(60));
         },
         [] { return std::cref(TheShop().GetTemporaryOfferByType(Kind::StarterPack)); },
         "TemporaryOffer Id: 61 is not open (taken or expired)"},
        {"a time-limited offer without its saved record",
         [](OfferGrants& t) {
             auto& datas = P().premiumShop.offers.datas;
             // The catalogue still has the offer, but the player's record with its id, 64, is
             // gone. The next case gets its records back from Fresh().
             datas.remove_if([](const Offer& o) { return o.id == 64; });
             (void)t;
         },
         [] { return std::cref(TheShop().GetTemporaryOfferByType(Kind::ResourcesPack)); },
         "TemporaryOffer Id: 64 not exist in progrss"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        c.prepare(*this);
        P().Save();
        // Both snapshots are taken after the preparation and its save, so they hold the state the
        // refused grant has to leave as it was.
        const auto memory = InMemory();
        const auto stored = Stored();
        const auto& product = c.product();
        int raised = 0;
        auto token = product.OnEnrolledToProgres().Subscribe([&](const auto&) { ++raised; });
        // Clearing the log here keeps an error logged during preparation from passing for the
        // refusal.
        log.Clear();
        const auto result = product.EnrollToProgress();
        token.Remove();
        EXPECT_FALSE(result.IsGranted());
        EXPECT_EQ(result.Refusal(), c.refusal);
        EXPECT_TRUE(log.ContainsError(c.refusal));
        EXPECT_EQ(raised, 0);
        EXPECT_EQ(InMemory(), memory) << "nothing entered";
        EXPECT_EQ(Stored(), stored) << "nothing saved";
    }
}

TEST_F(OfferGrants, TheFreeCardIsTakenOncePerShopPeriod) {
    const auto& free = TheShop().freeCardsOffers.Item(Cards::Daheim);
    int raised = 0;
    engine::ScopedSubscription s = free.OnEnrolledToProgres().Subscribe([&](const auto&) { ++raised; });

    ASSERT_TRUE(free.EnrollToProgress().IsGranted());
    // Taken after the first grant, so the later comparisons cover both the check and the refused
    // second grant: neither may change or store anything.
    const auto memory = InMemory();
    const auto stored = Stored();
    log.Clear();
    EXPECT_FALSE(free.CheckEnrollToProgress().IsGranted()) << "the shop sees it taken";
    const auto second = free.EnrollToProgress();

    EXPECT_FALSE(second.IsGranted());
    const std::string refusal =
        "FreeCardOffer Id: " + std::to_string(free.id) + ": the free card of this shop period was taken already";
    EXPECT_EQ(second.Refusal(), refusal);
    EXPECT_TRUE(log.ContainsError(refusal));
    EXPECT_EQ(CopiesOf(Cards::Daheim), free.quantity) << "granted once";
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(InMemory(), memory);
    EXPECT_EQ(Stored(), stored);

    // The next shop period makes a free card takeable again (the shop's reset clears the flag).
    P().premiumShop.isPurchasedFreeCards = false;
    EXPECT_TRUE(free.EnrollToProgress().IsGranted());
    // Copies add up across periods: the second grant adds to the first one's count and does not
    // replace it.
    EXPECT_EQ(CopiesOf(Cards::Daheim), 2 * free.quantity);
}

// A failed save does not undo a grant. The product stays in memory, the result is still granted,
// the event is raised, and the failure shows in the log until a later save succeeds.
TEST_F(OfferGrants, AGrantWhoseSaveFailsStaysEnteredAndTheAutoSaverWritesIt) {
    using Kind = Shop::TemporaryOffer::Offers;
    struct Case {
        const char* name;
        std::function<void(OfferGrants&)> prepare;
        std::function<const data::AbstractPurchaseProduct&()> product;
        std::function<void(OfferGrants&)> expect;
    };
    const std::vector<Case> cases{
        {"resources", [](OfferGrants&) {}, [] { return std::cref(TheShop().resourcesOffers[1]); },
         [](OfferGrants& t) { EXPECT_EQ(t.Crystals(), 550); }},
        {"a free card", [](OfferGrants&) {}, [] { return std::cref(TheShop().freeCardsOffers.Item(Cards::Daheim)); },
         [](OfferGrants&) { EXPECT_TRUE(P().premiumShop.isPurchasedFreeCards); }},
        {"VIP", [](OfferGrants&) {}, [] { return std::cref(TheShop().vipOffer); },
         [](OfferGrants&) { EXPECT_TRUE(P().game.isActiveVip); }},
        {"a time-limited offer", [](OfferGrants& t) { t.Open(Kind::StarterPack); },
         [] { return std::cref(TheShop().GetTemporaryOfferByType(Kind::StarterPack)); },
         [](OfferGrants& t) {
             EXPECT_EQ(t.Coins(), 1500);
             EXPECT_FALSE(t.RecordOf(TheShop().GetTemporaryOfferByType(Kind::StarterPack)).isEnable);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        c.prepare(*this);
        const auto& product = c.product();
        int raised = 0;
        engine::ScopedSubscription s = product.OnEnrolledToProgres().Subscribe([&](const auto&) { ++raised; });
        // Saves are blocked after Fresh() and the preparation, so the store holds the state from
        // before the grant and the blocked save is the grant's own.
        BlockSaves();
        log.Clear();

        // Starting from a refusal makes the check below fail if EnrollToProgress throws and never
        // assigns a result.
        data::OfferGrantResult result = data::OfferGrantResult::Refused("not asked");
        EXPECT_NO_THROW(result = product.EnrollToProgress());

        EXPECT_TRUE(result.IsGranted()) << result.Refusal();
        EXPECT_EQ(raised, 1);
        EXPECT_TRUE(log.ContainsError("Shop product " + std::to_string(product.id) +
                                      " granted, but the progress could not be saved now"));
        c.expect(*this);
        UnblockSaves();
        // Saves work again at this point, yet the store is still behind: lifting the block does
        // not by itself repeat the failed save.
        EXPECT_NE(Stored(), InMemory()) << "not written yet";
        // Run followed directly by Stop is enough to write the pending progress, with no frames or
        // clock time in between.
        progress::AutoProgressSaver::Run();
        progress::AutoProgressSaver::Stop();
        EXPECT_EQ(Stored(), InMemory()) << "the auto-saver's pass wrote it";
    }
}

// By the time listeners run, the grant is entered and saved, so an exception from one of them must
// neither reach the caller nor turn the result into a refusal. It ends up in the log.
TEST_F(OfferGrants, AListenerThatFailsAfterTheGrantIsLogged) {
    const auto& offer = TheShop().resourcesOffers[1];
    engine::ScopedSubscription s = offer.OnEnrolledToProgres().Subscribe(
        [&](const auto&) { throw std::runtime_error("the offer widget is gone"); });

    const auto result = offer.EnrollToProgress();

    EXPECT_TRUE(result.IsGranted());
    EXPECT_EQ(Crystals(), 550);
    EXPECT_EQ(Stored(), InMemory());
    EXPECT_TRUE(log.ContainsError("the offer widget is gone"));
}

TEST_F(OfferGrants, WithoutTheEconomysGrantsAProductIsRefused) {
    // Products reach the economy through the installed IOfferGrants. With none installed,
    // EnrollToProgress answers with a refusal and a logged error instead of dereferencing a null
    // pointer, and the crystals stay at zero.
    data::IOfferGrants::Install(nullptr);
    const auto result = TheShop().resourcesOffers[1].EnrollToProgress();
    EXPECT_FALSE(result.IsGranted());
    EXPECT_EQ(P().game.GetResource(GameResources::Crystals), 0);
    EXPECT_TRUE(log.ContainsError("no offer grants are installed"));
}

}  // namespace
}  // namespace economytest
