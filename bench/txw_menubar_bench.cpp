// Runs the real txw menubar on a pseudo-terminal and prints what the menu bar costs: the time
// from an arrow key reaching the terminal to the screen showing the next pull-down (the old
// box put back, the new one drawn) and the bytes written for it, and CPU time and wake-ups
// over 10 seconds of waiting on the bar, with and without a mouse.
// Usage: txw_menubar_bench [TXW_BINARY]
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
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view kRight = "\x1b[C", kLeft = "\x1b[D";
constexpr int kMoves = 40;

double Ms(Clock::duration span) {
  return std::chrono::duration<double, std::milli>(span).count();
}

// txw menubar on a 25 x 80 pseudo-terminal that is its controlling terminal. The first item of
// an open menu is highlighted and so written in one run of characters: "Open" shows that File
// is open, "Cut" that Edit is.
class Bar {
 public:
  Bar(const std::string& binary, bool mouse) {
    winsize size{25, 80, 0, 0};
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      setenv("TERM", "xterm-256color", 1);
      setenv("LANG", "C.UTF-8", 1);
      setenv("TXW_MOUSE", mouse ? "1" : "0", 1);
      const int out = open("/dev/null", O_WRONLY);
      dup2(out, STDOUT_FILENO);
      execl(binary.c_str(), binary.c_str(), "menubar", "--shadow", "16", "--menu",
            "~File=~Open,~Save,Save ~as,-,~Quit", "--menu", "~Edit=Cut,~Copy,~Paste,~Find",
            "--menu", "~Help=~Keys,~About", nullptr);
      _exit(127);
    }
  }
  ~Bar() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    close(master_);
  }

  // Reads until the text has come and then nothing for a while.
  bool WaitFor(std::string_view text) {
    const auto giveUp = Clock::now() + std::chrono::seconds(10);
    while (output_.find(text, mark_) == std::string::npos) {
      if (Clock::now() > giveUp) return false;
      Read(20);
    }
    while (Read(200)) {
    }
    mark_ = output_.size();
    return true;
  }
  // Sends the input; the time until `text` has come and the bytes written until then and for
  // 200 ms after.
  bool Send(std::string_view input, std::string_view text, double& ms, std::size_t& bytes) {
    const std::size_t from = output_.size();
    const auto sent = Clock::now();
    if (write(master_, input.data(), input.size()) < 0) return false;
    while (output_.find(text, from) == std::string::npos) {
      if (!Read(5000)) return false;
    }
    ms = Ms(Clock::now() - sent);
    while (Read(200)) {
    }
    bytes = output_.size() - from;
    mark_ = output_.size();
    return true;
  }
  // CPU time in nanoseconds (/proc/PID/schedstat) and context switches (/proc/PID/status).
  long long CpuNs() const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/schedstat");
    long long ns = 0;
    in >> ns;
    return ns;
  }
  long long WakeUps() const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/status");
    std::string line;
    long long total = 0;
    while (std::getline(in, line)) {
      if (line.find("ctxt_switches:") == std::string::npos) continue;
      std::istringstream fields(line.substr(line.find(':') + 1));
      long long n = 0;
      fields >> n;
      total += n;
    }
    return total;
  }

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
  std::string output_;
  std::size_t mark_ = 0;
};

void Idle(const std::string& binary, bool mouse) {
  Bar bar(binary, mouse);
  if (!bar.WaitFor("elp")) {
    std::printf("  the bar did not appear\n");
    return;
  }
  const long long cpu = bar.CpuNs(), wakeUps = bar.WakeUps();
  std::this_thread::sleep_for(std::chrono::seconds(10));
  std::printf("  waiting 10 s on the bar, %-8s CPU %.2f ms, %lld wake-ups\n",
              mouse ? "mouse:" : "keys:", static_cast<double>(bar.CpuNs() - cpu) / 1e6,
              bar.WakeUps() - wakeUps);
}

void Moves(const std::string& binary) {
  Bar bar(binary, true);
  double ms = 0;
  std::size_t bytes = 0;
  if (!bar.WaitFor("elp") || !bar.Send("\r", "Open", ms, bytes)) {
    std::printf("  the first menu did not open\n");
    return;
  }
  std::vector<double> times;
  std::vector<std::size_t> sizes;
  for (int move = 0; move < kMoves; ++move) {
    const bool right = move % 2 == 0;
    if (!bar.Send(right ? kRight : kLeft, right ? "Cut" : "Open", ms, bytes)) {
      std::printf("  move %d: the next menu did not show\n", move + 1);
      return;
    }
    times.push_back(ms);
    sizes.push_back(bytes);
  }
  std::sort(times.begin(), times.end());
  std::sort(sizes.begin(), sizes.end());
  std::printf(
      "  arrow key to the next pull-down shown   median %.2f ms, max %.2f ms over %d moves\n",
      times[times.size() / 2], times.back(), kMoves);
  std::printf("  bytes written per move                  median %zu, max %zu\n",
              sizes[sizes.size() / 2], sizes.back());
}

}  // namespace

int main(int argc, char** argv) {
  const std::string binary = argc > 1 ? argv[1] : TXW_BINARY;
  std::printf("txw menubar, three menus, on a 25 x 80 pseudo-terminal\n");
  Moves(binary);
  Idle(binary, true);
  Idle(binary, false);
  return 0;
}
