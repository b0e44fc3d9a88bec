/*
 * Adds one point to the saved energy after each full period the loop has run, up to the maximum.
 * The first pass of a Run adds nothing. A pass that finds no saved refill time sets one, but
 * refills are paced by the loop, not by that time.
 */
#include "economy/timed/EnergyRestoring.h"

#include <algorithm>

#include "data/enums/GameResources.h"
#include "framework/services/ServerClock.h"
#include "progress/Progress.h"

namespace economy {

framework::BackgroundLoop& EnergyRestoring::Loop() {
    static framework::BackgroundLoop loop("EnergyRestoring", PERIOD_IN_SECONDS * 1000);
    return loop;
}

void EnergyRestoring::Run() {
    // The flag lives in the closure, so each Run starts with a fresh one and a Stop followed by a
    // Run cannot gain a point early.
    Loop().Run([afterPeriod = false]() mutable {
        const bool now = afterPeriod;
        afterPeriod = true;
        Pass(now);
    });
}

int EnergyRestoring::Energy() {
    return progress::Progress::Instance()->game.GetResource(data::GameResources::Energy);
}

void EnergyRestoring::Energy(int value) {
    progress::Progress::Instance()->game.SetResource(data::GameResources::Energy, value);
}

framework::DateTime EnergyRestoring::DateTimeToIncreaseEnergy() {
    return progress::Progress::Instance()->game.dateTimeToIncreaseEnergy;
}

void EnergyRestoring::DateTimeToIncreaseEnergy(framework::DateTime value) {
    progress::Progress::Instance()->game.dateTimeToIncreaseEnergy = value;
}

void EnergyRestoring::Pass(bool afterPeriod) {
    if (!progress::Progress::Instance()) return;  // the application is quitting
    // The comparison guards the clamp, which would otherwise cut an energy of 8 down to 5.
    if (afterPeriod && Energy() < MAX_ENERGY)
        Energy(std::clamp(Energy() + INCREASE_ENERGY_PER_PERIOD, 0, MAX_ENERGY));
    if (DateTimeToIncreaseEnergy() == framework::DateTime::MinValue())
        DateTimeToIncreaseEnergy(framework::Add(framework::ServerClock::Now(),
                                                framework::TimeSpan::FromSeconds(PERIOD_IN_SECONDS)));
}

}  // namespace economy
