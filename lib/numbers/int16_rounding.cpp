#include "lib/numbers/int16_rounding.h"

#include <cmath>

#include "lib/numbers/rounding.h"

namespace txw {

int16_t RndInt16(double value) {
  if (std::isnan(value)) return 0;
  const double rounded = NearestEven(value);
  if (rounded <= -32768.0) return -32768;
  if (rounded >= 32767.0) return 32767;
  return static_cast<int16_t>(rounded);
}

}  // namespace txw
