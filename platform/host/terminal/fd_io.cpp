/*
 * Loops over write() until nothing is left, sleeping in poll() while a non-blocking descriptor is
 * full.
 */
#include "platform/host/terminal/fd_io.h"

#include <cerrno>

#include <poll.h>
#include <unistd.h>

namespace host {

bool WriteAll(int fd, const char* bytes, std::size_t size) noexcept {
  while (size > 0) {
    const ssize_t written = write(fd, bytes, size);
    if (written > 0) {
      bytes += written;
      size -= static_cast<std::size_t>(written);
    } else if (written < 0 && errno == EAGAIN) {
      pollfd wait{fd, POLLOUT, 0};
      // The result is ignored: the next write() meets any error.
      poll(&wait, 1, -1);
    } else if (written < 0 && errno != EINTR) {
      // Earlier bytes may already be out.
      return false;
    }
  }
  return true;
}

}  // namespace host
