/*
 * Gives tests a descriptor to read known text from, either a file in memory or a pipe fed by a
 * thread.
 */
#include "tests/support/input_source.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

namespace txwtest {

FileWith::FileWith(std::string_view text) : fd_(memfd_create("input", MFD_CLOEXEC)) {
  EXPECT_EQ(write(fd_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  // Writing left the offset at the end, where a reader would get nothing.
  lseek(fd_, 0, SEEK_SET);
}

FileWith::~FileWith() {
  close(fd_);
}

PipeWith::PipeWith(std::string text) {
  int fds[2] = {-1, -1};
  EXPECT_EQ(pipe2(fds, O_CLOEXEC), 0);
  fd_ = fds[0];
  writer_ = std::thread([fd = fds[1], text = std::move(text)] {
    // A reader that stops early makes the write fail instead of ending the test.
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
    for (std::size_t done = 0; done < text.size();) {
      const ssize_t n = write(fd, text.data() + done, text.size() - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    close(fd);
  });
}

PipeWith::~PipeWith() {
  // Closed before the join: a writer blocked on a full pipe then fails and ends, where otherwise
  // the join would wait forever.
  close(fd_);
  writer_.join();
}

}  // namespace txwtest
