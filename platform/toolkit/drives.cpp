/*
 * Answers drive questions through the installed DOS. Numbering differs between the calls: getting
 * or selecting the current drive counts A as 0, while the other queries count A as 1 and take 0
 * for the current drive.
 */
#include "platform/toolkit/drives.h"

#include "platform/dos/dos.h"
#include "platform/services/dos.h"

namespace tk {

namespace {

// The major number is in the low byte: 0A03h reads as 3 and 10, which is not older.
bool OlderThan310(uint16_t version) {
  const int major = version & 0xFF;
  const int minor = version >> 8;
  return major < 3 || (major == 3 && minor < 10);
}
}  // namespace

void DriveInfo(std::string_view letter, int16_t& removable, int16_t& remote, int16_t& status) {
  pc::Dos& dos = svc::Dos();
  if (OlderThan310(dos.Version())) {
    status = -2;
    return;
  }
  // Both cases give the same number: 'C' (67) and 'c' (99) become 3.
  const uint8_t drive = letter.empty() ? 0 : static_cast<uint8_t>(letter[0] & 31);
  bool isRemovable = false;
  if (dos.IsRemovable(drive, isRemovable) != pc::DosError::kNone) {
    status = -1;
    return;
  }
  bool isRemote = false;
  dos.IsRemote(drive, isRemote);
  removable = isRemovable ? -1 : 0;
  remote = isRemote ? -1 : 0;
  status = 0;
}

int16_t GetDrive() {
  return svc::Dos().CurrentDrive();
}

void GetDir(int16_t drive, std::string& buffer) {
  if (buffer.size() < 64) return;
  std::string directory;
  if (svc::Dos().CurrentDirectory(static_cast<uint8_t>(drive), directory) != pc::DosError::kNone) {
    return;
  }
  // The NUL is counted in the replaced length, so a directory of 3 characters overwrites the first
  // 4.
  directory.push_back('\0');
  buffer.replace(0, directory.size(), directory);
}

void SelectDrive(int16_t drive) {
  svc::Dos().SelectDrive(static_cast<uint8_t>(drive));
}

}  // namespace tk
