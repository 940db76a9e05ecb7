#pragma once

#include <cstdint>

namespace txw {

// A float converted to a whole number: the nearest one, a half going to the even neighbour.
int32_t Rnd(double value);

// The largest whole number not above the value.
int32_t Floor(double value);

}  // namespace txw
