/*
 * Holds a duration as one signed 64-bit tick count, from which every reading is derived by
 * division. The factories taking a double go through FromUnits and so land on whole milliseconds,
 * while the tick constructor and FromTicks keep the count exact. Arithmetic and comparison work on
 * the ticks alone, so spans built from different units mix freely.
 */
#pragma once
// A signed length of time in ticks of 100 ns, with the whole-unit components every countdown text reads
// (days, hours 0-23, minutes 0-59, seconds 0-59; each has the sign of the span, milliseconds dropped).
#include <compare>
#include <cstdint>

namespace framework {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}
    // The parts are simply summed and need not be in their usual ranges: 90 minutes reads back as
    // 1 hour 30 minutes. The 64-bit constants widen each product, so large day counts do not
    // overflow int.
    constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
        : _ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond +
                 milliseconds * TicksPerMillisecond) {}

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    static TimeSpan FromMilliseconds(double ms) { return FromUnits(ms, TicksPerMillisecond); }
    static TimeSpan FromSeconds(double s) { return FromUnits(s, TicksPerSecond); }
    static TimeSpan FromMinutes(double m) { return FromUnits(m, TicksPerMinute); }
    static TimeSpan FromHours(double h) { return FromUnits(h, TicksPerHour); }
    static TimeSpan FromDays(double d) { return FromUnits(d, TicksPerDay); }
    static constexpr TimeSpan Zero() { return TimeSpan(); }

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    // Division and remainder both truncate toward zero, so a span of -90 minutes reads as -1 hour
    // and -30 minutes.
    constexpr int Hours() const { return static_cast<int>((_ticks / TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((_ticks / TicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((_ticks / TicksPerSecond) % 60); }
    constexpr int Milliseconds() const { return static_cast<int>((_ticks / TicksPerMillisecond) % 1000); }
    // The whole span in one unit, fraction included: 90.5 s gives 90.5 here, where Seconds() gives
    // 30.
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(_ticks + o._ticks); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(_ticks - o._ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    // Defaulting this also supplies ==, so equal tick counts mean equal spans.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    // Rounds to the nearest millisecond, as a countdown never needs more.
    static TimeSpan FromUnits(double value, std::int64_t ticksPerUnit);
    std::int64_t _ticks = 0;
};

}  // namespace framework
