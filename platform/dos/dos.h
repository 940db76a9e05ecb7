#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/memory/memory.h"

namespace pc {

// DOS error codes, as interrupt 21h returns them in AX with the carry flag set.
enum class DosError : uint16_t {
  kNone = 0,
  kInvalidFunction = 1,
  kFileNotFound = 2,
  kPathNotFound = 3,
  kAccessDenied = 5,
  kInvalidDrive = 15,
  kNoMoreFiles = 18,
  kDriveNotReady = 21,
};

// A setting that cannot be used; the message names the setting and the bad entry.
class ConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Which host directory each drive letter stands for. An empty root means no such drive.
struct DriveTable {
  std::array<std::filesystem::path, 26> roots;  // 0 = A

  // C: is the host's root directory and no other drive exists.
  static DriveTable Default();
  // Entries LETTER=HOSTDIR separated by ';', e.g. "C=/srv/bbs;D=/mnt/mail". Throws ConfigError
  // for a bad letter, a relative directory or a letter given twice.
  static DriveTable Parse(std::string_view spec);
};

// Attribute bits of directory entries and of search attributes.
namespace attr {
inline constexpr uint8_t kReadOnly = 0x01;
inline constexpr uint8_t kHidden = 0x02;
inline constexpr uint8_t kSystem = 0x04;
inline constexpr uint8_t kVolume = 0x08;
inline constexpr uint8_t kDirectory = 0x10;
inline constexpr uint8_t kArchive = 0x20;
}  // namespace attr

// The DOS kernel over the drive table: drives, current directories, find-first/find-next.
// Paths are DOS paths in code page 437: an optional drive letter and colon, backslashes,
// names matched without regard to case against the 8.3 names of the host entries, "." and "..",
// never above the drive's root. Each drive keeps its own current directory.
class Dos {
 public:
  Dos(DriveTable drives, Memory& memory);

  // DOS version (function 30h): the major version in the low byte, the minor in the high byte.
  uint16_t Version() const;
  void SetVersion(uint16_t version);

  // Current drive, 0 = A (function 19h).
  uint8_t CurrentDrive() const;
  // Select disk (function 0Eh): makes a mapped drive current; returns the number of drive
  // letters (26). An unmapped drive leaves the current drive as it was.
  uint8_t SelectDrive(uint8_t drive);
  // Change directory (function 3Bh): the path up to its first NUL.
  DosError ChangeDirectory(std::string_view path);
  // Current directory of a drive (function 47h): drive 0 = current, 1 = A. The directory
  // without drive and without leading backslash, in upper-case 8.3 names ("" at the root).
  DosError CurrentDirectory(uint8_t drive, std::string& directory) const;

  // Device control, functions 4408h (removable medium) and 4409h (remote drive), drive
  // 0 = current, 1 = A. kInvalidDrive for a drive that does not exist.
  DosError IsRemovable(uint8_t drive, bool& removable) const;
  DosError IsRemote(uint8_t drive, bool& remote) const;

  // Disk transfer area (function 1Ah): a linear address of emulated memory.
  void SetTransferArea(uint32_t linear);
  uint32_t TransferArea() const;
  // Find first (4Eh) and find next (4Fh): the found entry is written into the transfer area
  // in the DOS layout (attribute at offset 21, time 22, date 24, size 26, NUL-terminated
  // name at 30); the search state lives in its first 21 bytes.
  DosError FindFirst(std::string_view pattern, uint16_t searchAttributes);
  DosError FindNext();

  // The host directory that a drive's current directory stands for (drive 0 = current).
  std::filesystem::path HostDirectory(uint8_t drive = 0) const;
  // Makes the drive and directory that hold a host directory current, when a drive maps it.
  bool AdoptHostDirectory(const std::filesystem::path& hostDirectory);
};

}  // namespace pc
