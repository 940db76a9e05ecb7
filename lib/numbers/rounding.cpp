#include "lib/numbers/rounding.h"

#include <cmath>
#include <limits>

namespace txw {

namespace {

// A whole-valued double as a 32-bit integer, saturating at the range's ends; NaN gives 0.
int32_t Saturated(double whole) {
  constexpr double kLowest = std::numeric_limits<int32_t>::min();
  constexpr double kHighest = std::numeric_limits<int32_t>::max();
  if (std::isnan(whole)) return 0;
  if (whole <= kLowest) return std::numeric_limits<int32_t>::min();
  if (whole >= kHighest) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(whole);
}

}  // namespace

double NearestEven(double value) {
  // From 2^52 on every double is whole. Below it, adding and taking away 2^52 leaves the value
  // rounded to the nearest whole number by the processor's own rounding, halves to even.
  constexpr double kWholeFrom = 4503599627370496.0;
  if (!(std::fabs(value) < kWholeFrom)) return value;
  const double whole =
      value < 0 ? (value - kWholeFrom) + kWholeFrom : (value + kWholeFrom) - kWholeFrom;
  return std::copysign(whole, value);
}

int32_t Rnd(double value) {
  return Saturated(NearestEven(value));
}

int32_t Floor(double value) {
  return Saturated(std::floor(value));
}

}  // namespace txw
