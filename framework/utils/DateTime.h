#pragma once
// A moment of the game's clocks in ticks of 100 ns since 0001-01-01 00:00:00 UTC, the form in which saved
// end times are kept. Differences are TimeSpans; Unix-time and calendar conversions serve the time sources
// and the save texts.
#include <compare>
#include <cstdint>

#include "framework/utils/TimeSpan.h"

namespace framework {

class DateTime {
public:
    // Ticks from 0001-01-01 to 1970-01-01.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000LL;

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks) : _ticks(ticks) {}
    // A calendar moment (proleptic Gregorian, UTC).
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0);
    static DateTime FromUnixTimeMilliseconds(std::int64_t ms) {
        return DateTime(UnixEpochTicks + ms * TimeSpan::TicksPerMillisecond);
    }
    static DateTime FromUnixTimeSeconds(std::int64_t s) { return DateTime(UnixEpochTicks + s * TimeSpan::TicksPerSecond); }
    // The system clock, in UTC.
    static DateTime UtcNow();
    static constexpr DateTime MinValue() { return DateTime(0); }

    constexpr std::int64_t Ticks() const { return _ticks; }
    std::int64_t ToUnixTimeMilliseconds() const { return (_ticks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond; }
    std::int64_t ToUnixTimeSeconds() const { return (_ticks - UnixEpochTicks) / TimeSpan::TicksPerSecond; }

    struct Civil {
        int year, month, day, hour, minute, second, millisecond;
    };
    Civil ToCivil() const;

    DateTime AddSeconds(double s) const { return *this + TimeSpan::FromSeconds(s); }
    DateTime AddMinutes(double m) const { return *this + TimeSpan::FromMinutes(m); }
    DateTime AddHours(double h) const { return *this + TimeSpan::FromHours(h); }
    DateTime AddDays(double d) const { return *this + TimeSpan::FromDays(d); }
    DateTime AddMilliseconds(double ms) const { return *this + TimeSpan::FromMilliseconds(ms); }

    constexpr DateTime operator+(TimeSpan s) const { return DateTime(_ticks + s.Ticks()); }
    constexpr DateTime operator-(TimeSpan s) const { return DateTime(_ticks - s.Ticks()); }
    constexpr TimeSpan operator-(DateTime o) const { return TimeSpan(_ticks - o._ticks); }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t _ticks = 0;
};

}  // namespace framework
