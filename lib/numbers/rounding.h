#pragma once

#include <cstdint>

namespace txw {

// The nearest whole number, a half going to the even neighbour, as a double; NaN and the
// infinities stay as they are, and a negative value that rounds to zero gives -0.0.
double NearestEven(double value);

// A float converted to a whole number: the nearest one, a half going to the even neighbour.
// Values beyond the 32-bit range give its lowest or highest number; NaN gives 0.
int32_t Rnd(double value);

// The largest whole number not above the value, saturating as Rnd does.
int32_t Floor(double value);

}  // namespace txw
