// What every static timed service's loop keeps, one row per service: a second Run refused with the
// service's name, no start without the server clock, the first pass inside Run, nothing after Stop, one
// pass per period after a quick Stop and Run, and a throwing pass logged with the loop going on.
//
// A row says how to make the service's next pass do something it can be seen doing (makeDue, called between
// frames) and how to hear it (onActed). A new service is one more row in Services().
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/enums/GameResources.h"
#include "economy/chests/ChestsHandler.h"
#include "economy/missions/DailyMissionsHandler.h"
#include "economy/offers/PremiumShopHandler.h"
#include "economy/offers/VipHandler.h"
#include "economy/timed/DailyBonusHandler.h"
#include "economy/timed/EnergyRestoring.h"
#include "economy/timed/FortuneWheelHandler.h"
#include "framework/services/ServerClock.h"
#include "tests/economy/timed/TimedServicesFixture.h"

namespace economytest {
namespace {

struct TimedService {
    std::string name;
    int delayMilliseconds;
    std::function<void()> run;
    std::function<void()> stop;
    std::function<bool()> isRunning;
    // Readies a fresh save so that the first pass leaves a mark, and tells whether it is there.
    std::function<void()> prepareFirstPass;
    std::function<bool()> firstPassDone;
    // Makes the next pass act; does nothing while a pass would act anyway.
    std::function<void()> makeDue;
    // Calls the listener each time a pass acts.
    std::function<engine::ScopedSubscription(std::function<void()>)> onActed;
};
void PrintTo(const TimedService& s, std::ostream* os) { *os << s.name; }

framework::DateTime Now() { return framework::ServerClock::Now(); }
framework::DateTime SecondAgo() { return framework::Add(Now(), framework::TimeSpan::FromSeconds(-1)); }
progress::Progress& Saved() { return *progress::Progress::Instance(); }
framework::TimeSpan OddSpan() { return framework::TimeSpan(0, 1, 23, 45); }

// The first chest slot (a fresh save gets its slots at the first look).
progress::SlotBoxUnlocking& FirstSlot() {
    if (!Saved().slotsBoxUnlocking.FindById(0)) Saved().ModifySlotsUnlocking();
    return *Saved().slotsBoxUnlocking.FindById(0);
}
// Slot 0 holding a chest whose unlocking ended a second ago.
void MakeSlotDue() {
    auto& slot = FirstSlot();
    slot.containtsChestId = 1;
    slot.unlockingState = progress::SlotBoxUnlocking::UnlockingStates::Unlocking;
    slot.progressRangeTime.from = framework::Add(Now(), framework::TimeSpan::FromMinutes(-30));
    slot.progressRangeTime.to = SecondAgo();
}
bool IsSlotUnlocked() {
    return FirstSlot().unlockingState ==
           progress::SlotBoxUnlocking::UnlockingStates::Unlocked;
}
// VIP on with its end a second ago (set directly: the grant would also unlock the slots).
void MakeVipDue() {
    Saved().game.isActiveVip = true;
    Saved().game.dateTimeEndVip = SecondAgo();
}

const std::vector<TimedService>& Services() {
    using economy::ChestsHandler;
    using economy::DailyMissionsHandler;
    using economy::PremiumShopHandler;
    using economy::VipHandler;
    using economy::DailyBonusHandler;
    using economy::EnergyRestoring;
    using economy::FortuneWheelHandler;
    static const std::vector<TimedService> services{
        {"DailyBonusHandler", DailyBonusHandler::DELAY_MILLISECONDS, &DailyBonusHandler::Run,
         &DailyBonusHandler::Stop, &DailyBonusHandler::IsRunning,
         // A pass acts when the offered day's reward was taken and its 24 hours are over.
         [] {
             Saved().dailyBonus.isTakedReward = true;
             Saved().dailyBonus.dateTimeEndToNextReward = SecondAgo();
         },
         [] { return Saved().dailyBonus.activeDayIndex == 1 && !Saved().dailyBonus.isTakedReward; },
         [] {
             auto& bonus = Saved().dailyBonus;
             if (bonus.isTakedReward) return;
             bonus.isTakedReward = true;
             bonus.dateTimeEndToNextReward = SecondAgo();
         },
         [](std::function<void()> listener) {
             return engine::ScopedSubscription(
                 DailyBonusHandler::OnActiveNextDayReward().Subscribe([listener](int) { listener(); }));
         }},
        {"FortuneWheelHandler", FortuneWheelHandler::DELAY_MILLISECONDS, &FortuneWheelHandler::Run,
         &FortuneWheelHandler::Stop, &FortuneWheelHandler::IsRunning,
         // A pass acts when no free spin waits and the saved time of the next one has come. The first pass
         // is known by the time left it measured from a saved time no other test uses.
         [] { FortuneWheelHandler::DateTimeToNextFreeSpin(framework::Add(Now(), -OddSpan())); },
         [] {
             return FortuneWheelHandler::IsExistFreeSpin() &&
                    FortuneWheelHandler::TimeLeftToNextFreeSpin() == -OddSpan();
         },
         [] {
             if (!FortuneWheelHandler::IsExistFreeSpin()) return;
             (void)FortuneWheelHandler::TryUseFreeSpin();
             FortuneWheelHandler::DateTimeToNextFreeSpin(SecondAgo());
         },
         [](std::function<void()> listener) {
             return engine::ScopedSubscription(FortuneWheelHandler::OnAvailabled().Subscribe(listener));
         }},
        {"EnergyRestoring", EnergyRestoring::PERIOD_IN_SECONDS * 1000, &EnergyRestoring::Run,
         &EnergyRestoring::Stop, &EnergyRestoring::IsRunning,
         // A pass after a period acts while energy is below 5; the first pass only sets the saved refill
         // time.
         [] {},
         [] {
             return EnergyRestoring::DateTimeToIncreaseEnergy() ==
                    framework::Add(Now(),
                                   framework::TimeSpan::FromSeconds(EnergyRestoring::PERIOD_IN_SECONDS));
         },
         [] {
             if (EnergyRestoring::Energy() >= EnergyRestoring::MAX_ENERGY) EnergyRestoring::Energy(0);
         },
         [](std::function<void()> listener) {
             auto last = std::make_shared<int>(EnergyRestoring::Energy());
             return engine::ScopedSubscription(
                 Saved().game.OnChangeResources().Subscribe([listener, last](data::GameResources resource) {
                     if (resource != data::GameResources::Energy) return;
                     const bool rose = EnergyRestoring::Energy() > *last;
                     *last = EnergyRestoring::Energy();
                     if (rose) listener();
                 }));
         }},
        {"ChestsHandler", ChestsHandler::DELAY_MILLISECONDS, &ChestsHandler::Run, &ChestsHandler::Stop,
         &ChestsHandler::IsRunning,
         // A pass acts when a slot's unlocking is over.
         &MakeSlotDue, &IsSlotUnlocked,
         [] {
             if (FirstSlot().unlockingState != progress::SlotBoxUnlocking::UnlockingStates::Unlocking) MakeSlotDue();
         },
         [](std::function<void()> listener) {
             return engine::ScopedSubscription(FirstSlot().OnUnlocked().Subscribe(
                 [listener](int) { listener(); }));
         }},
        {"DailyMissionsHandler", DailyMissionsHandler::DELAY_MILLISECONDS, &DailyMissionsHandler::Run,
         &DailyMissionsHandler::Stop, &DailyMissionsHandler::IsRunning,
         // A pass acts when the missions' day is over: a fresh save draws its first day at once.
         [] {},
         [] {
             return Saved().dailyMissions.missions.size() == 5 &&
                    Saved().dailyMissions.dateTimeEndToReset == framework::Add(Now(), framework::TimeSpan::FromDays(1));
         },
         [] {
             auto& missions = Saved().dailyMissions;
             if (framework::Difference(Now(), missions.dateTimeEndToReset) > framework::TimeSpan::Zero())
                 missions.dateTimeEndToReset = SecondAgo();
         },
         [](std::function<void()> listener) {
             return engine::ScopedSubscription(DailyMissionsHandler::OnNewDay().Subscribe(listener));
         }},
        {"PremiumShopHandler", PremiumShopHandler::DELAY_MILLISECONDS, &PremiumShopHandler::Run,
         &PremiumShopHandler::Stop, &PremiumShopHandler::IsRunning,
         // A pass acts when the shop's 12 hours are over: a fresh save redraws at once.
         [] {},
         [] {
             return Saved().premiumShop.dateTimeEndToReset ==
                    framework::Add(Now(), framework::TimeSpan::FromMinutes(PremiumShopHandler::MINUTES_TO_RESET));
         },
         [] {
             auto& shop = Saved().premiumShop;
             if (framework::Difference(Now(), shop.dateTimeEndToReset) > framework::TimeSpan::Zero())
                 shop.dateTimeEndToReset = SecondAgo();
         },
         [](std::function<void()> listener) {
             return engine::ScopedSubscription(PremiumShopHandler::OnResetedPremiumShop().Subscribe(listener));
         }},
        {"VipHandler", VipHandler::DELAY_MILLISECONDS, &VipHandler::Run, &VipHandler::Stop, &VipHandler::IsRunning,
         // A pass acts when VIP is on and its end has passed.
         &MakeVipDue, [] { return !Saved().game.isActiveVip; },
         [] {
             if (!Saved().game.isActiveVip) MakeVipDue();
         },
         [](std::function<void()> listener) {
             return engine::ScopedSubscription(VipHandler::OnDisabledVIP().Subscribe(listener));
         }},
    };
    return services;
}

class BackgroundServicesLoop : public TimedServicesFixture, public testing::WithParamInterface<TimedService> {
protected:
    void TearDown() override {
        GetParam().stop();
        TimedServicesFixture::TearDown();
    }
    // Frames of the given number of the service's periods, the service made due before each frame.
    void PlayPeriods(double periods) {
        const auto& s = GetParam();
        const int frames = static_cast<int>(periods * s.delayMilliseconds / 1000.0 / FRAME_SECONDS + 0.5);
        for (int i = 0; i < frames; ++i) {
            s.makeDue();
            Wait(FRAME_SECONDS);
        }
    }
    // How many passes acted in that many periods.
    int ActsIn(double periods) {
        int acts = 0;
        auto listening = GetParam().onActed([&acts] { ++acts; });
        PlayPeriods(periods);
        return acts;
    }
};

TEST_P(BackgroundServicesLoop, ASecondRunIsRefusedWithTheServiceNameAndStartsNoSecondLoop) {
    const auto& s = GetParam();
    s.run();
    try {
        s.run();
        ADD_FAILURE() << "a second Run went through";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), s.name + " IsRunning == true");
    }
    EXPECT_TRUE(s.isRunning());
    EXPECT_EQ(ActsIn(3.5), 3) << "one pass per period";
}

TEST_P(BackgroundServicesLoop, DoesNotStartWithoutTheServerClock) {
    const auto& s = GetParam();
    framework::ServerClock::Reset();
    EXPECT_THROW(s.run(), std::logic_error);
    EXPECT_FALSE(s.isRunning());
}

TEST_P(BackgroundServicesLoop, MakesItsFirstPassInsideRun) {
    const auto& s = GetParam();
    s.prepareFirstPass();
    ASSERT_FALSE(s.firstPassDone());
    s.run();
    EXPECT_TRUE(s.firstPassDone()) << "before any frame";
}

TEST_P(BackgroundServicesLoop, RunsNoPassAfterStop) {
    const auto& s = GetParam();
    s.run();
    PlayPeriods(0.5);
    s.stop();
    EXPECT_FALSE(s.isRunning());
    s.stop();  // when stopped: nothing
    EXPECT_FALSE(s.isRunning());
    EXPECT_EQ(ActsIn(3.5), 0);
}

TEST_P(BackgroundServicesLoop, AQuickStopAndRunKeepsOnePassPerPeriod) {
    const auto& s = GetParam();
    s.run();
    PlayPeriods(0.4);
    s.stop();
    s.run();  // within the wait of the stopped loop
    EXPECT_TRUE(s.isRunning());
    EXPECT_EQ(ActsIn(3.5), 3) << "the stopped loop's wait ended with it";
}

TEST_P(BackgroundServicesLoop, LogsAThrowingPassAndRunsTheNext) {
    const auto& s = GetParam();
    s.run();
    int acts = 0;
    bool thrown = false;
    auto listening = s.onActed([&] {
        if (!thrown) {
            thrown = true;
            throw std::runtime_error("the listener failed");
        }
        ++acts;
    });
    PlayPeriods(2.5);
    EXPECT_TRUE(thrown);
    EXPECT_THAT(Errors(), testing::ElementsAre(s.name + ": the listener failed"));
    EXPECT_TRUE(s.isRunning());
    EXPECT_EQ(acts, 1) << "the pass after the throwing one";
}

INSTANTIATE_TEST_SUITE_P(Services, BackgroundServicesLoop, testing::ValuesIn(Services()),
                         [](const testing::TestParamInfo<TimedService>& info) { return info.param.name; });

}  // namespace
}  // namespace economytest
