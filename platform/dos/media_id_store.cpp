/*
 * Keeps one record per drive root in a map and, when a directory is set, also in a file named by a
 * hash of the root. Keep fills the map first and gives up on the file silently if a step fails;
 * Find asks the file first and falls back to the map. Both resolve the root beforehand, so
 * different spellings of one directory share a record.
 */
#include "platform/dos/media_id_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace pc {

namespace {

std::string CanonicalText(const std::filesystem::path& root) {
  std::error_code error;
  const std::filesystem::path canonical = std::filesystem::canonical(root, error);
  return (error ? root : canonical).string();
}

// A file holds the root's path, a NUL, then the record.
std::optional<MediaIdRecord> ReadRecord(const std::filesystem::path& file,
                                        const std::string& root) {
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  // One byte more than a valid file holds, so that a longer file shows in the count and is
  // refused. For the root "/" that is 1 + 1 + 25 = 27 bytes, with 28 asked for.
  std::string content(root.size() + 1 + MediaIdRecord().size() + 1, '\0');
  const ssize_t got = read(fd, content.data(), content.size());
  close(fd);
  MediaIdRecord record{};
  // The stored path is compared as well, because two roots may hash to the same file name.
  if (got != static_cast<ssize_t>(content.size() - 1) ||
      content.compare(0, root.size() + 1, root.c_str(), root.size() + 1) != 0) {
    return std::nullopt;
  }
  std::copy_n(content.begin() + static_cast<std::ptrdiff_t>(root.size() + 1), record.size(),
              record.begin());
  return record;
}

}  // namespace

std::filesystem::path MediaIdStore::FileFor(const std::string& root) const {
  uint64_t hash = 14695981039346656037ull;
  for (const char c : root) {
    hash ^= static_cast<uint8_t>(c);
    hash *= 1099511628211ull;
  }
  char name[32];
  std::snprintf(name, sizeof name, "drive-%016llx", static_cast<unsigned long long>(hash));
  return directory_ / name;
}

std::optional<MediaIdRecord> MediaIdStore::Find(const std::filesystem::path& root) const {
  const std::string canonical = CanonicalText(root);
  if (!directory_.empty()) {
    if (auto record = ReadRecord(FileFor(canonical), canonical)) return record;
  }
  const auto found = kept_.find(canonical);
  if (found == kept_.end()) return std::nullopt;
  return found->second;
}

void MediaIdStore::Keep(const std::filesystem::path& root, const MediaIdRecord& record) {
  const std::string canonical = CanonicalText(root);
  kept_[canonical] = record;
  if (directory_.empty()) return;
  std::error_code error;
  std::filesystem::create_directories(directory_, error);
  if (error) return;

  std::string content = canonical;
  content.push_back('\0');
  content.append(record.begin(), record.end());
  const std::filesystem::path file = FileFor(canonical);
  // Written beside the real file and renamed over it only when complete, so that a failed write
  // leaves the earlier record in place.
  const std::string temporary = file.string() + ".new";
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return;
  const bool written =
      write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size());
  close(fd);
  if (!written || rename(temporary.c_str(), file.c_str()) != 0) unlink(temporary.c_str());
}

}  // namespace pc
