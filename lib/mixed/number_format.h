#pragma once

#include <cstdint>
#include <string>

namespace txw {

// The value with a fixed number of decimals, "-" in front of a negative one and "0" before the
// point when there is no whole part: (1234.5678, 2) gives "1234.57", (-0.001, 2) gives "-0.00".
// The rounding adds 5 at every place from 10^-16 up to the one below the last kept place, so
// a value rounds up from about 0.444 of its last place: (0.0046, 2) gives "0.01". Digits that
// run out at 16 significant digits are written as zeros. A magnitude of 9.8E15 or more gives
// the sign alone; negative decimals count as 0.
std::string FormatFixed(double value, int16_t decimals);

// FormatFixed with, when commas is nonzero, a "," between groups of three digits before the
// point; then the prefix (after a "-"), and with fieldWidth > 0 right-aligned in a field of
// that many characters, or that many characters 19 when it does not fit.
// (-1234567.891, 2, 1, 0, "$") gives "-$1,234,567.89".
std::string FormatAmount(double value, int16_t decimals, int16_t commas, int16_t fieldWidth,
                         const std::string& prefix);

}  // namespace txw
