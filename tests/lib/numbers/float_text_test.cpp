#include "lib/numbers/float_text.h"

#include <gtest/gtest.h>

namespace txw {
namespace {

TEST(FloatTextTest, WritesSixteenSignificantDigitsInPositionalForm) {
  struct Case {
    double value;
    const char* text;
  };
  for (const Case& c : {
           Case{0, " 0"},
           Case{-0.0, " 0"},
           Case{5, " 5"},
           Case{-3, "-3"},
           Case{100, " 100"},
           Case{0.25, " .25"},
           Case{-0.25, "-.25"},
           Case{1234.5678, " 1234.5678"},
           Case{0.1, " .1"},  // rounding at 16 digits hides the binary error
           Case{1.0 / 3, " .3333333333333333"},
           Case{2.0 / 3, " .6666666666666666"},  // 16 digits, the 17th rounds
           Case{0.0055555555555555, " .0055555555555555"},
           Case{5.555555555555556e-3, " .005555555555555556"},
           Case{1e-5, " .00001"},
           Case{1e-20, " .000000000000000000009999999999999999"},  // binary 1E-20 is below it
           Case{1e16, " 10000000000000000"},
           Case{123456789012345.0055, " 123456789012345"},  // the fraction vanishes at 16 digits
           Case{9999999999999999.0, " 10000000000000000"},
       }) {
    EXPECT_EQ(FloatText(c.value), c.text) << c.value;
  }
}

}  // namespace
}  // namespace txw
