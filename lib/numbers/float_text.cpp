/*
 * Leaves the rounding to snprintf in scientific form and then only places the point by the
 * exponent, so no further arithmetic can disturb the digits.
 */
#include "lib/numbers/float_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace txw {

namespace {
constexpr int kSignificantDigits = 16;
}  // namespace

std::string FloatText(double value) {
  std::string text = value < 0 ? "-" : " ";
  const double magnitude = std::fabs(value);
  if (magnitude == 0) return text + "0";
  if (!std::isfinite(magnitude)) return text + (std::isnan(magnitude) ? "nan" : "inf");

  // "d.ddddddddddddddde+XX": the digits correctly rounded, and the decimal exponent.
  char scientific[32];
  std::snprintf(scientific, sizeof scientific, "%.*e", kSignificantDigits - 1, magnitude);
  std::string digits(1, scientific[0]);
  digits.append(scientific + 2, kSignificantDigits - 1);
  // The leading digit, the point and 15 more digits fill indexes 0 to 16, "e" is at 17, and the
  // signed exponent starts at 18.
  const int exponent = std::atoi(scientific + kSignificantDigits + 2);
  // Zero has returned above, so at least the leading digit remains.
  digits.erase(digits.find_last_not_of('0') + 1);

  // 0.025 has digits "25" and exponent -2, so one zero goes after the point: ".025".
  if (exponent < 0)
    return text + "." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
  // 100 has the single digit "1" and three integer places, so two zeros are added back.
  if (digits.size() <= integerDigits)
    return text + digits + std::string(integerDigits - digits.size(), '0');
  return text + digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
}

}  // namespace txw
