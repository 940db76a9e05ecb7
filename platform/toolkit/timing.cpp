#include "platform/toolkit/timing.h"

#include <chrono>

#include "platform/bios/bios.h"
#include "platform/services/clock.h"

namespace tk {

namespace {

constexpr uint64_t kMicrosecondsPerDay = 86400ull * 1000000u;
// 25 horizontal retraces last about 0.8 ms at the 31.5 kHz line rate of a VGA, up to 1.6 ms on
// slower displays; a millisecond stands for them.
constexpr std::chrono::milliseconds kRetraceUnit{1};

uint64_t MicrosecondOfDay(const pc::LocalDateTime& time) {
  return ((uint64_t(time.hour) * 60 + uint64_t(time.minute)) * 60 + uint64_t(time.second)) *
             1000000u +
         uint64_t(time.microsecond);
}

}  // namespace

void DelayMs(int32_t milliseconds) {
  svc::Sleep(std::chrono::milliseconds(milliseconds > 0 ? milliseconds : 0));
}

void WaitTicks(uint16_t ticks) {
  if (ticks == 0) return;
  const pc::LocalDateTime now = svc::Now();
  // The counter reaches tick t at the first microsecond m with m * kTicksPerDay / day >= t;
  // past midnight the same count goes on, as the counter's wrap to 0 is a change too.
  const uint64_t due = uint64_t{pc::Bios::TicksAt(now)} + ticks;
  const uint64_t dueMicrosecond =
      (due * kMicrosecondsPerDay + pc::Bios::kTicksPerDay - 1) / pc::Bios::kTicksPerDay;
  svc::Sleep(std::chrono::microseconds(dueMicrosecond - MicrosecondOfDay(now)));
}

void WaitRetrace(int16_t n) {
  if (n <= 0) return;
  svc::Sleep((n + 1) * kRetraceUnit);
}

}  // namespace tk
