/*
 * Measures real time for the frame loop as seconds since the clock was made, read from the
 * monotonic steady clock.
 */
#include "engine/core/Time.h"

#include <chrono>

namespace engine {
namespace {
std::int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

RealClock::RealClock() : _startNs(NowNs()) {}

double RealClock::Sample() { return static_cast<double>(NowNs() - _startNs) * 1e-9; }

}  // namespace engine
