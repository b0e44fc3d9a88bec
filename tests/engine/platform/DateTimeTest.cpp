/*
 * Checks DateTime's calendar arithmetic, its range limits and its XML text form. Values are
 * compared as whole DateTime objects, so a difference of one tick fails. Arithmetic that leaves
 * the range throws, while unreadable text gives an empty optional.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/platform/DateTime.h"

namespace engine {
namespace {

TEST(DateTimeTest, CalendarAndUnixTime) {
    EXPECT_EQ(DateTime::FromUnixSeconds(0).Ticks(), DateTime::UNIX_EPOCH_TICKS);
    EXPECT_EQ(DateTime(1970, 1, 1), DateTime::FromUnixSeconds(0));
    // The number is 11016 days of 86400 seconds: 10957 days up to 2000-01-01 plus 59. The year
    // 2000 is a leap year because it divides by 400.
    const auto leap = DateTime::FromUnixSeconds(951782400);  // 2000-02-29
    EXPECT_EQ(leap.Year(), 2000);
    EXPECT_EQ(leap.Month(), 2);
    EXPECT_EQ(leap.Day(), 29);
    // A millisecond has 10000 ticks, so 999 ms plus 9999 ticks is the last tick of the year 9999.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).AddTicks(9999), DateTime::MaxValue());
    EXPECT_THROW(DateTime::MaxValue().AddSeconds(1), std::out_of_range);
    EXPECT_THROW(DateTime::FromUnixSeconds(std::int64_t{1} << 62), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    // The most negative span is refused like any other that leaves the range, without an overflow.
    EXPECT_THROW(DateTime::FromUnixSeconds(0).AddTicks(INT64_MIN), std::out_of_range);
    // 0.4 ms would be 4000 ticks, yet the time stays the same: a fraction this small is not kept.
    EXPECT_EQ(DateTime::FromUnixSeconds(1).AddMilliseconds(0.4), DateTime::FromUnixSeconds(1));
}

TEST(DateTimeTest, XmlFormReadsBackAndTakesOffsets) {
    for (auto d : {DateTime::MinValue(), DateTime::MaxValue(), DateTime(2024, 3, 5, 17, 4, 9, 250),
                   DateTime(1, 1, 1).AddTicks(1)})
        EXPECT_EQ(DateTime::ParseXml(d.ToXmlString()), d) << d.ToXmlString();
    EXPECT_EQ(DateTime::MinValue().ToXmlString(), "0001-01-01T00:00:00Z");
    // The offset is subtracted to reach UTC, so 19:04:09 at +02:00 becomes 17:04:09.
    EXPECT_EQ(DateTime::ParseXml("2024-03-05T19:04:09+02:00"), DateTime(2024, 3, 5, 17, 4, 9));
    EXPECT_EQ(DateTime::ParseXml("2024-03-05"), DateTime(2024, 3, 5));
    // Eight fraction digits are finer than a tick. The last text is well formed, but its offset
    // puts it an hour before MinValue.
    for (const char* bad : {"", "2024-3-5", "2024-03-05T25:00:00", "2024-03-05T10:00:00.12345678",
                            "2024-03-05T10:00:00Zjunk", "0001-01-01T00:00:00+01:00"})
        EXPECT_FALSE(DateTime::ParseXml(bad).has_value()) << bad;
}

}  // namespace
}  // namespace engine
