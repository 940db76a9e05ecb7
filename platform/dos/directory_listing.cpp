#include "platform/dos/directory_listing.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <limits>
#include <memory>

#include "platform/dos/dos_codes.h"
#include "platform/dos/dos_names.h"

namespace pc {

namespace {

struct DirCloser {
  void operator()(DIR* dir) const { closedir(dir); }
};

void SetTimestamp(std::time_t modified, DirectoryEntry& entry) {
  std::tm local{};
  if (localtime_r(&modified, &local) == nullptr || local.tm_year < 80) {
    entry.date = (1 << 5) | 1;  // 1 January 1980, the earliest date DOS knows
    entry.time = 0;
    return;
  }
  if (local.tm_year > 207) {
    entry.date = (127 << 9) | (12 << 5) | 31;
    entry.time = (23 << 11) | (59 << 5) | 29;
    return;
  }
  entry.date =
      static_cast<uint16_t>((local.tm_year - 80) << 9 | (local.tm_mon + 1) << 5 | local.tm_mday);
  entry.time = static_cast<uint16_t>(local.tm_hour << 11 | local.tm_min << 5 |
                                     std::min(local.tm_sec, 59) / 2);
}

bool FromStat(const struct stat& info, bool dotFile, DirectoryEntry& entry) {
  if (S_ISDIR(info.st_mode)) {
    entry.attributes = attr::kDirectory;
    entry.size = 0;
  } else if (S_ISREG(info.st_mode)) {
    entry.attributes = attr::kArchive;
    constexpr auto kLargest = std::numeric_limits<uint32_t>::max();
    entry.size = info.st_size > off_t{kLargest} ? kLargest : static_cast<uint32_t>(info.st_size);
  } else {
    return false;
  }
  if ((info.st_mode & S_IWUSR) == 0) entry.attributes |= attr::kReadOnly;
  if (dotFile) entry.attributes |= attr::kHidden;
  SetTimestamp(info.st_mtime, entry);
  return true;
}

}  // namespace

std::optional<std::vector<DirectoryEntry>> ListNames(const std::filesystem::path& directory) {
  const std::unique_ptr<DIR, DirCloser> dir(opendir(directory.c_str()));
  if (!dir) return std::nullopt;
  std::vector<DirectoryEntry> entries;
  while (const dirent* found = readdir(dir.get())) {
    const std::string_view name = found->d_name;
    if (name == "." || name == "..") continue;
    DirectoryEntry entry;
    entry.hostName = name;
    entries.push_back(std::move(entry));
  }
  std::sort(entries.begin(), entries.end(), [](const DirectoryEntry& a, const DirectoryEntry& b) {
    return a.hostName < b.hostName;
  });
  std::vector<std::string> hostNames;
  hostNames.reserve(entries.size());
  for (const DirectoryEntry& entry : entries) hostNames.push_back(entry.hostName);
  std::vector<std::string> dosNames = AssignDosNames(hostNames);
  for (std::size_t i = 0; i < entries.size(); ++i) entries[i].dosName = std::move(dosNames[i]);
  return entries;
}

bool Describe(const std::filesystem::path& directory, DirectoryEntry& entry) {
  struct stat info {};
  if (stat((directory / entry.hostName).c_str(), &info) != 0) return false;
  return FromStat(info, entry.hostName.front() == '.', entry);
}

bool DescribeDirectory(const std::filesystem::path& directory, DirectoryEntry& entry) {
  struct stat info {};
  if (stat(directory.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
  return FromStat(info, false, entry);
}

bool IsHostDirectory(const std::filesystem::path& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace pc
