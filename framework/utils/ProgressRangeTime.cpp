/*
 * Measures a period against the server clock, reading the clock afresh on each call and storing
 * nothing.
 */
#include "framework/utils/ProgressRangeTime.h"

#include "framework/services/ServerClock.h"
#include "framework/utils/GameFuncs.h"

namespace framework {

bool ProgressRangeTime::IsTimeUp() const { return GameFuncs::IsTimeUp(Difference(ServerClock::Now(), to)); }

double ProgressRangeTime::ProgressNormalized() const {
    if (to.Ticks() == from.Ticks()) return 1.0;
    // A 60 s period gives 1.5 when read 90 s after its start, and a negative value before it.
    return static_cast<double>(ServerClock::Now().Ticks() - from.Ticks()) / static_cast<double>(to.Ticks() - from.Ticks());
}

std::string ProgressRangeTime::StrTimeLeft() const { return GameFuncs::GetStrTimeLeft(ServerClock::Now(), to); }

}  // namespace framework
