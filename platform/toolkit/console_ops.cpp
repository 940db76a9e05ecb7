/*
 * Sounds the bell through the installed machine's DOS console output.
 */
#include "platform/toolkit/console_ops.h"

#include "platform/services/console.h"

namespace tk {

void Beep() {
  svc::DirectConsoleOutput(7);
}

}  // namespace tk
