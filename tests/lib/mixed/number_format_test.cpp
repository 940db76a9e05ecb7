/*
 * Checks number formatting with a fixed count of decimals, and the amount format built on commas,
 * a prefix and a field width. Numbers too large for the digits available give no digits and no
 * error, just an empty text or a lone sign, so callers have to expect that.
 */
#include "lib/mixed/number_format.h"

#include <gtest/gtest.h>

namespace txw {
namespace {

TEST(FormatFixedTest, RoundsByTheOffsetAndCutsTheRest) {
  struct Case {
    double value;
    int16_t decimals;
    std::string text;
  };
  // The sign is kept apart from the digits: -0.5 rounds away from zero like 0.5, and -1e16 leaves
  // "-". Without decimals the limit lies between 9.7e15 and 9.8e15.
  for (const Case& c : {
           Case{1234.5678, 2, "1234.57"},
           Case{2.675, 2, "2.68"},  // 2.67499999... in binary, still up
           Case{1.005, 2, "1.01"},
           Case{-0.5, 0, "-1"},
           Case{0.45, 0, "1"},
           Case{0, 2, "0.00"},
           Case{99.999, 2, "100.00"},
           Case{7, 3, "7.000"},
           Case{-0.001, 2, "-0.00"},  // the sign stays on zero digits
           Case{0.25, 1, "0.3"},
           Case{2.5, 0, "3"},  // no halves to even here
           Case{-1234.5, 1, "-1234.5"},
           Case{1e16, 2, ""},
           Case{-1e16, 2, "-"},
           Case{9.8e15, 0, ""},
           Case{9.7e15, 0, "9700000000000000"},
           Case{123456789012345.0, 2, "123456789012345.00"},  // no point left at 16 digits
           Case{123456789012345.0, 0, "123456789012345"},
           Case{1234567890123.4, 5, "1234567890123.40000"},  // digits run out: zeros
           Case{0.5, -2, "1"},                               // negative decimals count as 0
       }) {
    EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value << ", " << c.decimals;
  }
}

TEST(FormatFixedTest, RoundsUpFromAbout0444OfTheLastPlace) {
  struct Case {
    double value;
    int16_t decimals;
    std::string text;
  };
  // It works as if about 0.5556 of the last place were added before cutting: 0.444 gives 0.9996
  // and is cut to 0, 0.4445 gives 1.0001 and is cut to 1.
  for (const Case& c : {
           Case{0.0044, 2, "0.00"},
           Case{0.0046, 2, "0.01"},
           Case{0.00444, 2, "0.00"},
           Case{0.00445, 2, "0.01"},
           Case{0.444, 0, "0"},
           Case{0.4445, 0, "1"},
           Case{12.3444, 3, "12.344"},
           Case{12.3445, 3, "12.345"},
       }) {
    EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value << ", " << c.decimals;
  }
}

TEST(FormatAmountTest, CommasPrefixAndField) {
  const std::string kFill4(4, '\x13');
  struct Case {
    double value;
    int16_t decimals, commas, fieldWidth;
    std::string prefix, text;
  };
  // A width of 0 means neither padding nor limit. Text longer than the field is replaced by fill
  // characters over the whole width: "1,234" needs 5 places and 4 are given. The prefix goes
  // between sign and digits and counts towards the width.
  for (const Case& c : {
           Case{-1234567.891, 2, 1, 0, "$", "-$1,234,567.89"},
           Case{1234.5, 2, 1, 10, "", "  1,234.50"},
           Case{123456, 0, 1, 0, "", "123,456"},
           Case{0.5, 2, 1, 0, "", "0.50"},
           Case{1234, 0, 1, 4, "", kFill4},
           Case{1234, 0, 0, 4, "", "1234"},
           Case{-123, 0, 1, 0, "", "-123"},  // no comma right after the sign
           Case{-123456, 0, 1, 0, "", "-123,456"},
           Case{123, 0, 1, 0, "", "123"},
           Case{1234567, 0, 0, 0, "", "1234567"},
           Case{12.5, 2, 0, 8, "DM ", "DM 12.50"},
           Case{-12.5, 2, 0, 8, "DM ", kFill4 + kFill4},  // "-DM 12.50" is 9 long
           Case{-1e16, 2, 1, 0, "$", "-$"},
       }) {
    EXPECT_EQ(FormatAmount(c.value, c.decimals, c.commas, c.fieldWidth, c.prefix), c.text)
        << c.value << ", " << c.decimals << ", " << c.commas << ", " << c.fieldWidth;
  }
}

}  // namespace
}  // namespace txw
