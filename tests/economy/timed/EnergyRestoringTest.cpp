// The energy refill while the game runs: one point every five seconds up to five, nothing above five, and
// nothing for the time the game was closed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/enums/GameResources.h"
#include "economy/timed/EnergyRestoring.h"
#include "tests/economy/timed/TimedServicesFixture.h"

namespace economytest {
namespace {

using economy::EnergyRestoring;
using Step = TimedServicesFixture::Step;
using F = TimedServicesFixture;
using Steps = TimedSteps<EnergyRestoring>;
constexpr auto Run = &Steps::Run;
constexpr auto Stop = &Steps::Stop;
constexpr auto Restart = &Steps::Restart;
constexpr auto At = &Steps::At;
constexpr auto Wait = &Steps::Wait;

Step Energy() {
    return [](F& f) { f.Note("energy " + std::to_string(EnergyRestoring::Energy())); };
}

// The energy at the start; the transcript holds the notes, and "changed to N" for every change of the
// resource.
using Case = TimedCase<int>;

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases{
        {"from 0: a point every 5 s, 5 after 25 s and nothing more",
         0,
         {Run(), Energy(), Wait(4.9), Energy(), Wait(0.2), Energy(), Wait(19.8), Energy(), Wait(0.2),
          Energy(), Wait(60), Energy()},
         {"energy 0", "energy 0", "changed to 1", "energy 1", "changed to 2", "changed to 3", "changed to 4",
          "energy 4", "changed to 5", "energy 5", "energy 5"}},
        {"from 3: back at 5 after two periods",
         3,
         {Run(), Wait(5.1), Energy(), Wait(5), Energy(), Wait(30), Energy()},
         {"changed to 4", "energy 4", "changed to 5", "energy 5", "energy 5"}},
        {"from 7 (a reward): left as it is", 7, {Run(), Wait(60), Energy()}, {"energy 7"}},
        {"the closed time adds nothing: after a restart the refill starts again from the current value",
         1,
         {Run(), Wait(7), Energy(), Stop(), At(F::March(2, 12)), Restart(), Wait(4.9), Energy(), Wait(0.2),
          Energy()},
         {"changed to 2", "energy 2", "energy 2", "changed to 3", "energy 3"}},
    };
    return cases;
}

class EnergyRestoringTest : public TimedCases<int> {};

TEST_P(EnergyRestoringTest, RefillsOnePointPerPeriodUpToFive) {
    Saved().game.SetResource(data::GameResources::Energy, GetParam().saved);
    // The progress object is new after a restart: the listener follows whichever is current.
    std::vector<engine::ScopedSubscription> listening;
    progress::Progress* heard = nullptr;
    auto listen = [&] {
        if (heard == &Saved()) return;
        heard = &Saved();
        listening.emplace_back(Saved().game.OnChangeResources().Subscribe([this](data::GameResources r) {
            if (r == data::GameResources::Energy)
                Note("changed to " + std::to_string(EnergyRestoring::Energy()));
        }));
    };
    listen();

    PlayCase(listen);
}

TEST_F(TimedServicesFixture, EnergyRestoringSetsTheSavedRefillTimeOncePerSave) {
    ASSERT_EQ(EnergyRestoring::DateTimeToIncreaseEnergy(), framework::DateTime::MinValue());
    EnergyRestoring::Run();
    EXPECT_EQ(EnergyRestoring::DateTimeToIncreaseEnergy(), March(2, 10, 0, 5)) << "set inside Run";
    Wait(12);
    EnergyRestoring::Stop();
    EnergyRestoring::Run();
    EXPECT_EQ(EnergyRestoring::DateTimeToIncreaseEnergy(), March(2, 10, 0, 5)) << "never written again";
}

INSTANTIATE_TEST_SUITE_P(Cases, EnergyRestoringTest, testing::ValuesIn(Cases()), CaseName());

}  // namespace
}  // namespace economytest
