// The start-up reconciliation: a new player's save, saves of older builds or other data, and the saves the
// reconciliation used to leave broken (a chosen icon that is gone, a gap among the chest slots).
#include <gtest/gtest.h>

#include "progress/ProgressReconciliation.h"
#include "tests/progress/SavedProgressFixture.h"

namespace progresstest {
namespace {

using namespace progress;
using data::Cards;

// Shapes a saved progress, runs the start-up reconciliation on it and compares the records it
// leaves with the data sets. SetUp writes those data sets once the base fixture is up. A test then
// edits the records reached through P(), calls either the whole pass (ModifyByConfigs) or the step
// of one section, and reads the same records back. The progress and the error log are shared
// through the base fixture, so a test with several cases clears its section before the next one.
// SlotIds and Places reduce records to lists of ids, which lets one comparison check count, order
// and gaps.
class Reconciliation : public SavedProgressFixture {
protected:
    void SetUp() override {
        SavedProgressFixture::SetUp();
        WriteReconciliationDataSets();
    }

    // Keeps the stored order and does not sort, so a refilled slot has to stand in its right
    // position as well as exist.
    static std::vector<int> SlotIds() {
        std::vector<int> ids;
        for (const auto& slot : P().slotsBoxUnlocking.Items()) ids.push_back(slot.Id());
        return ids;
    }
    // The index in the result is the place, the value is the record id of the card on it, and -1
    // marks a place without a card.
    static std::vector<int> Places(const BattleDeck& deck) {
        std::vector<int> ids;
        for (const auto& place : deck.CardPlaces()) ids.push_back(place.progressCardId);
        return ids;
    }
};

TEST_F(Reconciliation, ANewPlayersSaveGetsEveryRecordTheDataSetsDictate) {
    auto& p = P();
    std::vector<std::pair<int, int>> placed;
    // Places are made by the reconciliation itself, so listen on the first two once they exist.
    p.battleDeck.ModifyByConfig();
    // Pairs the place index with the record id it was given, so a card landing on the wrong place
    // or being placed twice shows up in the list.
    auto first = p.battleDeck._cardPlaces.At(0).OnPlaced().Subscribe([&](int id) { placed.emplace_back(0, id); });
    auto second = p.battleDeck._cardPlaces.At(1).OnPlaced().Subscribe([&](int id) { placed.emplace_back(1, id); });

    // The deck already has its places here. The pass has to keep them, since the two listeners are
    // tied to these very places.
    p.ModifyByConfigs();

    EXPECT_EQ(SlotIds(), (std::vector<int>{0, 1, 2, 3}));
    for (const auto& slot : p.slotsBoxUnlocking.Items()) EXPECT_FALSE(slot.IsBusy());
    // The two starting heroes take the first free places in order: record 0 goes to place 0,
    // record 1 to place 1, and the other two stay at -1.
    EXPECT_EQ(Places(p.battleDeck), (std::vector<int>{0, 1, -1, -1}));
    EXPECT_EQ(Places(p.battleDeckSpellsCard), (std::vector<int>{-1, -1}));
    EXPECT_EQ(placed, (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}}));
    // An ASSERT, because the lines below dereference the records found by id.
    ASSERT_EQ(p.cards.Items().size(), 2u);
    EXPECT_EQ(p.cards.FindById(0)->type, Cards::Dionl);
    EXPECT_EQ(p.cards.FindById(1)->type, Cards::Aldero);
    for (const auto& card : p.cards.Items()) {
        EXPECT_EQ(card.tier, 1);
        EXPECT_EQ(card.quantity, 1);
    }
    EXPECT_TRUE(p.spellsCards.Items().empty());

    ASSERT_EQ(p.seasons.size(), 2u);
    EXPECT_EQ(p.seasons.At(0).id, 1);
    EXPECT_EQ(p.seasons.At(0).stages.size(), 3u);
    EXPECT_EQ(p.seasons.At(1).id, 2);
    EXPECT_EQ(p.seasons.At(1).stages.size(), 2u);

    std::vector<TutorialsPatterns> patterns;
    for (const auto& pattern : p.tutorial.patterns) {
        patterns.push_back(pattern.type);
        EXPECT_FALSE(pattern.isCompleted);
    }
    EXPECT_EQ(patterns, (std::vector<TutorialsPatterns>{TutorialsPatterns::BattleLevel_LearnBase, TutorialsPatterns::Lobby_Chest,
                                                        TutorialsPatterns::Lobby_ClickBattle, TutorialsPatterns::Lobby_UpgradeCard,
                                                        TutorialsPatterns::Lobby_PlaceCardToBattleDeck}));

    // Only icon 0 starts unlocked. The other two get a record as well, but a locked one.
    std::vector<std::pair<int, bool>> icons;
    for (const auto& icon : p.iconUsers) icons.emplace_back(icon.id, icon.isUnlocked);
    EXPECT_EQ(icons, (std::vector<std::pair<int, bool>>{{0, true}, {1, false}, {2, false}}));

    std::vector<int> offerIds, temporary;
    for (const auto& offer : p.premiumShop.offers.datas) {
        offerIds.push_back(offer.id);
        if (offer.type == PremiumShop::Offers::Offer::Types::Temporary) temporary.push_back(offer.id);
        EXPECT_TRUE(offer.isEnable);
        EXPECT_FALSE(offer.isDiscount);
    }
    // The expected ids are read from the configuration, so offers must follow the product order,
    // with one record per product and no extras.
    std::vector<int> products;
    for (const auto* product : data::PremiumShopConfig::Instance().GetAllProducts()) products.push_back(product->id);
    EXPECT_EQ(offerIds, products);
    EXPECT_EQ(temporary, (std::vector<int>{70, 71, 72, 73}));
    EXPECT_TRUE(p.dailyMissions.missions.empty());
    EXPECT_EQ(log.CountErrors(), 0);
}

// The pass runs at each start-up, so a second run must find its own records and add none. A step
// that appended without looking would double the counts below, for example four seasons where
// there should be two.
TEST_F(Reconciliation, RunningAgainChangesNothing) {
    auto& p = P();
    ModifyByConfigs(p);
    ModifyByConfigs(p);
    EXPECT_EQ(SlotIds(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Places(p.battleDeck), (std::vector<int>{0, 1, -1, -1}));
    EXPECT_EQ(p.cards.Items().size(), 2u);
    EXPECT_EQ(p.seasons.size(), 2u);
    EXPECT_EQ(p.tutorial.patterns.size(), 5u);
    EXPECT_EQ(p.iconUsers.size(), 3u);
    EXPECT_EQ(p.premiumShop.offers.datas.size(), 1u + 45 + 1 + 1 + 4);
}

TEST_F(Reconciliation, AGapAmongTheChestSlotsIsFilledWithTheMissingId) {
    auto& p = P();
    // Creates ids 0 to 3. Removing id 1 further down leaves 0, 2, 3, which is one slot short with
    // the gap in the middle.
    for (int i = 0; i < 4; ++i) p.slotsBoxUnlocking.Create();
    // Marks a slot behind the gap, to show that the repair neither renumbers nor empties the slots
    // that survived.
    p.slotsBoxUnlocking.FindById(2)->containtsChestId = 7;
    ASSERT_TRUE(p.slotsBoxUnlocking.RemoveById(1));
    // The first run repairs the list; the next two show that the repaired list is stable and does
    // not grow.
    for (int run = 0; run < 3; ++run) {
        ModifySlotsUnlocking(p);
        EXPECT_EQ(SlotIds(), (std::vector<int>{0, 1, 2, 3})) << "start-up " << run + 1;
    }
    EXPECT_FALSE(p.slotsBoxUnlocking.FindById(1)->IsBusy());
    EXPECT_EQ(p.slotsBoxUnlocking.FindById(2)->containtsChestId, 7);
    // Putting id 1 back must not disturb the id counter: four slots were created as 0 to 3, so the
    // next new one is 4.
    EXPECT_EQ(p.slotsBoxUnlocking.Create().Id(), 4) << "ids are never handed out twice";
}

TEST_F(Reconciliation, AChosenIconThatLeftTheDataSetGivesWayToTheDefaultIcon) {
    struct Case {
        const char* what;
        int chosen;
        int after;
    };
    const Case cases[] = {{"a removed icon", 5, 0}, {"a configured icon", 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& p = P();
        p.iconUsers.clear();
        // Icon 1 is left out and has to be added, while icon 5 is not in the data set and has to
        // go. The list is cleared first because both cases work on the same progress.
        for (int id : {0, 2, 5}) p.iconUsers.emplace_back().id = id;
        // Icon 5 is unlocked, so having been unlocked does not save a record whose icon is gone.
        p.iconUsers.back().isUnlocked = true;
        p.player.icoId = c.chosen;
        ModifyIconsUsersByConfig(p);
        // Choice 5 falls back to 0 because its record is dropped; choice 2 is still configured and
        // stays 2.
        EXPECT_EQ(p.player.icoId, c.after);
        EXPECT_EQ(p.GetIconUserById(5), nullptr);
        EXPECT_TRUE(p.GetIconUserById(0)->isUnlocked);
        ASSERT_NE(p.GetIconUserById(1), nullptr);
        EXPECT_FALSE(p.GetIconUserById(1)->isUnlocked);
    }
}

TEST_F(Reconciliation, AFullDeckKeepsItsCardsAndAMissingStartingHeroIsOwnedUnplaced) {
    auto& p = P();
    // Makes the places first; without them GetFreePlaces would have no front to take in the loop.
    ModifyByConfig(p.battleDeck);
    for (Cards hero : {Cards::Dionl, Cards::Grodah, Cards::Tiada, Cards::Avesy}) {
        auto& card = p.cards.Add(hero);
        // The front free place moves on with each card placed, so records 0 to 3 end up on places
        // 0 to 3 and the deck is full.
        p.battleDeck.GetFreePlaces().front()->Place(card.Id());
    }
    ModifyCardsByConfig(p);
    EXPECT_EQ(Places(p.battleDeck), (std::vector<int>{0, 1, 2, 3}));
    // The missing starting hero still gets a record with one copy. With no free place left, the
    // deck stays as it was and the log carries the error checked below.
    ASSERT_NE(p.cards.FindBy(Cards::Aldero), nullptr);
    EXPECT_EQ(p.cards.FindBy(Cards::Aldero)->quantity, 1);
    EXPECT_EQ(p.cards.FindBy(Cards::Dionl)->quantity, 1) << "an owned starting hero is left as it is";
    EXPECT_TRUE(log.ContainsError("Free slots battle deck == zero"));
}

TEST_F(Reconciliation, DecksGetTheirCapacityOfPlaces) {
    auto& p = P();
    // Six places are cut from the end down to four, so cards 4 and 5 lose their place. The spell
    // deck goes the other way: its one place is kept and an empty one is added.
    for (int i = 0; i < 6; ++i) p.battleDeck._cardPlaces.emplace_back().progressCardId = i;
    p.battleDeckSpellsCard._cardPlaces.emplace_back().progressCardId = 3;
    ModifyByConfig(p.battleDeck);
    ModifyByConfig(p.battleDeckSpellsCard);
    EXPECT_EQ(Places(p.battleDeck), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Places(p.battleDeckSpellsCard), (std::vector<int>{3, -1}));
}

TEST_F(Reconciliation, SeasonRecordsFollowTheSeasonsAndTheirStages) {
    auto& p = P();
    auto& old = p.seasons.emplace_back();
    // Season 9 is not in the data sets, so its record goes together with its points.
    old.id = 9;
    old.points = 40;
    auto& kept = p.seasons.emplace_back();
    kept.id = 2;
    kept.points = 70;
    // Four stages where the data set has two for this season. The surplus is cut from the end, so
    // the reward taken on the first stage must survive.
    for (int i = 0; i < 4; ++i) kept.stages.emplace_back();
    kept.stages.front().basePlace.isTakedReward = true;
    ModifySeasonsByConfig(p);
    ASSERT_EQ(p.seasons.size(), 2u);
    EXPECT_EQ(p.seasons.At(0).id, 2) << "kept records keep their order";
    EXPECT_EQ(p.seasons.At(0).points, 70);
    EXPECT_EQ(p.seasons.At(0).stages.size(), 2u);
    EXPECT_TRUE(p.seasons.At(0).stages.front().basePlace.isTakedReward);
    // The missing season is appended after the kept one, giving the order 2, 1, whereas a new save
    // has 1, 2.
    EXPECT_EQ(p.seasons.At(1).id, 1);
    EXPECT_EQ(p.seasons.At(1).stages.size(), 3u);
}

TEST_F(Reconciliation, MissionsNoLongerConfiguredGoAndTheDayIsDrawnAnew) {
    // Any time other than MinValue would do; it lets a reset end time be told from an untouched
    // one.
    const auto later = engine::DateTime::MinValue().AddTicks(1000000000);
    struct Case {
        const char* what;
        std::vector<int> saved;
        std::vector<int> kept;
        bool reset;
    };
    const Case cases[] = {{"one unknown", {10, 99, 12}, {10, 12}, true}, {"all configured", {11, 12}, {11, 12}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& missions = P().dailyMissions;
        missions.missions.clear();
        for (int id : c.saved) missions.missions.emplace_back().id = id;
        missions.dateTimeEndToReset = later;
        ModifyByConfig(missions);
        std::vector<int> ids;
        for (const auto& m : missions.missions) ids.push_back(m.id);
        EXPECT_EQ(ids, c.kept);
        // Dropping a mission sets the end time back to MinValue. With 11 and 12 both configured
        // nothing is dropped, and the saved time stays.
        EXPECT_EQ(missions.dateTimeEndToReset, c.reset ? engine::DateTime::MinValue() : later);
    }
}

TEST_F(Reconciliation, OfferRecordsFollowTheirProductsKindAndOutlivePastProducts) {
    auto& offers = P().premiumShop.offers;
    auto& past = offers.datas.emplace_back();
    past.id = 500;
    auto& vip = offers.datas.emplace_back();
    vip.id = 1;
    // Product 1 is not among the temporary ones, so the saved type is wrong on purpose and has to
    // be corrected to Default, while the popular mark is kept.
    vip.type = PremiumShop::Offers::Offer::Types::Temporary;
    vip.isPopular = true;
    ModifyPremiumShopByConfig(P());
    EXPECT_EQ(offers.FindById(1)->type, PremiumShop::Offers::Offer::Types::Default);
    EXPECT_TRUE(offers.FindById(1)->isPopular);
    EXPECT_NE(offers.FindById(500), nullptr);
    // The configured products give 52 records. Product 1 reuses its saved record, and the past
    // offer 500 stays on top of them, which makes 53.
    EXPECT_EQ(offers.datas.size(), 2u + 45 + 1 + 1 + 4);
}

}  // namespace
}  // namespace progresstest
