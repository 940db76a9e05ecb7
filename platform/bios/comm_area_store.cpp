#include "platform/bios/comm_area_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <string>

namespace pc {

namespace {

// Owns a file descriptor; -1 holds none.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }

 private:
  int fd_;
};

// True for an entry of the user's that nobody else may write to.
bool Private(const struct stat& info) {
  return info.st_uid == geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Opens the area's folder when it is a directory of the user's that nobody else may write
// into, itself no symbolic link; -1 otherwise. `make` first creates it, mode 0700, when
// missing. Every later step goes through this one handle, so the folder checked is the folder
// used.
int OpenPrivateDirectory(const std::filesystem::path& directory, bool make) {
  if (make) mkdir(directory.c_str(), 0700);
  const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISDIR(info.st_mode) || !Private(info)) {
    close(fd);
    return -1;
  }
  return fd;
}

// Reads the area's file in the checked folder. Only a regular file of the user's that nobody
// else may write to, of exactly the area's size, counts; it is opened without following a link
// and without waiting, so that a FIFO or a device put in its place cannot stop the reader.
bool ReadAreaFile(int directory, const std::string& name,
                  std::array<uint8_t, CommAreaStore::kBytes>& bytes) {
  const Descriptor fd(
      openat(directory, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd) return false;
  struct stat info {};
  if (fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) || !Private(info) ||
      info.st_size != CommAreaStore::kBytes) {
    return false;
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = read(fd.get(), bytes.data() + done, bytes.size() - done);
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool WriteAll(int fd, const uint8_t* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, bytes, size);
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

bool CommAreaStore::Load(int directory) {
  std::array<uint8_t, kBytes> bytes{};
  if (!ReadAreaFile(directory, file_.filename().string(), bytes)) return false;
  for (int i = 0; i < kBytes; ++i) {
    memory_.Poke(kBiosDataSegment, static_cast<uint16_t>(bda::kCommArea + i),
                 bytes[static_cast<std::size_t>(i)]);
  }
  return true;
}

uint8_t CommAreaStore::Read(int index) {
  if (!file_.empty()) {
    const Descriptor directory(OpenPrivateDirectory(file_.parent_path(), false));
    if (directory) Load(directory.get());
  }
  return memory_.Peek(kBiosDataSegment, static_cast<uint16_t>(bda::kCommArea + (index & 15)));
}

void CommAreaStore::Write(int index, uint8_t value) {
  const auto offset = static_cast<uint16_t>(bda::kCommArea + (index & 15));
  memory_.Poke(kBiosDataSegment, offset, value);
  if (file_.empty()) return;
  const Descriptor directory(OpenPrivateDirectory(file_.parent_path(), true));
  if (!directory) return;
  // Writers take turns by locking the folder itself; the lock ends with the handle.
  if (flock(directory.get(), LOCK_EX) != 0) return;
  Load(directory.get());
  memory_.Poke(kBiosDataSegment, offset, value);

  const std::string name = file_.filename().string();
  const std::string temporary = name + ".new";
  // A temporary file left by a writer that died is removed; under the lock no one else has one.
  unlinkat(directory.get(), temporary.c_str(), 0);
  const Descriptor fd(openat(directory.get(), temporary.c_str(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (!fd) return;
  const bool written =
      WriteAll(fd.get(), memory_.At(Memory::Linear(kBiosDataSegment, bda::kCommArea)), kBytes);
  if (!written ||
      renameat(directory.get(), temporary.c_str(), directory.get(), name.c_str()) != 0) {
    unlinkat(directory.get(), temporary.c_str(), 0);
  }
}

}  // namespace pc
