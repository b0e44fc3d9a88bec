// The small operations and events of the saved records.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/services/ManualServerClock.h"
#include "framework/services/ServerClock.h"
#include "tests/progress/ProgressFixture.h"

using namespace progress;
using data::Cards;
using data::Chests;
using data::GameResources;
using progresstest::ProgressFixture;

namespace {

// Drives the saved records one operation at a time and checks the fields they change, the events
// they raise and the lookups over them. Simple records are built alone; those that refer to each
// other by id, such as chest slots and deck places, are taken from the live progress. Time comes
// from a manual server clock, so start and end times can be compared exactly. The rule for the
// unlocking length is static, so a test that starts a slot plugs in its own and the teardown
// removes it.
class ProgressRecordsTest : public ProgressFixture {
protected:
    // The clock is replaced after the base set-up, and from then on time moves only when a test
    // advances it.
    void SetUp() override {
        ProgressFixture::SetUp();
        framework::ServerClock::Set(clock);
    }
    // The plugged-in rule may be a lambda holding references to locals of the test that has just
    // ended, so it is replaced by an empty one before anything else is taken down.
    void TearDown() override {
        SlotBoxUnlocking::SetCalcSecondsToUnlock({});
        framework::ServerClock::Reset();
        ProgressFixture::TearDown();
    }
    // googletest builds a new fixture object for each test, so every test starts at the same
    // moment, whatever an earlier one advanced.
    std::shared_ptr<framework::ManualServerClock> clock =
        std::make_shared<framework::ManualServerClock>(engine::DateTime(2025, 6, 1, 12, 0, 0));
};

TEST_F(ProgressRecordsTest, ResourcesChangeWithOneEventPerRealChange) {
    Game game;
    std::vector<GameResources> changed;
    auto token = game.OnChangeResources().Subscribe([&](GameResources r) { changed.push_back(r); });
    game.SetResource(GameResources::Coins, 5);
    // Setting the value already held raises no event, and neither does the direct write to the
    // field below, so two entries are expected in the list.
    game.SetResource(GameResources::Coins, 5);
    game.crystals = 3;
    // The balance is not held at zero: 3 - 10 gives -7, which is both stored and returned.
    EXPECT_EQ(game.ChangeResource(GameResources::Crystals, -10), -7);
    EXPECT_EQ(game.crystals, -7);
    EXPECT_EQ(changed, (std::vector<GameResources>{GameResources::Coins, GameResources::Crystals}));
    // Having exactly the asked amount is enough.
    EXPECT_TRUE(game.IsEnoughtResource(GameResources::Coins, 5));
    EXPECT_FALSE(game.IsEnoughtResource(GameResources::Coins, 6));
    EXPECT_THROW(game.GetResource(static_cast<GameResources>(7)), std::logic_error);
    EXPECT_THROW(game.SetResource(static_cast<GameResources>(7), 1), std::logic_error);

    int vip = 0;
    auto vipToken = game.OnActiveVIP().Subscribe([&] { ++vip; });
    game.ActiveVIP();
    EXPECT_TRUE(game.isActiveVip);
    EXPECT_EQ(vip, 1);
    // Activation sets the flag and raises the event but leaves the end date untouched, so the date
    // cannot tell whether VIP is active.
    EXPECT_EQ(game.dateTimeEndVip, engine::DateTime::MinValue());
}

TEST_F(ProgressRecordsTest, OneCardRecordPerCardCollectsCopies) {
    CardsIdentifiedItems cards;
    auto& dionl = cards.Add(Cards::Dionl);
    EXPECT_EQ(dionl.Id(), 0);
    EXPECT_EQ(dionl.tier, 1);
    EXPECT_EQ(dionl.quantity, 1);
    // A second Add for the same card returns the existing record and raises its quantity, 1 + 2 =
    // 3.
    EXPECT_EQ(&cards.Add(Cards::Dionl, 2), &dionl);
    EXPECT_EQ(dionl.quantity, 3);
    EXPECT_EQ(cards.Items().size(), 1u);
    EXPECT_EQ(cards.FindBy(Cards::Aldero), nullptr);

    int upgrades = 0;
    auto token = dionl.OnUpgrade().Subscribe([&] { ++upgrades; });
    // Upgrading raises the tier alone; the copies are not used up by this call.
    dionl.Upgrade();
    EXPECT_EQ(dionl.tier, 2);
    EXPECT_EQ(dionl.quantity, 3);
    EXPECT_EQ(upgrades, 1);
}

TEST_F(ProgressRecordsTest, DeckPlacesHoldCardIdsInOrder) {
    BattleDeck deck;
    for (int i = 0; i < 4; ++i) deck._cardPlaces.emplace_back();
    EXPECT_EQ(deck.GetFreePlaces().size(), 4u);
    // An empty place holds the id -1, so searching for -1 finds the first free place.
    EXPECT_EQ(deck.Find(-1), &deck._cardPlaces.At(0));

    std::vector<std::string> events;
    auto& second = deck._cardPlaces.At(1);
    auto placed = second.OnPlaced().Subscribe([&](int id) { events.push_back("placed " + std::to_string(id)); });
    auto cleared = second.OnClear().Subscribe([&] { events.push_back("clear"); });
    second.Place(7);
    EXPECT_TRUE(deck.IsExist(7));
    EXPECT_EQ(deck.GetBusyPlaces(), std::vector<PlaceCard*>{&second});
    EXPECT_EQ(deck.GetFreePlaces().size(), 3u);
    second.Clear();
    EXPECT_FALSE(deck.IsExist(7));
    EXPECT_EQ(events, (std::vector<std::string>{"placed 7", "clear"}));

    auto& p = P();
    p.cards.Add(Cards::Dionl);
    p.cards.Add(Cards::Aldero);
    // Ids follow the order of adding, Dionl 0 and Aldero 1, so placing id 1 leaves Dionl as the
    // unplaced card.
    p.battleDeck._cardPlaces.emplace_back().Place(1);
    const auto unplaced = p.GetUnPlacedCardsToBattleDeck();
    ASSERT_EQ(unplaced.size(), 1u);
    EXPECT_EQ(unplaced[0]->type, Cards::Dionl);
}

TEST_F(ProgressRecordsTest, AChestSlotUnlocksOnTheServerClock) {
    nlohmann::json golden = {{"name", "Golden chest"}, {"minuteToUnlock", 180}};
    Write("ChestsConfig", nlohmann::json{{"_chests", Map({{"Golden", golden}, {"Silver", {{"name", "Silver"}}}})}});
    auto& p = P();
    // The length rule is the chest service's; this one tells what it was asked and when.
    std::vector<std::string> asked;
    // The length depends on the count at the moment of the call: 100 seconds for a count of 0 and
    // 110 for a count of 1. If the count rose before the rule was asked, the results would be 110
    // and 120.
    SlotBoxUnlocking::SetCalcSecondsToUnlock([&](const data::ChestsConfig::Data& chest) {
        asked.push_back(chest.name + " after " + std::to_string(p.slotsBoxUnlocking.quantityStartedUnlocking));
        return 100 + 10 * p.slotsBoxUnlocking.quantityStartedUnlocking;
    });
    // This reference is still used after the second Create, so the test relies on the collection
    // not moving its earlier records.
    auto& first = p.slotsBoxUnlocking.Create();
    auto& second = p.slotsBoxUnlocking.Create();
    std::vector<std::string> events;
    auto started = first.OnStartUnlocking().Subscribe([&](SlotBoxUnlocking& s) {
        events.push_back("start " + std::to_string(s.Id()));
    });
    auto unlocked = first.OnUnlocked().Subscribe([&](int id) { events.push_back("unlocked " + std::to_string(id)); });

    first.InsertChest(p.chests.Create(Chests::Golden).Id());
    second.InsertChest(p.chests.Create(Chests::Golden).Id());
    first.StartUnlocking();
    EXPECT_EQ(first.unlockingState, SlotBoxUnlocking::UnlockingStates::Unlocking);
    EXPECT_EQ(first.progressRangeTime.from, clock->Now());
    EXPECT_EQ(first.progressRangeTime.to, clock->Now().AddSeconds(100));
    // Moving the clock between the two starts shows that each slot takes its own start time and
    // not one shared by both.
    clock->Advance(framework::TimeSpan::FromSeconds(5));
    second.StartUnlocking();
    EXPECT_EQ(second.progressRangeTime.from, clock->Now());
    EXPECT_EQ(second.progressRangeTime.to, clock->Now().AddSeconds(110));
    EXPECT_EQ(p.slotsBoxUnlocking.quantityStartedUnlocking, 2);
    EXPECT_EQ(asked, (std::vector<std::string>{"Golden chest after 0", "Golden chest after 1"}))
        << "the rule is asked before the count rises";
    // Only 5 of the 100 seconds have passed, so Unlock does not itself wait for the end time. The
    // 0 in its event does not tell a slot id from a chest id, as both are 0 here.
    first.Unlock();
    EXPECT_EQ(events, (std::vector<std::string>{"start 0", "unlocked 0"}));
    // Chest 1 is the one in the second slot; the lookup finds it although that slot is still
    // unlocking.
    EXPECT_TRUE(p.slotsBoxUnlocking.IsExistChestInSlots(1));

    using States = SlotBoxUnlocking::UnlockingStates;
    auto& slots = p.slotsBoxUnlocking.Items();
    // The filters return pointers to the slots in the collection, so a caller that changes a
    // result changes the saved record.
    EXPECT_EQ(SlotsBoxUnlockingIdentifiedItems::FilterByStates(slots, {States::Unlocked}),
              std::vector<SlotBoxUnlocking*>{&first});
    EXPECT_EQ(SlotsBoxUnlockingIdentifiedItems::Exclude(slots, &first), std::vector<SlotBoxUnlocking*>{&second});
    // Extracting the chest makes the slot free again, so it is the one slot that the search for
    // slots that are not busy returns.
    first.ExtractChest();
    EXPECT_EQ(SlotsBoxUnlockingIdentifiedItems::FilterByBusy(slots, false), std::vector<SlotBoxUnlocking*>{&first});
}

TEST_F(ProgressRecordsTest, AStartWithoutAWorkingLengthRuleThrowsAndChangesNothing) {
    const struct {
        const char* name;
        SlotBoxUnlocking::CalcSecondsToUnlock rule;
    } cases[] = {
        {"no rule plugged in", {}},
        {"a rule that throws", [](const data::ChestsConfig::Data&) -> int { throw std::runtime_error("no data"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SlotBoxUnlocking::SetCalcSecondsToUnlock(c.rule);
        auto& p = P();
        auto& slot = p.slotsBoxUnlocking.Create();
        slot.InsertChest(p.chests.Create(Chests::Ruby).Id());
        // A copy, not a reference, so that a change made by the failed start would be seen in the
        // comparison below.
        const auto before = slot.progressRangeTime;
        int started = 0;
        auto s = slot.OnStartUnlocking().Subscribe([&](SlotBoxUnlocking&) { ++started; });

        // The length must be known before anything is written: the state, both times, the chest,
        // the count and the event are all checked to be as if the start had never been called.
        EXPECT_ANY_THROW(slot.StartUnlocking());
        EXPECT_EQ(slot.unlockingState, SlotBoxUnlocking::UnlockingStates::NoUnlocking);
        EXPECT_EQ(slot.progressRangeTime.from, before.from);
        EXPECT_EQ(slot.progressRangeTime.to, before.to);
        EXPECT_TRUE(slot.IsBusy());
        EXPECT_EQ(p.slotsBoxUnlocking.quantityStartedUnlocking, 0);
        EXPECT_EQ(started, 0);
        // Both cases share one progress object, so the slot is removed before the next case. This
        // has to come last, because the slot reference points into the list.
        p.slotsBoxUnlocking.Items().clear();
    }
}

TEST_F(ProgressRecordsTest, StartingASlotWhoseChestIsGoneEmptiesTheSlot) {
    auto& p = P();
    auto& slot = p.slotsBoxUnlocking.Create();
    slot.InsertChest(p.chests.Create(Chests::Ruby).Id());
    // The chest leaves the collection while the slot still holds its id, which makes the slot
    // refer to nothing.
    p.chests.RemoveById(slot.containtsChestId);
    std::vector<int> extracted;
    int started = 0;
    auto e = slot.OnExtractedChest().Subscribe([&](int id) { extracted.push_back(id); });
    auto s = slot.OnStartUnlocking().Subscribe([&](SlotBoxUnlocking&) { ++started; });

    // No length rule is plugged in by this test and still nothing is thrown: the missing chest is
    // dealt with before the rule is needed.
    slot.StartUnlocking();
    EXPECT_FALSE(slot.IsBusy());
    EXPECT_EQ(slot.unlockingState, SlotBoxUnlocking::UnlockingStates::NoUnlocking);
    // Listeners are told the id that the slot held, 0, even though that chest no longer exists.
    EXPECT_EQ(extracted, std::vector<int>{0});
    EXPECT_EQ(started, 0);
    EXPECT_EQ(p.slotsBoxUnlocking.quantityStartedUnlocking, 0);
    EXPECT_TRUE(log.ContainsError("does not own"));
}

TEST_F(ProgressRecordsTest, ATimeLimitedOfferIsActiveWhileAWholeSecondIsLeft) {
    using Offer = PremiumShop::Offers::Offer;
    // Half a second left counts as zero whole seconds and ends the offer, while 1500 ms still
    // counts as one. A temporary offer must also be enabled, whatever time is left. A default
    // offer ignores both the flag and the end time, even one a minute in the past.
    const struct {
        Offer::Types type;
        bool isEnable;
        int millisecondsLeft;
        bool active;
    } cases[] = {
        {Offer::Types::Temporary, true, 500, false},
        {Offer::Types::Temporary, true, 1500, true},
        {Offer::Types::Temporary, false, 60'000, false},
        {Offer::Types::Default, false, -60'000, true},
    };
    for (const auto& c : cases) {
        Offer offer;
        offer.type = c.type;
        offer.isEnable = c.isEnable;
        // The end is set in ticks to keep the half seconds that the first two cases depend on.
        offer.dateTimeEnd = clock->Now().AddTicks(c.millisecondsLeft * engine::DateTime::TICKS_PER_MILLISECOND);
        EXPECT_EQ(offer.IsActive(), c.active) << c.millisecondsLeft;
    }
}

TEST_F(ProgressRecordsTest, PurchaseCountersAndLookupsTakeTheFirstMatch) {
    PremiumShop::PurchasesData purchases;
    // Asking about an unknown purchase adds a record for it, as the size of 1 shows.
    // IsAnyPurchased therefore goes by quantities and not by the number of records.
    EXPECT_FALSE(purchases.IsPurchased(data::Purchases::VIP));
    EXPECT_EQ(purchases.purchases.size(), 1u);
    EXPECT_FALSE(purchases.IsAnyPurchased());
    // Get returns the stored record itself, so the quantity written here is seen through the list.
    purchases.Get(data::Purchases::VIP).purchasedQuantity = 1;
    EXPECT_TRUE(purchases.IsAnyPurchased());
    EXPECT_TRUE(purchases.purchases.front().IsPurshased());

    Tutorial tutorial;
    EXPECT_TRUE(tutorial.IsAllPatternsCompleted());
    // Two records of one pattern that disagree: Get stops at the first, which is completed, while
    // the check over all patterns also sees the second and fails.
    tutorial.patterns.push_back({TutorialsPatterns::Lobby_Chest, true});
    tutorial.patterns.push_back({TutorialsPatterns::Lobby_Chest, false});
    EXPECT_TRUE(tutorial.Get(TutorialsPatterns::Lobby_Chest)->isCompleted);
    EXPECT_FALSE(tutorial.IsAllPatternsCompleted());
    EXPECT_EQ(tutorial.Get(TutorialsPatterns::Lobby_ClickBattle), nullptr);

    auto& p = P();
    p.seasons.push_back({2, 10, {}});
    p.seasons.push_back({2, 20, {}});
    p.iconUsers.push_back({3, true});
    // Two seasons share the id 2, and the earlier one, with 10 points, is returned; an id that is
    // not found gives null.
    EXPECT_EQ(p.GetById(2)->points, 10);
    EXPECT_EQ(p.GetById(9), nullptr);
    EXPECT_TRUE(p.GetIconUserById(3)->isUnlocked);
    EXPECT_EQ(p.GetIconUserById(0), nullptr);
}

TEST_F(ProgressRecordsTest, ExperienceGainsEveryLevelItPaysFor) {
    nlohmann::json levels = nlohmann::json::array();
    for (int need : {0, 10, 20, 30}) levels.push_back({{"needExperience", need}});
    Write("PlayerConfig", nlohmann::json{{"data", {{"levels", levels}}}});

    Player player;
    std::vector<std::string> events;
    auto up = player.OnLevelUp().Subscribe([&](int level) { events.push_back("level " + std::to_string(level)); });
    auto xp = player.OnChangeExperience().Subscribe([&](int e) { events.push_back("xp " + std::to_string(e)); });
    // 35 pays 10 for level 2 and 20 for level 3; the 5 left does not cover the 30 for level 4.
    player.AddExperience(35);
    EXPECT_EQ(player.level, 3);
    EXPECT_EQ(player.experience, 5);
    EXPECT_TRUE(player.isNeedShowLevelUp);
    EXPECT_EQ(events, (std::vector<std::string>{"level 2", "level 3", "xp 5"}));

    // Writing the field directly raises no event and keeps the 5 points, so the next gain of 50
    // ends at 55 with no level event at the last level.
    player.level = 4;
    events.clear();
    player.AddExperience(50);
    EXPECT_EQ(player.level, 4);
    EXPECT_EQ(player.experience, 55);
    EXPECT_EQ(events, (std::vector<std::string>{"xp 55"}));
    EXPECT_EQ(player.NeedExperienceToNextLevel(), 0);

    P().cards.Add(Cards::Dionl);
    P().spellsCards.Add(data::SpellsCards{});
    // The player's own count takes in hero cards only, while the count of the whole progress adds
    // the spell cards: 1 against 2.
    EXPECT_EQ(P().player.CardsCollected(), 1);
    EXPECT_EQ(P().AllCardsCollected(), 2);
}

}  // namespace
