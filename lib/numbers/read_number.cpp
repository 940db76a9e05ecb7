#include "lib/numbers/read_number.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace txw {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int DigitValue(char c, int base) {
  int value = base;
  if (c >= '0' && c <= '9') value = c - '0';
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  return value < base ? value : -1;
}

// The digits after "&H" or "&O".
double ReadRadix(std::string_view digits, int base) {
  // Saturates far above 10000h, where the exact value no longer matters for a 64-bit float.
  constexpr uint64_t kCeiling = uint64_t{1} << 60;
  uint64_t value = 0;
  for (const char c : digits) {
    const int digit = DigitValue(c, base);
    if (digit < 0) break;
    if (value < kCeiling)
      value = value * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
  }
  if (value >= 0x8000 && value < 0x10000) return static_cast<double>(value) - 65536.0;
  return static_cast<double>(value);
}

std::size_t SkipDigits(std::string_view text, std::size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

// Whether a number that does not fit a 64-bit float is too large rather than too small: its
// first significant digit stands before the point once the exponent is applied. The mantissa
// has digits and at most one point, and is not all zeros.
bool IsTooLarge(std::string_view mantissa, int64_t exponent) {
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t first = mantissa.find_first_not_of("0.");
  const int64_t power = first < point ? static_cast<int64_t>(point - first) - 1
                                      : -static_cast<int64_t>(first - point);
  return power + exponent > 0;
}

// A decimal number at the start of the text, without its sign.
double ReadDecimal(std::string_view text) {
  std::size_t end = SkipDigits(text, 0);
  bool anyDigit = end > 0;
  if (end < text.size() && text[end] == '.') {
    const std::size_t fractionEnd = SkipDigits(text, end + 1);
    anyDigit = anyDigit || fractionEnd > end + 1;
    end = fractionEnd;
  }
  if (!anyDigit) return 0;
  // A standard form for from_chars, which knows neither D nor a '+' in front.
  std::string number(text.substr(0, end));
  bool negativeExponent = false;
  // Saturates far beyond any exponent a 64-bit float can take.
  constexpr int64_t kExponentCeiling = 1'000'000'000;
  int64_t exponent = 0;
  if (end < text.size() &&
      (text[end] == 'E' || text[end] == 'e' || text[end] == 'D' || text[end] == 'd')) {
    std::size_t i = end + 1;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      negativeExponent = text[i] == '-';
      ++i;
    }
    const std::size_t exponentEnd = SkipDigits(text, i);
    if (exponentEnd > i) {
      number += negativeExponent ? "e-" : "e";
      number += text.substr(i, exponentEnd - i);
      for (std::size_t d = i; d < exponentEnd; ++d)
        exponent = std::min(exponent * 10 + (text[d] - '0'), kExponentCeiling);
      if (negativeExponent) exponent = -exponent;
    }
  }
  double value = 0;
  const auto [ptr, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error == std::errc::result_out_of_range) {
    return IsTooLarge(text.substr(0, end), exponent) ? std::numeric_limits<double>::max() : 0.0;
  }
  return value;
}

}  // namespace

double ReadNumber(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && text[start] == ' ') ++start;
  text.remove_prefix(start);
  if (text.size() >= 2 && text[0] == '&') {
    if (text[1] == 'H' || text[1] == 'h') return ReadRadix(text.substr(2), 16);
    if (text[1] == 'O' || text[1] == 'o') return ReadRadix(text.substr(2), 8);
    return 0;
  }
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    const double magnitude = ReadDecimal(text.substr(1));
    return text[0] == '-' ? -magnitude : magnitude;
  }
  return ReadDecimal(text);
}

}  // namespace txw
