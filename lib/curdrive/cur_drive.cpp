/*
 * Turns the toolkit's zero-based drive number into a letter, so 2 gives "C:\".
 */
#include "lib/curdrive/cur_drive.h"

#include "platform/toolkit/drives.h"

namespace txw {

std::string CurDrive() {
  return std::string(1, static_cast<char>(65 + tk::GetDrive())) + ":\\";
}

}  // namespace txw
