#pragma once
// The one answer of the timed services to a server clock that was wrong: a saved next time (the next daily
// bonus, the next free spin, a chest's unlocking end, the shop's next redraw, an offer's or VIP's end) lies
// at most one period ahead of the moment it was set, so one that lies further ahead of now was set by a clock
// that ran ahead, or the clock has since gone back. It is brought back to now plus the period: once the clock
// comes right, the wait is never longer than one period, and never shorter than the clock in use shows.
#include <string_view>

#include "framework/utils/DateTime.h"
#include "framework/utils/TimeSpan.h"

namespace economy {

class ClockJump {
public:
    ClockJump() = delete;

    // Brings `next` back to `now` plus `period` when it lies more than `period` ahead of `now`; true when it
    // moved, with an info line naming `what`. A period of zero or less moves nothing.
    static bool BringBackWithinPeriod(framework::DateTime& next, framework::DateTime now,
                                      framework::TimeSpan period, std::string_view what);
};

}  // namespace economy
