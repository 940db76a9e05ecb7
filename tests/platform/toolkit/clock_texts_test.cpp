/*
 * Converts between clock texts and seconds in both directions, including incomplete texts and
 * values beyond a day.
 */
#include "platform/toolkit/clock_texts.h"

#include <gtest/gtest.h>

#include <limits>

namespace tk {
namespace {

TEST(TimeToSecondsTest, ReadsTheThreePairs) {
  struct Case {
    const char* clock;
    int32_t seconds;
  };
  // 12:34:56 is 12 * 3600 + 34 * 60 + 56 = 45296.
  for (const Case& c : {
           Case{"00:00:00", 0},
           Case{"12:34:56", 45296},
           Case{"23:59:59", 86399},
           Case{"12-34-56", 45296},  // the separators are not read
           Case{"12", 43200},        // missing characters count as 0
           Case{"", 0},
       }) {
    EXPECT_EQ(TimeToSeconds(c.clock), c.seconds) << c.clock;
  }
}

TEST(SecondsToTimeTest, WritesTwoDigitFields) {
  struct Case {
    int32_t seconds;
    const char* clock;
  };
  // Hours are not wrapped at 24 and may outgrow two digits. The smallest value has no positive
  // counterpart in 32 bits, yet its digits must come out right: 596523 * 3600 + 14 * 60 + 8 =
  // 2147483648.
  for (const Case& c : {
           Case{0, "00:00:00"},
           Case{20, "00:00:20"},
           Case{45296, "12:34:56"},
           Case{86399, "23:59:59"},
           Case{359999, "99:59:59"},
           Case{360000, "100:00:00"},
           Case{-20, "-00:00:20"},
           Case{std::numeric_limits<int32_t>::min(), "-596523:14:08"},
       }) {
    EXPECT_EQ(SecondsToTime(c.seconds), c.clock) << c.seconds;
  }
}

}  // namespace
}  // namespace tk
