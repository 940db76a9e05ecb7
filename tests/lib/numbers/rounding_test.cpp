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

// The library rounds without the maths library; it must agree with the standard's nearbyint in
// the default rounding mode, the sign of zero included.
TEST(RoundingTest, NearestEvenAgreesWithNearbyint) {
  constexpr double kWholeFrom = 4503599627370496.0;  // 2^52
  const double cases[] = {
      0.0,
      -0.0,
      0.5,
      1.5,
      2.5,
      -0.5,
      -1.5,
      -0.4,
      0.49999999999999994,
      1.0000000000000002,
      kWholeFrom - 0.5,
      kWholeFrom - 1.5,
      -(kWholeFrom - 0.5),
      kWholeFrom,
      kWholeFrom + 1,
      1e300,
      -1e300,
      32767.5,
      -32768.5,
      INFINITY,
      -INFINITY,
  };
  for (const double value : cases) {
    const double expected = std::nearbyint(value);
    EXPECT_EQ(NearestEven(value), expected) << value;
    EXPECT_EQ(std::signbit(NearestEven(value)), std::signbit(expected)) << value;
  }
  EXPECT_TRUE(std::isnan(NearestEven(NAN)));
}

}  // namespace
}  // namespace txw
