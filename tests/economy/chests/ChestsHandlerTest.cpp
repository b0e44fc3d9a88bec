// The chest slots on the server clock: how long an unlocking lasts, which slots the service unlocks, when
// and in what order, and an unlocking started or seen under a clock that was wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/economy/ChestsConfig.h"
#include "economy/chests/ChestsHandler.h"
#include "engine/core/Event.h"
#include "tests/economy/EconomyFixture.h"

namespace {

using data::Chests;
using economy::ChestsHandler;
using progress::SlotBoxUnlocking;
using States = SlotBoxUnlocking::UnlockingStates;
using framework::TimeSpan;

// Installs the service's rule for the unlock length and listens to every slot, so a test can
// compare what was unlocked, and in what order, with plain lines of text. The tests start the loop
// themselves with Run, after they have set up the slots.
class ChestsHandlerTest : public economytest::EconomyFixture {
protected:
    // The base goes first, since it clears the saved progress and sets the server clock that the
    // rest works on. ModifySlotsUnlocking comes before the loop, so that the subscriptions are
    // made on the slots the tests then use. The slot's id is copied into the listener because the
    // event passes only the chest's id.
    void SetUp() override {
        EconomyFixture::SetUp();
        ChestsHandler::Install();
        P().ModifySlotsUnlocking();
        for (auto& slot : P().slotsBoxUnlocking.Items())
            tokens.push_back(slot.OnUnlocked().Subscribe([this, id = slot.Id()](int chestId) {
                unlocked.push_back("slot " + std::to_string(id) + " chest " + std::to_string(chestId));
            }));
    }
    // The loop stops before anything it works on goes away. The subscriptions are dropped while
    // their slots still exist, because the base then forgets the progress that holds them. The
    // rule is static and would otherwise stay in place for the next test.
    void TearDown() override {
        ChestsHandler::Stop();
        tokens.clear();
        SlotBoxUnlocking::SetCalcSecondsToUnlock({});
        EconomyFixture::TearDown();
    }

    // For the ids of existing slots only, 0 to 3 in these tests, because the result of the search
    // is dereferenced unchecked.
    SlotBoxUnlocking& Slot(int id) { return *P().slotsBoxUnlocking.FindById(id); }
    // Puts a new chest of the kind into the slot; returns the chest's id.
    int Insert(int slotId, Chests kind) {
        const int chestId = P().chests.Create(kind).Id();
        Slot(slotId).InsertChest(chestId);
        return chestId;
    }
    // The server clock moves on by the seconds, then the game runs for a little more than one wait of the
    // loop with the server clock standing still.
    void Advance(double seconds) {
        serverClock->Advance(TimeSpan::FromSeconds(seconds));
        // Six frames of 0.02 s are 0.12 s of game time. The loop waits on the game clock but
        // judges the ranges by the server clock, so a jump of an hour needs no more frames than
        // one of a second.
        RunFrames(6);
    }

    // Each token ends its subscription when it is destroyed, so clearing the list silences all the
    // listeners at once.
    std::vector<engine::ScopedSubscription> tokens;
    // One line for each unlocking, in the order of the events. Tests that run several cases clear
    // it at the start of each.
    std::vector<std::string> unlocked;
};

// The short length depends only on the count of unlockings started so far: at 0 it is 3 s whatever
// the chest says, and from 1 on it is the chest's minutes times 60, so 45 minutes give 2700 s.
TEST_F(ChestsHandlerTest, TheUnlockLengthIsThreeSecondsForTheFirstUnlockingOfASaveThenTheChestsMinutes) {
    const struct {
        int startedBefore;
        int minuteToUnlock;
        int seconds;
    } cases[] = {
        {0, 45, 3},
        {0, 1, 3},
        {1, 45, 45 * 60},
        {7, 720, 720 * 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "started " << c.startedBefore << ", " << c.minuteToUnlock << " min");
        P().slotsBoxUnlocking.quantityStartedUnlocking = c.startedBefore;
        data::ChestsConfig::Data chest;
        chest.minuteToUnlock = c.minuteToUnlock;
        EXPECT_EQ(ChestsHandler::CalcAllSecondToUnlock(chest), c.seconds);
    }
    EXPECT_EQ(data::ChestsConfig::Data().minuteToUnlock, 30) << "the default length of a chest kind";
}

// The time left counts in whole seconds. With exactly 1 s left the chest stays locked; 0.02 s
// later 0.98 s are left, which holds no whole second, and the next pass unlocks it. A chest thus
// opens up to a second before the end of its range.
TEST_F(ChestsHandlerTest, AStartedChestUnlocksWhenLessThanAWholeSecondOfItsRangeIsLeft) {
    const auto& config = data::ChestsConfig::Instance();
    const struct {
        const char* name;
        int startedBefore;
        Chests kind;
        int seconds;
    } cases[] = {
        {"the first unlocking of a save", 0, Chests::Sapphire, 3},
        {"a later Silver", 1, Chests::Silver, config.Get(Chests::Silver).minuteToUnlock * 60},
        {"a later Ruby", 4, Chests::Ruby, config.Get(Chests::Ruby).minuteToUnlock * 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        unlocked.clear();
        // Set anew for each case, because StartUnlocking raises the count and the length of the
        // next unlocking depends on it.
        P().slotsBoxUnlocking.quantityStartedUnlocking = c.startedBefore;
        const int chestId = Insert(1, c.kind);
        Slot(1).StartUnlocking();
        EXPECT_EQ(Slot(1).progressRangeTime.from, serverClock->Now());
        EXPECT_EQ(Slot(1).progressRangeTime.to, serverClock->Now().AddSeconds(c.seconds));
        EXPECT_EQ(P().slotsBoxUnlocking.quantityStartedUnlocking, c.startedBefore + 1);
        ChestsHandler::Run();

        Advance(c.seconds - 1);  // a whole second left
        EXPECT_TRUE(unlocked.empty());
        EXPECT_EQ(Slot(1).unlockingState, States::Unlocking);
        Advance(0.02);
        EXPECT_EQ(unlocked, std::vector<std::string>{"slot 1 chest " + std::to_string(chestId)});
        EXPECT_EQ(Slot(1).unlockingState, States::Unlocked);

        // The next case calls Run and fills slot 1 again, so the loop must be stopped, as a second
        // Run throws, and the chest taken out.
        ChestsHandler::Stop();
        Slot(1).ExtractChest();
    }
}

// The slots are written directly, as if loaded from a save, so states can be tried that the normal
// calls might not produce. In the last case slot 2 ends at 5 s and slot 0 at 30 s: after 4.5 s
// half a second is left for slot 2 and it opens, and after 29.5 s in all slot 0 follows.
TEST_F(ChestsHandlerTest, TheLoopUnlocksOnlyStartedChestsWhoseRangeIsUpInSlotOrder) {
    // A slot as a save may hold it: its chest (none: empty), its state and the end of its range.
    struct SlotState {
        std::optional<Chests> chest;
        States state = States::NoUnlocking;
        // Counted from the present server time; a negative number is a range that is over already.
        double endsInSeconds = 0;
    };
    struct Step {
        double seconds;
        std::vector<int> unlockedSlots;  // every slot unlocked so far, in order
    };
    const struct {
        const char* name;
        SlotState slots[4];
        // Run makes a first pass before it returns, so chests that are already due are unlocked
        // without a single frame.
        std::vector<int> unlockedWhenRunReturns;
        std::vector<Step> steps;
    } cases[] = {
        {"a range that ended while the game was closed",
         {{}, {}, {Chests::Golden, States::Unlocking, -3600}, {}},
         {2},
         {{10, {2}}}},
        {"two due slots, in slot order whatever their ends",
         {{}, {Chests::Ruby, States::Unlocking, -5}, {}, {Chests::Silver, States::Unlocking, -600}},
         {1, 3},
         {}},
        {"slots that are empty, waiting or unlocked already are left alone",
         {{std::nullopt, States::Unlocking, -60},
          {Chests::Silver, States::NoUnlocking, -60},
          {Chests::Golden, States::Unlocked, -60},
          {Chests::Ruby, States::Unlocking, 10}},
         {},
         {{9, {}}, {0.5, {3}}, {60, {3}}}},
        {"running chests unlock each at its own end",
         {{Chests::Emerald, States::Unlocking, 30}, {}, {Chests::Sapphire, States::Unlocking, 5}, {}},
         {},
         {{4.5, {2}}, {20, {2}}, {5, {2, 0}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        unlocked.clear();
        // The line each slot's unlocking would write. For an empty slot it stays an empty string,
        // which matches no line in the list.
        std::vector<std::string> expectedChests(4);
        for (int id = 0; id < 4; ++id) {
            const SlotState& s = c.slots[id];
            auto& slot = Slot(id);
            if (s.chest)
                expectedChests[id] =
                    "slot " + std::to_string(id) + " chest " + std::to_string(Insert(id, *s.chest));
            else
                slot.ExtractChest();
            // State and range are written after the chest is put in or taken out, so they are what
            // the loop finds. In one case an empty slot is marked Unlocking with a past end too,
            // which leaves the missing chest as the only reason to pass it over.
            slot.unlockingState = s.state;
            slot.progressRangeTime.from = serverClock->Now().AddSeconds(-7200);
            slot.progressRangeTime.to = serverClock->Now().AddTicks(
                static_cast<std::int64_t>(s.endsInSeconds * engine::DateTime::TICKS_PER_SECOND));
        }
        auto expected = [&](const std::vector<int>& slots) {
            std::vector<std::string> lines;
            for (int id : slots) lines.push_back(expectedChests[id]);
            return lines;
        };

        ChestsHandler::Run();
        EXPECT_EQ(unlocked, expected(c.unlockedWhenRunReturns)) << "when Run returns";
        for (const auto& step : c.steps) {
            Advance(step.seconds);
            EXPECT_EQ(unlocked, expected(step.unlockedSlots)) << "after " << step.seconds << " s more";
        }
        for (int id = 0; id < 4; ++id) {
            const bool wasUnlocked =
                unlocked.end() != std::find(unlocked.begin(), unlocked.end(), expectedChests[id]);
            // A slot the loop did not unlock must still hold the state it was given, so a change
            // without an event would show up here as well.
            const States expectedState = wasUnlocked ? States::Unlocked : c.slots[id].state;
            EXPECT_EQ(Slot(id).unlockingState, expectedState) << "slot " << id;
        }
        ChestsHandler::Stop();
    }
}

// An unlocking started under a clock that ran ahead, or seen from a clock gone back, ends no later than one
// unlocking of its chest from now: its range runs from now for that long (and no longer than it was started
// with); one whose end lies within that is left as it is.
TEST_F(ChestsHandlerTest, AnUnlockingEndingFurtherAheadThanItsChestTakesRunsFromNowForThatLong) {
    const struct {
        const char* name;
        int startedBefore;
        TimeSpan startedAt;  // from the right time
        TimeSpan seenAt;
        TimeSpan left;  // when the service has seen it
    } cases[] = {
        {"started under a clock a year ahead", 1, TimeSpan::FromDays(365), TimeSpan::FromMinutes(1),
         TimeSpan::FromMinutes(60)},
        {"the first unlocking (3 s) started under a clock a year ahead", 0, TimeSpan::FromDays(365),
         TimeSpan::FromMinutes(1), TimeSpan::FromSeconds(3)},
        {"the clock gone back a day", 1, TimeSpan::Zero(), -TimeSpan::FromDays(1), TimeSpan::FromMinutes(60)},
        {"the clock gone back 10 minutes", 1, TimeSpan::Zero(), -TimeSpan::FromMinutes(10),
         TimeSpan::FromMinutes(60)},
        {"10 minutes on: left as it is", 1, TimeSpan::Zero(), TimeSpan::FromMinutes(10),
         TimeSpan::FromMinutes(50)},
    };
    // The lengths in the table are written for a 60 minute chest, so other data would make every
    // case below meaningless.
    ASSERT_EQ(data::ChestsConfig::Instance().Get(Chests::Golden).minuteToUnlock, 60);
    // Kept outside the loop because each case moves the clock; both times of a case are offsets
    // from this one moment.
    const auto rightNow = serverClock->Now();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        unlocked.clear();
        P().slotsBoxUnlocking.quantityStartedUnlocking = c.startedBefore;
        serverClock->Set(framework::Add(rightNow, c.startedAt));
        const int chestId = Insert(2, Chests::Golden);
        // Starting raises the count, so in the 3 s case the rule asked afterwards would answer 60
        // minutes. The short length survives only in the range itself, which is why the moved
        // range may not grow longer than the one it replaces.
        Slot(2).StartUnlocking();
        serverClock->Set(framework::Add(rightNow, c.seenAt));

        ChestsHandler::Run();

        const auto& range = Slot(2).progressRangeTime;
        EXPECT_EQ(framework::Difference(serverClock->Now(), range.to), c.left);
        // Picks out the cases whose range was moved. In the 50 minute case the start stays where
        // it was, 10 minutes ago.
        if (c.left == TimeSpan::FromMinutes(60) || c.left == TimeSpan::FromSeconds(3)) {
            EXPECT_EQ(range.from, serverClock->Now()) << "the range runs from now";
        }
        Advance(c.left.TotalSeconds() - 1);
        EXPECT_TRUE(unlocked.empty());
        Advance(1);
        EXPECT_EQ(unlocked, std::vector<std::string>{"slot 2 chest " + std::to_string(chestId)});
        ChestsHandler::Stop();
        Slot(2).ExtractChest();
    }
}

// The refused second Run must leave the first loop running. After Stop a chest can still be
// started, and its 3 s pass unnoticed until the next Run, whose first pass unlocks it.
TEST_F(ChestsHandlerTest, ASecondRunThrowsAndAStoppedLoopUnlocksNothing) {
    ChestsHandler::Run();
    EXPECT_TRUE(ChestsHandler::IsRunning());
    try {
        ChestsHandler::Run();
        ADD_FAILURE() << "a second Run must throw";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "ChestsHandler IsRunning == true");
    }
    EXPECT_TRUE(ChestsHandler::IsRunning());

    ChestsHandler::Stop();
    EXPECT_FALSE(ChestsHandler::IsRunning());
    const int chestId = Insert(0, Chests::Golden);
    Slot(0).StartUnlocking();
    // The first unlocking of this save lasts 3 s, so after 10 s the chest is well past due and
    // only the missing pass keeps it locked.
    Advance(10);
    EXPECT_TRUE(unlocked.empty()) << "no pass after Stop";
    ChestsHandler::Stop();  // stopping a stopped loop does nothing

    ChestsHandler::Run();
    EXPECT_EQ(unlocked, std::vector<std::string>{"slot 0 chest " + std::to_string(chestId)});
}

// An exception from a listener ends the pass it happens in, so slot 3 waits although it is due.
// The loop itself logs the error and goes on with its next pass.
TEST_F(ChestsHandlerTest, AListenerThatThrowsIsLoggedAndTheLoopGoesOnWithTheOtherSlots) {
    const int first = Insert(1, Chests::Golden);
    const int second = Insert(3, Chests::Silver);
    for (int id : {1, 3}) {
        Slot(id).unlockingState = States::Unlocking;
        Slot(id).progressRangeTime.to = serverClock->Now().AddSeconds(-1);
    }
    // Subscribed after the fixture's own listener, which therefore still writes its line for slot
    // 1 before this one throws.
    engine::ScopedSubscription throwing =
        Slot(1).OnUnlocked().Subscribe([](int) { throw std::runtime_error("the slot view is gone"); });

    ChestsHandler::Run();
    EXPECT_EQ(unlocked, std::vector<std::string>{"slot 1 chest " + std::to_string(first)});
    EXPECT_TRUE(log.ContainsError("ChestsHandler: the slot view is gone"));
    EXPECT_TRUE(ChestsHandler::IsRunning());

    // The server clock stays where it is; only the frames for another pass are run.
    Advance(0);
    EXPECT_EQ(unlocked, (std::vector<std::string>{"slot 1 chest " + std::to_string(first),
                                                  "slot 3 chest " + std::to_string(second)}))
        << "the next pass unlocks the slot the failed pass did not reach";
    // Slot 1 was already marked Unlocked when its listener threw, so the second pass skips it and
    // its line appears once.
    EXPECT_EQ(Slot(1).unlockingState, States::Unlocked);
}

// A refused start must not leave the service marked as running, since that would make a later Run
// throw as a second one.
TEST_F(ChestsHandlerTest, RunRefusesToStartWithoutTheServerClock) {
    framework::ServerClock::Reset();
    EXPECT_THROW(ChestsHandler::Run(), std::logic_error);
    EXPECT_FALSE(ChestsHandler::IsRunning());
}

// Without the rule the start fails before it changes the slot. It doesn't count as a started
// unlocking either: once the rule is back, the chest still gets the 3 s of a first one.
TEST_F(ChestsHandlerTest, ASlotStartsItsUnlockingOnlyThroughTheInstalledRule) {
    SlotBoxUnlocking::SetCalcSecondsToUnlock({});
    Insert(0, Chests::Golden);
    EXPECT_THROW(Slot(0).StartUnlocking(), std::logic_error);
    EXPECT_EQ(Slot(0).unlockingState, States::NoUnlocking);

    ChestsHandler::Install();
    EXPECT_TRUE(SlotBoxUnlocking::HasCalcSecondsToUnlock());
    Slot(0).StartUnlocking();
    EXPECT_EQ(Slot(0).progressRangeTime.to, serverClock->Now().AddSeconds(3));
}

}  // namespace
