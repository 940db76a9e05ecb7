/*
 * Checks day numbers, weekdays and distances between days, using the calendar of std::chrono as
 * the reference. DayNumber treats each fourth year as a leap year, so it agrees with the Julian
 * day number only between the Februaries of 1900 and 2100. Arguments are 16 bits wide and may hold
 * values that are no date, for which the results are still pinned down.
 */
#include "platform/toolkit/dates.h"

#include <gtest/gtest.h>

#include <chrono>

namespace tk {
namespace {

using namespace std::chrono;

// sys_days counts from 1 January 1970, so adding this gives the Julian day number: 1 January 2000
// is day 10957, and 2440588 + 10957 = 2451545.
constexpr int32_t kJulianDayOf1970 = 2440588;

int32_t JulianDay(const year_month_day& date) {
  return static_cast<int32_t>(sys_days(date).time_since_epoch().count()) + kJulianDayOf1970;
}

TEST(DayNumberTest, KnownDays) {
  struct Case {
    int16_t day, month, year;
    int32_t number;
  };
  for (const Case& c : {
           Case{1, 1, 2000, 2451545},
           Case{28, 2, 1900, 2415078},  // one day low: 1900 counts as a leap year
           Case{29, 2, 1900, 2415079}, Case{1, 3, 1900, 2415080}, Case{28, 2, 2100, 2488128},
           Case{1, 3, 2100, 2488130},  // one day high after the 29 February 2100 it counts
       }) {
    EXPECT_EQ(DayNumber(c.day, c.month, c.year), c.number)
        << c.day << "/" << c.month << "/" << c.year;
  }
}

TEST(DayNumberTest, EqualsTheJulianDayNumberFromMarch1900ToFebruary2100) {
  // The range begins just after the 29 February 1900 that DayNumber counts and ends just before
  // that of 2100; one day further at either end the two would differ by one.
  for (sys_days day = sys_days(1900y / March / 1); day <= sys_days(2100y / February / 28);
       day += days(1)) {
    const year_month_day date(day);
    const auto d = static_cast<int16_t>(unsigned(date.day()));
    const auto m = static_cast<int16_t>(unsigned(date.month()));
    const auto y = static_cast<int16_t>(int(date.year()));
    ASSERT_EQ(DayNumber(d, m, y), JulianDay(date)) << d << "/" << m << "/" << y;
  }
}

TEST(DayNumberTest, MonthsOutsideTheYearAreDefined) {
  // Months 13 and 14 run on into January and February of the next year.
  EXPECT_EQ(DayNumber(1, 13, 1994), DayNumber(1, 1, 1995));
  // 1996 is a leap year, so month 14 has to follow the leap rule of the year it runs into, not of
  // the year passed in.
  EXPECT_EQ(DayNumber(28, 14, 1995), DayNumber(28, 2, 1996));
  // The extremes of 16 bits, as a text such as "-1" in the month position can give.
  EXPECT_GT(DayNumber(1, 32767, 1994), DayNumber(31, 12, 1994));
  EXPECT_LT(DayNumber(1, -1, 1994), DayNumber(1, 1, 1994));
  EXPECT_LT(DayNumber(-32768, -32768, -32768), DayNumber(1, 1, 1994));
  EXPECT_GT(DayNumber(32767, 32767, 32767), DayNumber(1, 1, 1994));
}

TEST(WeekdayOfTest, AcceptsExactlyTheRealDatesFrom1980To2099) {
  // The loops go past the valid years, months and days on both sides, so impossible dates such as
  // 30 February are covered too.
  for (int y = 1975; y <= 2105; ++y) {
    for (int m = 0; m <= 13; ++m) {
      for (int d = 0; d <= 32; ++d) {
        const year_month_day date{year(y), month(unsigned(m)), day(unsigned(d))};
        // The weekday is worked out only for a real date in range, with Sunday as 0; the rest must
        // give 255.
        const int expected =
            date.ok() && y >= 1980 && y <= 2099 ? int(weekday(sys_days(date)).c_encoding()) : 255;
        ASSERT_EQ(WeekdayOf(int16_t(d), int16_t(m), int16_t(y)), expected)
            << d << "/" << m << "/" << y;
      }
    }
  }
}

TEST(WeekdayOfTest, TakesDayAndMonthFromTheirLowBytesAndTheYearUnsigned) {
  constexpr int16_t kSaturday = 6;
  EXPECT_EQ(WeekdayOf(5, 3, 1994), kSaturday);
  EXPECT_EQ(WeekdayOf(256 + 5, 3, 1994), kSaturday);
  EXPECT_EQ(WeekdayOf(5, 256 + 3, 1994), kSaturday);
  // As 16 bits, -251 is 65536 - 251 = 65285, or FF05h, whose low byte is day 5.
  EXPECT_EQ(WeekdayOf(-251, 3, 1994), kSaturday);  // FF05h
  EXPECT_EQ(WeekdayOf(5, -1, 1994), 255);          // month FFh
  EXPECT_EQ(WeekdayOf(5, 3, -1), 255);             // year 65535
  EXPECT_EQ(WeekdayOf(29, 2, 2000), 2);            // a Tuesday
  EXPECT_EQ(WeekdayOf(31, 12, 2099), 4);           // a Thursday
}

TEST(DayDistanceTest, LargerMinusSmallerComparedUnsigned) {
  struct Case {
    int32_t a, b, distance;
  };
  for (const Case& c : {
           Case{2451545, 2451545, 0}, Case{2449354, 2449417, 63}, Case{2449417, 2449354, 63},
           Case{1, -1, -2},  // unsigned, -1 is the largest: FFFFFFFFh - 1 as 32 bits
       }) {
    EXPECT_EQ(DayDistance(c.a, c.b), c.distance) << c.a << " " << c.b;
  }
}

}  // namespace
}  // namespace tk
