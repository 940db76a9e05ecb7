#include "platform/dos/directory_listing.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <limits>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/dos/byte_order_sort.h"
#include "platform/dos/dos_codes.h"
#include "platform/dos/dos_names.h"

namespace pc {

namespace {

// A stat call is cheap but a large directory needs many, one after another: they are shared
// out among a few threads, each taking its own run of entries. Below this many entries a
// thread costs more to start than it saves.
constexpr std::size_t kEntriesPerThread = 1024;
constexpr std::size_t kMostThreads = 4;
// The coarsest times a file system keeps (FAT's): a directory whose entries last changed this
// long ago shows any later change in its times.
constexpr int64_t kSettledNs = 2'000'000'000;

// DOS dates and times of modification times. The C library converts one time at a time for
// the whole process; the entries of a directory were often written in the same second, so the
// last conversion is kept for them.
class DosTimestamps {
 public:
  void Set(std::time_t modified, DirectoryEntry& entry) {
    if (modified != lastModified_ || !converted_) {
      Convert(modified);
      lastModified_ = modified;
      converted_ = true;
    }
    entry.date = date_;
    entry.time = time_;
  }

 private:
  void Convert(std::time_t modified) {
    std::tm local{};
    if (localtime_r(&modified, &local) == nullptr || local.tm_year < 80) {
      date_ = (1 << 5) | 1;  // 1 January 1980, the earliest date DOS knows
      time_ = 0;
    } else if (local.tm_year > 207) {
      date_ = (127 << 9) | (12 << 5) | 31;
      time_ = (23 << 11) | (59 << 5) | 29;
    } else {
      date_ = static_cast<uint16_t>((local.tm_year - 80) << 9 | (local.tm_mon + 1) << 5 |
                                    local.tm_mday);
      time_ = static_cast<uint16_t>(local.tm_hour << 11 | local.tm_min << 5 |
                                    std::min(local.tm_sec, 59) / 2);
    }
  }

  std::time_t lastModified_ = 0;
  bool converted_ = false;
  uint16_t date_ = 0;
  uint16_t time_ = 0;
};

bool FromStat(const struct stat& info, bool dotFile, DirectoryEntry& entry,
              DosTimestamps& timestamps) {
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
  timestamps.Set(info.st_mtime, entry);
  return true;
}

bool FromStat(const struct stat& info, bool dotFile, DirectoryEntry& entry) {
  DosTimestamps timestamps;
  return FromStat(info, dotFile, entry, timestamps);
}

// Describes an entry, by its host name, of the directory open as `directoryFd`.
bool DescribeIn(int directoryFd, const char* hostName, DirectoryEntry& entry,
                DosTimestamps& timestamps) {
  if (entry.kind == HostKind::kOther) return false;
  struct stat info {};
  if (fstatat(directoryFd, hostName, &info, 0) != 0) return false;
  return FromStat(info, hostName[0] == '.', entry, timestamps);
}

DirectoryStamp StampFrom(const struct stat& info) {
  const auto ns = [](const timespec& time) {
    return int64_t{time.tv_sec} * 1000000000 + int64_t{time.tv_nsec};
  };
  return {static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino), ns(info.st_ctim),
          ns(info.st_mtim)};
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

}  // namespace

std::optional<DirectoryListing> DirectoryListing::Read(const std::filesystem::path& directory,
                                                       Naming naming) {
  DIR* dir = opendir(directory.c_str());
  if (dir == nullptr) return std::nullopt;
  DirectoryListing listing(dir);
  struct stat info {};
  if (fstat(dirfd(dir), &info) != 0) return std::nullopt;
  const DirectoryStamp stamp = StampFrom(info);
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const int64_t nowNs = int64_t{now.tv_sec} * 1000000000 + int64_t{now.tv_nsec};
  if (nowNs - stamp.modifiedNs >= kSettledNs) listing.stamp_ = stamp;

  // The directory's size on the host says roughly how many bytes its names take.
  constexpr off_t kLargestGuess = off_t{1} << 24;
  std::vector<char>& names = listing.names_;
  names.reserve(static_cast<std::size_t>(std::clamp(info.st_size, off_t{0}, kLargestGuess)));
  std::vector<DirectoryEntry>& entries = listing.entries_;
  for (;;) {
    errno = 0;
    const dirent* next = readdir(dir);
    if (next == nullptr) break;
    const std::string_view name = next->d_name;
    if (name == "." || name == "..") continue;
    DirectoryEntry& entry = entries.emplace_back();
    entry.nameAt = static_cast<uint32_t>(names.size());
    entry.nameSize = static_cast<uint8_t>(name.size());  // at most 255 bytes on every host
    entry.kind = KindOf(next->d_type);
    names.insert(names.end(), name.data(), name.data() + name.size() + 1);
  }
  if (errno != 0) return std::nullopt;

  // The one sort: the aliases are handed out in this order, and searches find entries in it.
  SortInByteOrder(std::span(entries),
                  [&](const DirectoryEntry& entry) { return listing.HostName(entry); });
  if (naming == Naming::kNow) listing.AssignNames();
  return listing;
}

void DirectoryListing::AssignNames() {
  if (named_) return;
  std::vector<DosName> dosNames(entries_.size());
  AssignDosNames([this](std::size_t i) { return HostName(entries_[i]); }, dosNames);
  for (std::size_t i = 0; i < entries_.size(); ++i) entries_[i].dosName = dosNames[i];
  named_ = true;
}

DirectoryListing::DirectoryListing(DirectoryListing&& other) noexcept
    : dir_(std::exchange(other.dir_, nullptr)),
      stamp_(other.stamp_),
      entries_(std::move(other.entries_)),
      names_(std::move(other.names_)),
      named_(other.named_) {}

DirectoryListing& DirectoryListing::operator=(DirectoryListing&& other) noexcept {
  if (this != &other) {
    if (dir_ != nullptr) closedir(dir_);
    dir_ = std::exchange(other.dir_, nullptr);
    stamp_ = other.stamp_;
    entries_ = std::move(other.entries_);
    names_ = std::move(other.names_);
    named_ = other.named_;
  }
  return *this;
}

DirectoryListing::~DirectoryListing() {
  if (dir_ != nullptr) closedir(dir_);
}

std::vector<uint8_t> DirectoryListing::DescribeEach(std::span<DirectoryEntry* const> entries,
                                                    const std::function<void()>& meanwhile) const {
  std::vector<uint8_t> described(entries.size());
  const auto describeRun = [&](int directoryFd, std::size_t begin, std::size_t end) {
    DosTimestamps timestamps;
    for (std::size_t i = begin; i < end; ++i) {
      described[i] =
          DescribeIn(directoryFd, HostName(*entries[i]).data(), *entries[i], timestamps) ? 1 : 0;
    }
  };
  // A helper opens the directory for itself: threads that share one descriptor contend for
  // its count of references on every call.
  const auto helperRun = [&](std::size_t begin, std::size_t end) {
    const int own = openat(dirfd(dir_), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    describeRun(own >= 0 ? own : dirfd(dir_), begin, end);
    if (own >= 0) close(own);
  };
  const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
  const std::size_t threads =
      std::clamp(entries.size() / kEntriesPerThread, std::size_t{1}, std::min(kMostThreads, cores));
  const std::size_t run = (entries.size() + threads - 1) / threads;
  // With something else to do, this thread leaves every run to the helpers.
  const bool handOver = meanwhile && threads > 1;
  std::vector<std::jthread> helpers;
  helpers.reserve(threads);
  for (std::size_t begin = handOver ? 0 : run; begin < entries.size(); begin += run) {
    const std::size_t end = std::min(begin + run, entries.size());
    try {
      helpers.emplace_back(helperRun, begin, end);
    } catch (const std::system_error&) {
      describeRun(dirfd(dir_), begin, end);  // no thread to be had: this one takes the run
    }
  }
  if (meanwhile) meanwhile();
  if (!handOver) describeRun(dirfd(dir_), 0, std::min(run, entries.size()));
  helpers.clear();  // joins them: every entry is described from here on
  return described;
}

bool DirectoryListing::DescribeSelf(DirectoryEntry& entry) const {
  struct stat info {};
  return fstat(dirfd(dir_), &info) == 0 && FromStat(info, false, entry);
}

bool DirectoryListing::IsDirectory(const DirectoryEntry& entry) const {
  if (entry.kind != HostKind::kUnknown) return entry.kind == HostKind::kDirectory;
  struct stat info {};
  return fstatat(dirfd(dir_), HostName(entry).data(), &info, 0) == 0 && S_ISDIR(info.st_mode);
}

bool DescribeDirectory(const std::filesystem::path& directory, DirectoryEntry& entry) {
  struct stat info {};
  if (stat(directory.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
  return FromStat(info, false, entry);
}

std::optional<DirectoryStamp> StampOf(const std::filesystem::path& directory) {
  struct stat info {};
  if (stat(directory.c_str(), &info) != 0) return std::nullopt;
  return StampFrom(info);
}

bool IsHostDirectory(const std::filesystem::path& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace pc
