// The premium shop's redraw on the manual server clock, with the draws scripted: when it comes, what it
// draws for a player's level, the two distinct card offers, a draw that finds no card, and a clock that was
// wrong.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/cards/HeroesCardsConfig.h"
#include "data/enums/Cards.h"
#include "economy/offers/PremiumShopHandler.h"
#include "tests/economy/offers/OffersFixture.h"

namespace economytest {
namespace {

using data::Cards;
using economy::PremiumShopHandler;
using framework::TimeSpan;
using testing::ElementsAre;

const TimeSpan TWELVE_HOURS = TimeSpan::FromMinutes(720);

class PremiumShopReset : public OffersFixture {
public:
    void SetUp() override {
        OffersFixture::SetUp();
        _resets = PremiumShopHandler::OnResetedPremiumShop().Subscribe([this] { resetTimes.push_back(Now()); });
    }
    // One redraw's answers: the rarity point, the pick among the cards of that rarity (when there are
    // several), then the indices of Cards drawn for the two offers.
    void Script(float rarityPoint, std::vector<int> ints) {
        script->PushFloat(rarityPoint);
        for (int i : ints) script->PushInt(i);
    }
    std::vector<Cards> ActiveOffers() const {
        return {P().premiumShop.activeCardsOffers.begin(), P().premiumShop.activeCardsOffers.end()};
    }

    std::vector<framework::DateTime> resetTimes;

private:
    engine::ScopedSubscription _resets;
};

TEST_F(PremiumShopReset, AFreshSaveIsRedrawnInsideRunAndNotAgainBeforeTwelveHours) {
    Script(40, {1, 5, 5, 9});  // Dionl among the level-1 cards; Omurus, then Omurus again, then Sihetius
    const auto start = Now();

    PremiumShopHandler::Run();

    ASSERT_EQ(resetTimes.size(), 1u);
    EXPECT_EQ(P().premiumShop.freeCards, Cards::Dionl);
    EXPECT_FALSE(P().premiumShop.isPurchasedFreeCards);
    EXPECT_THAT(ActiveOffers(), ElementsAre(Cards::Omurus, Cards::Sihetius));
    EXPECT_EQ(P().premiumShop.dateTimeEndToReset, framework::Add(start, TWELVE_HOURS));
    EXPECT_EQ(PremiumShopHandler::TimeLeftToReset(), TWELVE_HOURS);

    RunSeconds(5);
    EXPECT_EQ(resetTimes.size(), 1u);
    EXPECT_EQ(log.CountErrors(), 0);
}

TEST_F(PremiumShopReset, TheRedrawComesOnceWhenLessThanASecondIsLeftAndCountsTwelveHoursFromItself) {
    struct Case {
        const char* name;
        TimeSpan left;  // the saved reset time minus now at Run
        bool atRun;
    };
    const Case cases[] = {
        {"three days late", -TimeSpan::FromDays(3), true},
        {"just due", TimeSpan::Zero(), true},
        {"less than a second left", TimeSpan::FromMilliseconds(900), true},
        {"a second and a half left", TimeSpan::FromMilliseconds(1500), false},
        {"an hour left", TimeSpan::FromHours(1), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        P().premiumShop.dateTimeEndToReset = framework::Add(Now(), c.left);
        resetTimes.clear();
        Script(40, {0, 1, 2});

        PremiumShopHandler::Run();
        EXPECT_EQ(resetTimes.size(), c.atRun ? 1u : 0u);
        RunSeconds(2);

        if (c.left < TimeSpan::FromSeconds(2)) {
            ASSERT_EQ(resetTimes.size(), 1u);
            EXPECT_EQ(P().premiumShop.dateTimeEndToReset, framework::Add(resetTimes[0], TWELVE_HOURS));
            EXPECT_EQ(P().premiumShop.freeCards, Cards::Aldero);
        } else {
            EXPECT_TRUE(resetTimes.empty());
            EXPECT_EQ(script->PendingInts(), 3u);
        }
        PremiumShopHandler::Stop();
        NewScript();
    }
    EXPECT_EQ(log.CountErrors(), 0);
}

// The weights of the rarities that no card of the player's level has go to the others in proportion: at
// level 3 Common and UnCommon share 100 as 68.75 and 31.25, at level 6 Rare has 12 / 92 of it (13.04).
TEST_F(PremiumShopReset, TheFreeCardIsOneThePlayersLevelMayWinDrawnByTheWeightsOfTheRaritiesItHas) {
    struct Case {
        int level;
        float rarityPoint;
        int pick;
        Cards expected;
    };
    const Case cases[] = {
        {1, 0, 0, Cards::Aldero},         // only Common cards drop at level 1: even the lowest point is Common
        {1, 99.9f, 2, Cards::Grodah},
        {3, 31, 1, Cards::Avesy},         // UnCommon: 31 is below 31.25 (and above its own 25)
        {3, 31.5f, 3, Cards::Vatuoka},    // Common, with the level-2 Vatuoka among them
        {6, 13, 2, Cards::SpiritGrave},   // Rare: 13 is below 13.04 (and above its own 12)
        {6, 13.1f, 2, Cards::Auloka},     // UnCommon
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", point " + std::to_string(c.rarityPoint));
        P().player.level = c.level;
        Script(c.rarityPoint, {c.pick, 0, 1});

        PremiumShopHandler::ResetPremiumShop();

        EXPECT_EQ(P().premiumShop.freeCards, c.expected);
        EXPECT_EQ(script->PendingInts(), 0u);
        EXPECT_EQ(script->PendingFloats(), 0u);
    }
}

TEST_F(PremiumShopReset, TheTwoCardOffersAreDistinctInTheOrderDrawnWhateverTheLevel) {
    P().player.level = 20;
    script->PushFloat(50);
    script->PushInt(0);
    for (int i : {4, 4, 4, 2}) script->PushInt(i);

    PremiumShopHandler::ResetPremiumShop();

    EXPECT_THAT(ActiveOffers(), ElementsAre(Cards::Vatuoka, Cards::SpiritGrave));
}

TEST_F(PremiumShopReset, OverManyRedrawsAtLevelOneEveryFreeCardIsALevelOneCardAndEveryPairOfOffersComes) {
    engine::Random::InitState(20260302);
    std::set<Cards> freeCards;
    std::set<std::pair<Cards, Cards>> pairs;
    for (int i = 0; i < 3000; ++i) {
        PremiumShopHandler::ResetPremiumShop();
        freeCards.insert(P().premiumShop.freeCards);
        const auto offers = ActiveOffers();
        ASSERT_EQ(offers.size(), 2u);
        ASSERT_NE(offers[0], offers[1]);
        pairs.emplace(offers[0], offers[1]);
    }
    EXPECT_EQ(freeCards, (std::set<Cards>{Cards::Aldero, Cards::Dionl, Cards::Grodah}));
    EXPECT_EQ(pairs.size(), 15u * 14u);
}

TEST_F(PremiumShopReset, ATakenFreeCardIsTakeableAgainWhenTheSameCardIsDrawn) {
    P().premiumShop.freeCards = Cards::Dionl;
    P().premiumShop.isPurchasedFreeCards = true;
    Script(10, {1, 0, 1});

    PremiumShopHandler::ResetPremiumShop();

    EXPECT_EQ(P().premiumShop.freeCards, Cards::Dionl);
    EXPECT_FALSE(P().premiumShop.isPurchasedFreeCards);
}

// A redraw made under a clock that ran ahead, or seen from a clock gone back, comes again no later than
// twelve hours after the clock is right, and the free card taken in its period stays taken until then.
TEST_F(PremiumShopReset, ANextRedrawFurtherAheadThanTwelveHoursComesTwelveHoursFromNow) {
    struct Case {
        const char* name;
        TimeSpan redrawnAt;  // from the right time
        TimeSpan seenAt;
    };
    const Case cases[] = {
        {"redrawn under a clock a year ahead", TimeSpan::FromDays(365), TimeSpan::FromMinutes(1)},
        {"the clock gone back a day", TimeSpan::Zero(), -TimeSpan::FromDays(1)},
        {"the clock gone back 10 minutes", TimeSpan::Zero(), -TimeSpan::FromMinutes(10)},
    };
    const auto rightNow = Now();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        P().premiumShop.dateTimeEndToReset = framework::DateTime();
        serverClock->Set(framework::Add(rightNow, c.redrawnAt));
        Script(10, {0, 0, 1});
        PremiumShopHandler::Run();
        ASSERT_EQ(resetTimes.size(), 1u);
        P().premiumShop.isPurchasedFreeCards = true;

        serverClock->Set(framework::Add(rightNow, c.seenAt));
        RunFrames(6);
        const auto seen = Now();
        EXPECT_EQ(P().premiumShop.dateTimeEndToReset, framework::Add(seen, TWELVE_HOURS));
        serverClock->Set(framework::Add(seen, TWELVE_HOURS - TimeSpan::FromSeconds(2)));
        RunFrames(6);
        EXPECT_EQ(resetTimes.size(), 1u);
        EXPECT_TRUE(P().premiumShop.isPurchasedFreeCards) << "no second free card in the period";
        Script(10, {1, 2, 3});
        serverClock->Set(framework::Add(seen, TWELVE_HOURS));
        RunFrames(6);
        EXPECT_EQ(resetTimes.size(), 2u);
        EXPECT_FALSE(P().premiumShop.isPurchasedFreeCards);

        PremiumShopHandler::Stop();
        resetTimes.clear();
        NewScript();
    }
    EXPECT_EQ(log.CountErrors(), 0);
}

TEST_F(PremiumShopReset, ASecondRunThrowsAndLeavesTheRunningLoopAsItWas) {
    Script(10, {0, 0, 1});
    PremiumShopHandler::Run();
    ASSERT_EQ(resetTimes.size(), 1u);

    try {
        PremiumShopHandler::Run();
        FAIL() << "a second Run went through";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "PremiumShopHandler IsRunning == true");
    }
    EXPECT_TRUE(PremiumShopHandler::IsRunning());
    EXPECT_EQ(resetTimes.size(), 1u);

    P().premiumShop.dateTimeEndToReset = Now();
    Script(10, {2, 3, 4});
    RunFrames(6);
    EXPECT_EQ(resetTimes.size(), 2u);
    EXPECT_EQ(P().premiumShop.freeCards, Cards::Grodah);
    EXPECT_THAT(ActiveOffers(), ElementsAre(Cards::Grodah, Cards::Vatuoka));
}

TEST_F(PremiumShopReset, StopEndsTheLoopAndTheDueRedrawWaitsForTheNextRun) {
    Script(10, {0, 0, 1});
    PremiumShopHandler::Run();
    PremiumShopHandler::Stop();
    P().premiumShop.dateTimeEndToReset = Now();

    RunSeconds(1);
    EXPECT_EQ(resetTimes.size(), 1u);

    Script(10, {1, 2, 3});
    PremiumShopHandler::Run();
    EXPECT_EQ(resetTimes.size(), 2u);
    EXPECT_EQ(P().premiumShop.freeCards, Cards::Dionl);
}

// A draw that finds no card keeps the free card as it stands (taken or not) and redraws the rest, once: the
// next redraw comes twelve hours later, as after any other.
TEST_F(PremiumShopReset, ADrawThatFindsNoCardKeepsTheFreeCardAndRedrawsTheRest) {
    struct Case {
        const char* name;
        std::function<void(PremiumShopReset&)> arrange;
        bool drawsARarity;
        const char* error;
    };
    const Case cases[] = {
        {"a level at which no card drops", [](PremiumShopReset&) { P().player.level = 0; }, false,
         "no hero card drops at player level 0"},
        {"a drawn rarity of which no card drops",
         [](PremiumShopReset& t) {
             // The level-1 heroes are UnCommon and UnCommon weighs nothing: the draw falls back on Common.
             t.EditDataSet<data::HeroesCardsConfig>([](nlohmann::json& d) {
                 for (const char* hero : {"aldero", "dionl", "grodah"}) d[hero]["_rarity"] = "UnCommon";
             });
             t.EditDataSet<data::PremiumShopConfig>([](nlohmann::json& d) {
                 for (auto& e : d["rarityPercentsDrops"]["_keyValuePairs"])
                     if (e["_key"] == "UnCommon") e["_value"] = 0;
             });
         },
         true, "the drawn rarity Common has no hero card at player level 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        P().player.level = 1;
        c.arrange(*this);
        P().premiumShop.freeCards = Cards::Grodah;
        P().premiumShop.isPurchasedFreeCards = true;
        if (c.drawsARarity) script->PushFloat(50);
        for (int i : {7, 11}) script->PushInt(i);
        const auto start = Now();

        PremiumShopHandler::Run();
        RunSeconds(1);

        EXPECT_EQ(resetTimes.size(), 1u);
        EXPECT_EQ(P().premiumShop.freeCards, Cards::Grodah);
        EXPECT_TRUE(P().premiumShop.isPurchasedFreeCards);
        EXPECT_THAT(ActiveOffers(), ElementsAre(Cards::Avesy, Cards::Letusio));
        EXPECT_EQ(P().premiumShop.dateTimeEndToReset, framework::Add(start, TWELVE_HOURS));
        EXPECT_TRUE(log.ContainsError(c.error));
        EXPECT_TRUE(log.ContainsError("the free card stays Grodah"));

        PremiumShopHandler::Stop();
        resetTimes.clear();
        P().premiumShop.dateTimeEndToReset = Now();
        log.Clear();
    }
}

}  // namespace
}  // namespace economytest
