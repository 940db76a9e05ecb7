// Runs the real txw pick over 30,000 lines from standard input on a pseudo-terminal and prints
// what it costs: the time to the first frame, the peak memory, the time from a key reaching the
// terminal to the updated screen, the bytes written for one Down that scrolls the list (beside
// the bytes of one row of its text), and CPU time and wake-ups while it waits 10 s. dialog(1)
// --menu over the same items is measured beside it where it is installed.
// Usage: txw_pick_bench [TXW_BINARY]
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

constexpr int kLines = 30000;
constexpr std::string_view kDown = "\x1b[B";

double Ms(Clock::duration span) {
  return std::chrono::duration<double, std::milli>(span).count();
}

// "line 00001 of the list" ... : every line as long as the others.
std::string Line(int i) {
  char text[32];
  std::snprintf(text, sizeof text, "line %05d of the list", i);
  return text;
}

// A program on a 25 x 80 pseudo-terminal that is its controlling terminal, with `input` on its
// standard input when given.
class PtyProgram {
 public:
  PtyProgram(const std::vector<std::string>& argv, const std::string* input) {
    int pipeFds[2] = {-1, -1};
    if (input != nullptr && pipe(pipeFds) != 0) return;
    winsize size{25, 80, 0, 0};
    started_ = Clock::now();
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      setenv("TERM", "xterm-256color", 1);
      setenv("LANG", "C.UTF-8", 1);
      setenv("TXW_SOUND", "off", 1);
      if (input != nullptr) {
        dup2(pipeFds[0], STDIN_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
      }
      std::vector<char*> args;
      for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
      args.push_back(nullptr);
      execvp(args[0], args.data());
      _exit(127);
    }
    if (input != nullptr) {
      close(pipeFds[0]);
      std::thread([fd = pipeFds[1], text = *input] {
        for (std::size_t done = 0; done < text.size();) {
          const ssize_t n = write(fd, text.data() + done, text.size() - done);
          if (n <= 0) break;
          done += static_cast<std::size_t>(n);
        }
        close(fd);
      }).detach();
    }
  }
  ~PtyProgram() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
  }

  // Reads until the text has come; the time from the start, or -1 after 20 s.
  double WaitFor(std::string_view text) {
    const auto giveUp = Clock::now() + std::chrono::seconds(20);
    while (output_.find(text) == std::string::npos) {
      if (Clock::now() > giveUp) return -1;
      Read(20);
    }
    return Ms(Clock::now() - started_);
  }
  // Reads until nothing has come for a while.
  void Settle() {
    while (Read(300)) {
    }
  }
  // Sends the input; returns the time until the first byte of the answer, and the bytes of the
  // answer once it has settled.
  std::pair<double, std::size_t> Send(std::string_view input) {
    const std::size_t from = output_.size();
    const auto sent = Clock::now();
    if (write(master_, input.data(), input.size()) < 0) return {-1, 0};
    while (output_.size() == from) {
      if (!Read(5000)) return {-1, 0};
    }
    const double ms = Ms(Clock::now() - sent);
    while (Read(100)) {
    }
    return {ms, output_.size() - from};
  }

  // From /proc: a field of status in kB or a count, and the nanoseconds on a CPU.
  long Status(std::string_view field) const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string line;
    while (std::getline(status, line)) {
      if (line.compare(0, field.size(), field) == 0 && line[field.size()] == ':')
        return std::stol(line.substr(field.size() + 1));
    }
    return -1;
  }
  long long CpuNs() const {
    std::ifstream sched("/proc/" + std::to_string(pid_) + "/schedstat");
    long long ns = -1;
    sched >> ns;
    return ns;
  }
  long WakeUps() const {
    return Status("voluntary_ctxt_switches") + Status("nonvoluntary_ctxt_switches");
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
  Clock::time_point started_;
  std::string output_;
};

void Idle(PtyProgram& program) {
  const long long cpuBefore = program.CpuNs();
  const long wakeBefore = program.WakeUps();
  std::this_thread::sleep_for(std::chrono::seconds(10));
  std::printf("  waiting 10 s:            %.2f ms CPU, %ld wake-ups\n",
              static_cast<double>(program.CpuNs() - cpuBefore) / 1e6,
              program.WakeUps() - wakeBefore);
}

void MeasurePick(const std::string& binary, const std::string& lines) {
  std::printf("txw pick, %d lines on standard input\n", kLines);
  PtyProgram pick({binary, "pick", "--no-mouse"}, &lines);
  const double firstFrame = pick.WaitFor(Line(2));
  if (firstFrame < 0) {
    std::printf("  the list did not appear\n");
    return;
  }
  pick.Settle();
  std::printf("  first frame:             %.1f ms\n", firstFrame);
  std::printf("  peak memory:             %ld kB (VmHWM)\n", pick.Status("VmHWM"));
  Idle(pick);

  // The default list shows 18 rows: 17 Downs take the bar to the last row, the next scrolls.
  std::vector<double> latencies;
  for (int i = 0; i < 17; ++i) latencies.push_back(pick.Send(kDown).first);
  const auto [scrollMs, scrollBytes] = pick.Send(kDown);
  latencies.push_back(scrollMs);
  std::sort(latencies.begin(), latencies.end());
  std::printf("  key to updated screen:   median %.2f ms, max %.2f ms over %zu Downs\n",
              latencies[latencies.size() / 2], latencies.back(), latencies.size());
  std::printf("  one Down that scrolls:   %zu bytes written; one row of text is %zu bytes\n",
              scrollBytes, Line(1).size() + 2);
}

void MeasureDialog(const std::string& lines) {
  std::vector<std::string> argv{"dialog", "--menu", "Pick", "24", "78", "18"};
  for (std::size_t at = 0, i = 1; at < lines.size(); ++i) {
    const std::size_t end = lines.find('\n', at);
    argv.push_back(std::to_string(i));
    argv.push_back(lines.substr(at, end - at));
    at = end + 1;
  }
  std::printf("dialog --menu, the same %d items as arguments\n", kLines);
  PtyProgram dialog(argv, nullptr);
  const double firstFrame = dialog.WaitFor(Line(2));
  if (firstFrame < 0) {
    std::printf("  dialog did not show its menu (is it installed?)\n");
    return;
  }
  dialog.Settle();
  std::printf("  first frame:             %.1f ms\n", firstFrame);
  std::printf("  peak memory:             %ld kB (VmHWM)\n", dialog.Status("VmHWM"));
  Idle(dialog);
  const auto [ms, bytes] = dialog.Send(kDown);
  std::printf("  key to updated screen:   %.2f ms (one Down, %zu bytes)\n", ms, bytes);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string binary = argc > 1 ? argv[1] : TXW_BINARY;
  std::string lines;
  for (int i = 1; i <= kLines; ++i) lines += Line(i) + '\n';
  MeasurePick(binary, lines);
  MeasureDialog(lines);
  return 0;
}
