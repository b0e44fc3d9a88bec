/*
 * Converts between calendar dates, XML text and a count of 100-nanosecond ticks, with
 * range-checked arithmetic on that count. Dates go through day numbers: DaysFromCivil and
 * CivilFromDays undo each other, and the time of day is what remains within a day. The public
 * constructors refuse anything outside years 1 to 9999, so the other methods can rely on 0 <=
 * _ticks <= MAX_TICKS. ParseXml builds its result through the same checks and turns their
 * exception into an empty result.
 */
#include "engine/platform/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace engine {
namespace {
// Days from 0001-01-01 in the proleptic Gregorian calendar (H. Hinnant's civil-days method).
std::int64_t DaysFromCivil(int y, int m, int d) {
    // Years are counted from March, which puts the leap day at the very end: 2024-02-29 belongs to
    // year 2023 here.
    y -= m <= 2;
    // An era is 400 years, or 146097 days, after which the calendar repeats. The 399 makes the
    // division round down for negative years.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // With March as month 0, (153 * month + 2) / 5 is the number of days before that month: 31 for
    // April (1) and 61 for May (2).
    const unsigned doy =
        (153 * static_cast<unsigned>(m + (m > 2 ? -3 : 9)) + 2) / 5 + static_cast<unsigned>(d) - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the number of days from 0000-03-01, where era 0 begins, to 1970-01-01.
    const std::int64_t fromUnix = era * 146097 + static_cast<std::int64_t>(doe) - 719468;
    return fromUnix + 719162;  // 0001-01-01 is 719162 days before 1970-01-01
}

struct Civil {
    int year, month, day;
};
Civil CivilFromDays(std::int64_t days) {
    // The net shift is 306, the days from 0000-03-01 to 0001-01-01. Day 0 therefore gives z = 306,
    // month index 10 and day 1, which is 0001-01-01 again.
    const std::int64_t z = days - 719162 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out the leap days before the division. Without them the last day of an
    // era, 146096, would land in year 400; with them it is 145999 / 365 = 399.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // Indexes 10 and 11 are January and February, which belong to the next calendar year, hence
    // the (m <= 2) below.
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const auto y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
    return {y, m, d};
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must already be known to be 1 to 12, since it indexes the table.
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

void CheckRange(std::int64_t ticks) {
    if (ticks < 0 || ticks > DateTime::MAX_TICKS)
        throw std::out_of_range("The date-time is outside years 1 to 9999");
}

// The Unix epoch plus `count` units of `ticksPerUnit`, range-checked before anything can overflow.
DateTime FromUnix(std::int64_t count, std::int64_t ticksPerUnit) {
    // Dividing the limits by the unit, instead of multiplying the count, is what avoids the
    // overflow. For seconds the lowest count is -62135596800, exactly the start of year 1.
    const std::int64_t most = (DateTime::MAX_TICKS - DateTime::UNIX_EPOCH_TICKS) / ticksPerUnit;
    const std::int64_t least = -DateTime::UNIX_EPOCH_TICKS / ticksPerUnit;
    if (count > most || count < least) throw std::out_of_range("The date-time is outside years 1 to 9999");
    return DateTime(DateTime::UNIX_EPOCH_TICKS + count * ticksPerUnit);
}

// Reads exactly `n` digits at `pos`.
bool Digits(std::string_view s, std::size_t& pos, int n, int& out) {
    // After a failure pos may have advanced and out may be half read, so the caller has to give up
    // rather than try another form from there.
    if (pos + static_cast<std::size_t>(n) > s.size()) return false;
    out = 0;
    for (int i = 0; i < n; ++i) {
        const char c = s[pos++];
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    return true;
}
bool Expect(std::string_view s, std::size_t& pos, char c) {
    if (pos >= s.size() || s[pos] != c) return false;
    ++pos;
    return true;
}
}  // namespace

DateTime::DateTime(std::int64_t ticks) : _ticks(ticks) { CheckRange(ticks); }

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // The order of the tests matters: the month is checked before DaysInMonth uses it as an index.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        throw std::out_of_range("Invalid date-time parts");
    _ticks = DaysFromCivil(year, month, day) * TICKS_PER_DAY +
             ((hour * 60LL + minute) * 60 + second) * TICKS_PER_SECOND + millisecond * TICKS_PER_MILLISECOND;
}

DateTime DateTime::UtcNow() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // The clock's own unit differs between standard libraries, so it is converted to
    // 100-nanosecond ticks before the epoch is added.
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(now);
    return DateTime(UNIX_EPOCH_TICKS + ticks.count());
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) { return FromUnix(seconds, TICKS_PER_SECOND); }

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    return FromUnix(milliseconds, TICKS_PER_MILLISECOND);
}

int DateTime::Year() const { return CivilFromDays(_ticks / TICKS_PER_DAY).year; }
int DateTime::Month() const { return CivilFromDays(_ticks / TICKS_PER_DAY).month; }
int DateTime::Day() const { return CivilFromDays(_ticks / TICKS_PER_DAY).day; }

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // Both bounds are compared on this side, where nothing can overflow (0 <= _ticks <= MAX_TICKS).
    if ((ticks > 0 && _ticks > MAX_TICKS - ticks) || (ticks < 0 && ticks < -_ticks))
        throw std::out_of_range("The date-time is outside years 1 to 9999");
    return DateTime(_ticks + ticks);
}

DateTime DateTime::AddMilliseconds(double milliseconds) const {
    // Checked before rounding, because llround has no defined result for NaN, infinity or values
    // too large for its type. The bound also keeps the multiplication below within 64 bits;
    // AddTicks then checks the sum.
    if (!std::isfinite(milliseconds) ||
        std::fabs(milliseconds) > static_cast<double>(MAX_TICKS / TICKS_PER_MILLISECOND))
        throw std::out_of_range("The date-time is outside years 1 to 9999");
    // Whole milliseconds, rounded half away from zero.
    return AddTicks(static_cast<std::int64_t>(std::llround(milliseconds)) * TICKS_PER_MILLISECOND);
}

// Fractions of a millisecond are rounded, so adding 0.0004 seconds changes nothing.
DateTime DateTime::AddSeconds(double seconds) const { return AddMilliseconds(seconds * 1000.0); }

std::string DateTime::ToXmlString() const {
    const auto c = CivilFromDays(_ticks / TICKS_PER_DAY);
    const auto fraction = static_cast<int>(_ticks % TICKS_PER_SECOND);
    char buf[48];
    int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", c.year, c.month, c.day, Hour(),
                          Minute(), Second());
    std::string out(buf, static_cast<std::size_t>(n));
    if (fraction != 0) {
        // The padding to seven digits keeps the place value: 2500000 ticks become ".2500000" and
        // then ".25". A non-zero fraction guarantees that the trimming stops before the point.
        std::snprintf(buf, sizeof buf, ".%07d", fraction);
        std::string f(buf);
        while (f.back() == '0') f.pop_back();
        out += f;
    }
    return out + "Z";
}

std::optional<DateTime> DateTime::ParseXml(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
        s.remove_suffix(1);
    std::size_t pos = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
    if (!Digits(s, pos, 4, y) || !Expect(s, pos, '-') || !Digits(s, pos, 2, mo) || !Expect(s, pos, '-') ||
        !Digits(s, pos, 2, d))
        return std::nullopt;
    std::int64_t fractionTicks = 0;
    if (pos < s.size() && s[pos] == 'T') {
        ++pos;
        if (!Digits(s, pos, 2, h) || !Expect(s, pos, ':') || !Digits(s, pos, 2, mi) || !Expect(s, pos, ':') ||
            !Digits(s, pos, 2, sec))
            return std::nullopt;
        if (pos < s.size() && s[pos] == '.') {
            ++pos;
            int digits = 0;
            // The scale is the worth of the next digit in ticks: ".25" adds 2 * 1000000 and 5 *
            // 100000, which is 2500000.
            std::int64_t scale = TICKS_PER_SECOND;
            while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
                // After seven digits the scale is 1, so an eighth would be worth nothing; the text
                // is refused instead of being cut short.
                if (++digits > 7) return std::nullopt;
                scale /= 10;
                fractionTicks += (s[pos++] - '0') * scale;
            }
            if (digits == 0) return std::nullopt;
        }
    }
    // An offset may also follow a date alone: "2024-03-05+02:00" is 22:00 on March 4 in universal
    // time. Text with no offset is taken as universal time already.
    std::int64_t offsetTicks = 0;
    if (pos < s.size()) {
        if (s[pos] == 'Z') {
            ++pos;
        } else if (s[pos] == '+' || s[pos] == '-') {
            const int sign = s[pos++] == '+' ? 1 : -1;
            int oh = 0, om = 0;
            if (!Digits(s, pos, 2, oh) || !Expect(s, pos, ':') || !Digits(s, pos, 2, om) || oh > 14 ||
                om > 59)
                return std::nullopt;
            offsetTicks = sign * (oh * 60LL + om) * 60 * TICKS_PER_SECOND;
        }
    }
    // Anything left over makes the whole text invalid.
    if (pos != s.size()) return std::nullopt;
    // Only the number of digits was checked so far. A month 13 or a February 30 is refused by the
    // constructor, and "0001-01-01T00:00:00+01:00" fails when the offset takes it below tick 0.
    try {
        return DateTime(y, mo, d, h, mi, sec).AddTicks(fractionTicks).AddTicks(-offsetTicks);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

}  // namespace engine
