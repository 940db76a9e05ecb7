/*
 * Sends the bell character straight to the installed machine's console output.
 */
#include "platform/toolkit/console_ops.h"

#include "platform/services/pc.h"

namespace tk {

void Beep() {
  svc::pc().DirectConsoleOutput(7);
}

}  // namespace tk
