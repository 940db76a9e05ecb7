#include "platform/toolkit/console_ops.h"

#include "platform/machine/machine.h"

namespace tk {

void Beep() {
  pc::machine().DirectConsoleOutput(7);
}

}  // namespace tk
