#include "platform/host/terminal/tty_session.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "platform/host/terminal/fd_io.h"

namespace host {

namespace {

constexpr char kAlternateScreen[] = "\x1b[?1049h";
constexpr char kHideCursor[] = "\x1b[?25l";
constexpr char kMouseOn[] = "\x1b[?1000h\x1b[?1003h\x1b[?1006h";
constexpr char kMouseOff[] = "\x1b[?1006l\x1b[?1003l\x1b[?1000l";
// A frame that a signal or a failed write cut short may have left synchronized update on; any
// ending leaves a colour set.
constexpr char kEndUpdate[] = "\x1b[?2026l";
// The cursor's shape goes back to the terminal's own (DECSCUSR 0).
constexpr char kRestoreLook[] = "\x1b[0m\x1b[0 q\x1b[?25h";
constexpr char kNormalScreen[] = "\x1b[?1049l";
constexpr char kSaveCursor[] =
    "\x1b"
    "7";
constexpr char kRestoreCursor[] =
    "\x1b"
    "8";

// Every signal whose default action ends the process: the interrupt keys, kill and hang-up,
// the faults, and the rest (a closed pipe, timers, user signals, resource limits).
constexpr std::array<int, 22> kEndingSignals = {
    SIGINT,  SIGTERM, SIGHUP,  SIGQUIT, SIGABRT, SIGSEGV,  SIGBUS,  SIGFPE,
    SIGILL,  SIGTRAP, SIGSYS,  SIGPIPE, SIGALRM, SIGUSR1,  SIGUSR2, SIGVTALRM,
    SIGPROF, SIGXCPU, SIGXFSZ, SIGPOLL, SIGPWR,  SIGSTKFLT};

// The one session's state, for the signal handlers: plain data, set up before `active`.
struct State {
  int inputFd = -1;
  int outputFd = -1;
  bool mouse = false;
  bool alternateScreen = true;
  bool cursorBack = false;
  termios saved{};
  termios raw{};
  std::array<struct sigaction, kEndingSignals.size()> previousEnding{};
  struct sigaction previousStop {
  }, previousContinue{}, previousResize{};
};
State state;
volatile sig_atomic_t active = 0;
volatile sig_atomic_t resized = 0;
volatile sig_atomic_t resumed = 0;
volatile sig_atomic_t interruptStatus = -1;  // -1: SIGINT takes its default course
bool atExitInstalled = false;

template <std::size_t N>
void Send(const char (&text)[N]) noexcept {
  WriteAll(state.outputFd, text, N - 1);
}

// Everything below up to the handlers runs in signal handlers: async-signal-safe calls only.
void TakeTerminal() noexcept {
  if (state.inputFd >= 0) tcsetattr(state.inputFd, TCSANOW, &state.raw);
  if (state.outputFd >= 0) {
    if (state.alternateScreen) Send(kAlternateScreen);
    if (state.cursorBack) Send(kSaveCursor);
    Send(kHideCursor);
    if (state.mouse) Send(kMouseOn);
  }
}

// midFrame: the program may be stopped in the middle of writing a frame.
void GiveBackTerminal(bool midFrame) noexcept {
  if (state.outputFd >= 0) {
    if (midFrame) Send(kEndUpdate);
    if (state.mouse) Send(kMouseOff);
    if (state.cursorBack) Send(kRestoreCursor);
    Send(kRestoreLook);
    if (state.alternateScreen) Send(kNormalScreen);
  }
  // Flushing drops mouse reports still in flight, which the shell would show as text.
  if (state.inputFd >= 0) tcsetattr(state.inputFd, TCSAFLUSH, &state.saved);
}

void SetHandler(int signal, void (*handler)(int), struct sigaction* previous) noexcept {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, previous);
}

// Installs a handler, keeping a signal that the process was started to ignore ignored (a
// background job's SIGINT and SIGQUIT, SIGTSTP under a shell without job control).
void Install(int signal, void (*handler)(int), struct sigaction* previous) noexcept {
  sigaction(signal, nullptr, previous);
  if (!(previous->sa_flags & SA_SIGINFO) && previous->sa_handler == SIG_IGN) return;
  SetHandler(signal, handler, nullptr);
}

// Handlers the program had before are not chained: the process ends here, as by default.
void OnEndingSignal(int signal) {
  if (active) GiveBackTerminal(true);
  active = 0;
  if (signal == SIGINT && interruptStatus >= 0) _exit(interruptStatus);
  // The default action ends the process as the signal would have.
  SetHandler(signal, SIG_DFL, nullptr);
  raise(signal);
}

void OnStop(int) {
  const int savedErrno = errno;
  if (active) GiveBackTerminal(true);
  SetHandler(SIGTSTP, SIG_DFL, nullptr);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  resumed = 0;
  raise(SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);  // the process stops here until SIGCONT
  SetHandler(SIGTSTP, OnStop, nullptr);
  // An orphaned process does not stop and gets no SIGCONT: take the terminal back here.
  if (!resumed && active) TakeTerminal();
  resumed = 1;
  errno = savedErrno;
}

void OnContinue(int) {
  const int savedErrno = errno;
  // Whatever stopped the process, the shell has had the terminal meanwhile.
  if (active) TakeTerminal();
  resumed = 1;
  errno = savedErrno;
}

void OnResize(int) {
  resized = 1;
}

void GiveBackAtExit() {
  if (active) GiveBackTerminal(false);
  active = 0;
}

sigset_t HandledSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : kEndingSignals) sigaddset(&set, signal);
  sigaddset(&set, SIGTSTP);
  sigaddset(&set, SIGCONT);
  sigaddset(&set, SIGWINCH);
  return set;
}

}  // namespace

TtySession::TtySession(int inputFd, int outputFd, bool mouse, bool alternateScreen,
                       bool cursorBack) {
  if (active) throw std::logic_error("a terminal session is already open");
  state = State{};
  if (inputFd >= 0) {
    if (tcgetattr(inputFd, &state.saved) != 0) {
      throw std::system_error(errno, std::generic_category(), "reading the terminal's modes");
    }
    state.raw = state.saved;
    state.raw.c_iflag &=
        ~tcflag_t(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    // Output processing stays for a terminal that shows no screen: others write lines there.
    if (outputFd >= 0) state.raw.c_oflag &= ~tcflag_t(OPOST);
    state.raw.c_lflag &= ~tcflag_t(ECHO | ECHONL | ICANON | IEXTEN);
    state.raw.c_cflag &= ~tcflag_t(CSIZE | PARENB);
    state.raw.c_cflag |= CS8;
    // Reads return what is there at once; waiting is done with poll.
    state.raw.c_cc[VMIN] = 0;
    state.raw.c_cc[VTIME] = 0;
  }
  state.inputFd = inputFd;
  state.outputFd = outputFd;
  state.mouse = mouse && outputFd >= 0 && inputFd >= 0;
  state.alternateScreen = alternateScreen;
  state.cursorBack = !alternateScreen && cursorBack && outputFd >= 0;

  const sigset_t handled = HandledSignals();
  sigset_t previousMask;
  sigprocmask(SIG_BLOCK, &handled, &previousMask);
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
    Install(kEndingSignals[i], OnEndingSignal, &state.previousEnding[i]);
  }
  Install(SIGTSTP, OnStop, &state.previousStop);
  Install(SIGCONT, OnContinue, &state.previousContinue);
  Install(SIGWINCH, OnResize, &state.previousResize);
  if (!atExitInstalled) atExitInstalled = std::atexit(GiveBackAtExit) == 0;
  resized = 0;
  resumed = 0;
  TakeTerminal();
  active = 1;
  sigprocmask(SIG_SETMASK, &previousMask, nullptr);
}

TtySession::~TtySession() {
  const sigset_t handled = HandledSignals();
  sigset_t previousMask;
  sigprocmask(SIG_BLOCK, &handled, &previousMask);
  if (active) GiveBackTerminal(false);
  active = 0;
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
    sigaction(kEndingSignals[i], &state.previousEnding[i], nullptr);
  }
  sigaction(SIGTSTP, &state.previousStop, nullptr);
  sigaction(SIGCONT, &state.previousContinue, nullptr);
  sigaction(SIGWINCH, &state.previousResize, nullptr);
  sigprocmask(SIG_SETMASK, &previousMask, nullptr);
}

TerminalSize TtySession::Size() const {
  winsize size{};
  if (state.outputFd >= 0 && ioctl(state.outputFd, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 &&
      size.ws_col > 0) {
    return {size.ws_row, size.ws_col};
  }
  return {};
}

bool TtySession::Resized() {
  const bool was = resized != 0;
  resized = 0;
  return was;
}

void TtySession::EndInterruptsWith(int status) {
  interruptStatus = status;
}

void TtySession::EndAsHungUp() {
  const sigset_t handled = HandledSignals();
  sigprocmask(SIG_BLOCK, &handled, nullptr);
  if (active) GiveBackTerminal(true);
  active = 0;
  SetHandler(SIGHUP, SIG_DFL, nullptr);
  raise(SIGHUP);  // pending until unblocked below
  sigset_t hangUp;
  sigemptyset(&hangUp);
  sigaddset(&hangUp, SIGHUP);
  sigprocmask(SIG_UNBLOCK, &hangUp, nullptr);
  _exit(128 + SIGHUP);  // not reached
}

bool TtySession::Resumed() {
  const bool was = resumed != 0;
  resumed = 0;
  return was;
}

}  // namespace host
