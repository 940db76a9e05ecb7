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

}  // namespace
}  // namespace txw
