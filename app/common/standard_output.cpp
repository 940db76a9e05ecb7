/*
 * Reports a failed write to standard output as one line of text, with its reason taken from errno.
 */
#include "app/common/standard_output.h"

#include <cerrno>
#include <cstring>

#include "platform/host/terminal/fd_io.h"

namespace app {

std::string WriteOutput(int fd, std::string_view text) {
  // Cleared first, so that a failure that sets no errno is reported as EIO and not as some older
  // error.
  errno = 0;
  if (host::WriteAll(fd, text)) return {};
  return OutputFailure(errno != 0 ? errno : EIO);
}

std::string OutputFailure(int error) {
  return std::string("standard output: ") + std::strerror(error);
}

}  // namespace app
