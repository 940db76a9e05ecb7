#include "lib/daytime/days_between.h"

#include <gtest/gtest.h>

namespace txw {
namespace {

TEST(DaysBetweenTest, CountsDaysEitherWay) {
  struct Case {
    std::string a, b;
    int32_t days;
  };
  for (const Case& c : {
           Case{"01/01/1994", "05/03/1994", 63},
           Case{"05/03/1994", "01/01/1994", 63},
           Case{"01/03/1900", "01/03/2000", 36525},
           Case{"31/12/1999", "01/01/2000", 1},
           Case{"28/02/1900", "01/03/1900", 2},  // 29 February 1900 is counted
           Case{"05/03/1994", "05/03/1994", 0},
           Case{" 5- 3-1994", "05/03/1994", 0},  // blanks skipped, separators unread
           Case{"05.03.1994", "05/03/1994", 0},
           Case{"01/01/94.5", "01/01/0094", 0},  // halves round to even
           Case{"01/01/95.5", "01/01/0096", 0},
           Case{"01/01/2000", "01/13/2000", 366},  // month 13 is January 2001
           Case{"", "", 0},
       }) {
    EXPECT_EQ(DaysBetween(c.a, c.b), c.days) << '"' << c.a << "\" \"" << c.b << '"';
  }
}

TEST(DaysBetweenTest, OddMonthsAndShortTextsAreDefined) {
  // The month as read: "-1", "xx" (0), and texts too short for every field.
  EXPECT_GT(DaysBetween("01/-1/1994", "01/01/1994"), 0);
  EXPECT_EQ(DaysBetween("01/xx/1994", "01/00/1994"), 0);
  EXPECT_EQ(DaysBetween("7", "07/00/0007"), 0);
}

}  // namespace
}  // namespace txw
