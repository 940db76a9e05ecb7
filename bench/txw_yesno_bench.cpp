// Runs the real txw yesno on a pseudo-terminal beside dialog(1) and whiptail on the same
// message, when they are installed, and prints what showing the dialog and waiting for an answer
// cost, side by side: wake-ups and CPU over an idle wait (from the kernel's context-switch
// counts and scheduler statistics), the time from start to the complete first frame and its
// bytes, the peak resident set; for txw also the bytes of a small change and the time from a
// click (press and release in one read) to the end.
// Usage: txw_yesno_bench [IDLE_SECONDS [TXW_BINARY]]
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view kMessage = "Delete the file?";
constexpr std::string_view kLeaveScreen = "\x1b[?1049l";
// A click on "OK" of txw's default box for the message, press and release in one report.
constexpr std::string_view kClick = "\x1b[<0;34;14M\x1b[<0;34;14m";
// A mouse move by one cell inside the box: the mouse cursor leaves one cell for the next.
constexpr std::string_view kMoveFrom = "\x1b[<35;30;11M";
constexpr std::string_view kMoveTo = "\x1b[<35;31;11M";
constexpr int kRuns = 5;

double Ms(Clock::duration span) {
  return std::chrono::duration<double, std::milli>(span).count();
}

double Median(std::vector<double> values) {
  if (values.empty()) return -1;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// A field of /proc/PID/status, in its own unit; -1 when missing.
long StatusField(pid_t pid, std::string_view name) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.compare(0, name.size(), name) == 0 && line.size() > name.size() &&
        line[name.size()] == ':') {
      return std::strtol(line.c_str() + name.size() + 1, nullptr, 10);
    }
  }
  return -1;
}

// Kilobytes of private memory resident, from /proc/PID/smaps_rollup.
long PrivateKb(pid_t pid) {
  std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
  std::string line;
  long kb = 0;
  while (std::getline(rollup, line)) {
    if (line.compare(0, 8, "Private_") == 0) {
      kb += std::strtol(line.c_str() + line.find(':') + 1, nullptr, 10);
    }
  }
  return kb;
}

struct Usage {
  long wakeUps = 0;     // context switches, voluntary and not
  long long cpuNs = 0;  // time on a CPU, from the scheduler
};

Usage UsageOf(pid_t pid) {
  Usage usage;
  usage.wakeUps =
      StatusField(pid, "voluntary_ctxt_switches") + StatusField(pid, "nonvoluntary_ctxt_switches");
  std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
  schedstat >> usage.cpuNs;
  return usage;
}

// A program on a 25 x 80 pseudo-terminal that is its controlling terminal.
class Program {
 public:
  explicit Program(const std::vector<std::string>& argv, bool mouse = true) {
    winsize size{25, 80, 0, 0};
    started_ = Clock::now();
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      setenv("TERM", "xterm-256color", 1);
      setenv("LANG", "C.UTF-8", 1);
      setenv("TXW_MOUSE", mouse ? "1" : "0", 1);
      std::vector<char*> args;
      for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
      args.push_back(nullptr);
      execvp(args[0], args.data());
      _exit(127);
    }
  }
  ~Program() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    close(master_);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Reads until the text has come and then nothing for a while: the dialog is waiting. The
  // first frame is complete with the last bytes before the quiet.
  bool WaitUntilWaiting(std::string_view text) {
    const auto giveUp = Clock::now() + std::chrono::seconds(10);
    while (output_.find(text) == std::string::npos) {
      if (Clock::now() > giveUp) return false;
      Read(20);
    }
    while (Read(300)) {
    }
    firstFrameMs_ = Ms(lastRead_ - started_);
    firstFrameBytes_ = output_.size();
    return true;
  }
  // Sends the input and returns the bytes that came back until quiet.
  std::string Exchange(std::string_view input) {
    const std::size_t from = output_.size();
    if (write(master_, input.data(), input.size()) < 0) return {};
    while (Read(300)) {
    }
    return output_.substr(from);
  }
  // Sends the input and returns the time until the program has given the terminal back.
  double TimeToEnd(std::string_view input) {
    const std::size_t from = output_.size();
    const auto sent = Clock::now();
    if (write(master_, input.data(), input.size()) < 0) return -1;
    while (output_.find(kLeaveScreen, from) == std::string::npos) {
      if (!Read(5000)) return -1;
    }
    const double ms = Ms(Clock::now() - sent);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
    return ms;
  }
  pid_t pid() const { return pid_; }
  double firstFrameMs() const { return firstFrameMs_; }
  std::size_t firstFrameBytes() const { return firstFrameBytes_; }

 private:
  bool Read(int timeoutMs) {
    pollfd ready{master_, POLLIN, 0};
    if (poll(&ready, 1, timeoutMs) <= 0) return false;
    char buffer[65536];
    const ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) return false;
    lastRead_ = Clock::now();
    output_.append(buffer, static_cast<std::size_t>(n));
    return true;
  }

  int master_ = -1;
  pid_t pid_ = -1;
  Clock::time_point started_;
  Clock::time_point lastRead_;
  double firstFrameMs_ = -1;
  std::size_t firstFrameBytes_ = 0;
  std::string output_;
};

struct Contender {
  std::string name;
  std::vector<std::string> argv;
  std::string waitingText;  // shows as the dialog is drawn
  bool available = true;
  std::vector<double> firstFrameMs, firstFrameBytes;
  Usage idle;
  long peakRssKb = -1, privateKb = -1;
};

bool Installed(const std::string& program) {
  const std::string command = "command -v " + program + " >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

void Row(const char* figure, const std::vector<Contender>& contenders,
         const std::function<std::string(const Contender&)>& value) {
  std::printf("  %-34s", figure);
  for (const Contender& c : contenders) {
    std::printf(" %12s", c.available ? value(c).c_str() : "-");
  }
  std::printf("\n");
}

std::string Number(double value, int decimals = 0) {
  if (value < 0) return "?";
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  const int idleSeconds = argc > 1 ? std::atoi(argv[1]) : 10;
  const std::string binary = argc > 2 ? argv[2] : TXW_BINARY;
  const std::string message(kMessage);
  std::vector<Contender> contenders(3);
  contenders[0].name = "txw";
  contenders[0].argv = {binary, "yesno", message};
  contenders[0].waitingText = message;
  contenders[1].name = "dialog";
  contenders[1].argv = {"dialog", "--yesno", message, "0", "0"};
  contenders[1].waitingText = message;
  contenders[2].name = "whiptail";
  contenders[2].argv = {"whiptail", "--yesno", message, "8", "40"};
  contenders[2].waitingText = message;
  for (Contender& c : contenders) c.available = c.name == "txw" || Installed(c.argv[0]);

  // Start-up, interleaved so that a busy moment of the machine falls on all alike.
  for (int run = 0; run < kRuns; ++run) {
    for (Contender& c : contenders) {
      if (!c.available) continue;
      Program program(c.argv);
      if (!program.WaitUntilWaiting(c.waitingText)) {
        std::printf("%s: the dialog did not appear\n", c.name.c_str());
        c.available = false;
        continue;
      }
      c.firstFrameMs.push_back(program.firstFrameMs());
      c.firstFrameBytes.push_back(static_cast<double>(program.firstFrameBytes()));
    }
  }
  // Idle waits, side by side at the same time.
  std::vector<std::unique_ptr<Program>> idle;
  for (Contender& c : contenders) {
    idle.push_back(c.available ? std::make_unique<Program>(c.argv) : nullptr);
    if (c.available && !idle.back()->WaitUntilWaiting(c.waitingText)) c.available = false;
  }
  std::vector<Usage> before;
  for (std::size_t i = 0; i < contenders.size(); ++i) {
    before.push_back(contenders[i].available ? UsageOf(idle[i]->pid()) : Usage{});
  }
  std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
  for (std::size_t i = 0; i < contenders.size(); ++i) {
    Contender& c = contenders[i];
    if (!c.available) continue;
    const Usage after = UsageOf(idle[i]->pid());
    c.idle = {after.wakeUps - before[i].wakeUps, after.cpuNs - before[i].cpuNs};
    c.peakRssKb = StatusField(idle[i]->pid(), "VmHWM");
    c.privateKb = PrivateKb(idle[i]->pid());
  }
  idle.clear();

  std::printf("yesno \"%s\" on a 25 x 80 pseudo-terminal, TERM=xterm-256color, LANG=C.UTF-8\n",
              message.c_str());
  std::printf("  %-34s", "");
  for (const Contender& c : contenders) std::printf(" %12s", c.name.c_str());
  std::printf("\n");
  const std::string idleText = std::to_string(idleSeconds) + " s";
  Row(("wake-ups while idle " + idleText).c_str(), contenders,
      [](const Contender& c) { return std::to_string(c.idle.wakeUps); });
  Row(("CPU while idle " + idleText + ", ms").c_str(), contenders,
      [](const Contender& c) { return Number(static_cast<double>(c.idle.cpuNs) / 1e6, 3); });
  Row("start to complete first frame, ms", contenders,
      [](const Contender& c) { return Number(Median(c.firstFrameMs), 1); });
  Row("bytes of the first frame", contenders,
      [](const Contender& c) { return Number(Median(c.firstFrameBytes)); });
  Row("peak RSS idle, kB", contenders,
      [](const Contender& c) { return std::to_string(c.peakRssKb); });
  Row("private resident idle, kB", contenders,
      [](const Contender& c) { return std::to_string(c.privateKb); });
  std::printf("  (medians of %d interleaved runs; start-up includes entering the screen)\n", kRuns);

  // txw alone: a small change, and a click to the end.
  {
    Program program(contenders[0].argv);
    if (program.WaitUntilWaiting(contenders[0].waitingText)) {
      program.Exchange(kMoveFrom);
      const std::string change = program.Exchange(kMoveTo);
      std::printf("txw: a mouse move by one cell (2 cells change): %zu bytes, %.1f a cell\n",
                  change.size(), static_cast<double>(change.size()) / 2);
    }
  }
  std::vector<double> clicks;
  for (int run = 0; run < kRuns * 4; ++run) {
    Program program(contenders[0].argv);
    if (!program.WaitUntilWaiting(contenders[0].waitingText)) break;
    const double ms = program.TimeToEnd(kClick);
    if (ms >= 0) clicks.push_back(ms);
  }
  std::printf("txw: click (press and release in one read) to the end: median %.2f ms over %zu\n",
              Median(clicks), clicks.size());
  return 0;
}
