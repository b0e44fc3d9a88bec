// The chest slot bar over the saved slots: the look each widget starts in, the looks after a start, an
// unlock and an opening (in either order of the listeners on the saved slot, and under VIP), the presses
// the bar passes on, the time texts, and the saved slots left without listeners once the bar is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/enums/Chests.h"
#include "economy/chests/ChestsHandler.h"
#include "economy/offers/VipHandler.h"
#include "framework/services/ManualServerClock.h"
#include "tests/lobby/chests/LobbyWidgetsFixture.h"
#include "tests/lobby/chests/SlotsBar.h"

namespace lobbytest {
namespace {

using data::Chests;
using States = progress::SlotBoxUnlocking::UnlockingStates;
using Looks = std::vector<std::string>;

class ChestSlots : public LobbyWidgetsFixture {
protected:
    void TearDown() override {
        economy::ChestsHandler::Stop();
        economy::VipHandler::Stop();
        LobbyWidgetsFixture::TearDown();
    }
    static progress::SlotBoxUnlocking& Slot(int id) { return *P().slotsBoxUnlocking.FindById(id); }
    // A new chest of the kind in the slot, waiting to be started; its id.
    static int Insert(int slotId, Chests kind = Chests::Silver) {
        const int chestId = P().chests.Create(kind).Id();
        Slot(slotId).InsertChest(chestId);
        return chestId;
    }
    // The lobby's way of opening a slot's chest: the chest record goes, then the slot is emptied.
    static void Open(int slotId) {
        P().chests.RemoveById(Slot(slotId).containtsChestId);
        Slot(slotId).ExtractChest();
    }
};

TEST_F(ChestSlots, EachWidgetStartsInTheLookItsSavedSlotAsksFor) {
    // What a save may hold per slot: no chest, or a chest in a state.
    enum class Saved { Empty, Waiting, Unlocking, Unlocked };
    const struct {
        const char* name;
        std::vector<Saved> slots;
        Looks looks;
    } cases[] = {
        {"a fresh save",
         {Saved::Empty, Saved::Empty, Saved::Empty, Saved::Empty},
         {"Empty", "Empty", "Empty", "Empty"}},
        {"two chests, none started",
         {Saved::Waiting, Saved::Empty, Saved::Waiting, Saved::Empty},
         {"WaitToUnlocking", "Empty", "WaitToUnlocking", "Empty"}},
        {"chests behind an unlocking one",
         {Saved::Waiting, Saved::Unlocking, Saved::Empty, Saved::Waiting},
         {"Locked", "Unlocking", "Empty", "Locked"}},
        {"a chest ready to open holds nobody back",
         {Saved::Unlocked, Saved::Waiting, Saved::Empty, Saved::Empty},
         {"Unlocked", "WaitToUnlocking", "Empty", "Empty"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int id = 0; id < SlotsBar::SLOTS; ++id) {
            if (Slot(id).IsBusy()) Open(id);
            if (c.slots[id] == Saved::Empty) continue;
            Insert(id);
            if (c.slots[id] == Saved::Waiting) continue;
            Slot(id).StartUnlocking();
            if (c.slots[id] == Saved::Unlocked) Slot(id).Unlock();
        }
        SlotsBar slots;
        EXPECT_EQ(slots.Looks(), (Looks{"none", "none", "none", "none"})) << "nothing shows before Init";
        slots.Slot(0)->ClickStart();  // no look yet, so no button
        slots.bar->Init();
        EXPECT_EQ(slots.Looks(), c.looks);
        for (int i = 0; i < SlotsBar::SLOTS; ++i) EXPECT_EQ(slots.Slot(i)->Id(), i);
        engine::Destroy(slots.bar->gameObject());
        RunFrames(1);
    }
}

TEST_F(ChestSlots, StartingAChestLocksTheOthersUntilItIsOpenedThoughNotWhenItIsMerelyUnlocked) {
    // The waiting looks listen to their own slot's start ahead of the bar's relay when the chests were there
    // as the bar was built, and after it when they came later: the looks must not depend on that order.
    for (const bool before : {true, false}) {
        SCOPED_TRACE(before ? "chests there when the bar was built"
                            : "chests put in after the bar was built");
        SlotsBar slots;
        if (before) {
            Insert(0);
            Insert(1);
        }
        slots.bar->Init();
        if (!before) {
            Insert(0);
            Insert(1);
        }
        EXPECT_EQ(slots.Looks(), (Looks{"WaitToUnlocking", "WaitToUnlocking", "Empty", "Empty"}));

        slots.Slot(0)->ClickStart();
        EXPECT_EQ(Slot(0).unlockingState, States::Unlocking);
        EXPECT_EQ(slots.Looks(), (Looks{"Unlocking", "Locked", "Empty", "Empty"}));
        slots.Slot(1)->ClickStart();
        EXPECT_EQ(Slot(1).unlockingState, States::NoUnlocking) << "a locked chest has no start button";

        Slot(0).Unlock();
        EXPECT_EQ(slots.Looks(), (Looks{"Unlocked", "Locked", "Empty", "Empty"}));
        Open(0);
        EXPECT_EQ(slots.Looks(), (Looks{"Empty", "WaitToUnlocking", "Empty", "Empty"}));

        Insert(0);
        EXPECT_EQ(slots.Looks(), (Looks{"WaitToUnlocking", "WaitToUnlocking", "Empty", "Empty"}));
        engine::Destroy(slots.bar->gameObject());
        RunFrames(1);
        for (int id = 0; id < 2; ++id) Open(id);
    }
}

TEST_F(ChestSlots, UnderVipAStartedChestIsReadyAtOnceAndTheOtherChestsStayStartable) {
    P().game.isActiveVip = true;
    P().game.dateTimeEndVip = framework::Add(serverClock->Now(), framework::TimeSpan::FromDays(7));
    economy::VipHandler::Run();  // as at start-up, ahead of the lobby's listeners
    for (const bool before : {true, false}) {
        SCOPED_TRACE(before ? "chests there when the bar was built"
                            : "chests put in after the bar was built");
        SlotsBar slots;
        if (before) {
            Insert(0);
            Insert(2);
        }
        slots.bar->Init();
        if (!before) {
            Insert(0);
            Insert(2);
        }

        slots.Slot(2)->ClickStart();
        EXPECT_EQ(Slot(2).unlockingState, States::Unlocked);
        EXPECT_EQ(slots.Looks(), (Looks{"WaitToUnlocking", "Empty", "Unlocked", "Empty"}));
        slots.Slot(0)->ClickStart();
        EXPECT_EQ(slots.Looks(), (Looks{"Unlocked", "Empty", "Unlocked", "Empty"}));
        engine::Destroy(slots.bar->gameObject());
        RunFrames(1);
        for (int id : {0, 2}) Open(id);
    }
}

TEST_F(ChestSlots, TheBarPassesOnOnlyThePressesOfTheShownLooksWithTheirWidget) {
    SlotsBar slots;
    Insert(1);
    Insert(2);
    Slot(2).StartUnlocking();
    Insert(3);
    Slot(3).StartUnlocking();
    Slot(3).Unlock();
    slots.bar->Init();
    ASSERT_EQ(slots.Looks(), (Looks{"Empty", "Locked", "Unlocking", "Unlocked"}));
    std::vector<std::string> pressed;
    engine::ScopedSubscription unlock = slots.bar->OnClickUnlock().Subscribe(
        [&](SlotsBar::Item* item) { pressed.push_back("unlock " + std::to_string(item->Id())); });
    engine::ScopedSubscription open = slots.bar->OnClickOpen().Subscribe(
        [&](SlotsBar::Item* item) { pressed.push_back("open " + std::to_string(item->Id())); });

    for (int i = 0; i < SlotsBar::SLOTS; ++i) {
        slots.Slot(i)->ClickUnlock();
        slots.Slot(i)->ClickOpen();
    }
    EXPECT_EQ(pressed, (std::vector<std::string>{"unlock 2", "open 3"}));

    pressed.clear();
    slots.Slot(3)->ButtonOpen()->Button()->Press();  // the Open button as the player taps it
    EXPECT_EQ(pressed, std::vector<std::string>{"open 3"});

    pressed.clear();
    slots.bar->gameObject()->SetActive(false);  // the bar on a hidden tab
    slots.Slot(2)->ClickUnlock();
    slots.Slot(3)->ClickOpen();
    EXPECT_TRUE(pressed.empty());
}

TEST_F(ChestSlots, AFreshSaveUnlocksItsFirstChestInThreeSecondsAndLaterChestsInTheirKindsMinutes) {
    SlotsBar slots;
    slots.bar->Init();
    economy::ChestsHandler::Run();
    Insert(0);
    EXPECT_EQ(slots.LookOf(0), "WaitToUnlocking");
    EXPECT_EQ(slots.ShownOf(0), "Silver 3s");

    slots.Slot(0)->Station()->ButtonStart()->Button()->Press();  // the start button as the player taps it
    EXPECT_EQ(Played(), "StartUnlockingBox");
    EXPECT_EQ(slots.LookOf(0), "Unlocking");
    EXPECT_EQ(slots.ShownOf(0), "Silver 3s 6 Crystals");
    RunSeconds(1);
    EXPECT_EQ(slots.ShownOf(0), "Silver 2s 6 Crystals")
        << "the time left is written every frame";
    RunSeconds(2.2);
    EXPECT_EQ(slots.LookOf(0), "Unlocked");

    Insert(1, Chests::Golden);
    EXPECT_EQ(slots.ShownOf(1), "Golden 1h") << "no longer the first unlocking";
    slots.Slot(1)->ClickStart();
    Insert(2, Chests::Ruby);
    EXPECT_EQ(slots.LookOf(2), "Locked");
    EXPECT_EQ(slots.ShownOf(2), "Ruby 3h");
}

TEST_F(ChestSlots, TheSavedSlotsKeepNoListenerOfADestroyedBar) {
    std::vector<std::size_t> before;
    auto counts = [] {
        std::vector<std::size_t> out;
        for (int id = 0; id < SlotsBar::SLOTS; ++id)
            out.insert(out.end(), {Slot(id).OnInsertedChest().Count(), Slot(id).OnExtractedChest().Count(),
                                   Slot(id).OnStartUnlocking().Count(), Slot(id).OnUnlocked().Count()});
        return out;
    };
    before = counts();
    {
        SlotsBar slots;
        Insert(1);
        Insert(2);
        Slot(2).StartUnlocking();
        slots.bar->Init();
        EXPECT_NE(counts(), before);
        engine::Destroy(slots.bar->gameObject());
        RunFrames(1);
    }
    EXPECT_EQ(counts(), before);
    Slot(2).Unlock();  // heard by nobody: the looks are gone
    Open(1);
}

}  // namespace
}  // namespace lobbytest
