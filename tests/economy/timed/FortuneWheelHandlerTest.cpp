// The free spin of the fortune wheel on the server clock: free in a fresh save, used, back 24 hours after
// its use, across a Stop and Run and a restart of the game from its save, and used under a clock that was
// wrong.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "economy/timed/FortuneWheelHandler.h"
#include "tests/economy/timed/TimedServicesFixture.h"

namespace economytest {
namespace {

using economy::FortuneWheelHandler;
using Step = TimedServicesFixture::Step;
using F = TimedServicesFixture;
using Steps = TimedSteps<FortuneWheelHandler>;
constexpr auto Run = &Steps::Run;
constexpr auto Stop = &Steps::Stop;
// A restart goes on from the save with a new progress object, while Stop() and Run() keep the
// current one. The cases use both, since a waiting or used spin has to survive either way.
constexpr auto Restart = &Steps::Restart;
constexpr auto At = &Steps::At;

// The result is noted because a refusal is part of the rule: a second use right after the first
// must give false and leave the time of the next spin alone.
Step Use() {
    return [](F& f) {
        f.Note(std::string("use: ") + (FortuneWheelHandler::TryUseFreeSpin() ? "true" : "false"));
    };
}
// Announces a spin without using up a free one. After it the next free spin is still 24 hours from
// the earlier use.
Step Spin() {
    return [](F&) { FortuneWheelHandler::OnRunWheel(); };
}
// The saved time of the next free spin is set, as a load of another profile sets it.
Step SavedNextFreeSpin(framework::DateTime time) {
    // The time is captured by value, as the step plays long after the call that made it has
    // returned.
    return [time](F&) { FortuneWheelHandler::DateTimeToNextFreeSpin(time); };
}
// Notes whether a free spin waits, and otherwise the saved time of the next one.
Step FreeSpin() {
    return [](F& f) {
        f.Note(FortuneWheelHandler::IsExistFreeSpin()
                   ? std::string("free spin")
                   : "none until " + FortuneWheelHandler::DateTimeToNextFreeSpin().ToXmlString());
    };
}

// Notes the time left to the next free spin as of the last check.
Step Left() {
    return [](F& f) {
        // The cast drops fractions of a second. With a saved time of 15:00 the note is 18000 s at
        // 10:00 and 2 s at 14:59:58.
        f.Note("left " +
               std::to_string(
                   static_cast<long long>(FortuneWheelHandler::TimeLeftToNextFreeSpin().TotalSeconds())) +
               " s");
    };
}

using Case = TimedCase<framework::DateTime>;  // the saved next-free-spin time at the start

// "available" marks the moment a free spin appears, so it must be missing wherever one was already
// waiting. A use at 18:00 on the 2nd leaves none at 17:59:58 on the 3rd and brings "available" at
// 18:00.
const std::vector<Case>& Cases() {
    // Two rows pull in opposite directions: a Stop and Run with the saved time untouched must not
    // announce a waiting spin again, but a saved time changed in between must withdraw it or
    // announce it anew. A wait is also cut to 24 hours from the current clock: a use in 2027
    // followed by a clock at 10:05 on 2 March 2026 gives 10:05 on 3 March 2026.
    static const std::vector<Case> cases{
        {"a fresh save has a free spin at the first pass, announced once",
         {},
         {Run(), FreeSpin(), At(F::March(2, 10, 0, 1)), At(F::March(3, 10)), FreeSpin()},
         {"available", "free spin", "free spin"}},
        {"used at 18:00: true, then false; free again at 18:00 the next day",
         {},
         {At(F::March(2, 18)), Run(), Use(), Use(), FreeSpin(), At(F::March(3, 17, 59, 58)), FreeSpin(),
          At(F::March(3, 18)), FreeSpin()},
         {"available", "use: true", "use: false", "none until 2026-03-03T18:00:00Z",
          "none until 2026-03-03T18:00:00Z", "available", "free spin"}},
        {"a spin announced after the free spin is used",
         {},
         {Run(), Use(), Spin(), FreeSpin()},
         {"available", "use: true", "spin", "none until 2026-03-03T10:00:00Z"}},
        {"a saved time past at the start gives the free spin in the first pass",
         F::March(1, 12),
         {Run(), FreeSpin()},
         {"available", "free spin"}},
        {"a saved time still ahead at the start: no free spin until it comes",
         F::March(2, 15),
         {Run(), FreeSpin(), Left(), At(F::March(2, 14, 59, 58)), Left(), Use(), At(F::March(2, 15)),
          FreeSpin()},
         {"none until 2026-03-02T15:00:00Z", "left 18000 s", "left 2 s", "use: false", "available",
          "free spin"}},
        {"a free spin not yet used survives a restart, announced once to a listener that stays",
         {},
         {Run(), Restart(), FreeSpin(), Use()},
         {"available", "free spin", "use: true"}},
        {"a Stop and Run while a free spin waits announces it no second time",
         {},
         {Run(), Stop(), Run(), FreeSpin(), Stop(), At(F::March(4, 10)), Run(), Use()},
         {"available", "free spin", "use: true"}},
        {"the saved time changed while stopped (another profile loaded): the free spin is worked out anew",
         {},
         {Run(), Stop(), SavedNextFreeSpin(F::March(2, 15)), Run(), FreeSpin(), Stop(),
          SavedNextFreeSpin(F::March(1, 9)), Run(), FreeSpin()},
         {"available", "none until 2026-03-02T15:00:00Z", "available", "free spin"}},
        {"a spin used under a clock a year ahead: free again 24 hours after the clock is right, not a year",
         {},
         {At(framework::DateTime(2027, 3, 2, 10, 0, 0)), Run(), Use(), At(F::March(2, 10, 5)), FreeSpin(),
          At(F::March(3, 10, 4, 58)), FreeSpin(), At(F::March(3, 10, 5)), FreeSpin()},
         {"available", "use: true", "none until 2026-03-03T10:05:00Z", "none until 2026-03-03T10:05:00Z",
          "available", "free spin"}},
        {"a waiting free spin stays when the clock goes back a year",
         {},
         {Run(), At(framework::DateTime(2025, 3, 2, 10, 0, 0)), FreeSpin(), Use(), FreeSpin()},
         {"available", "free spin", "use: true", "none until 2025-03-03T10:00:00Z"}},
        {"a used free spin does not come back with a restart",
         {},
         {Run(), Use(), Restart(), FreeSpin(), Use()},
         {"available", "use: true", "none until 2026-03-03T10:00:00Z", "use: false"}},
        {"a used free spin comes back after a restart past its time",
         {},
         {Run(), Use(), Stop(), At(F::March(4, 9)), Restart(), FreeSpin()},
         {"available", "use: true", "available", "free spin"}},
    };
    return cases;
}

class FortuneWheelHandlerTest : public TimedCases<framework::DateTime> {};

TEST_P(FortuneWheelHandlerTest, GivesOneFreeSpinADayOnTheServerClock) {
    // Written before PlayCase, so that the first pass inside Run() finds it. An empty time stands
    // for a fresh save and gives a free spin in that pass.
    Saved().premiumShop.dateTimeEndToNextFreeSpin = GetParam().saved;
    // Both events belong to the handler and not to the progress object, so one subscription lasts
    // through a Restart() step. That is what lets a row show that a restart does not repeat
    // "available".
    engine::ScopedSubscription available =
        FortuneWheelHandler::OnAvailabled().Subscribe([this] { Note("available"); });
    engine::ScopedSubscription spin =
        FortuneWheelHandler::OnRunWheelEvent().Subscribe([this] { Note("spin"); });

    PlayCase();
}

// ValuesIn copies the rows while gtest registers the tests; the steps inside them run later,
// against the fixture of their own test.
INSTANTIATE_TEST_SUITE_P(Cases, FortuneWheelHandlerTest, testing::ValuesIn(Cases()), CaseName());

}  // namespace
}  // namespace economytest
