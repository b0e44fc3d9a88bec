#pragma once
// A point in time in universal time with 100-nanosecond ticks counted from 0001-01-01 00:00:00, the form the
// saved timers and the game's clock use. The minimum (tick 0) stands for "not set".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DateTime {
public:
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr std::int64_t TICKS_PER_DAY = TICKS_PER_SECOND * 86'400;
    // Ticks of 1970-01-01 00:00:00.
    static constexpr std::int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;
    // Ticks of 9999-12-31 23:59:59.9999999.
    static constexpr std::int64_t MAX_TICKS = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    // Throws std::out_of_range outside year 1 to 9999.
    explicit DateTime(std::int64_t ticks);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MAX_TICKS); }
    // The device's clock; the game's timers never use it directly.
    static DateTime UtcNow();
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);

    std::int64_t Ticks() const { return _ticks; }
    std::int64_t ToUnixMilliseconds() const { return (_ticks - UNIX_EPOCH_TICKS) / TICKS_PER_MILLISECOND; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(_ticks / (TICKS_PER_SECOND * 3600) % 24); }
    int Minute() const { return static_cast<int>(_ticks / (TICKS_PER_SECOND * 60) % 60); }
    int Second() const { return static_cast<int>(_ticks / TICKS_PER_SECOND % 60); }

    // Each throws std::out_of_range when the result leaves the representable range.
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddMilliseconds(double milliseconds) const;
    DateTime AddSeconds(double seconds) const;

    // The XML date-time form, "2024-03-05T17:04:09.25Z"; the fraction only when there is one.
    std::string ToXmlString() const;
    // Reads "YYYY-MM-DDTHH:MM:SS", an optional fraction of up to 7 digits, and an optional "Z" or
    // "+hh:mm"/"-hh:mm" offset (converted to universal time). A date alone is midnight.
    static std::optional<DateTime> ParseXml(std::string_view text);

    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t _ticks = 0;
};

}  // namespace engine
