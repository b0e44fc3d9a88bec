#pragma once
// The energy refill: while the game runs, one point of energy every five seconds up to five. Only running
// time counts; time with the game closed restores nothing, and energy above five (from rewards) is left as
// it is. Every change goes through the saved resource, so its views hear the usual resource event.
#include "framework/services/BackgroundLoop.h"
#include "framework/utils/DateTime.h"

namespace economy {

class EnergyRestoring {
public:
    static constexpr int INCREASE_ENERGY_PER_PERIOD = 1;
    static constexpr int MAX_ENERGY = 5;
    static constexpr int PERIOD_IN_SECONDS = 5;

    EnergyRestoring() = delete;

    static bool IsRunning() { return Loop().IsRunning(); }
    // Starts the loop; the first point comes one period after Run. Throws "EnergyRestoring IsRunning == true"
    // when it runs already, and while no server clock is installed.
    static void Run();
    // Ends the loop at once: the pending period adds nothing, also when Run comes again before it would end.
    static void Stop() { Loop().Stop(); }

    // The saved energy.
    static int Energy();
    static void Energy(int value);
    // The saved time of the first refill of this save (set once, at the first start).
    static framework::DateTime DateTimeToIncreaseEnergy();
    static void DateTimeToIncreaseEnergy(framework::DateTime value);

private:
    static framework::BackgroundLoop& Loop();
    // One pass; the first of a Run only gets ready, every later one comes after a whole period.
    static void Pass(bool afterPeriod);
};

}  // namespace economy
