/*
 * Converts between a tick count and calendar fields, with days since 1970-01-01 as the step in
 * between. FromCivil turns the date into days, scales them to ticks and adds the time of day.
 * ToCivil splits the ticks into whole days and a remainder and decodes each part. UtcNow reads the
 * system clock in whole milliseconds.
 */
#include "framework/utils/DateTime.h"

#include <chrono>

namespace framework {
namespace {
// Days from 1970-01-01 to a civil date, and back (proleptic Gregorian calendar).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February count toward the previous year, which puts the leap day at the end of
    // the shifted year.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the year counted from 1 March: 1 April gives (153 * 1 + 2) / 5 + 1 - 1 = 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}
void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out leap days: the last day of an era, 146096, gives 145999 / 365 =
    // 399, where plain division would give 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}
}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return DateTime(UnixEpochTicks + days * TimeSpan::TicksPerDay) + TimeSpan(0, hour, minute, second, millisecond);
}

DateTime::Civil DateTime::ToCivil() const {
    std::int64_t sinceEpoch = _ticks - UnixEpochTicks;
    std::int64_t days = sinceEpoch / TimeSpan::TicksPerDay;
    std::int64_t rest = sinceEpoch % TimeSpan::TicksPerDay;
    // Division truncates toward zero, so one tick before 1970 gives day 0 and remainder -1; this
    // turns it into the last tick of day -1.
    if (rest < 0) {
        rest += TimeSpan::TicksPerDay;
        days -= 1;
    }
    Civil c{};
    CivilFromDays(days, c.year, c.month, c.day);
    const TimeSpan time(rest);
    c.hour = time.Hours();
    c.minute = time.Minutes();
    c.second = time.Seconds();
    c.millisecond = time.Milliseconds();
    return c;
}

DateTime DateTime::UtcNow() {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    return FromUnixTimeMilliseconds(ms);
}

}  // namespace framework
