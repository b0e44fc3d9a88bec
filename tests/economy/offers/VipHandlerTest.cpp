// VIP on the manual server clock: a chest unlocked the moment its slot starts unlocking (before the lobby's
// own listeners hear of it), the unlocking slots unlocked by a grant, the end noticed at Run before anything
// is unlocked and while running, a clock that was wrong, and a progress that is reset or destroyed under the
// running service.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "data/economy/Purchases.h"
#include "data/enums/Chests.h"
#include "economy/offers/VipHandler.h"
#include "engine/core/GameObject.h"
#include "tests/economy/offers/OffersFixture.h"

namespace economytest {
namespace {

using economy::VipHandler;
using framework::TimeSpan;
using States = progress::SlotBoxUnlocking::UnlockingStates;
using testing::ElementsAre;

class Vip : public OffersFixture {
public:
    void SetUp() override {
        OffersFixture::SetUp();
        _disabled = VipHandler::OnDisabledVIP().Subscribe([this] { transcript.push_back("VIP disabled"); });
    }
    static progress::SlotBoxUnlocking& Slot(int id) { return *P().slotsBoxUnlocking.FindById(id); }
    // A silver chest in the slot, waiting to be started.
    static progress::SlotBoxUnlocking& SlotWithChest(int id) {
        auto& slot = Slot(id);
        slot.InsertChest(P().chests.Create(data::Chests::Silver).Id());
        return slot;
    }
    void VipFor(TimeSpan left) {
        P().game.isActiveVip = true;
        P().game.dateTimeEndVip = framework::Add(Now(), left);
    }
    // Writes every unlocking of the slots into the transcript.
    void HearUnlocks() {
        _unlocks.clear();
        for (int id = 0; id < 4; ++id)
            _unlocks.emplace_back(Slot(id).OnUnlocked().Subscribe(
                [this, id](int) { transcript.push_back("slot " + std::to_string(id) + " unlocked"); }));
    }
    static std::string Name(States state) { return engine::Enum<States>::Name(state); }

    std::vector<std::string> transcript;

private:
    engine::ScopedSubscription _disabled;
    std::vector<engine::ScopedSubscription> _unlocks;
};

TEST_F(Vip, WhileVipIsOnASlotIsUnlockedTheMomentItStartsBeforeTheLobbyHearsOfIt) {
    struct Case {
        const char* name;
        bool vip;
        std::vector<std::string> transcript;
        States state;
    };
    const Case cases[] = {
        {"VIP on", true, {"slot 1 unlocked", "lobby: slot 1 starts, Unlocked"}, States::Unlocked},
        {"VIP off", false, {"lobby: slot 1 starts, Unlocking"}, States::Unlocking},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        P().game.isActiveVip = false;
        P().game.dateTimeEndVip = framework::DateTime();
        if (c.vip) VipFor(TimeSpan::FromDays(2));
        VipHandler::Run();
        auto& slot = SlotWithChest(1);
        HearUnlocks();
        engine::ScopedSubscription lobby(slot.OnStartUnlocking().Subscribe([this](progress::SlotBoxUnlocking& s) {
            transcript.push_back("lobby: slot " + std::to_string(s.Id()) + " starts, " + Name(s.unlockingState));
        }));

        slot.StartUnlocking();

        EXPECT_EQ(transcript, c.transcript);
        EXPECT_EQ(slot.unlockingState, c.state);
        VipHandler::Stop();
        slot.ExtractChest();
        transcript.clear();
    }
}

TEST_F(Vip, AVipGrantUnlocksTheSlotsThatAreUnlockingAndNoOther) {
    VipHandler::Run();
    SlotWithChest(0).StartUnlocking();
    SlotWithChest(2);  // waiting to be started
    SlotWithChest(3).StartUnlocking();
    HearUnlocks();

    P().game.dateTimeEndVip = framework::Add(Now(), TimeSpan::FromDays(7));
    P().game.ActiveVIP();

    EXPECT_EQ(transcript, (std::vector<std::string>{"slot 0 unlocked", "slot 3 unlocked"}));
    EXPECT_EQ(Slot(1).unlockingState, States::NoUnlocking);
    EXPECT_EQ(Slot(2).unlockingState, States::NoUnlocking);
}

// An end that has passed while the service was stopped is noticed by the first pass, before the slots are
// looked at: an expired VIP unlocks nothing.
TEST_F(Vip, AtRunAnExpiredVipIsSwitchedOffBeforeAnySlotIsUnlocked) {
    struct Case {
        const char* name;
        TimeSpan left;
        bool stillOn;
        States slotState;
        std::vector<std::string> transcript;
    };
    const Case cases[] = {
        {"ended an hour ago", -TimeSpan::FromHours(1), false, States::Unlocking, {"VIP disabled"}},
        {"less than a second left", TimeSpan::FromMilliseconds(500), false, States::Unlocking, {"VIP disabled"}},
        {"two days left", TimeSpan::FromDays(2), true, States::Unlocked, {"slot 0 unlocked"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        P().game.isActiveVip = false;
        auto& slot = SlotWithChest(0);
        slot.StartUnlocking();
        HearUnlocks();
        VipFor(c.left);
        const auto end = P().game.dateTimeEndVip;

        VipHandler::Run();

        EXPECT_EQ(VipHandler::IsActiveVip(), c.stillOn);
        EXPECT_EQ(slot.unlockingState, c.slotState);
        EXPECT_EQ(transcript, c.transcript);
        EXPECT_EQ(VipHandler::DateTimeEndVip(), end);
        VipHandler::Stop();
        slot.ExtractChest();
        transcript.clear();
    }
}

TEST_F(Vip, VipEndsWhileRunningOnceItsEndHasPassedAndThenUnlocksNothing) {
    VipFor(TimeSpan::FromSeconds(10));
    const auto end = P().game.dateTimeEndVip;
    VipHandler::Run();

    RunSeconds(8.9);
    EXPECT_TRUE(VipHandler::IsActiveVip());
    RunSeconds(0.3);
    EXPECT_FALSE(VipHandler::IsActiveVip());
    RunSeconds(2);
    SlotWithChest(2).StartUnlocking();

    EXPECT_EQ(transcript, (std::vector<std::string>{"VIP disabled"}));
    EXPECT_EQ(VipHandler::DateTimeEndVip(), end);
    EXPECT_EQ(Slot(2).unlockingState, States::Unlocking);
}

TEST_F(Vip, AnEndPassedWhileStoppedIsNoticedAtTheNextRun) {
    VipFor(TimeSpan::FromMinutes(5));
    VipHandler::Run();
    VipHandler::Stop();
    RunSeconds(1);
    serverClock->Advance(TimeSpan::FromMinutes(10));
    RunSeconds(1);
    EXPECT_TRUE(VipHandler::IsActiveVip());

    VipHandler::Run();
    EXPECT_FALSE(VipHandler::IsActiveVip());
    EXPECT_EQ(transcript, (std::vector<std::string>{"VIP disabled"}));
}

TEST_F(Vip, ASecondRunThrowsAndTheRunningServiceUnlocksOnce) {
    VipFor(TimeSpan::FromDays(1));
    VipHandler::Run();
    try {
        VipHandler::Run();
        FAIL() << "a second Run went through";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "VipHandler IsRunning == true");
    }
    EXPECT_TRUE(VipHandler::IsRunning());
    auto& slot = SlotWithChest(0);
    HearUnlocks();
    slot.StartUnlocking();
    EXPECT_EQ(transcript, (std::vector<std::string>{"slot 0 unlocked"}));
}

TEST_F(Vip, AfterStopAStartedSlotIsLeftToItsTimer) {
    VipFor(TimeSpan::FromDays(1));
    VipHandler::Run();
    VipHandler::Stop();
    auto& slot = SlotWithChest(0);
    slot.StartUnlocking();
    EXPECT_EQ(slot.unlockingState, States::Unlocking);
}

// VIP is on exactly while its end lies ahead: a clock that ran ahead switches it off, and once the clock is
// right again VIP is on, with its end where it was, and unlocks what started unlocking meanwhile.
TEST_F(Vip, AVipSwitchedOffByAClockThatRanAheadIsOnAgainOnceTheClockIsRight) {
    struct Case {
        const char* name;
        TimeSpan ahead;
    };
    const Case cases[] = {
        {"a clock a day past the end", TimeSpan::FromDays(8)},
        {"a clock a year ahead", TimeSpan::FromDays(365)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rightNow = Now();
        VipFor(TimeSpan::FromDays(7));
        const auto end = P().game.dateTimeEndVip;
        VipHandler::Run();
        engine::ScopedSubscription on(
            P().game.OnActiveVIP().Subscribe([this] { transcript.push_back("VIP on"); }));

        serverClock->Set(framework::Add(rightNow, c.ahead));
        RunSeconds(0.2);
        EXPECT_FALSE(VipHandler::IsActiveVip());
        auto& slot = SlotWithChest(0);
        slot.StartUnlocking();
        HearUnlocks();
        serverClock->Set(framework::Add(rightNow, TimeSpan::FromMinutes(1)));
        RunSeconds(0.2);

        EXPECT_TRUE(VipHandler::IsActiveVip());
        EXPECT_EQ(VipHandler::DateTimeEndVip(), end);
        // The service heard the grant first, as at start-up.
        EXPECT_EQ(transcript, (std::vector<std::string>{"VIP disabled", "slot 0 unlocked", "VIP on"}));
        EXPECT_EQ(slot.unlockingState, States::Unlocked);
        VipHandler::Stop();
        slot.ExtractChest();
        serverClock->Set(rightNow);
        transcript.clear();
    }
}

// A grant gives seven days, and one while VIP is on seven more: an end further ahead than seven days for
// each VIP purchase counted (a purchase under a clock that ran ahead, or a clock gone back since) is brought
// back to now plus that.
TEST_F(Vip, AnEndFurtherAheadThanSevenDaysPerPurchaseIsBroughtBackToThat) {
    struct Case {
        const char* name;
        int purchases;
        int discounted;
        TimeSpan left;   // the saved end minus now at Run
        TimeSpan keeps;  // after the first pass
    };
    const TimeSpan week = TimeSpan::FromDays(7);
    const TimeSpan yearAndWeek = TimeSpan::FromDays(372);
    const Case cases[] = {
        {"bought once under a clock a year ahead", 1, 0, yearAndWeek, week},
        {"no purchase counted, a year ahead", 0, 0, yearAndWeek, week},
        {"bought once, the clock gone back 10 minutes", 1, 0, week + TimeSpan::FromMinutes(10), week},
        {"seven days exactly", 1, 0, week, week},
        {"two grants: fourteen days are theirs", 2, 0, week + week, week + week},
        {"a purchase and a discounted one, a year ahead", 1, 1, yearAndWeek, week + week},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        P().premiumShop.purchasesData.Get(data::Purchases::VIP).purchasedQuantity = c.purchases;
        P().premiumShop.purchasesData.Get(data::Purchases::VIP_discount).purchasedQuantity = c.discounted;
        VipFor(c.left);

        VipHandler::Run();

        EXPECT_TRUE(VipHandler::IsActiveVip());
        EXPECT_EQ(framework::Difference(Now(), VipHandler::DateTimeEndVip()), c.keeps);
        VipHandler::Stop();
    }
    EXPECT_THAT(transcript, testing::IsEmpty());
}

// A reset replaces the slots and the game section: the running service listens to the new ones (and unlocks
// what started unlocking before it heard of them); once the progress object is gone, Stop reaches nothing of
// it.
TEST_F(Vip, AfterAResetOfTheProgressTheServiceFollowsTheNewSlotsAndGameSection) {
    VipHandler::Run();
    P().ResetProgress();
    P().ModifyByConfigs();
    VipFor(TimeSpan::FromDays(3));
    SlotWithChest(0).StartUnlocking();  // before the service's next pass
    HearUnlocks();

    RunSeconds(0.2);
    EXPECT_EQ(transcript, (std::vector<std::string>{"slot 0 unlocked"}));

    auto& slot = SlotWithChest(1);
    slot.StartUnlocking();
    EXPECT_EQ(slot.unlockingState, States::Unlocked);

    P().game.isActiveVip = false;
    SlotWithChest(2).StartUnlocking();
    P().game.ActiveVIP();
    EXPECT_EQ(transcript, (std::vector<std::string>{"slot 0 unlocked", "slot 1 unlocked", "slot 2 unlocked"}));

    engine::Destroy(P().gameObject());
    RunFrames(1);
    VipHandler::Stop();
    EXPECT_FALSE(VipHandler::IsRunning());
}

}  // namespace
}  // namespace economytest
