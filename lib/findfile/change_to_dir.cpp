/*
 * Changes the current directory, selecting the drive first when the path names one.
 */
#include "lib/findfile/change_to_dir.h"

#include <cstdint>

#include "lib/text/text_case.h"
#include "platform/services/dos.h"
#include "platform/toolkit/drives.h"

namespace txw {

void ChangeToDir(std::string_view path) {
  TryChangeToDir(path);
}

bool TryChangeToDir(std::string_view path) {
  if (path.size() >= 2 && path[1] == ':') {
    // Drives count from 0 for A, so "d:" gives 68 - 65 = 3.
    int16_t drive = static_cast<int16_t>((static_cast<uint8_t>(UpperCase(path[0])) - 65) & 255);
    tk::SelectDrive(drive);
  }
  return svc::ChangeDirectory(path) == pc::DosError::kNone;
}

}  // namespace txw
