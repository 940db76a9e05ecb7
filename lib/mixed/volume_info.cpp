#include "lib/mixed/volume_info.h"

#include <cmath>
#include <cstdio>

#include "lib/numbers/read_number.h"
#include "lib/numbers/rounding.h"
#include "lib/text/text_case.h"
#include "platform/dos/media_id.h"
#include "platform/services/dos.h"
#include "platform/services/video_memory.h"
#include "platform/toolkit/media_id_ops.h"
#include "platform/toolkit/system_ops.h"

namespace txw {

namespace {

constexpr std::size_t kLabelBytes = pc::media_id::kLabelBytes;

// The number read as a whole number, its low 32 bits in two's complement.
uint32_t Low32Bits(double value) {
  constexpr double kLimit = 9.2e18;
  const double rounded = NearestEven(std::fmax(-kLimit, std::fmin(kLimit, value)));
  return static_cast<uint32_t>(static_cast<uint64_t>(static_cast<int64_t>(rounded)));
}

}  // namespace

void VolumeInfo(int16_t setFlag, const std::string& drive, std::string& volumeLabel,
                std::string& serial, std::string& fsType) {
  if ((tk::DosVersion() & 0xFF) <= 4) return;
  int16_t driveNo = 0;
  if (!drive.empty()) {
    // "A" is code 65, so A gives 1 and C gives 3; 0 stays for the current drive.
    driveNo = static_cast<int16_t>(static_cast<uint8_t>(UpperCase(drive[0])) - 64);
  }

  const uint32_t buffer = pc::ModuleAreaAddress(pc::ModuleArea::kMixed);
  uint8_t* record = svc::MemoryAt(buffer);
  record[0] = record[1] = 0;
  tk::GetMediaId(driveNo, buffer);

  if (setFlag != 0) {
    if (!serial.empty()) {
      const uint32_t number = Low32Bits(ReadNumber("&H" + serial));
      for (std::size_t i = 0; i < 4; ++i) {
        // Lowest byte first: 1A2Bh is stored as 2B 1A 00 00.
        record[pc::media_id::kSerial + i] = static_cast<uint8_t>(number >> (8 * i));
      }
    }
    if (!volumeLabel.empty()) {
      for (std::size_t i = 0; i < kLabelBytes; ++i) {
        record[pc::media_id::kLabel + i] =
            static_cast<uint8_t>(i < volumeLabel.size() ? volumeLabel[i] : ' ');
      }
    }
    tk::SetMediaId(driveNo, buffer);
    // Reads back so that the results below come from the drive rather than from the patched
    // buffer, as long as the read succeeds.
    tk::GetMediaId(driveNo, buffer);
  }

  uint32_t number = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    number |= uint32_t{record[pc::media_id::kSerial + i]} << (8 * i);
  }
  // Eight digits for 32 bits, and the closing NUL.
  char hex[9];
  std::snprintf(hex, sizeof hex, "%X", number);
  serial = hex;
  volumeLabel.assign(reinterpret_cast<const char*>(record + pc::media_id::kLabel), kLabelBytes);
  fsType.assign(reinterpret_cast<const char*>(record + pc::media_id::kFileSystem),
                pc::media_id::kFileSystemBytes);
}

}  // namespace txw
