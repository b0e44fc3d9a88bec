// The free spin of the fortune wheel on the server clock: free in a fresh save, used, back 24 hours after
// its use, and across a restart of the game from its save.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "economy/timed/FortuneWheelHandler.h"
#include "tests/economy/timed/TimedServicesFixture.h"

namespace economytest {
namespace {

using economy::FortuneWheelHandler;
using Step = TimedServicesFixture::Step;
using F = TimedServicesFixture;

Step Run() {
    return [](F&) { FortuneWheelHandler::Run(); };
}
Step Stop() {
    return [](F&) { FortuneWheelHandler::Stop(); };
}
Step Use() {
    return [](F& f) {
        f.Note(std::string("use: ") + (FortuneWheelHandler::TryUseFreeSpin() ? "true" : "false"));
    };
}
Step Spin() {
    return [](F&) { FortuneWheelHandler::OnRunWheel(); };
}
Step Restart() {
    return [](F& f) { f.Restart(&FortuneWheelHandler::Stop, &FortuneWheelHandler::Run); };
}
Step At(framework::DateTime time) {
    return [time](F& f) { f.At(time); };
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
        f.Note("left " +
               std::to_string(
                   static_cast<long long>(FortuneWheelHandler::TimeLeftToNextFreeSpin().TotalSeconds())) +
               " s");
    };
}

struct Case {
    std::string name;
    framework::DateTime savedNextFreeSpin;  // the saved state at the start, 10:00 on the 2nd
    std::vector<Step> steps;
    std::vector<std::string> transcript;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const std::vector<Case>& Cases() {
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
        {"a free spin not yet used survives a restart",
         {},
         {Run(), Restart(), FreeSpin(), Use()},
         {"available", "available", "free spin", "use: true"}},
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

class FortuneWheelHandlerTest : public TimedServicesFixture, public testing::WithParamInterface<Case> {};

TEST_P(FortuneWheelHandlerTest, GivesOneFreeSpinADayOnTheServerClock) {
    const Case& c = GetParam();
    Saved().premiumShop.dateTimeEndToNextFreeSpin = c.savedNextFreeSpin;
    engine::ScopedSubscription available =
        FortuneWheelHandler::OnAvailabled().Subscribe([this] { Note("available"); });
    engine::ScopedSubscription spin =
        FortuneWheelHandler::OnRunWheelEvent().Subscribe([this] { Note("spin"); });

    Play(c.steps);

    EXPECT_THAT(transcript, testing::ElementsAreArray(c.transcript));
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, FortuneWheelHandlerTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) { return TestName(info.param.name); });

}  // namespace
}  // namespace economytest
