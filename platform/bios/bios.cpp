#include "platform/bios/bios.h"

#include "platform/host/host.h"

namespace pc {

uint32_t Bios::TicksAt(const LocalDateTime& time) {
  const uint64_t microseconds =
      ((uint64_t(time.hour) * 60 + uint64_t(time.minute)) * 60 + uint64_t(time.second)) * 1000000u +
      uint64_t(time.microsecond);
  return static_cast<uint32_t>(microseconds * kTicksPerDay / (86400ull * 1000000u));
}

uint32_t Bios::RefreshTicks() {
  const uint32_t ticks = TicksAt(host_.Now());
  const uint32_t previous = memory_.PeekWord(kBiosDataSegment, bda::kTicks) |
                            uint32_t{memory_.PeekWord(kBiosDataSegment, bda::kTicks + 2)} << 16;
  // The midnight flag is set when the counter wraps; DOS clears it when it reads the date.
  if (ticks < previous) memory_.Poke(kBiosDataSegment, bda::kMidnight, 1);
  memory_.PokeWord(kBiosDataSegment, bda::kTicks, static_cast<uint16_t>(ticks & 0xFFFF));
  memory_.PokeWord(kBiosDataSegment, bda::kTicks + 2, static_cast<uint16_t>(ticks >> 16));
  return ticks;
}

}  // namespace pc
