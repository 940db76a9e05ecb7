/*
 * Splits the toolkit's version word, low byte first: 0x1606 has 6 and 22, giving "6.22".
 */
#include "lib/mixed/dos_version_text.h"

#include "platform/toolkit/system_ops.h"

namespace txw {

std::string DosVersionText() {
  const uint16_t version = tk::DosVersion();
  return std::to_string(version % 256) + "." + std::to_string(version / 256);
}

}  // namespace txw
