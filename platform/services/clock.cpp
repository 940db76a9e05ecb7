/*
 * Passes both calls on to the machine that pc() returns.
 */
#include "platform/services/clock.h"

#include "platform/services/pc.h"

namespace svc {

pc::LocalDateTime Now() {
  return pc().Now();
}

void Sleep(std::chrono::nanoseconds span) {
  pc().Sleep(span);
}

}  // namespace svc
