/*
 * Joins the prefix from CurDrive to the directory the toolkit writes into a blank-filled buffer,
 * cut after its last non-blank.
 */
#include "lib/curdir/cur_dir.h"

#include <cstdint>

#include "lib/curdrive/cur_drive.h"
#include "platform/toolkit/drives.h"

namespace txw {

std::string CurDir() {
  std::string buffer(64, ' ');
  tk::GetDir(0, buffer);
  const auto end = buffer.find_last_not_of(' ');
  buffer.erase(end == std::string::npos ? 0 : end + 1);
  return CurDrive() + buffer;
}

}  // namespace txw
