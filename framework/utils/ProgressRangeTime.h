#pragma once
// A timed period on the server clock (a chest slot's unlocking): when it began, when it ends, and what the
// screens show of it. Saved inside the record that holds it. "Now" is ServerClock::Now() at each call.
#include <string>

#include "engine/core/Record.h"
#include "framework/utils/DateTime.h"

namespace framework {

struct ProgressRangeTime {
    DateTime from;
    DateTime to;

    // Less than one whole second left, or past the end.
    bool IsTimeUp() const;
    // (now - from) / (to - from), unclamped; an empty period (from == to) is complete: 1.
    double ProgressNormalized() const;
    // The countdown text of the time left ("1m 30s"); empty when less than a second is left.
    std::string StrTimeLeft() const;

    ENGINE_FIELDS(from, to)
};

}  // namespace framework
