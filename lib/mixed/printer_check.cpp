/*
 * Alternates between testing the printer and asking the user, holding the caller until one of the
 * two settles it.
 */
#include "lib/mixed/printer_check.h"

#include <string>

#include "platform/toolkit/message_line.h"
#include "platform/toolkit/printer_ops.h"

namespace txw {

namespace {
constexpr int16_t kEsc = 27;
}  // namespace

void PrinterCheck(int16_t port, int16_t& ready) {
  do {
    ready = tk::PrinterReady(port);
    if (ready != -1) {
      std::string message = "Printer NOT Ready";
      if (tk::MessageLine(message) == kEsc) {
        // Leaves directly, because a ready of 0 would otherwise repeat the loop.
        ready = 0;
        return;
      }
    }
  } while (ready == 0);
}

}  // namespace txw
