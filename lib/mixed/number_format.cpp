#include "lib/mixed/number_format.h"

#include <algorithm>
#include <cmath>

#include "lib/numbers/float_text.h"
#include "lib/text/text_case.h"

namespace txw {

namespace {

constexpr double kUpperLimit = 9.8e15;
constexpr int kFinestPlace = 16;
// kFives[i - 1] is 5 * 10^-i.
constexpr double kFives[kFinestPlace] = {5e-1, 5e-2,  5e-3,  5e-4,  5e-5,  5e-6,  5e-7,  5e-8,
                                         5e-9, 5e-10, 5e-11, 5e-12, 5e-13, 5e-14, 5e-15, 5e-16};
constexpr char kOverflowFill = 19;

}  // namespace

std::string FormatFixed(double value, int16_t decimals) {
  std::string text = value < 0 ? "-" : "";
  double magnitude = std::fabs(value);
  if (magnitude >= kUpperLimit) return text;
  const int places = std::max<int>(decimals, 0);
  // One term at a time, finest first, each sum stored as a 64-bit float.
  for (int i = kFinestPlace; i > places; --i) magnitude = kFives[i - 1] + magnitude;

  const std::string digits = FloatText(magnitude).substr(1);
  const std::size_t point = digits.find('.');
  const std::string whole = digits.substr(0, point);
  text += whole.empty() ? "0" : whole;
  if (places > 0) {
    std::string fraction = point == std::string::npos ? "" : digits.substr(point + 1);
    fraction.resize(static_cast<std::size_t>(places), '0');
    text += "." + fraction;
  }
  return text;
}

std::string FormatAmount(double value, int16_t decimals, int16_t commas, int16_t fieldWidth,
                         const std::string& prefix) {
  std::string text = FormatFixed(value, decimals);
  if (commas != 0) {
    // Position 1 then always holds a sign or a blank, so no comma comes right after it.
    if (value >= 0) text.insert(text.begin(), ' ');
    const std::size_t point = std::min(text.find('.'), text.size());
    // Positions counted from 1: a comma goes in front of the characters q - 3, q - 6, ...
    const auto q = static_cast<int>(point) + 1;
    for (int i = q - 3; i >= 3; i -= 3) text.insert(static_cast<std::size_t>(i - 1), 1, ',');
  }
  text = Trim(text);
  if (!prefix.empty()) {
    text = text.starts_with("-") ? "-" + prefix + text.substr(1) : prefix + text;
  }
  if (fieldWidth > 0) {
    const auto width = static_cast<std::size_t>(fieldWidth);
    if (text.size() <= width) {
      text.insert(0, width - text.size(), ' ');
    } else {
      text.assign(width, kOverflowFill);
    }
  }
  return text;
}

}  // namespace txw
