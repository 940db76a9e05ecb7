#include "lib/mixed/printer_check.h"

#include <string>

#include "platform/services/key.h"
#include "platform/toolkit/message_line.h"
#include "platform/toolkit/printer_ops.h"

namespace txw {

void PrinterCheck(int16_t port, int16_t& ready) {
  do {
    ready = tk::PrinterReady(port);
    if (ready != -1) {
      std::string message = "Printer NOT Ready";
      if (tk::MessageLine(message) == svc::keys::kEsc.Code()) {
        ready = 0;
        return;
      }
    }
  } while (ready == 0);
}

}  // namespace txw
