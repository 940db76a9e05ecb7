#pragma once

#include <dirent.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "dos_names.h"

namespace pc {

// What the directory read says an entry is. Symbolic links, and entries of file systems that
// do not say, are kUnknown until described.
enum class HostKind : uint8_t { kUnknown, kFile, kDirectory, kOther };

// One entry of a host directory as DOS shows it, in a few bytes: its host name lies in the
// listing that holds it.
struct DirectoryEntry {
  uint32_t nameAt = 0;  // where the host name starts in the listing's names
  uint8_t nameSize = 0;
  HostKind kind = HostKind::kUnknown;
  uint8_t attributes = 0;
  uint16_t time = 0;  // hours << 11 | minutes << 5 | seconds / 2
  uint16_t date = 0;  // (year - 1980) << 9 | month << 5 | day
  uint32_t size = 0;
  DosName dosName{};  // the 8.3 name or alias, upper case; none when it has none
};

// What tells whether a directory may hold other entries than before: which directory it is and
// when its entries last changed. Creating, removing or renaming an entry sets both times.
struct DirectoryStamp {
  uint64_t device = 0, inode = 0;
  int64_t changedNs = 0, modifiedNs = 0;

  bool operator==(const DirectoryStamp&) const = default;
};

// The stamp of a host directory now; nothing when it cannot be looked at.
std::optional<DirectoryStamp> StampOf(const std::filesystem::path& directory);

// A host directory read once for one DOS call. It stays open while the listing lives, so that
// its entries are described relative to it instead of by their full paths.
class DirectoryListing {
 public:
  // When Read gives the entries their DOS names: at once, or at AssignNames.
  enum class Naming : uint8_t { kNow, kLater };

  // The entries ("." and ".." left out) in byte order of their host names, with their kinds
  // and (unless `naming` is kLater) their DOS names; attributes, time, date and size are not
  // filled in. Nothing when the directory cannot be opened or read.
  static std::optional<DirectoryListing> Read(const std::filesystem::path& directory,
                                              Naming naming = Naming::kNow);
  // Gives the entries their DOS names, after a Read with Naming::kLater; once.
  void AssignNames();
  bool Named() const { return named_; }

  DirectoryListing(DirectoryListing&& other) noexcept;
  DirectoryListing& operator=(DirectoryListing&& other) noexcept;
  DirectoryListing(const DirectoryListing&) = delete;
  DirectoryListing& operator=(const DirectoryListing&) = delete;
  ~DirectoryListing();

  // The directory's stamp taken before its entries were read, when a later stamp equal to it
  // means that the entries read are still the directory's: not when the directory changed
  // shortly before, since a file system keeps times as coarsely as 2 seconds (FAT) and a change
  // made soon after would leave the same times.
  const std::optional<DirectoryStamp>& Stamp() const { return stamp_; }

  std::vector<DirectoryEntry>& Entries() { return entries_; }
  const std::vector<DirectoryEntry>& Entries() const { return entries_; }
  // The host name of one of the entries; a NUL follows it.
  std::string_view HostName(const DirectoryEntry& entry) const {
    return {names_.data() + entry.nameAt, entry.nameSize};
  }

  // Fills in the attributes, time, date and size of each of the given entries, following
  // symbolic links, on a few threads when there are many; for each entry, in the same order,
  // whether it was described: not when it has gone, is a link that leads nowhere or loops, or
  // is neither a file nor a directory. Dot-files are hidden; an entry without write permission
  // for its owner is read-only; files carry the archive bit. `meanwhile`, when given, runs on
  // this thread while other threads describe a large number of entries: it must leave alone
  // what describing writes (attributes, time, date, size) and the entries' host names.
  std::vector<uint8_t> DescribeEach(std::span<DirectoryEntry* const> entries,
                                    const std::function<void()>& meanwhile = nullptr) const;
  // Describes the directory itself, as its "." entry.
  bool DescribeSelf(DirectoryEntry& entry) const;
  // Whether one of the entries is a directory, following symbolic links; asks the host only
  // when the read did not say.
  bool IsDirectory(const DirectoryEntry& entry) const;

 private:
  explicit DirectoryListing(DIR* dir) : dir_(dir) {}

  DIR* dir_ = nullptr;
  std::optional<DirectoryStamp> stamp_;
  std::vector<DirectoryEntry> entries_;
  std::vector<char> names_;  // the host names one after another, each ended by a NUL
  bool named_ = false;
};

// The "." entry of a host directory given by its path.
bool DescribeDirectory(const std::filesystem::path& directory, DirectoryEntry& entry);

// Whether a host path is a directory (following symbolic links).
bool IsHostDirectory(const std::filesystem::path& path);

}  // namespace pc
