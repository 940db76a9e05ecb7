// Runs the real txw file on a directory of 30,000 files in a pseudo-terminal, beside dialog
// --fselect on the same directory where it is installed, and prints the medians of five times
// from the start to the complete first frame, the peak memory, and the directory reads and
// stat calls that strace counts (where strace is installed); then the reads and stat calls of
// a pattern that names one of the files (returned without a window), and the CPU time
// and wake-ups of 10 s of txw waiting for an answer. txw's first frame includes the opening
// animation of the toolkit's window, three steps of which two wait 16 ms: the figure without
// the animation is the same run less those pauses. For txw, the time to its first frame of all
// (the animation's first step, once the directory has been counted) is printed too. The
// directory is left alone for a moment first, as one a user browses is: the DOS layer reads one
// whose entries changed in the last 2 seconds afresh. Usage: txw_file_bench [TXW_BINARY]
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "bench/support/process_stats.h"
#include "bench/support/pty_program.h"

namespace {

using bench::Clock;
using bench::Ms;
using bench::PtyProgram;

constexpr int kFiles = 30000;
constexpr int kRuns = 5;
constexpr double kAnimationPausesMs = 2 * 16;
constexpr auto kIdle = std::chrono::seconds(10);

// One way of showing the directory: the program's command line, what says its first frame is
// complete, and, when wanted, what its first output of all holds.
struct Subject {
  const char* name;
  std::vector<std::string> argv;
  std::vector<std::pair<std::string, std::string>> environment;
  const char* shown;
  const char* opening = nullptr;
};

struct Run {
  double firstFrameMs = -1;
  long peakKiB = -1;
  double openingMs = -1;
};

Run RunOnce(const Subject& subject) {
  PtyProgram program(subject.argv, {subject.environment, {}, false});
  Run run;
  if (subject.opening != nullptr &&
      program.ReadUntil(subject.opening, 0, std::chrono::seconds(60))) {
    run.openingMs = Ms(Clock::now() - program.started());
  }
  if (program.ReadUntil(subject.shown, 0, std::chrono::seconds(60))) {
    run.firstFrameMs = Ms(Clock::now() - program.started());
    program.ReadUntilQuiet(200);
    run.peakKiB = bench::StatusField(program.pid(), "VmHWM");
  }
  program.Type("\x1b");
  program.Reap();
  return run;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The calls of one system call in an strace -c summary; -1 when it is not there.
long CallsOf(const std::string& summary, const std::string& syscall) {
  std::istringstream lines(summary);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::vector<std::string> words;
    for (std::string word; fields >> word;) words.push_back(word);
    if (words.size() >= 5 && words.back() == syscall) return std::stol(words[3]);
  }
  return -1;
}

bool OnPath(const char* program) {
  const char* path = getenv("PATH");
  std::istringstream directories(path == nullptr ? "" : path);
  for (std::string directory; std::getline(directories, directory, ':');) {
    if (access((std::filesystem::path(directory) / program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

// Runs the subject under strace -f -c and prints its directory reads (getdents64 calls) and
// stat calls (newfstatat, statx) up to the answer.
void CountSystemCalls(const Subject& subject, const std::filesystem::path& summaryFile) {
  std::vector<std::string> argv{"strace", "-f", "-c", "-o", summaryFile.string()};
  argv.insert(argv.end(), subject.argv.begin(), subject.argv.end());
  Subject traced = subject;
  traced.argv = argv;
  RunOnce(traced);
  std::ifstream in(summaryFile);
  std::stringstream summary;
  summary << in.rdbuf();
  const long stats = std::max(0L, CallsOf(summary.str(), "newfstatat")) +
                     std::max(0L, CallsOf(summary.str(), "statx"));
  std::printf("    getdents64 %ld, stat calls %ld (strace -f -c, to Esc)\n",
              CallsOf(summary.str(), "getdents64"), stats);
}

// Prints the medians of kRuns runs; the median first frame (-1 when it did not come) and the
// highest peak memory.
Run Measure(const Subject& subject, bool strace, const std::filesystem::path& top) {
  std::vector<double> frames;
  std::vector<double> openings;
  long peak = -1;
  for (int i = 0; i < kRuns; ++i) {
    const Run run = RunOnce(subject);
    if (run.firstFrameMs < 0) {
      std::printf("  %s: the dialog did not appear\n", subject.name);
      return {};
    }
    frames.push_back(run.firstFrameMs);
    openings.push_back(run.openingMs);
    peak = std::max(peak, run.peakKiB);
  }
  const double median = Median(frames);
  std::printf(
      "  %s\n    first frame %.1f ms (median of %d; min %.1f, max %.1f), peak memory "
      "%ld KiB (VmHWM)\n",
      subject.name, median, kRuns, *std::min_element(frames.begin(), frames.end()),
      *std::max_element(frames.begin(), frames.end()), peak);
  if (subject.opening != nullptr) {
    std::printf("    its first output of all (the window's first step) %.1f ms\n",
                Median(openings));
  }
  if (strace) CountSystemCalls(subject, top / "strace.txt");
  return {median, peak};
}

void Idle(const std::string& binary, const std::string& drives) {
  PtyProgram txw({binary, "file", "C:\\MANY\\*.*"}, {{{"TXW_DRIVES", drives}}, {}, false});
  if (!txw.ReadUntil("FindFile", 0, std::chrono::seconds(60))) return;
  txw.Watch(std::chrono::milliseconds(1000));
  const long long cpuBefore = bench::CpuNs(txw.pid());
  const long wakeBefore = bench::WakeUps(txw.pid());
  txw.Watch(kIdle);
  std::printf("  txw waiting 10 s: %.1f ms CPU, %ld wake-ups\n",
              static_cast<double>(bench::CpuNs(txw.pid()) - cpuBefore) / 1e6,
              bench::WakeUps(txw.pid()) - wakeBefore);
  txw.Type("\x1b");
  txw.Reap();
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
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  const bool strace = OnPath("strace");
  const std::string drives = "C=" + top.string();

  std::printf("%d files in one directory, a 25 x 80 pseudo-terminal\n", kFiles);
  const Run txw = Measure({"txw file C:\\MANY\\*.*",
                           {binary, "file", "C:\\MANY\\*.*"},
                           {{"TXW_DRIVES", drives}},
                           "FindFile",
                           "\x1b[2J"},
                          strace, top);
  if (txw.firstFrameMs >= 0) {
    std::printf("    without the opening animation's pauses: %.1f ms\n",
                txw.firstFrameMs - kAnimationPausesMs);
  }
  Run dialog;
  if (OnPath("dialog")) {
    dialog = Measure({"dialog --fselect DIR/ 20 70",
                      {"dialog", "--fselect", many.string() + "/", "20", "70"},
                      {},
                      "ancel"},
                     strace, top);
  }
  if (txw.firstFrameMs >= 0 && dialog.firstFrameMs > 0) {
    std::printf("  txw / dialog: first frame %.2f with the animation, %.2f without; memory %.2f\n",
                txw.firstFrameMs / dialog.firstFrameMs,
                (txw.firstFrameMs - kAnimationPausesMs) / dialog.firstFrameMs,
                static_cast<double>(txw.peakKiB) / static_cast<double>(dialog.peakKiB));
  }
  if (strace) {
    // The first name in byte order has the first alias.
    const Subject oneFile{"txw file C:\\MANY\\QUARTE~1.TEX",
                          {binary, "file", "C:\\MANY\\QUARTE~1.TEX"},
                          {{"TXW_DRIVES", drives}},
                          "part 0.text"};
    std::printf("  %s (one file by name: no window)\n", oneFile.name);
    CountSystemCalls(oneFile, top / "strace.txt");
  }
  Idle(binary, drives);

  std::error_code ignored;
  std::filesystem::remove_all(top, ignored);
  return txw.firstFrameMs >= 0 ? 0 : 1;
}
