/*
 * Checks that WriteOutput returns an empty string when the text is written and otherwise names
 * standard output and the system's reason.
 */
#include "app/common/standard_output.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace app {
namespace {

TEST(WriteOutputTest, AllTheTextOrWhyNot) {
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  EXPECT_EQ(WriteOutput(pipeFds[1], "1\tOpen\n"), "");
  char read_back[16] = {};
  // Tab and newline are one byte each, so the text is 7 bytes.
  EXPECT_EQ(read(pipeFds[0], read_back, sizeof read_back), 7);
  EXPECT_STREQ(read_back, "1\tOpen\n");

  // A reader that has gone, with SIGPIPE ignored as a shell's `trap '' PIPE` leaves it.
  close(pipeFds[0]);
  struct sigaction ignore {
  }, previous{};
  // With the default action, SIGPIPE would end the test process before WriteOutput could report
  // the error.
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &previous);
  EXPECT_EQ(WriteOutput(pipeFds[1], "x\n"), "standard output: Broken pipe");
  sigaction(SIGPIPE, &previous, nullptr);
  close(pipeFds[1]);

  const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(full, 0);
  EXPECT_EQ(WriteOutput(full, "x\n"), "standard output: No space left on device");
  close(full);
}

}  // namespace
}  // namespace app
