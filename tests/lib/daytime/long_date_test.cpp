/*
 * Checks the text LongDate() builds from a day, month and year, and the empty text it gives for a
 * date it refuses. The year is passed by reference, so the tests also check what the caller's
 * variable holds afterwards.
 */
#include "lib/daytime/long_date.h"

#include <gtest/gtest.h>

namespace txw {
namespace {

TEST(LongDateTest, WritesTheLongDateOrRefusesIt) {
  struct Case {
    int16_t day, month, year;
    std::string text;
  };
  for (const Case& c : {
           // The table covers both ends of the accepted years, 1980 and 2099, leap days, and the
           // ordinals: 11, 12 and 13 take "th", while 21, 22 and 23 take "st", "nd" and "rd".
           Case{31, 12, 1999, "Friday, 31st December 1999"},
           Case{1, 1, 1980, "Tuesday, 1st January 1980"},
           Case{31, 12, 2099, "Thursday, 31st December 2099"},
           Case{29, 2, 1996, "Thursday, 29th February 1996"},
           Case{29, 2, 2000, "Tuesday, 29th February 2000"},
           Case{30, 9, 2000, "Saturday, 30th September 2000"},  // names that fill their slot
           Case{22, 6, 1994, "Wednesday, 22nd June 1994"},
           Case{2, 6, 1994, "Thursday, 2nd June 1994"},
           Case{3, 6, 1994, "Friday, 3rd June 1994"},
           Case{11, 6, 1994, "Saturday, 11th June 1994"},
           Case{12, 6, 1994, "Sunday, 12th June 1994"},
           Case{13, 6, 1994, "Monday, 13th June 1994"},
           Case{21, 6, 1994, "Tuesday, 21st June 1994"},
           Case{23, 6, 1994, "Thursday, 23rd June 1994"},
           Case{31, 12, 1979, ""},
           Case{1, 1, 2100, ""},
           Case{29, 2, 1994, ""},
           Case{31, 4, 1994, ""},
           Case{0, 3, 1994, ""},
           Case{1, 0, 1994, ""},
           Case{1, 13, 1994, ""},
           Case{1, -1, 1994, ""},
       }) {
    // A copy is needed because the case is const and LongDate() may change the year; four-digit
    // years must come back unchanged.
    int16_t year = c.year;
    EXPECT_EQ(LongDate(c.day, c.month, year), c.text) << c.day << "/" << c.month << "/" << c.year;
    EXPECT_EQ(year, c.year);
  }
}

TEST(LongDateTest, TwoDigitYearsGet1900AddedInTheCallersVariable) {
  struct Case {
    int16_t year, yearAfter;
    std::string text;
  };
  for (const Case& c : {
           // Years below 100 get 1900 added even when the date is then refused: 79 becomes 1979
           // and gives no text. 100 is left as it is.
           Case{94, 1994, "Saturday, 5th March 1994"},
           Case{80, 1980, "Wednesday, 5th March 1980"},
           Case{99, 1999, "Friday, 5th March 1999"},
           Case{79, 1979, ""},
           Case{5, 1905, ""},
           Case{0, 1900, ""},
           Case{-5, 1895, ""},  // the comparison is signed
           Case{100, 100, ""},
       }) {
    int16_t year = c.year;
    EXPECT_EQ(LongDate(5, 3, year), c.text) << c.year;
    EXPECT_EQ(year, c.yearAfter) << c.year;
  }
}

TEST(LongDateTest, DayAndMonthCountByTheirLowBytesAsDosTakesThem) {
  int16_t year = 1994;
  // The low byte of 261 is 5, so the date passes and has the weekday of the 5th, but the number is
  // written whole.
  EXPECT_EQ(LongDate(256 + 5, 3, year), "Saturday, 261th March 1994");
  // Month 259 passes as March, but no month name stands in slot 259.
  EXPECT_EQ(LongDate(5, 256 + 3, year), "Saturday, 5th  1994");
}

}  // namespace
}  // namespace txw
