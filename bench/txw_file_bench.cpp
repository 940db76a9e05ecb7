// Runs the real txw file on a directory of 30,000 files in a pseudo-terminal and prints the
// time from the start to the first frame of the dialog, the peak memory, and the CPU time and
// wake-ups of 10 s of waiting for an answer.
// Usage: txw_file_bench [TXW_BINARY]
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFiles = 30000;
constexpr auto kIdle = std::chrono::seconds(10);

double Ms(Clock::duration span) {
  return std::chrono::duration<double, std::milli>(span).count();
}

// A field of /proc/PID/status in kB or as a count, -1 when missing.
long StatusField(pid_t pid, std::string_view name) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(name, 0) == 0 && line.size() > name.size() && line[name.size()] == ':') {
      return std::stol(line.substr(name.size() + 1));
    }
  }
  return -1;
}

// Nanoseconds the process has run on a CPU (the first field of /proc/PID/schedstat).
long long CpuNanoseconds(pid_t pid) {
  std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
  long long ns = -1;
  schedstat >> ns;
  return ns;
}

long WakeUps(pid_t pid) {
  return StatusField(pid, "voluntary_ctxt_switches") +
         StatusField(pid, "nonvoluntary_ctxt_switches");
}

// Reads what the terminal shows until the text has come or the time is up.
bool ReadUntil(int master, std::string& output, std::string_view text, Clock::time_point giveUp) {
  while (output.find(text) == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - Clock::now());
    if (left.count() <= 0) return false;
    pollfd ready{master, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[65536];
    const ssize_t n = read(master, buffer, sizeof buffer);
    if (n <= 0) return false;
    output.append(buffer, static_cast<std::size_t>(n));
  }
  return true;
}

// Keeps reading whatever comes for the span, so that the child never blocks on its output.
void Drain(int master, std::chrono::milliseconds span) {
  const auto end = Clock::now() + span;
  std::string ignored;
  ReadUntil(master, ignored, "\x01never\x01", end);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string binary = argc > 1 ? argv[1] : TXW_BINARY;
  std::string pattern = (std::filesystem::temp_directory_path() / "txw-file-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return 1;
  const std::filesystem::path top = pattern;
  const std::filesystem::path many = top / "MANY";
  std::filesystem::create_directories(many);
  for (int i = 0; i < kFiles; ++i) {
    const int fd = open(
        (many / ("Quarterly report of the mail hub, part " + std::to_string(i) + ".text")).c_str(),
        O_CREAT | O_WRONLY, 0644);
    if (fd >= 0) close(fd);
  }

  winsize size{25, 80, 0, 0};
  int master = -1;
  const auto start = Clock::now();
  const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid == 0) {
    setenv("TERM", "xterm-256color", 1);
    setenv("LANG", "C.UTF-8", 1);
    setenv("TXW_DRIVES", ("C=" + top.string()).c_str(), 1);
    execl(binary.c_str(), binary.c_str(), "file", "C:\\MANY\\*.*", nullptr);
    _exit(127);
  }
  std::string output;
  int failures = 0;
  std::printf("txw file on %d files in a 25 x 80 pseudo-terminal\n", kFiles);
  if (ReadUntil(master, output, "FindFile", start + std::chrono::seconds(60))) {
    std::printf("  time to the first frame   %.0f ms\n", Ms(Clock::now() - start));
    Drain(master, std::chrono::milliseconds(1000));
    const long long cpuBefore = CpuNanoseconds(pid);
    const long wakeBefore = WakeUps(pid);
    Drain(master, std::chrono::duration_cast<std::chrono::milliseconds>(kIdle));
    std::printf("  CPU over 10 s waiting     %.1f ms\n",
                static_cast<double>(CpuNanoseconds(pid) - cpuBefore) / 1e6);
    std::printf("  wake-ups over 10 s        %ld\n", WakeUps(pid) - wakeBefore);
    std::printf("  peak memory (VmHWM)       %ld KiB\n", StatusField(pid, "VmHWM"));
  } else {
    std::printf("  the dialog did not appear\n");
    ++failures;
  }
  if (write(master, "\x1b", 1) != 1) ++failures;
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  close(master);
  std::error_code ignored;
  std::filesystem::remove_all(top, ignored);
  return failures == 0 ? 0 : 1;
}
