// Runs the real txw yesno on a pseudo-terminal and prints what waiting for an answer costs:
// CPU ticks over 5 seconds of waiting (with and without a mouse), the time from a key or a
// click reaching the terminal to the dialog's answer, and the bytes written to open the dialog.
// Usage: txw_yesno_bench [TXW_BINARY]
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr std::string_view kLeaveScreen = "\x1b[?1049l";
// A click on "OK" of the default box for the message below.
constexpr std::string_view kClick = "\x1b[<0;34;14M\x1b[<0;34;14m";
constexpr int kRuns = 20;

double Ms(Clock::duration span) {
  return std::chrono::duration<double, std::milli>(span).count();
}

// txw yesno on a 25 x 80 pseudo-terminal that is its controlling terminal.
class Dialog {
 public:
  Dialog(const std::string& binary, bool mouse) {
    winsize size{25, 80, 0, 0};
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      setenv("TERM", "xterm-256color", 1);
      setenv("LANG", "C.UTF-8", 1);
      setenv("TXW_MOUSE", mouse ? "1" : "0", 1);
      execl(binary.c_str(), binary.c_str(), "yesno", "Delete the file?", nullptr);
      _exit(127);
    }
  }
  ~Dialog() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    close(master_);
  }

  // Reads until the text has come and then nothing for a while: the dialog is waiting.
  bool WaitUntilWaiting(std::string_view text) {
    const auto giveUp = Clock::now() + std::chrono::seconds(10);
    while (output_.find(text) == std::string::npos) {
      if (Clock::now() > giveUp) return false;
      Read(20);
    }
    while (Read(300)) {
    }
    return true;
  }
  // CPU ticks (user + system) the process has used.
  long Ticks() const {
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string field;
    long ticks = 0;
    for (int i = 1; i <= 15 && stat >> field; ++i) {
      if (i == 14 || i == 15) ticks += std::stol(field);
    }
    return ticks;
  }
  // Sends the input and returns the time until the dialog has given the terminal back.
  double Answer(std::string_view input) {
    const std::size_t from = output_.size();
    const auto sent = Clock::now();
    if (write(master_, input.data(), input.size()) < 0) return -1;
    while (output_.find(kLeaveScreen, from) == std::string::npos) {
      if (!Read(5000)) return -1;
    }
    const double ms = Ms(Clock::now() - sent);
    waitpid(pid_, &status_, 0);
    pid_ = -1;
    return ms;
  }
  int ExitStatus() const { return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1; }
  std::size_t BytesSoFar() const { return output_.size(); }

 private:
  bool Read(int timeoutMs) {
    pollfd ready{master_, POLLIN, 0};
    if (poll(&ready, 1, timeoutMs) <= 0) return false;
    char buffer[65536];
    const ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) return false;
    output_.append(buffer, static_cast<std::size_t>(n));
    return true;
  }

  int master_ = -1;
  pid_t pid_ = -1;
  int status_ = 0;
  std::string output_;
};

void IdleCpu(const std::string& binary, bool mouse) {
  Dialog dialog(binary, mouse);
  if (!dialog.WaitUntilWaiting(mouse ? "Cancel" : "Esc = Cancel")) {
    std::printf("  the dialog did not appear\n");
    return;
  }
  const long before = dialog.Ticks();
  std::this_thread::sleep_for(std::chrono::seconds(5));
  const long used = dialog.Ticks() - before;
  std::printf("  CPU over 5 s waiting, %-8s %ld ticks (%.0f ms)\n",
              mouse ? "mouse:" : "keys:", used,
              1000.0 * static_cast<double>(used) / static_cast<double>(sysconf(_SC_CLK_TCK)));
  dialog.Answer("o");
}

void Latency(const std::string& binary, std::string_view name, std::string_view input,
             int expectedStatus) {
  std::vector<double> times;
  std::size_t openingBytes = 0;
  for (int run = 0; run < kRuns; ++run) {
    Dialog dialog(binary, true);
    if (!dialog.WaitUntilWaiting("Cancel")) break;
    openingBytes = dialog.BytesSoFar();
    const double ms = dialog.Answer(input);
    if (ms < 0 || dialog.ExitStatus() != expectedStatus) {
      std::printf("  %s: no answer\n", std::string(name).c_str());
      return;
    }
    times.push_back(ms);
  }
  std::sort(times.begin(), times.end());
  std::printf("  %-6s to answer        median %.2f ms, max %.2f ms over %zu runs\n",
              std::string(name).c_str(), times[times.size() / 2], times.back(), times.size());
  if (name == "key") std::printf("  bytes to open the dialog  %zu\n", openingBytes);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string binary = argc > 1 ? argv[1] : TXW_BINARY;
  std::printf("txw yesno \"Delete the file?\" on a 25 x 80 pseudo-terminal\n");
  IdleCpu(binary, true);
  IdleCpu(binary, false);
  Latency(binary, "key", "o", 0);
  Latency(binary, "Esc", "\x1b", 1);
  Latency(binary, "click", kClick, 0);
  return 0;
}
