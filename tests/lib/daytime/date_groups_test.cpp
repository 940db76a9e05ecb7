#include "lib/daytime/date_groups.h"

#include <gtest/gtest.h>

namespace txw {
namespace {

TEST(SplitDateTest, GroupsRunsOfDigitsAndSplitsAtTheThirdDigit) {
  struct Case {
    const char* field;
    int16_t day, month, year;
    const char* text;
  };
  const Case cases[] = {
      {"5-3-94  ", 5, 3, 94, "05/03/94"},   {"050394YY", 5, 3, 94, "05/03/94"},
      {"1/2/3   ", 1, 2, 3, "01/02/03"},    {"5/3/94  ", 5, 3, 94, "05/03/94"},
      {"//5 3 94", 5, 3, 94, "05/03/94"},    // no group before the first digit
      {"12345678", 12, 34, 56, "12/34/56"},  // digits past the third group are dropped
      {"1  2    ", 1, 2, 0, "01/02/00"},     // a missing group counts as 0
      {"DD/MM/YY", 0, 0, 0, "00/00/00"},    {"05/     ", 5, 0, 0, "05/00/00"},
      {"1/2/3/45", 1, 2, 3, "01/02/03"},
  };
  for (const Case& c : cases) {
    const DateGroups date = SplitDate(c.field);
    EXPECT_EQ(date.day, c.day) << c.field;
    EXPECT_EQ(date.month, c.month) << c.field;
    EXPECT_EQ(date.year, c.year) << c.field;
    EXPECT_EQ(date.text, c.text) << c.field;
  }
}

TEST(SplitFullDateTest, TheYearTakesFourDigitsAndTwoDigitYearsAre1980To2079) {
  struct Case {
    const char* field;
    int16_t day, month, year;
    const char* text;
  };
  const Case cases[] = {
      {"05/03/2027", 5, 3, 2027, "05/03/2027"},
      {"05032027YY", 5, 3, 2027, "05/03/2027"},
      {"5/3/27    ", 5, 3, 2027, "05/03/2027"},
      {"5/3/79    ", 5, 3, 2079, "05/03/2079"},
      {"5/3/80    ", 5, 3, 1980, "05/03/1980"},
      {"5/3/0     ", 5, 3, 2000, "05/03/2000"},
      {"5/3/199   ", 5, 3, 199, "05/03/0199"},   // three digits are taken as they are
      {"1/2/202745", 1, 2, 2027, "01/02/2027"},  // a fifth digit in a row is not looked at
      {"1/2/20 27 ", 1, 2, 2020, "01/02/2020"},  // the year group ends at the blank
      {"12345678  ", 12, 34, 5678, "12/34/5678"},
      {"1  2      ", 1, 2, 0, "01/02/0000"},  // a missing year stays 0
      {"DD/MM/YYYY", 0, 0, 0, "00/00/0000"},
  };
  for (const Case& c : cases) {
    const DateGroups date = SplitFullDate(c.field);
    EXPECT_EQ(date.day, c.day) << c.field;
    EXPECT_EQ(date.month, c.month) << c.field;
    EXPECT_EQ(date.year, c.year) << c.field;
    EXPECT_EQ(date.text, c.text) << c.field;
  }
}

}  // namespace
}  // namespace txw
