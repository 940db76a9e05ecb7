/*
 * Checks that Bios::TicksAt turns a local time of day into whole timer ticks counted from
 * midnight.
 */
#include "platform/bios/bios.h"

#include <gtest/gtest.h>

namespace pc {
namespace {

TEST(BiosTest, TicksCountFromMidnightAt18Point2PerSecond) {
  struct Case {
    LocalDateTime time;
    uint32_t ticks;
  };
  // Fractions are dropped: ten seconds are 182.065 ticks and give 182, and the day's last
  // microsecond stays one below 0x1800B0.
  const Case cases[] = {
      {{2026, 1, 1, 0, 0, 0, 0}, 0},
      {{2026, 1, 1, 0, 0, 1, 0}, 18},  // 18.2065 ticks in the first second
      {{2026, 1, 1, 0, 0, 10, 0}, 182},
      {{2026, 1, 1, 1, 0, 0, 0}, 65543},  // 0x1800B0 / 24
      {{2026, 1, 1, 12, 0, 0, 0}, 786520},
      {{2026, 1, 1, 23, 59, 59, 999999}, 0x1800B0 - 1},
  };
  for (const Case& c : cases) EXPECT_EQ(Bios::TicksAt(c.time), c.ticks) << c.time.hour;
}

}  // namespace
}  // namespace pc
