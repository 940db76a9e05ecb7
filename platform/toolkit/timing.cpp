#include "platform/toolkit/timing.h"

#include <chrono>

#include "platform/machine/machine.h"

namespace tk {

void DelayMs(int32_t milliseconds) {
  pc::machine().Sleep(std::chrono::milliseconds(milliseconds > 0 ? milliseconds : 0));
}

}  // namespace tk
