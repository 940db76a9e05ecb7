#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pc {

// One entry of a host directory as DOS shows it.
struct DirectoryEntry {
  std::string hostName;
  std::string dosName;  // the 8.3 name or alias, upper case; empty when it has none
  uint8_t attributes = 0;
  uint16_t time = 0;  // hours << 11 | minutes << 5 | seconds / 2
  uint16_t date = 0;  // (year - 1980) << 9 | month << 5 | day
  uint32_t size = 0;
};

// The entries of a host directory ("." and ".." left out) in byte order of their host names,
// with their DOS names; only the names are filled in. Nothing when the directory cannot be
// read.
std::optional<std::vector<DirectoryEntry>> ListNames(const std::filesystem::path& directory);

// Fills in the attributes, time, date and size of an entry of `directory`, following symbolic
// links. False when the entry has gone, is a link that leads nowhere or loops, or is neither
// a file nor a directory. Dot-files are hidden; an entry without write permission for its
// owner is read-only; files carry the archive bit.
bool Describe(const std::filesystem::path& directory, DirectoryEntry& entry);

// The same for a host directory itself, as its "." entry.
bool DescribeDirectory(const std::filesystem::path& directory, DirectoryEntry& entry);

// Whether a host path is a directory (following symbolic links).
bool IsHostDirectory(const std::filesystem::path& path);

}  // namespace pc
