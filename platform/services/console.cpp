/*
 * Forwards each call to the PC installed at that moment and keeps no state.
 */
#include "platform/services/console.h"

#include "platform/console/console.h"
#include "platform/services/pc.h"

namespace svc {

pc::Console& Console() {
  return pc().console();
}

void DirectConsoleOutput(uint8_t character) {
  pc().DirectConsoleOutput(character);
}

}  // namespace svc
