#pragma once

#include <cstdint>

#include "../clock/local_date_time.h"
#include "../memory/memory.h"

namespace pc {

class Host;

// BIOS services that rest on the clock: the tick counter at 0040:006C.
class Bios {
 public:
  // 1573040 ticks make one day: about 18.2065 a second.
  static constexpr uint32_t kTicksPerDay = 0x1800B0;

  Bios(Memory& memory, Host& host) : memory_(memory), host_(host) {}

  // Ticks since midnight of a local time.
  static uint32_t TicksAt(const LocalDateTime& time);
  // Brings the tick counter in the BIOS data area up to the clock and returns it.
  uint32_t RefreshTicks();

 private:
  Memory& memory_;
  Host& host_;
};

}  // namespace pc
