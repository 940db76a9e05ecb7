#include "lib/numbers/rounding.h"

#include <cmath>

namespace txw {

int32_t Rnd(double value) {
  return static_cast<int32_t>(std::nearbyint(value));
}

int32_t Floor(double value) {
  return static_cast<int32_t>(std::floor(value));
}

}  // namespace txw
