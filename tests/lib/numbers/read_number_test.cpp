/*
 * Checks a parser that reads a number at the start of a text and ignores whatever follows it. Text
 * without a number gives 0 and no error, so a caller cannot tell it from a real zero.
 */
#include "lib/numbers/read_number.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace txw {
namespace {

TEST(ReadNumberTest, ReadsTheNumberAtTheStartOfTheText) {
  struct Case {
    const char* text;
    double value;
  };
  // Both E and D introduce an exponent, in either case.
  for (const Case& c : {
           Case{"", 0},
           Case{"   ", 0},
           Case{"abc", 0},
           Case{"42", 42},
           Case{"  42", 42},
           Case{"42 17", 42},  // a blank inside ends the number
           Case{"05/03", 5},
           Case{"-7", -7},
           Case{"+7", 7},
           Case{"-", 0},
           Case{".", 0},
           Case{"-.5", -0.5},
           Case{"3.25kg", 3.25},
           Case{"1.2.3", 1.2},
           Case{"1E3", 1000},
           Case{"2d-2", 0.02},
           Case{"1D+2", 100},
           Case{"1E", 1},  // an exponent letter without digits does not belong to the number
           Case{"1E-", 1},
           Case{"1994", 1994},
           Case{"\t5", 0},  // only the blank is skipped
       }) {
    EXPECT_DOUBLE_EQ(ReadNumber(c.text), c.value) << '"' << c.text << '"';
  }
}

TEST(ReadNumberTest, HexAndOctalBelow10000hAreSigned16Bit) {
  struct Case {
    const char* text;
    double value;
  };
  // Values from 8000h to FFFFh have 65536 taken off: 8000h is 32768 - 65536 = -32768. From 10000h
  // on they stay positive.
  for (const Case& c : {
           Case{"&H10", 16},
           Case{"&hff", 255},
           Case{"&H7FFF", 32767},
           Case{"&H8000", -32768},
           Case{"&HFFFF", -1},
           Case{"&H10000", 65536},
           Case{"&HFFFFF", 1048575},
           Case{"&O17", 15},
           Case{"&o177777", -1},
           Case{"&O18", 1},  // 8 is no octal digit
           Case{" &H1G", 1},
           Case{"&H", 0},
           Case{"&X12", 0},
       }) {
    EXPECT_DOUBLE_EQ(ReadNumber(c.text), c.value) << '"' << c.text << '"';
  }
}

TEST(ReadNumberTest, OutOfRangeExponentsSaturateOrVanish) {
  // The limit is the largest finite number, not infinity.
  EXPECT_EQ(ReadNumber("1E999"), std::numeric_limits<double>::max());
  EXPECT_EQ(ReadNumber("-1E999"), -std::numeric_limits<double>::max());
  EXPECT_EQ(ReadNumber("1E-999"), 0);
  // Too many digits for a 64-bit float, without an exponent or despite one.
  const std::string zeros(400, '0');
  EXPECT_EQ(ReadNumber("1" + zeros), std::numeric_limits<double>::max());
  EXPECT_EQ(ReadNumber("." + zeros + "1"), 0);
  // This comparison also accepts a negative zero.
  EXPECT_EQ(ReadNumber("-0." + zeros + "1"), 0);
  EXPECT_EQ(ReadNumber("." + zeros + "1E9"), 0);
  // Digits and exponent are weighed together: the digits alone are 1E-401, and times 1E999 that is
  // 1E598, too large. With E9 it is 1E-392, which vanishes.
  EXPECT_EQ(ReadNumber("." + zeros + "1E999"), std::numeric_limits<double>::max());
  EXPECT_EQ(ReadNumber("1" + zeros + "E-999"), 0);
}

}  // namespace
}  // namespace txw
