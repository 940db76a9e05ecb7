#pragma once

#include <cstdint>

namespace txw {

// A float converted to a 16-bit integer: the nearest whole number, a half going to the even
// neighbour. Values beyond the 16-bit range give -32768 or 32767; NaN gives 0.
int16_t RndInt16(double value);

}  // namespace txw
