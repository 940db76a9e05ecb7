#pragma once

#include <cstdint>

namespace txw {

// high * 256 + low in 16-bit arithmetic: a high byte of 128 or more gives a negative word, and
// a low value outside 0 to 255 adds into the high byte. MakeWord(65, 1) is 321.
int16_t MakeWord(int16_t low, int16_t high);

}  // namespace txw
