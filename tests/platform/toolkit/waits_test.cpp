/*
 * Checks waits measured in timer ticks and screen retraces. The host's clock moves only by the
 * sleeps asked of it, so the tests can compare the exact moment a wait ends and count the sleeps
 * it took. TicksAt turns a local time into the tick count of that day.
 */
#include <gtest/gtest.h>

#include "platform/toolkit/timing.h"
#include "tests/support/machine_test.h"

namespace tk {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;

uint32_t TicksPerDay() {
  return pc::Bios::kTicksPerDay;
}

// The local time one microsecond earlier, within the same day.
pc::LocalDateTime OneMicrosecondBefore(pc::LocalDateTime time) {
  int64_t micros =
      ((int64_t{time.hour} * 60 + time.minute) * 60 + time.second) * 1000000 + time.microsecond - 1;
  time.microsecond = static_cast<int>(micros % 1000000);
  micros /= 1000000;
  time.second = static_cast<int>(micros % 60);
  micros /= 60;
  time.minute = static_cast<int>(micros % 60);
  time.hour = static_cast<int>(micros / 60);
  return time;
}

class WaitTicksTest : public txwtest::MachineTest {
 protected:
  uint32_t Ticks() { return pc::Bios::TicksAt(host_.Now()); }
};

TEST_F(WaitTicksTest, ReturnsAtTheFirstMomentOfTheLastChange) {
  for (const uint16_t ticks : std::initializer_list<uint16_t>{1, 2, 18, 91, 32768, 65535}) {
    const uint32_t before = Ticks();
    const std::size_t sleeps = host_.Sleeps().size();
    WaitTicks(ticks);
    EXPECT_EQ(Ticks(), before + ticks) << ticks;
    // One microsecond earlier the count was still one lower, so the wait ended right as the last
    // tick began.
    EXPECT_EQ(pc::Bios::TicksAt(OneMicrosecondBefore(host_.Now())), before + ticks - 1u) << ticks;
    EXPECT_EQ(host_.Sleeps().size(), sleeps + 1) << "one sleep, no spinning: " << ticks;
  }
}

TEST_F(WaitTicksTest, LastsBetweenOneTickLessAndTheTicks) {
  const nanoseconds tick = nanoseconds(std::chrono::hours(24)) / TicksPerDay();
  for (int i = 0; i < 20; ++i) {
    host_.Sleep(microseconds(12345));  // somewhere within a tick
    WaitTicks(5);
    // A wait starts partway through a tick, so 5 ticks last the rest of that one plus 4 whole
    // ones. The microsecond on either side allows for rounding.
    EXPECT_GT(host_.Sleeps().back(), 4 * tick - microseconds(1));
    EXPECT_LE(host_.Sleeps().back(), 5 * tick + microseconds(1));
  }
}

TEST_F(WaitTicksTest, ZeroReturnsAtOnce) {
  WaitTicks(0);
  EXPECT_TRUE(host_.Sleeps().empty());
}

TEST(WaitTicksAtMidnightTest, TheCounterWrapsAndTheWaitGoesOn) {
  // The clock starts 100 ms before midnight, less than two ticks, so a wait of 10 ends in the next
  // day.
  host::HeadlessHost host({2026, 12, 31, 23, 59, 59, 900000});
  pc::Machine machine(host, {});
  pc::MachineScope scope(machine);
  const uint32_t before = pc::Bios::TicksAt(host.Now());
  WaitTicks(10);
  const pc::LocalDateTime now = host.Now();
  EXPECT_EQ(now.year, 2027);
  // The count restarts at 0 at midnight, so a day's ticks are taken off the expected value.
  EXPECT_EQ(pc::Bios::TicksAt(now), before + 10 - TicksPerDay());
  EXPECT_EQ(host.Sleeps().size(), 1u);
}

TEST_F(WaitTicksTest, WaitRetraceSleepsAboutAMillisecondPer25Retraces) {
  for (const int16_t n : std::initializer_list<int16_t>{0, -1, -300}) WaitRetrace(n);
  EXPECT_TRUE(host_.Sleeps().empty());
  WaitRetrace(1);
  WaitRetrace(9);
  // Only counts above 0 sleep, and the two here last one millisecond more than the count: 1 gives
  // 2 ms and 9 gives 10 ms.
  EXPECT_EQ(host_.Sleeps(), (std::vector<nanoseconds>{milliseconds(2), milliseconds(10)}));
}

}  // namespace
}  // namespace tk
