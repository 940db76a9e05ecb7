#pragma once

#include <string>

namespace txw {

// Writes a 64-bit float as text in positional form, rounded to nearest at 16 significant
// digits: no leading zero before the point, no trailing zeros after it, no point when no
// fraction digit remains, and a leading blank when the value is not negative.
// 0.25 gives " .25", -1234.5 gives "-1234.5", 100 gives " 100" and 0 gives " 0".
std::string FloatText(double value);

}  // namespace txw
