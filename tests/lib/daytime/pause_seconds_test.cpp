/*
 * Checks how many BIOS ticks PauseSeconds() lets pass, and that the host sleeps once for a pause
 * of at least one tick and otherwise not at all.
 */
#include "lib/daytime/pause_seconds.h"

#include <gtest/gtest.h>

#include "tests/support/machine_test.h"

namespace txw {
namespace {

class PauseSecondsTest : public txwtest::MachineTest {
 protected:
  // The BIOS tick counter at 0040:006C, as a program reads it.
  uint32_t TickCounter() {
    uint32_t ticks = 0;
    // The counter is stored low byte first, so the loop reads from 0x6F down to 0x6C; its body
    // sees i from 3 to 0.
    for (uint16_t i = 4; i-- > 0;) ticks = ticks << 8 | Machine().Peek(0x40, uint16_t(0x6C + i));
    return ticks;
  }
};

TEST_F(PauseSecondsTest, WaitsTheTicksOfTheSeconds) {
  struct Case {
    float seconds;
    uint32_t ticks;
  };
  for (const Case& c : {
           // The counts fit 18.2 ticks a second with the fraction cut: 5 seconds give 91, and 0.05
           // gives 0.91, so 0.
           Case{1, 18},
           Case{5, 91},
           Case{10, 182},
           Case{0.1f, 1},
           Case{0.05f, 0},
           Case{2000, 36400},  // past 32767 ticks, counted unsigned
           Case{3599.99f, 65519},
       }) {
    const std::size_t sleeps = host_.Sleeps().size();
    const uint32_t before = TickCounter();
    PauseSeconds(c.seconds);
    EXPECT_EQ(TickCounter() - before, c.ticks) << c.seconds;
    EXPECT_EQ(host_.Sleeps().size() - sleeps, c.ticks > 0 ? 1u : 0u) << c.seconds;
  }
}

TEST_F(PauseSecondsTest, ReturnsAtOnceOutsideTheHour) {
  for (const float seconds : {0.0f, -1.0f, 3600.0f, 1e9f}) PauseSeconds(seconds);
  EXPECT_TRUE(host_.Sleeps().empty());
  EXPECT_EQ(host_.Elapsed(), std::chrono::nanoseconds::zero());
}

}  // namespace
}  // namespace txw
