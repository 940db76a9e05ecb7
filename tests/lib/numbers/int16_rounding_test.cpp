/*
 * Checks rounding to a 16-bit integer, where halves go to the even neighbour, values out of range
 * stop at the nearest limit and NaN gives 0.
 */
#include "lib/numbers/int16_rounding.h"

#include <gtest/gtest.h>

#include <cmath>

namespace txw {
namespace {

TEST(RndInt16Test, HalvesGoToTheEvenNeighbourAndTheRangeSaturates) {
  struct Case {
    double value;
    int16_t result;
  };
  // 32767.5 would round to 32768, one more than the type holds, so it stays at 32767.
  for (const Case& c : {
           Case{0.5, 0},
           Case{1.5, 2},
           Case{2.5, 2},
           Case{-0.5, 0},
           Case{-1.5, -2},
           Case{2.4999, 2},
           Case{2.5001, 3},
           Case{32767.4, 32767},
           Case{32767.5, 32767},
           Case{-32768.5, -32768},
           Case{1e30, 32767},
           Case{-1e30, -32768},
           Case{NAN, 0},
       }) {
    EXPECT_EQ(RndInt16(c.value), c.result) << c.value;
  }
}

}  // namespace
}  // namespace txw
