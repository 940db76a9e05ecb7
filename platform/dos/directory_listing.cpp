#include "platform/dos/directory_listing.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <limits>
#include <utility>

#include "platform/dos/dos_codes.h"
#include "platform/dos/dos_names.h"

namespace pc {

namespace {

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

HostKind KindOf(unsigned char type) {
  switch (type) {
    case DT_REG:
      return HostKind::kFile;
    case DT_DIR:
      return HostKind::kDirectory;
    case DT_LNK:
    case DT_UNKNOWN:
      return HostKind::kUnknown;
    default:
      return HostKind::kOther;
  }
}

struct NameAndKind {
  std::string name;
  HostKind kind;
};

}  // namespace

std::optional<DirectoryListing> DirectoryListing::Read(const std::filesystem::path& directory) {
  DIR* dir = opendir(directory.c_str());
  if (dir == nullptr) return std::nullopt;
  DirectoryListing listing(dir);

  std::vector<NameAndKind> found;
  for (;;) {
    errno = 0;
    const dirent* next = readdir(dir);
    if (next == nullptr) break;
    const std::string_view name = next->d_name;
    if (name != "." && name != "..") found.push_back({std::string(name), KindOf(next->d_type)});
  }
  if (errno != 0) return std::nullopt;

  // The one sort: the aliases are handed out in this order, and searches find entries in it.
  std::sort(found.begin(), found.end(),
            [](const NameAndKind& a, const NameAndKind& b) { return a.name < b.name; });
  std::vector<std::string> hostNames;
  hostNames.reserve(found.size());
  for (NameAndKind& entry : found) hostNames.push_back(std::move(entry.name));
  std::vector<std::string> dosNames = AssignDosNames(hostNames);

  listing.entries_.resize(found.size());
  for (std::size_t i = 0; i < found.size(); ++i) {
    DirectoryEntry& entry = listing.entries_[i];
    entry.hostName = std::move(hostNames[i]);
    entry.dosName = std::move(dosNames[i]);
    entry.kind = found[i].kind;
  }
  return listing;
}

DirectoryListing::DirectoryListing(DirectoryListing&& other) noexcept
    : dir_(std::exchange(other.dir_, nullptr)), entries_(std::move(other.entries_)) {}

DirectoryListing& DirectoryListing::operator=(DirectoryListing&& other) noexcept {
  if (this != &other) {
    if (dir_ != nullptr) closedir(dir_);
    dir_ = std::exchange(other.dir_, nullptr);
    entries_ = std::move(other.entries_);
  }
  return *this;
}

DirectoryListing::~DirectoryListing() {
  if (dir_ != nullptr) closedir(dir_);
}

bool DirectoryListing::Describe(DirectoryEntry& entry) const {
  if (entry.kind == HostKind::kOther) return false;
  struct stat info {};
  if (fstatat(dirfd(dir_), entry.hostName.c_str(), &info, 0) != 0) return false;
  return FromStat(info, entry.hostName.front() == '.', entry);
}

bool DirectoryListing::DescribeSelf(DirectoryEntry& entry) const {
  struct stat info {};
  return fstat(dirfd(dir_), &info) == 0 && FromStat(info, false, entry);
}

bool DirectoryListing::IsDirectory(const DirectoryEntry& entry) const {
  if (entry.kind != HostKind::kUnknown) return entry.kind == HostKind::kDirectory;
  struct stat info {};
  return fstatat(dirfd(dir_), entry.hostName.c_str(), &info, 0) == 0 && S_ISDIR(info.st_mode);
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
