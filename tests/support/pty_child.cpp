/*
 * Runs a child on a pseudo-terminal and lets a test wait for its output, its screen or its end.
 * Output is gathered only while one of the waiting methods runs; it is appended to one string,
 * which the text and screen checks search or replay from the start. Once the child has been
 * reaped, its status is kept and its pid is not used again.
 */
#include "tests/support/pty_child.h"

#include <chrono>
#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace txwtest {

namespace {
constexpr auto kPatience = std::chrono::seconds(10);
}

std::string SttyG(const termios& modes) {
  char text[32];
  std::snprintf(text, sizeof text, "%x:%x:%x:%x", modes.c_iflag, modes.c_oflag, modes.c_cflag,
                modes.c_lflag);
  std::string out = text;
  for (const cc_t c : modes.c_cc) {
    std::snprintf(text, sizeof text, ":%x", c);
    out += text;
  }
  return out;
}

PtyChild::PtyChild(const std::function<void(int slaveFd)>& body, bool ownGroup) {
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) {
    std::perror("openpty");
    std::abort();
  }
  // Taken before the fork, so the child cannot have changed the modes yet.
  initialModes_ = SlaveModes();
  pid_ = fork();
  if (pid_ == 0) {
    // A copy of the master left open in the child would keep the terminal alive after HangUp.
    close(master_);
    if (ownGroup) setpgid(0, 0);
    body(slave_);
    // Leaves without running the exit handlers or flushing the stdio buffers copied from the test
    // process.
    _exit(0);
  }
  // Set on both sides of the fork, so the group exists whichever process runs first.
  if (ownGroup) setpgid(pid_, pid_);
}

PtyChild::~PtyChild() {
  if (!ended_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (master_ >= 0) close(master_);
  close(slave_);
}

std::string PtyChild::SlaveModes() const {
  termios modes{};
  tcgetattr(slave_, &modes);
  return SttyG(modes);
}

bool PtyChild::SlaveRaw() const {
  termios modes{};
  tcgetattr(slave_, &modes);
  return (modes.c_lflag & (ICANON | ECHO)) == 0;
}

bool PtyChild::ReadFor(int milliseconds) {
  if (master_ < 0) {
    // After HangUp there is nothing to read; sleeping keeps the waiting loops from spinning.
    poll(nullptr, 0, milliseconds);
    return false;
  }
  pollfd ready{master_, POLLIN, 0};
  if (poll(&ready, 1, milliseconds) <= 0) return false;
  char buffer[8192];
  const ssize_t count = read(master_, buffer, sizeof buffer);
  if (count <= 0) return false;
  output_.append(buffer, static_cast<std::size_t>(count));
  return true;
}

bool PtyChild::WaitForOutput(std::string_view text, std::size_t from) {
  const auto giveUp = std::chrono::steady_clock::now() + kPatience;
  // Searches the gathered output again each time, so a text split over two reads is found.
  while (output_.find(text, from) == std::string::npos) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    ReadFor(20);
  }
  return true;
}

bool PtyChild::WaitForScreen(const std::function<bool(const TerminalModel&)>& check) {
  const auto giveUp = std::chrono::steady_clock::now() + kPatience;
  for (;;) {
    // A fresh model replays everything, so an escape sequence cut between two reads does no harm.
    TerminalModel model(25, 80);
    model.Apply(output_);
    if (check(model)) return true;
    if (std::chrono::steady_clock::now() > giveUp) return false;
    ReadFor(20);
  }
}

void PtyChild::Type(std::string_view bytes) {
  if (write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    std::perror("typing into the pty");
  }
}

void PtyChild::HangUp() {
  close(master_);
  master_ = -1;
}

bool PtyChild::Running() {
  if (!ended_ && waitpid(pid_, &status_, WNOHANG) == pid_) ended_ = true;
  return !ended_;
}

int PtyChild::Wait(bool untilStopped) {
  if (ended_) return status_;
  int status = 0;
  const auto giveUp = std::chrono::steady_clock::now() + kPatience;
  for (;;) {
    ReadFor(10);  // the child must never block on a full pty
    const pid_t done = waitpid(pid_, &status, WNOHANG | (untilStopped ? WUNTRACED : 0));
    if (done == pid_) break;
    if (std::chrono::steady_clock::now() > giveUp) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &status, 0);
      break;
    }
  }
  // A stopped child is not marked as ended: it can be waited for again, and the destructor still
  // kills it.
  if (!WIFSTOPPED(status)) {
    ended_ = true;
    status_ = status;
  }
  // Collects what the child wrote just before it ended or stopped, until 20 ms pass without
  // output.
  while (ReadFor(20)) {
  }
  return status;
}

void ExecOnTerminal(int slaveFd, const std::vector<std::string>& argv,
                    const std::filesystem::path& input, const std::filesystem::path& output,
                    const std::filesystem::path& error) {
  // Only a session leader can take a controlling terminal. The call fails for the leader of a
  // process group, so the child must not have been started with ownGroup.
  setsid();
  ioctl(slaveFd, TIOCSCTTY, 0);
  const int in = open(input.c_str(), O_RDONLY);
  const int err = open(error.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(in, 0);
  if (!output.empty()) dup2(open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
  dup2(err, 2);
  close(slaveFd);
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  execv(args[0], args.data());
  // Reached only when execv fails; 127 is the shell's status for a command not found.
  _exit(127);
}

std::string RowText(const TerminalModel& model, int row) {
  std::string text;
  for (int c = 1; c <= model.columns(); ++c) text += model.At(row, c).glyph;
  return text;
}

}  // namespace txwtest
