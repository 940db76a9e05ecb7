#include "platform/bios/comm_area_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <string>

namespace pc {

namespace {

// Holds an exclusive lock on the file's companion lock file for its lifetime.
class FileLock {
 public:
  explicit FileLock(const std::filesystem::path& file)
      : fd_(open((file.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    if (fd_ >= 0) flock(fd_, LOCK_EX);
  }
  ~FileLock() {
    if (fd_ >= 0) close(fd_);
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  int fd_;
};

bool WriteAll(int fd, const uint8_t* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, bytes, size);
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// Makes the file's directory when it is missing, private to the user, and checks that it is
// a directory of the user's that nobody else may write into.
bool PrivateDirectory(const std::filesystem::path& directory) {
  mkdir(directory.c_str(), 0700);
  struct stat info {};
  return lstat(directory.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
         info.st_uid == geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

}  // namespace

bool CommAreaStore::Load() {
  if (file_.empty()) return false;
  const int fd = open(file_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  std::array<uint8_t, kBytes> bytes{};
  const bool complete = read(fd, bytes.data(), bytes.size()) == kBytes;
  close(fd);
  if (!complete) return false;
  for (int i = 0; i < kBytes; ++i) {
    memory_.Poke(kBiosDataSegment, static_cast<uint16_t>(bda::kCommArea + i),
                 bytes[static_cast<std::size_t>(i)]);
  }
  return true;
}

uint8_t CommAreaStore::Read(int index) {
  Load();
  return memory_.Peek(kBiosDataSegment, static_cast<uint16_t>(bda::kCommArea + (index & 15)));
}

void CommAreaStore::Write(int index, uint8_t value) {
  const auto offset = static_cast<uint16_t>(bda::kCommArea + (index & 15));
  memory_.Poke(kBiosDataSegment, offset, value);
  if (file_.empty() || !PrivateDirectory(file_.parent_path())) return;
  const FileLock lock(file_);
  Load();
  memory_.Poke(kBiosDataSegment, offset, value);

  const std::string temporary = file_.string() + ".new";
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return;
  const bool written =
      WriteAll(fd, memory_.At(Memory::Linear(kBiosDataSegment, bda::kCommArea)), kBytes);
  close(fd);
  if (!written || rename(temporary.c_str(), file_.c_str()) != 0) unlink(temporary.c_str());
}

}  // namespace pc
