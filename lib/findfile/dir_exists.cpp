/*
 * Tests a directory by changing to it and, if that works, changing back.
 */
#include "lib/findfile/dir_exists.h"

#include "platform/services/dos.h"
#include "platform/toolkit/drives.h"

namespace txw {

int16_t DirExists(std::string& path) {
  if (path.size() > 3 && path.back() == '\\') path.pop_back();

  std::string buffer(64, ' ');
  tk::GetDir(0, buffer);
  // Saved before the attempt, because a successful change replaces the current directory.
  const std::string saved =
      std::string(1, static_cast<char>('A' + tk::GetDrive())) + ":\\" + buffer;

  if (svc::ChangeDirectory(path) != pc::DosError::kNone) return 0;
  svc::ChangeDirectory(saved);
  return -1;
}

}  // namespace txw
