/*
 * Converts fractional units to ticks through whole milliseconds: 0.0016 s is 1.6 ms, stored as
 * 20,000 ticks.
 */
#include "framework/utils/TimeSpan.h"

#include <cmath>

namespace framework {

TimeSpan TimeSpan::FromUnits(double value, std::int64_t ticksPerUnit) {
    const double ms = value * static_cast<double>(ticksPerUnit) / TicksPerMillisecond;
    return TimeSpan(static_cast<std::int64_t>(std::llround(ms)) * TicksPerMillisecond);
}

}  // namespace framework
