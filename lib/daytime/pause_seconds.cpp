#include "lib/daytime/pause_seconds.h"

#include <cmath>
#include <cstdint>

#include "platform/toolkit/timing.h"

namespace txw {

void PauseSeconds(float seconds) {
  constexpr float kTicksPerSecond = 18.2f;
  constexpr float kLongest = 3600;
  if (!(seconds > 0 && seconds < kLongest)) return;
  // The product of the two floats in double precision, not rounded back to 32 bits.
  const double ticks = std::floor(double{seconds} * double{kTicksPerSecond});
  tk::WaitTicks(static_cast<uint16_t>(ticks));
}

}  // namespace txw
