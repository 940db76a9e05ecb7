// Runs the real txw blank and txw date on a pseudo-terminal and prints what they cost while
// nobody types: CPU time (from /proc/PID/schedstat) and wake-ups (voluntary and involuntary
// context switches from /proc/PID/status) over a stretch of waiting; the blanker should wake
// about once for each move of its notice.
// Usage: txw_idle_bench [TXW_BINARY]
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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

// A word of the notice: the terminal gets each word of it in one piece.
constexpr std::string_view kNotice = "blanked";

// txw on a 25 x 80 pseudo-terminal that is its controlling terminal.
class Txw {
 public:
  Txw(const std::string& binary, const std::vector<std::string>& args) {
    winsize size{25, 80, 0, 0};
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      setenv("TERM", "xterm-256color", 1);
      setenv("LANG", "C.UTF-8", 1);
      std::vector<char*> argv{const_cast<char*>(binary.c_str())};
      for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
      argv.push_back(nullptr);
      execv(binary.c_str(), argv.data());
      _exit(127);
    }
  }
  ~Txw() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    close(master_);
  }

  // Reads until the text has come and then nothing for a while.
  bool WaitUntilShown(std::string_view text) {
    const auto giveUp = Clock::now() + std::chrono::seconds(10);
    while (output_.find(text) == std::string::npos) {
      if (Clock::now() > giveUp) return false;
      Read(20);
    }
    while (Read(300)) {
    }
    return true;
  }
  // Keeps reading the terminal for the span.
  void Watch(std::chrono::seconds span) {
    const auto end = Clock::now() + span;
    while (Clock::now() < end) Read(50);
  }
  // CPU time in nanoseconds and context switches so far.
  long long CpuNs() const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/schedstat");
    long long ns = 0;
    in >> ns;
    return ns;
  }
  long long Switches() const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/status");
    std::string line;
    long long total = 0;
    while (std::getline(in, line)) {
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0 ||
          line.rfind("nonvoluntary_ctxt_switches:", 0) == 0) {
        total += std::stoll(line.substr(line.find(':') + 1));
      }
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
};

void Measure(const std::string& binary, const std::vector<std::string>& args,
             std::string_view shown, std::chrono::seconds span, int movesDue) {
  std::string command = "txw";
  for (const std::string& arg : args) command += " " + arg;
  Txw txw(binary, args);
  if (!txw.WaitUntilShown(shown)) {
    std::printf("%-30s did not appear\n", command.c_str());
    return;
  }
  const long long cpu = txw.CpuNs(), switches = txw.Switches();
  txw.Watch(span);
  const double cpuMs = static_cast<double>(txw.CpuNs() - cpu) / 1e6;
  const long long wakeUps = txw.Switches() - switches;
  std::printf("%-30s over %2lld s: CPU %7.2f ms, wake-ups %5lld", command.c_str(),
              static_cast<long long>(span.count()), cpuMs, wakeUps);
  if (movesDue > 0) std::printf(" (%d moves of the notice due)", movesDue);
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  const std::string binary = argc > 1 ? argv[1] : TXW_BINARY;
  std::printf("txw on a 25 x 80 pseudo-terminal, nobody typing\n");
  // The notice moves once 5001 polls of 1 ms have passed.
  Measure(binary, {"blank", "--interval", "5000"}, kNotice, std::chrono::seconds(20), 20000 / 5001);
  Measure(binary, {"date"}, "DD/MM/YY", std::chrono::seconds(10), 0);
  return 0;
}
