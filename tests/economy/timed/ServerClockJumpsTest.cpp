// One table of server-clock jumps for every timed service: the clock jumps 10 minutes, a day or a year
// forward, back, or forward and then back again (a wrong reply believed, then the clock come right), and
// nothing is granted twice or early, nothing already earned is lost, and no wait lasts longer than one period
// of the service once the clock is right.
//
// Each service starts at 10:00 on the 2nd with its thing just used: the daily bonus taken, the free spin
// used, a Silver chest (15 minutes) started, the shop redrawn and its free card taken, the ResourcesPack
// offer (6 hours) opened, VIP bought for 7 days; energy starts at 0. At every moment of a jump plan the
// server clock is set and the game then runs 5.1 s with the clock held (one energy period); a forward jump
// that is taken back has the player use what the service gives at its forward moment (take the day, spin,
// start the next chest, take the new free card). After the plan come two probes, one period less 2 s and one
// period after its last moment. The transcript holds the service's events and its state at each moment.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/economy/PremiumShopConfig.h"
#include "data/economy/Purchases.h"
#include "data/enums/Chests.h"
#include "economy/chests/ChestsHandler.h"
#include "economy/offers/PremiumShopHandler.h"
#include "economy/offers/TemporaryOffersHandler.h"
#include "economy/offers/VipHandler.h"
#include "economy/timed/DailyBonusHandler.h"
#include "economy/timed/EnergyRestoring.h"
#include "economy/timed/FortuneWheelHandler.h"
#include "framework/utils/GameFuncs.h"
#include "tests/economy/timed/TimedServicesFixture.h"

namespace economytest {
namespace {

using framework::DateTime;
using framework::TimeSpan;
using States = progress::SlotBoxUnlocking::UnlockingStates;
using F = TimedServicesFixture;

DateTime Now() { return framework::ServerClock::Now(); }
// The text keeps the two largest units and drops the rest without rounding up: 6 days 23 hours 50
// minutes reads "6d 23h", and 11 hours 59 minutes 58 seconds reads "11h 59m". A unit of zero is
// left out, so 24 hours reads "1d".
std::string Left(DateTime end) { return framework::GameFuncs::GetStrTimeLeft(Now(), end); }
// The result of the search is dereferenced unchecked, so slot 0 must be in the save before this is
// called.
progress::SlotBoxUnlocking& FirstSlot() { return *F::Saved().slotsBoxUnlocking.FindById(0); }
// Looked up by type, so that opening the offer and reading its record use the same id whatever
// number the configuration gives it.
int ResourcesPack() {
    return data::PremiumShopConfig::Instance()
        .GetTemporaryOfferByType(data::PremiumShopConfig::TemporaryOffer::Offers::ResourcesPack)
        .id;
}
// The slot has to be empty: this runs at the start of the test and again after ExtractChest. The
// chest is created in the save first, because the slot is given its id.
void StartSilverChest() {
    FirstSlot().InsertChest(F::Saved().chests.Create(data::Chests::Silver).Id());
    FirstSlot().StartUnlocking();
}

// A timed service as the table plays it.
struct Service {
    // The rows of Cases() refer to a service by this text, so a renamed service needs its rows
    // renamed too.
    std::string name;
    // The two probes at the end of a test are placed by this value. It must therefore match what
    // the service really waits, such as the 360 minutes with which the offer is opened.
    TimeSpan period;              // how long its next thing waits after a use
    // Runs before listen, so the events it causes, such as the first "taken 0" of the daily bonus,
    // are not in the transcript.
    std::function<void()> start;  // runs it, with its thing just used
    // Has to do nothing when there is nothing to take: a jump of 10 minutes calls it while the
    // chest, the bonus and the wheel are still waiting.
    std::function<void()> use;    // the player takes what it gives now, when it gives something
    // Noted after each moment and after each use, so it must read without changing anything.
    std::function<std::string()> state;
    // Its events, written as lines by `note`.
    std::function<std::vector<engine::ScopedSubscription>(std::function<void(std::string)> note)> listen;
};

// The lambdas capture no state of a test; they reach the save through F::Saved() when called. That
// lets one static table serve the whole run, with a new fixture for each test.
const std::vector<Service>& Services() {
    using namespace economy;
    static const std::vector<Service> services{
        {"chest unlocking", TimeSpan::FromMinutes(15),
         [] {
             ChestsHandler::Install();
             // Comes before anything that calls FirstSlot(), which needs slot 0 to be there.
             F::Saved().ModifySlotsUnlocking();
             F::Saved().slotsBoxUnlocking.quantityStartedUnlocking = 1;  // not the 3-second first unlocking
             StartSilverChest();
             // Started last, so its first pass already finds the chest unlocking.
             ChestsHandler::Run();
         },
         [] {
             // Ten minutes into a 15-minute chest this returns at once, and the row repeats "5m
             // left" after the use. A day ahead the chest is out and the next one starts with its
             // own 15 minutes.
             if (FirstSlot().unlockingState != States::Unlocked) return;
             FirstSlot().ExtractChest();
             StartSilverChest();
         },
         [] {
             const auto& slot = FirstSlot();
             // Time left means something only while the chest is unlocking; in another state the
             // name alone is noted.
             if (slot.unlockingState != States::Unlocking)
                 return engine::Enum<States>::Name(slot.unlockingState);
             // The end is read from the slot at each look because the handler may move it. Started
             // at 10:00, the chest ends at 10:15; with the clock at 09:50 that would be 25 minutes
             // away, yet the row expects 15m, an end at 10:05.
             return "Unlocking, " + Left(slot.progressRangeTime.to) + " left";
         },
         [](auto note) {
             std::vector<engine::ScopedSubscription> s;
             // The subscription is on the slot itself, so it needs the slot that start has
             // prepared. A new chest goes into the same slot, and its "unlocked" is heard as well.
             s.emplace_back(FirstSlot().OnUnlocked().Subscribe([note](int) { note("unlocked"); }));
             return s;
         }},
        {"daily bonus", TimeSpan::FromDays(1),
         [] {
             // The handler runs first and the day is taken at the same clock time, so day 1 is due
             // exactly one period after the start.
             DailyBonusHandler::Run();
             DailyBonusHandler::OnGetRewardFromCurrentDay();
         },
         [] {
             // A take of a day already taken makes the handler log a message, so the step asks
             // first.
             if (!F::Saved().dailyBonus.isTakedReward) DailyBonusHandler::OnGetRewardFromCurrentDay();
         },
         [] {
             const auto& bonus = F::Saved().dailyBonus;
             const std::string day = "day " + std::to_string(bonus.activeDayIndex);
             // A taken day has a time to wait for; an offered one waits for the player without
             // limit, so no time is noted.
             return bonus.isTakedReward ? day + " taken, next in " + Left(bonus.dateTimeEndToNextReward)
                                        : day + " offered";
         },
         [](auto note) {
             std::vector<engine::ScopedSubscription> s;
             s.emplace_back(DailyBonusHandler::OnActiveNextDayReward().Subscribe(
                 [note](int day) { note("next day " + std::to_string(day)); }));
             // Hearing the take as well shows that the use at a forward moment was granted once:
             // "taken 1" appears a single time in those rows.
             s.emplace_back(DailyBonusHandler::OnGetRewardFromtDay().Subscribe(
                 [note](int day) { note("taken " + std::to_string(day)); }));
             return s;
         }},
        {"fortune wheel", TimeSpan::FromDays(1),
         [] {
             // The first pass finds the free spin of the fresh save, which is then used at 10:00.
             // The wheel so starts the table with a full day to wait.
             FortuneWheelHandler::Run();
             (void)FortuneWheelHandler::TryUseFreeSpin();
         },
         [] {
             // The result is dropped because the state noted right after the use shows whether the
             // spin went.
             if (FortuneWheelHandler::IsExistFreeSpin()) (void)FortuneWheelHandler::TryUseFreeSpin();
         },
         [] {
             return FortuneWheelHandler::IsExistFreeSpin()
                        ? std::string("free spin")
                        : "next free spin in " + Left(FortuneWheelHandler::DateTimeToNextFreeSpin());
         },
         [](auto note) {
             std::vector<engine::ScopedSubscription> s;
             s.emplace_back(
                 FortuneWheelHandler::OnAvailabled().Subscribe([note] { note("free spin available"); }));
             return s;
         }},
        {"energy", TimeSpan::FromSeconds(EnergyRestoring::PERIOD_IN_SECONDS),
         [] {
             // Starting from 0 leaves room below the limit of five. The longest plan holds the
             // clock four times, which gives four points, so each hold still shows as a change.
             EnergyRestoring::Energy(0);
             EnergyRestoring::Run();
         },
         [] {}, [] { return "energy " + std::to_string(EnergyRestoring::Energy()); },
         [](auto) { return std::vector<engine::ScopedSubscription>{}; }},
        {"shop redraw", TimeSpan::FromMinutes(PremiumShopHandler::MINUTES_TO_RESET),
         [] {
             PremiumShopHandler::Run();  // a fresh save is redrawn at once
             // Set by hand so that a redraw becomes visible: the card turning takeable again is
             // what the redraw grants.
             F::Saved().premiumShop.isPurchasedFreeCards = true;
         },
         [] { F::Saved().premiumShop.isPurchasedFreeCards = true; },
         [] {
             const auto& shop = F::Saved().premiumShop;
             // The flag and the time are noted together, as a redraw must change both. The new
             // wait counts from the redraw itself: due at 22:00 but first seen at 22:09:58, it
             // gives "redraw in 12h" there and 11h 59m two seconds later.
             return std::string(shop.isPurchasedFreeCards ? "free card taken" : "free card takeable") +
                    ", redraw in " + Left(shop.dateTimeEndToReset);
         },
         [](auto note) {
             std::vector<engine::ScopedSubscription> s;
             s.emplace_back(
                 PremiumShopHandler::OnResetedPremiumShop().Subscribe([note] { note("redrawn"); }));
             return s;
         }},
        {"time-limited offer", TimeSpan::FromMinutes(360),
         [] {
             F::Saved().ModifyByConfigs();
             TemporaryOffersHandler::Run();  // lets go of the offers never opened
             // Opened after Run(), whose pass lets go of offers that were never opened. The 360
             // minutes are the six hours given above as the period.
             TemporaryOffersHandler::AddNewTemporaryOffer(ResourcesPack(), 360);
         },
         [] {},
         [] {
             // The record stays in the save after the offer has closed, which is why it can be
             // dereferenced here to note "closed".
             const auto& record = *F::Saved().premiumShop.offers.FindById(ResourcesPack());
             return record.IsActive() ? "open, " + Left(record.dateTimeEnd) + " left" : std::string("closed");
         },
         [](auto note) {
             std::vector<engine::ScopedSubscription> s;
             // A closed offer must stay closed when the clock comes right, so the rows expect
             // "time up" once, even after a jump of a year and back.
             s.emplace_back(
                 TemporaryOffersHandler::OnTimeIsUpOffer().Subscribe([note](int) { note("time up"); }));
             return s;
         }},
        {"VIP", TimeSpan::FromDays(7),
         [] {
             auto& game = F::Saved().game;
             // The end is counted from the clock at the start and must be set before VIP is
             // switched on and the handler runs.
             game.dateTimeEndVip = framework::Add(Now(), TimeSpan::FromDays(7));
             game.ActiveVIP();
             F::Saved().premiumShop.purchasesData.Get(data::Purchases::VIP).purchasedQuantity = 1;
             VipHandler::Run();
         },
         [] {},
         [] {
             return VipHandler::IsActiveVip() ? "VIP on, " + Left(VipHandler::DateTimeEndVip()) + " left"
                                              : std::string("VIP off");
         },
         [](auto note) {
             std::vector<engine::ScopedSubscription> s;
             s.emplace_back(VipHandler::OnDisabledVIP().Subscribe([note] { note("VIP off"); }));
             // Heard along with the end because VIP can come back. A year ahead it is off, but at
             // 10:01 on the first day its end is ahead again, and the row expects "VIP on"
             // followed by 6d 23h left.
             s.emplace_back(F::Saved().game.OnActiveVIP().Subscribe([note] { note("VIP on"); }));
             return s;
         }},
    };
    return services;
}

// One moment of a jump plan: where the server clock stands, from the start, and whether the player then uses
// what the service gives.
struct Moment {
    // Stands in front of each line noted at this moment, so the transcript shows when an event
    // came.
    std::string label;
    // Counted from the start of the test and not from the moment before, and negative for a jump
    // back. "back" at one minute thus means 10:01, however far ahead the clock stood.
    TimeSpan fromStart;
    bool use = false;
};
struct Jump {
    // The rows refer to a plan by this text, in the same way as they refer to a service.
    std::string name;
    std::vector<Moment> moments;
};

// Three sizes in three directions make nine plans. The sizes are chosen around the periods: 10
// minutes is shorter than a chest's 15, a day is longer than the shop's 12 hours but shorter than
// the 7 days of VIP, and a year is longer than all of them.
const std::vector<Jump>& Jumps() {
    // The lambda is called on the spot, so the list is built once and the references handed out
    // stay valid for the whole run.
    static const std::vector<Jump> jumps = [] {
        std::vector<Jump> out;
        const std::pair<std::string, TimeSpan> sizes[] = {{"10 min", TimeSpan::FromMinutes(10)},
                                                          {"1 day", TimeSpan::FromDays(1)},
                                                          {"1 year", TimeSpan::FromDays(365)}};
        for (const auto& [size, span] : sizes) {
            // A plan with one moment leaves the clock where the jump put it; the probes then count
            // from there.
            out.push_back({"forward " + size, {{"+" + size, span}}});
            out.push_back({"back " + size, {{"-" + size, -span}}});
            // The clock comes right a minute after the start.
            out.push_back({"forward " + size + " then back",
                           {{"+" + size, span, true}, {"back", TimeSpan::FromMinutes(1)}}});
        }
        return out;
    }();
    return jumps;
}

// A row names its service and plan instead of holding them, so the table stays readable and the
// test looks both up.
struct Case {
    std::string service;
    std::string jump;
    // The whole expected list in order; within one moment the events come before the state, as
    // they are noted while the game runs.
    std::vector<std::string> transcript;
};
// gtest finds this by its name and prints a failing row as "VIP, back 1 day" instead of its raw
// bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.service << ", " << c.jump; }

// Shorthands of the probes' labels.
std::string Less2s(const std::string& state) { return "period - 2 s: " + state; }
// These prefixes must equal the labels that the test gives its two probes. Events and states share
// them and can differ by a capital letter alone: Period("unlocked") is the event of a chest,
// Period("Unlocked") its state.
std::string Period(const std::string& state) { return "period: " + state; }

// Shown on the chest, due at 10:15. After "forward 10 min" the probes stand at 10:24:58 and 10:25,
// so it is already out at the first one. After "back 10 min" the wait is cut to a full period from
// 09:50, the probes stand at 10:04:58 and 10:05, and the rows expect "2s left" and then
// "unlocked".
const std::vector<Case>& Cases() {
    // What was earned at a wrong time stays earned: a free spin that came up a day ahead is still
    // there at both probes. If it was used there, the next one comes a day after the clock is
    // right. For the bonus, a year ahead offers day 1 and no later day, since one day at a time is
    // given however much time has passed.
    static const std::vector<Case> cases{
        // Chest unlocking: a Silver chest started at 10:00 unlocks at 10:15.
        {"chest unlocking",
         "forward 10 min",
         {"+10 min: Unlocking, 5m left", Less2s("unlocked"), Less2s("Unlocked"), Period("Unlocked")}},
        {"chest unlocking",
         "back 10 min",
         {"-10 min: Unlocking, 15m left", Less2s("Unlocking, 2s left"), Period("unlocked"),
          Period("Unlocked")}},
        {"chest unlocking",
         "forward 10 min then back",
         {"+10 min: Unlocking, 5m left", "+10 min, used: Unlocking, 5m left", "back: Unlocking, 14m left",
          Less2s("unlocked"), Less2s("Unlocked"), Period("Unlocked")}},
        {"chest unlocking",
         "forward 1 day",
         {"+1 day: unlocked", "+1 day: Unlocked", Less2s("Unlocked"), Period("Unlocked")}},
        {"chest unlocking",
         "back 1 day",
         {"-1 day: Unlocking, 15m left", Less2s("Unlocking, 2s left"), Period("unlocked"),
          Period("Unlocked")}},
        {"chest unlocking",
         "forward 1 day then back",
         {"+1 day: unlocked", "+1 day: Unlocked", "+1 day, used: Unlocking, 15m left",
          "back: Unlocking, 15m left", Less2s("Unlocking, 2s left"), Period("unlocked"), Period("Unlocked")}},
        {"chest unlocking",
         "forward 1 year",
         {"+1 year: unlocked", "+1 year: Unlocked", Less2s("Unlocked"), Period("Unlocked")}},
        {"chest unlocking",
         "back 1 year",
         {"-1 year: Unlocking, 15m left", Less2s("Unlocking, 2s left"), Period("unlocked"),
          Period("Unlocked")}},
        {"chest unlocking",
         "forward 1 year then back",
         {"+1 year: unlocked", "+1 year: Unlocked", "+1 year, used: Unlocking, 15m left",
          "back: Unlocking, 15m left", Less2s("Unlocking, 2s left"), Period("unlocked"), Period("Unlocked")}},

        // Daily bonus: day 0 taken at 10:00, day 1 offered at 10:00 the next day, and only one day at a time.
        {"daily bonus",
         "forward 10 min",
         {"+10 min: day 0 taken, next in 23h 50m", Less2s("next day 1"), Less2s("day 1 offered"),
          Period("day 1 offered")}},
        {"daily bonus",
         "back 10 min",
         {"-10 min: day 0 taken, next in 1d", Less2s("day 0 taken, next in 2s"), Period("next day 1"),
          Period("day 1 offered")}},
        {"daily bonus",
         "forward 10 min then back",
         {"+10 min: day 0 taken, next in 23h 50m", "+10 min, used: day 0 taken, next in 23h 50m",
          "back: day 0 taken, next in 23h 59m", Less2s("next day 1"), Less2s("day 1 offered"),
          Period("day 1 offered")}},
        {"daily bonus",
         "forward 1 day",
         {"+1 day: next day 1", "+1 day: day 1 offered", Less2s("day 1 offered"), Period("day 1 offered")}},
        {"daily bonus",
         "back 1 day",
         {"-1 day: day 0 taken, next in 1d", Less2s("day 0 taken, next in 2s"), Period("next day 1"),
          Period("day 1 offered")}},
        {"daily bonus",
         "forward 1 day then back",
         {"+1 day: next day 1", "+1 day: day 1 offered", "+1 day, used: taken 1",
          "+1 day, used: day 1 taken, next in 1d", "back: day 1 taken, next in 1d",
          Less2s("day 1 taken, next in 2s"), Period("next day 2"), Period("day 2 offered")}},
        {"daily bonus",
         "forward 1 year",
         {"+1 year: next day 1", "+1 year: day 1 offered", Less2s("day 1 offered"), Period("day 1 offered")}},
        {"daily bonus",
         "back 1 year",
         {"-1 year: day 0 taken, next in 1d", Less2s("day 0 taken, next in 2s"), Period("next day 1"),
          Period("day 1 offered")}},
        {"daily bonus",
         "forward 1 year then back",
         {"+1 year: next day 1", "+1 year: day 1 offered", "+1 year, used: taken 1",
          "+1 year, used: day 1 taken, next in 1d", "back: day 1 taken, next in 1d",
          Less2s("day 1 taken, next in 2s"), Period("next day 2"), Period("day 2 offered")}},

        // Fortune wheel: the free spin used at 10:00 is free again at 10:00 the next day.
        {"fortune wheel",
         "forward 10 min",
         {"+10 min: next free spin in 23h 50m", Less2s("free spin available"), Less2s("free spin"),
          Period("free spin")}},
        {"fortune wheel",
         "back 10 min",
         {"-10 min: next free spin in 1d", Less2s("next free spin in 2s"), Period("free spin available"),
          Period("free spin")}},
        {"fortune wheel",
         "forward 10 min then back",
         {"+10 min: next free spin in 23h 50m", "+10 min, used: next free spin in 23h 50m",
          "back: next free spin in 23h 59m", Less2s("free spin available"), Less2s("free spin"),
          Period("free spin")}},
        {"fortune wheel",
         "forward 1 day",
         {"+1 day: free spin available", "+1 day: free spin", Less2s("free spin"), Period("free spin")}},
        {"fortune wheel",
         "back 1 day",
         {"-1 day: next free spin in 1d", Less2s("next free spin in 2s"), Period("free spin available"),
          Period("free spin")}},
        {"fortune wheel",
         "forward 1 day then back",
         {"+1 day: free spin available", "+1 day: free spin", "+1 day, used: next free spin in 1d",
          "back: next free spin in 1d", Less2s("next free spin in 2s"), Period("free spin available"),
          Period("free spin")}},
        {"fortune wheel",
         "forward 1 year",
         {"+1 year: free spin available", "+1 year: free spin", Less2s("free spin"), Period("free spin")}},
        {"fortune wheel",
         "back 1 year",
         {"-1 year: next free spin in 1d", Less2s("next free spin in 2s"), Period("free spin available"),
          Period("free spin")}},
        {"fortune wheel",
         "forward 1 year then back",
         {"+1 year: free spin available", "+1 year: free spin", "+1 year, used: next free spin in 1d",
          "back: next free spin in 1d", Less2s("next free spin in 2s"), Period("free spin available"),
          Period("free spin")}},

        // Energy: one point per 5 s of running game, whatever the server clock does.
        {"energy", "forward 10 min", {"+10 min: energy 1", Less2s("energy 2"), Period("energy 3")}},
        {"energy", "back 10 min", {"-10 min: energy 1", Less2s("energy 2"), Period("energy 3")}},
        {"energy",
         "forward 10 min then back",
         {"+10 min: energy 1", "+10 min, used: energy 1", "back: energy 2", Less2s("energy 3"),
          Period("energy 4")}},
        {"energy", "forward 1 day", {"+1 day: energy 1", Less2s("energy 2"), Period("energy 3")}},
        {"energy", "back 1 day", {"-1 day: energy 1", Less2s("energy 2"), Period("energy 3")}},
        {"energy",
         "forward 1 day then back",
         {"+1 day: energy 1", "+1 day, used: energy 1", "back: energy 2", Less2s("energy 3"),
          Period("energy 4")}},
        {"energy", "forward 1 year", {"+1 year: energy 1", Less2s("energy 2"), Period("energy 3")}},
        {"energy", "back 1 year", {"-1 year: energy 1", Less2s("energy 2"), Period("energy 3")}},
        {"energy",
         "forward 1 year then back",
         {"+1 year: energy 1", "+1 year, used: energy 1", "back: energy 2", Less2s("energy 3"),
          Period("energy 4")}},

        // Shop redraw: redrawn at 10:00 with its free card taken; the next redraw and free card at 22:00.
        {"shop redraw",
         "forward 10 min",
         {"+10 min: free card taken, redraw in 11h 50m", Less2s("redrawn"),
          Less2s("free card takeable, redraw in 12h"), Period("free card takeable, redraw in 11h 59m")}},
        {"shop redraw",
         "back 10 min",
         {"-10 min: free card taken, redraw in 12h", Less2s("free card taken, redraw in 2s"),
          Period("redrawn"), Period("free card takeable, redraw in 12h")}},
        {"shop redraw",
         "forward 10 min then back",
         {"+10 min: free card taken, redraw in 11h 50m", "+10 min, used: free card taken, redraw in 11h 50m",
          "back: free card taken, redraw in 11h 59m", Less2s("redrawn"),
          Less2s("free card takeable, redraw in 12h"), Period("free card takeable, redraw in 11h 59m")}},
        {"shop redraw",
         "forward 1 day",
         {"+1 day: redrawn", "+1 day: free card takeable, redraw in 12h",
          Less2s("free card takeable, redraw in 2s"), Period("redrawn"),
          Period("free card takeable, redraw in 12h")}},
        {"shop redraw",
         "back 1 day",
         {"-1 day: free card taken, redraw in 12h", Less2s("free card taken, redraw in 2s"),
          Period("redrawn"), Period("free card takeable, redraw in 12h")}},
        {"shop redraw",
         "forward 1 day then back",
         {"+1 day: redrawn", "+1 day: free card takeable, redraw in 12h",
          "+1 day, used: free card taken, redraw in 12h", "back: free card taken, redraw in 12h",
          Less2s("free card taken, redraw in 2s"), Period("redrawn"),
          Period("free card takeable, redraw in 12h")}},
        {"shop redraw",
         "forward 1 year",
         {"+1 year: redrawn", "+1 year: free card takeable, redraw in 12h",
          Less2s("free card takeable, redraw in 2s"), Period("redrawn"),
          Period("free card takeable, redraw in 12h")}},
        {"shop redraw",
         "back 1 year",
         {"-1 year: free card taken, redraw in 12h", Less2s("free card taken, redraw in 2s"),
          Period("redrawn"), Period("free card takeable, redraw in 12h")}},
        {"shop redraw",
         "forward 1 year then back",
         {"+1 year: redrawn", "+1 year: free card takeable, redraw in 12h",
          "+1 year, used: free card taken, redraw in 12h", "back: free card taken, redraw in 12h",
          Less2s("free card taken, redraw in 2s"), Period("redrawn"),
          Period("free card takeable, redraw in 12h")}},

        // Time-limited offer: the ResourcesPack opened at 10:00 is open until 16:00; once seen up it stays
        // closed.
        {"time-limited offer",
         "forward 10 min",
         {"+10 min: open, 5h 50m left", Less2s("time up"), Less2s("closed"), Period("closed")}},
        {"time-limited offer",
         "back 10 min",
         {"-10 min: open, 6h left", Less2s("open, 2s left"), Period("time up"), Period("closed")}},
        {"time-limited offer",
         "forward 10 min then back",
         {"+10 min: open, 5h 50m left", "+10 min, used: open, 5h 50m left", "back: open, 5h 59m left",
          Less2s("time up"), Less2s("closed"), Period("closed")}},
        {"time-limited offer",
         "forward 1 day",
         {"+1 day: time up", "+1 day: closed", Less2s("closed"), Period("closed")}},
        {"time-limited offer",
         "back 1 day",
         {"-1 day: open, 6h left", Less2s("open, 2s left"), Period("time up"), Period("closed")}},
        {"time-limited offer",
         "forward 1 day then back",
         {"+1 day: time up", "+1 day: closed", "+1 day, used: closed", "back: closed", Less2s("closed"),
          Period("closed")}},
        {"time-limited offer",
         "forward 1 year",
         {"+1 year: time up", "+1 year: closed", Less2s("closed"), Period("closed")}},
        {"time-limited offer",
         "back 1 year",
         {"-1 year: open, 6h left", Less2s("open, 2s left"), Period("time up"), Period("closed")}},
        {"time-limited offer",
         "forward 1 year then back",
         {"+1 year: time up", "+1 year: closed", "+1 year, used: closed", "back: closed", Less2s("closed"),
          Period("closed")}},

        // VIP: bought at 10:00 for 7 days, on exactly while its end lies ahead.
        {"VIP",
         "forward 10 min",
         {"+10 min: VIP on, 6d 23h left", Less2s("VIP off"), Less2s("VIP off"), Period("VIP off")}},
        {"VIP",
         "back 10 min",
         {"-10 min: VIP on, 7d left", Less2s("VIP on, 2s left"), Period("VIP off"), Period("VIP off")}},
        {"VIP",
         "forward 10 min then back",
         {"+10 min: VIP on, 6d 23h left", "+10 min, used: VIP on, 6d 23h left", "back: VIP on, 6d 23h left",
          Less2s("VIP off"), Less2s("VIP off"), Period("VIP off")}},
        {"VIP",
         "forward 1 day",
         {"+1 day: VIP on, 6d left", Less2s("VIP off"), Less2s("VIP off"), Period("VIP off")}},
        {"VIP",
         "back 1 day",
         {"-1 day: VIP on, 7d left", Less2s("VIP on, 2s left"), Period("VIP off"), Period("VIP off")}},
        {"VIP",
         "forward 1 day then back",
         {"+1 day: VIP on, 6d left", "+1 day, used: VIP on, 6d left", "back: VIP on, 6d 23h left",
          Less2s("VIP off"), Less2s("VIP off"), Period("VIP off")}},
        {"VIP",
         "forward 1 year",
         {"+1 year: VIP off", "+1 year: VIP off", Less2s("VIP off"), Period("VIP off")}},
        {"VIP",
         "back 1 year",
         {"-1 year: VIP on, 7d left", Less2s("VIP on, 2s left"), Period("VIP off"), Period("VIP off")}},
        {"VIP",
         "forward 1 year then back",
         {"+1 year: VIP off", "+1 year: VIP off", "+1 year, used: VIP off", "back: VIP on",
          "back: VIP on, 6d 23h left", Less2s("VIP off"), Less2s("VIP off"), Period("VIP off")}},
    };
    return cases;
}

// Works for both tables, as Service and Jump each have a name. The reference points into a static
// table and so outlives the test.
template <class T>
const T& Named(const std::vector<T>& items, const std::string& name) {
    for (const auto& item : items)
        if (item.name == name) return item;
    // A misspelt name in a row fails its test with this text instead of passing unnoticed.
    throw std::invalid_argument("no " + name + " in the table");
}

class ServerClockJumps : public TimedServicesFixture, public testing::WithParamInterface<Case> {
protected:
    void TearDown() override {
        // The calculator is static in SlotBoxUnlocking and would stay set for the tests that
        // follow, so an empty one is put back.
        progress::SlotBoxUnlocking::SetCalcSecondsToUnlock({});
        TimedServicesFixture::TearDown();
    }
    // The server clock set there, then the game runs 5.1 s with it held.
    void HoldAt(DateTime time) {
        serverClock->Set(time);
        // 255 frames for 5.1 s are 0.02 s a frame. The extra 0.1 s carries the run past the 5 s of
        // an energy point, and four holds add up to 20.4 s, still short of a fifth point.
        RunFrames(255);
    }
};

TEST_P(ServerClockJumps, GrantNothingTwiceOrEarlyAndLoseNothingEarned) {
    const Case& c = GetParam();
    const Service& service = Named(Services(), c.service);
    const Jump& jump = Named(Jumps(), c.jump);
    // Read before the service starts; the moments of the plan are all counted from it.
    const DateTime start = Now();
    // Has to come before listen, which for the chest subscribes to a slot that start makes ready.
    service.start();
    // Declared ahead of the subscriptions, whose callback holds a reference to it, so it is
    // destroyed after them.
    std::string label;
    // The vector has to be kept: the subscriptions end when it is destroyed, and the events would
    // then go unheard.
    const auto listening = service.listen([&](const std::string& event) { Note(label + ": " + event); });
    auto at = [&](const std::string& moment, DateTime time) {
        // Changed before the clock is set, since events raised during the hold are noted under the
        // current label.
        label = moment;
        HoldAt(time);
        Note(label + ": " + service.state());
    };

    for (const auto& moment : jump.moments) {
        at(moment.label, framework::Add(start, moment.fromStart));
        if (!moment.use) continue;
        // Set before the use, so that an event such as "taken 1" reads "+1 day, used" and cannot
        // be mistaken for one of the jump.
        label = moment.label + ", used";
        service.use();
        Note(label + ": " + service.state());
    }
    // The last moment counts as the time from which the clock is right. The plans each have at
    // least one moment, which back() requires.
    const DateTime last = framework::Add(start, jump.moments.back().fromStart);
    // Two seconds short of a full period, a wait that was cut to one period must still be running.
    // The game runs 5.1 s at each probe, but the server clock moves just these two seconds between
    // them.
    at("period - 2 s", framework::Add(last, service.period - TimeSpan::FromSeconds(2)));
    // No wait may outlast this probe. For VIP after "back 1 day" it is 7 days after 10:00 on the
    // 1st, and the row expects "VIP off" here.
    at("period", framework::Add(last, service.period));

    ExpectTranscript(c.transcript);
}

// Guards the table itself: a service or plan added without its rows would otherwise go untested in
// silence.
TEST(ServerClockJumpsTable, HoldsEveryJumpForEveryService) {
    for (const auto& service : Services())
        for (const auto& jump : Jumps()) {
            int rows = 0;
            // The comparison adds 1 for a matching row and 0 for the others, so a missing row
            // gives 0 and a doubled one 2.
            for (const auto& c : Cases()) rows += c.service == service.name && c.jump == jump.name;
            EXPECT_EQ(rows, 1) << service.name << ", " << jump.name;
        }
    // Seven services by nine plans make 63 rows. With one row proved for each pair, a larger count
    // means a row whose service or jump name is in neither table.
    EXPECT_EQ(Cases().size(), Services().size() * Jumps().size());
}

INSTANTIATE_TEST_SUITE_P(Table, ServerClockJumps, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) {
                             // gtest wants unique names of letters, digits and underscores, while
                             // these hold spaces and, in "time-limited offer", a hyphen; hence the
                             // pass through TestName. The pair of service and jump is unique, as
                             // the table test demands.
                             return TestName(info.param.service + " " + info.param.jump);
                         });

}  // namespace
}  // namespace economytest
