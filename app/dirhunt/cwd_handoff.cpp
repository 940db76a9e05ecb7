#include "app/dirhunt/cwd_handoff.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace dirhunt {

namespace {

std::string Failure(const std::filesystem::path& file, int error) {
  return file.string() + ": " + std::strerror(error);
}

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

}  // namespace

std::string HandOffDirectory(const std::filesystem::path& file,
                             const std::filesystem::path& directory) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  std::string temporary = (folder / ".dirhunt-cwd-XXXXXX").string();
  const int fd = mkstemp(temporary.data());
  if (fd < 0) return Failure(file, errno);
  const bool written = WriteAll(fd, directory.string());
  const int writeError = errno;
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
