#include "app/dirhunt/cwd_handoff.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace dirhunt {

namespace {

std::string Failure(const std::filesystem::path& file, int error) {
  return file.string() + ": " + std::strerror(error);
}

// A write may take only part of the text, so the loop resumes at done. An interrupted call is
// retried; a result of 0 counts as failure, since retrying it might never end.
bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// A bare name such as "cwd" has no parent and gives ".". The temporary file has to share this
// folder because rename cannot cross file systems.
std::filesystem::path FolderOf(const std::filesystem::path& file) {
  return file.has_parent_path() ? file.parent_path() : ".";
}

// A new temporary file beside the file, or -1 with errno set.
int TemporaryBeside(const std::filesystem::path& file, std::string& temporary) {
  temporary = (FolderOf(file) / ".dirhunt-cwd-XXXXXX").string();
  // mkstemp fills in the X's in place, so the caller gets the real name and must rename or unlink
  // that file.
  return mkstemp(temporary.data());
}

}  // namespace

std::string CheckHandOffFile(const std::filesystem::path& file) {
  struct stat info {};
  if (lstat(file.c_str(), &info) == 0) {
    if (!S_ISREG(info.st_mode)) return file.string() + ": not a regular file";
    // Another user's file could not be replaced in a sticky folder such as /tmp, and one
    // planted there must not be written for the user anyway.
    if (info.st_uid != geteuid()) return file.string() + ": belongs to another user";
  } else if (errno != ENOENT) {
    return Failure(file, errno);
  }
  // The real test of the folder: make a file in it.
  std::string temporary;
  const int fd = TemporaryBeside(file, temporary);
  if (fd < 0) return Failure(file, errno);
  close(fd);
  unlink(temporary.c_str());
  return {};
}

std::string HandOffDirectory(const std::filesystem::path& file,
                             const std::filesystem::path& directory) {
  struct stat info {};
  if (stat(directory.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    return directory.string() + ": not a directory";
  }
  std::string temporary;
  const int fd = TemporaryBeside(file, temporary);
  if (fd < 0) return Failure(file, errno);
  const bool written = WriteAll(fd, directory.string());
  // Kept now because close may overwrite errno.
  const int writeError = errno;
  // close comes first in the condition so that the descriptor is released even after a failed
  // write.
  if (close(fd) != 0 || !written) {
    unlink(temporary.c_str());
    return Failure(file, written ? errno : writeError);
  }
  if (rename(temporary.c_str(), file.c_str()) != 0) {
    const int error = errno;
    unlink(temporary.c_str());
    return Failure(file, error);
  }
  return {};
}

}  // namespace dirhunt
