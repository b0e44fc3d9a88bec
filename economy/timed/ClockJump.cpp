/*
 * Pulls a saved future time back to one period from now when it lies further ahead than that, and
 * logs the move.
 */
#include "economy/timed/ClockJump.h"

#include <string>

#include "framework/utils/CustomDebug.h"

namespace economy {

bool ClockJump::BringBackWithinPeriod(framework::DateTime& next, framework::DateTime now,
                                      framework::TimeSpan period, std::string_view what) {
    // A wait of exactly one period is left alone; with a period of one day, 25 hours ahead becomes
    // 24.
    if (period <= framework::TimeSpan::Zero() || framework::Difference(now, next) <= period) return false;
    const framework::DateTime was = next;
    next = framework::Add(now, period);
    framework::CustomDebug::Log(std::string(what) + ": " + was.ToXmlString() +
                                " lies more than its period ahead of the server clock's " +
                                now.ToXmlString() + "; brought back to " + next.ToXmlString());
    return true;
}

}  // namespace economy
