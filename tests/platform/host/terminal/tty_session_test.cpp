#include "platform/host/terminal/tty_session.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/host/terminal/fd_io.h"
#include "tests/support/pty_child.h"

namespace host {
namespace {

using txwtest::PtyChild;

constexpr std::string_view kMouseOn = "\x1b[?1000h\x1b[?1003h\x1b[?1006h";
constexpr std::string_view kMouseOff = "\x1b[?1006l\x1b[?1003l\x1b[?1000l";

enum class Ending { kReturn, kCaughtException, kUncaughtException, kExit, kSignal, kFatalSignal };

void Throw() {
  throw std::runtime_error("the program failed");
}
// An exception that leaves a noexcept function ends the program through std::terminate.
void CallNoexcept(void (*f)()) noexcept {
  f();
}

void RunSession(int fd, Ending ending) {
  const rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
  try {
    TtySession session(fd, fd, true);
    WriteAll(fd, "READY");
    switch (ending) {
      case Ending::kReturn:
        return;
      case Ending::kCaughtException:
        Throw();
        break;
      case Ending::kUncaughtException:
        CallNoexcept(Throw);
        break;
      case Ending::kExit:
        std::exit(4);
      case Ending::kSignal:
        for (;;) pause();
      case Ending::kFatalSignal:
        raise(SIGSEGV);
        break;
    }
  } catch (const std::runtime_error&) {
    _exit(3);
  }
  _exit(99);  // not reached: each ending ends the process above
}

struct Case {
  std::string_view what;
  Ending ending;
  int signal;        // sent by the test once the session is open; 0 for none
  int exitCode;      // -1 when the process ends by a signal
  int endingSignal;  // the signal that ends it
};

TEST(TtySessionTest, TerminalIsGivenBackExactlyOnEveryWayOut) {
  const Case cases[] = {
      {"normal end", Ending::kReturn, 0, 0, 0},
      {"exception caught above the session", Ending::kCaughtException, 0, 3, 0},
      {"uncaught exception (std::terminate)", Ending::kUncaughtException, 0, -1, SIGABRT},
      {"exit() with the session open", Ending::kExit, 0, 4, 0},
      {"SIGINT", Ending::kSignal, SIGINT, -1, SIGINT},
      {"SIGTERM", Ending::kSignal, SIGTERM, -1, SIGTERM},
      {"SIGHUP", Ending::kSignal, SIGHUP, -1, SIGHUP},
      {"SIGQUIT", Ending::kSignal, SIGQUIT, -1, SIGQUIT},
      // `dirhunt | head -1`: the reader goes away while the keyboard is in raw mode.
      {"SIGPIPE", Ending::kSignal, SIGPIPE, -1, SIGPIPE},
      {"SIGALRM", Ending::kSignal, SIGALRM, -1, SIGALRM},
      {"SIGUSR1", Ending::kSignal, SIGUSR1, -1, SIGUSR1},
      {"SIGXCPU (CPU time limit)", Ending::kSignal, SIGXCPU, -1, SIGXCPU},
      {"SIGSYS", Ending::kSignal, SIGSYS, -1, SIGSYS},
      {"fatal signal (SIGSEGV)", Ending::kFatalSignal, 0, -1, SIGSEGV},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PtyChild child([&](int fd) { RunSession(fd, c.ending); });
    const std::string& before = child.InitialModes();
    ASSERT_TRUE(child.WaitForOutput("READY"));
    if (c.ending == Ending::kSignal) {
      EXPECT_TRUE(child.SlaveRaw());
      EXPECT_NE(child.SlaveModes(), before);
      kill(child.pid(), c.signal);
    }
    const int status = child.Wait();
    if (c.exitCode >= 0) {
      ASSERT_TRUE(WIFEXITED(status)) << status;
      EXPECT_EQ(WEXITSTATUS(status), c.exitCode);
    } else {
      ASSERT_TRUE(WIFSIGNALED(status)) << status;
      EXPECT_EQ(WTERMSIG(status), c.endingSignal);
    }
    EXPECT_EQ(child.SlaveModes(), before);

    const std::string& out = child.output();
    const std::size_t ready = out.find("READY");
    EXPECT_LT(out.find("\x1b[?1049h"), ready);
    EXPECT_LT(out.find(kMouseOn), ready);
    const std::string after = out.substr(ready);
    EXPECT_NE(after.find(kMouseOff), std::string::npos);
    EXPECT_NE(after.find("\x1b[?25h"), std::string::npos);
    EXPECT_NE(after.find("\x1b[?1049l"), std::string::npos);
    // A signal may come in the middle of a frame, which may have begun a synchronized update;
    // the program's own endings come between frames.
    EXPECT_EQ(after.find("\x1b[?2026l") != std::string::npos, c.exitCode < 0);
  }
}

TEST(TtySessionTest, SignalsIgnoredBeforeStayIgnored) {
  PtyChild child([](int fd) {
    signal(SIGINT, SIG_IGN);  // as in a background job
    TtySession session(fd, fd, false);
    WriteAll(fd, "READY");
    for (;;) pause();
  });
  const std::string& before = child.InitialModes();
  ASSERT_TRUE(child.WaitForOutput("READY"));
  kill(child.pid(), SIGINT);  // delivered before SIGTERM, which has the higher number
  kill(child.pid(), SIGTERM);
  const int status = child.Wait();
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  EXPECT_EQ(child.SlaveModes(), before);
}

TEST(TtySessionTest, RawModeKeepsSignalKeysAndReadsWithoutWaiting) {
  PtyChild child([](int fd) {
    TtySession session(fd, -1, false);
    WriteAll(fd, "READY");
    pause();
  });
  ASSERT_TRUE(child.WaitForOutput("READY"));
  termios modes{};
  tcgetattr(child.slaveFd(), &modes);
  EXPECT_EQ(modes.c_lflag & (ICANON | ECHO | IEXTEN), 0u);
  EXPECT_NE(modes.c_lflag & ISIG, 0u);
  EXPECT_EQ(modes.c_iflag & (ICRNL | IXON), 0u);
  EXPECT_EQ(modes.c_cc[VMIN], 0);
  EXPECT_EQ(modes.c_cc[VTIME], 0);
  // With nothing drawn on it, what others write there (`dirhunt | cat`) still gets its CR LF.
  EXPECT_NE(modes.c_oflag & OPOST, 0u);
  // No screen: nothing but the program's own output was written.
  EXPECT_EQ(child.output(), "READY");
}

TEST(TtySessionTest, OneSessionAtATime) {
  PtyChild child([](int fd) {
    TtySession session(fd, fd, false);
    try {
      TtySession second(fd, fd, false);
    } catch (const std::logic_error&) {
      _exit(7);
    }
  });
  const int status = child.Wait();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 7);
}

}  // namespace
}  // namespace host
