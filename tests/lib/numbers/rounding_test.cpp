/*
 * Checks rounding and flooring of a double to 32 bits over one shared table. Both stop at the
 * limits, also for infinities, and turn NaN into 0.
 */
#include "lib/numbers/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace txw {
namespace {

TEST(RoundingTest, RndAndFloorSaturateOutsideTheRange) {
  constexpr int32_t kLowest = std::numeric_limits<int32_t>::min();
  constexpr int32_t kHighest = std::numeric_limits<int32_t>::max();
  // Negative halves tell the two apart: -2.5 rounds to the even -2 but its floor is -3.
  const struct {
    double value;
    int32_t rounded;
    int32_t floor;
  } cases[] = {
      {2.5, 2, 2},
      {3.5, 4, 3},
      {-2.5, -2, -3},
      {-0.4, 0, -1},
      {2147483647.4, kHighest, kHighest},
      {2147483648.0, kHighest, kHighest},
      {-2147483648.6, kLowest, kLowest},
      {1e30, kHighest, kHighest},
      {-1e30, kLowest, kLowest},
      {INFINITY, kHighest, kHighest},
      {-INFINITY, kLowest, kLowest},
      {NAN, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Rnd(c.value), c.rounded) << c.value;
    EXPECT_EQ(Floor(c.value), c.floor) << c.value;
  }
}

}  // namespace
}  // namespace txw
