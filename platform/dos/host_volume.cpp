/*
 * Tells whether a host path lies on a network file system, and makes up the media ID record that
 * stands for a drive's host root. Both look the statfs type up in one table. The record starts
 * from a serial and a label that need no ioctl, and each ioctl that answers replaces its own part,
 * so a failed open or an unsupported call still leaves a complete record.
 */
#include "platform/dos/host_volume.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/dos/dos_names.h"
#include "platform/video/code_page_437.h"

#ifndef FS_IOC_GETFSUUID
// Stands in where the kernel headers lack the ioctl. The layout must match the kernel's, since the
// struct's size is part of the request number.
struct fsuuid2 {
  __u8 len;
  __u8 uuid[16];
};
#define FS_IOC_GETFSUUID _IOR(0x15, 0, struct fsuuid2)
#endif

namespace pc {

namespace {

struct FileSystemKind {
  uint32_t type;
  bool network;
  std::string_view name;
};

// A name may have at most eight characters, the width of the record's field; Put would cut a
// longer one.
constexpr std::array<FileSystemKind, 26> kFileSystems = {{
    {0xEF53, false, "EXT4"},      {0x9123683E, false, "BTRFS"},    {0x58465342, false, "XFS"},
    {0xF2F52010, false, "F2FS"},  {0x2FC12FC1, false, "ZFS"},      {0xCA451A4E, false, "BCACHEFS"},
    {0x3153464A, false, "JFS"},   {0x52654973, false, "REISERFS"}, {0x4D44, false, "FAT"},
    {0x2011BAB0, false, "EXFAT"}, {0x5346544E, false, "NTFS"},     {0x9660, false, "ISO9660"},
    {0x15013346, false, "UDF"},   {0x73717368, false, "SQUASHFS"}, {0x01021994, false, "TMPFS"},
    {0x858458F6, false, "RAMFS"}, {0x794C7630, false, "OVERLAY"},  {0x65735546, false, "FUSE"},
    {0x6969, true, "NFS"},        {0x517B, true, "SMB"},           {0xFF534D42, true, "CIFS"},
    {0xFE534D42, true, "SMB2"},   {0x5346414F, true, "AFS"},       {0x73757245, true, "CODA"},
    {0x00C36400, true, "CEPH"},   {0x01021997, true, "9P"},
}};

// Null when statfs fails or the type is not in the table; otherwise a pointer into the constant
// table, which stays valid.
const FileSystemKind* KindOf(const std::filesystem::path& path) {
  struct statfs info {};
  if (statfs(path.c_str(), &info) != 0) return nullptr;
  // f_type may be a signed 32-bit word, where a value such as 0xFF534D42 is negative; the cast
  // makes it comparable with the table.
  const auto type = static_cast<uint32_t>(info.f_type);
  const auto found = std::find_if(kFileSystems.begin(), kFileSystems.end(),
                                  [&](const FileSystemKind& kind) { return kind.type == type; });
  return found == kFileSystems.end() ? nullptr : &*found;
}

// FNV-1a over the bytes, folded to 32 bits.
uint32_t Fingerprint(std::string_view bytes) {
  uint32_t hash = 2166136261u;
  for (const char c : bytes) {
    hash ^= static_cast<uint8_t>(c);
    hash *= 16777619u;
  }
  return hash;
}

// Writes exactly `width` bytes, cutting longer text and padding shorter text with blanks, so that
// one field cannot spill into the next.
void Put(MediaIdRecord& record, std::size_t at, std::size_t width, std::string_view text) {
  for (std::size_t i = 0; i < width; ++i) {
    record[at + i] = static_cast<uint8_t>(i < text.size() ? text[i] : ' ');
  }
}

}  // namespace

bool OnNetworkFileSystem(const std::filesystem::path& path) {
  const FileSystemKind* kind = KindOf(path);
  return kind != nullptr && kind->network;
}

MediaIdRecord HostMediaId(const std::filesystem::path& root) {
  std::error_code error;
  std::filesystem::path canonical = std::filesystem::canonical(root, error);
  // A root that cannot be resolved is used as given.
  if (error) canonical = root;

  uint32_t serial = Fingerprint(canonical.native());
  std::string label = "NO NAME";
  const int fd = open(canonical.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    fsuuid2 uuid{};
    uuid.len = sizeof uuid.uuid;
    if (ioctl(fd, FS_IOC_GETFSUUID, &uuid) == 0 && uuid.len >= 16) {
      serial = 0;
      for (std::size_t i = 0; i < 16; i += 4) {
        uint32_t word = 0;
        // Copied bytewise, as the UUID's bytes need not be aligned for a 32-bit word.
        std::memcpy(&word, uuid.uuid + i, 4);
        serial ^= word;
      }
    }
    std::array<char, FSLABEL_MAX> name{};
    if (ioctl(fd, FS_IOC_GETFSLABEL, name.data()) == 0 && name[0] != '\0') {
      // The length is bounded by the buffer, so a label that fills it needs no NUL. Whether the
      // conversion was exact does not matter here.
      bool exact = true;
      label = AsciiUpper(Utf8ToCp437(
          std::string_view(name.data(), strnlen(name.data(), name.size())), '_', exact));
    }
    close(fd);
  }

  MediaIdRecord record{};
  // Lowest byte first: 0x12345678 is stored as 78 56 34 12.
  for (std::size_t i = 0; i < 4; ++i) {
    record[media_id::kSerial + i] = static_cast<uint8_t>(serial >> (8 * i));
  }
  Put(record, media_id::kLabel, media_id::kLabelBytes, label);
  const FileSystemKind* kind = KindOf(canonical);
  Put(record, media_id::kFileSystem, media_id::kFileSystemBytes,
      kind != nullptr ? kind->name : std::string_view("UNKNOWN"));
  return record;
}

}  // namespace pc
