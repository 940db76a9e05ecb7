// Get and Set Media ID.
#include <algorithm>

#include "platform/dos/dos.h"
#include "platform/dos/host_volume.h"

namespace pc {

DosError Dos::ReadyDrive(uint8_t drive, int& index) const {
  // The mapping is checked first, so kDriveNotReady is returned only for a drive that has a host
  // directory.
  if (const DosError error = DriveIndex(drive, index); error != DosError::kNone) return error;
  return Ready(index) ? DosError::kNone : DosError::kDriveNotReady;
}

void Dos::KeepMediaIdsIn(const std::filesystem::path& directory) {
  mediaIds_ = MediaIdStore(directory);
}

DosError Dos::GetMediaId(uint8_t drive, uint32_t linear) const {
  int index = 0;
  if (const DosError error = ReadyDrive(drive, index); error != DosError::kNone) return error;
  const std::filesystem::path& root = drives_.roots[static_cast<std::size_t>(index)];
  // The argument of value_or is evaluated either way, so the host is asked even when a kept record
  // wins.
  const MediaIdRecord record = mediaIds_.Find(root).value_or(HostMediaId(root));
  // An address too near the end of memory is moved down until the whole record fits.
  const uint32_t at = std::min<uint32_t>(linear, Memory::kSize - record.size());
  std::copy(record.begin() + media_id::kSerial, record.end(), memory_.At(at) + media_id::kSerial);
  return DosError::kNone;
}

DosError Dos::SetMediaId(uint8_t drive, uint32_t linear) {
  int index = 0;
  if (const DosError error = ReadyDrive(drive, index); error != DosError::kNone) return error;
  // The bytes before the serial stay zero, because the copy below skips the caller's information
  // level.
  MediaIdRecord record{};
  const uint32_t at = std::min<uint32_t>(linear, Memory::kSize - record.size());
  std::copy_n(memory_.At(at) + media_id::kSerial, record.size() - media_id::kSerial,
              record.begin() + media_id::kSerial);
  // Keyed by host root, not letter: two letters mapped to the same root share one record.
  mediaIds_.Keep(drives_.roots[static_cast<std::size_t>(index)], record);
  return DosError::kNone;
}

}  // namespace pc
