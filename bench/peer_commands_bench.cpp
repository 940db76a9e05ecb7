// Runs the same dialog and whiptail command lines on a pseudo-terminal with txw under each
// program's name and with the programs themselves, and prints for each: the time from the start
// to the complete first frame of a yes/no box and its bytes, its peak and private memory (the
// medians of several starts), its CPU time and wake-ups while it waits 10 s, the time from Esc
// to its exit, and the bytes a gauge writes for each update of one percent (101 updates fed at
// once, less a run with the first alone).
// Usage: peer_commands_bench [TXW_BINARY]
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/process_stats.h"
#include "bench/support/pty_program.h"

namespace {

using bench::Clock;
using bench::Ms;
using bench::PtyProgram;

const std::string kQuestion = "Copy the mail of the day?";
const std::string kProgress = "Copying the mail of the day";
const PtyProgram::Options kQuiet{{{"TXW_SOUND", "off"}}, {}, false};

struct Subject {
  std::string name;
  std::string program;  // argv[0]: a program on PATH, or a link to txw with the program's name
};

// Starts timed for the first frame and its memory, whose median is printed: one start alone
// varies with what else the machine does.
constexpr int kStarts = 7;

struct Start {
  double ms = 0;
  std::size_t bytes = 0;
  long peakKb = 0, privateKb = 0;
};

// One start of the yes/no box, up to its complete first frame; nothing when it did not appear.
std::optional<Start> StartYesNo(const Subject& s) {
  PtyProgram box({s.program, "--yesno", kQuestion, "8", "40"}, kQuiet);
  if (!box.ReadUntil("day?", 0, std::chrono::seconds(10))) return std::nullopt;
  box.ReadUntilQuiet(300);
  return Start{Ms(box.lastRead() - box.started()), box.output().size(),
               bench::StatusField(box.pid(), "VmHWM"), bench::StatusField(box.pid(), "RssAnon")};
}

template <typename Field>
auto MedianOf(std::vector<Start> starts, Field field) {
  std::sort(starts.begin(), starts.end(),
            [&](const Start& a, const Start& b) { return field(a) < field(b); });
  return field(starts[starts.size() / 2]);
}

void MeasureYesNo(const Subject& s) {
  std::vector<Start> starts;
  for (int i = 0; i < kStarts; ++i) {
    if (const std::optional<Start> start = StartYesNo(s)) starts.push_back(*start);
  }
  if (starts.size() < kStarts) {
    std::printf("  the box did not appear\n");
    return;
  }
  const auto time = [](const Start& t) { return t.ms; };
  std::vector<double> times;
  for (const Start& start : starts) times.push_back(start.ms);
  std::printf("  first frame:           %.1f ms, median of %d (%.1f-%.1f), %zu bytes\n",
              MedianOf(starts, time), kStarts, *std::min_element(times.begin(), times.end()),
              *std::max_element(times.begin(), times.end()), starts.front().bytes);
  std::printf("  memory:                %ld kB peak (VmHWM), %ld kB private (RssAnon), medians\n",
              MedianOf(starts, [](const Start& t) { return t.peakKb; }),
              MedianOf(starts, [](const Start& t) { return t.privateKb; }));

  PtyProgram box({s.program, "--yesno", kQuestion, "8", "40"}, kQuiet);
  if (!box.ReadUntil("day?", 0, std::chrono::seconds(10))) {
    std::printf("  the box did not appear\n");
    return;
  }
  box.ReadUntilQuiet(300);
  const long long cpuBefore = bench::CpuNs(box.pid());
  const long wakeBefore = bench::WakeUps(box.pid());
  box.Watch(std::chrono::seconds(10));
  std::printf("  waiting 10 s:          %.2f ms CPU, %ld wake-ups\n",
              static_cast<double>(bench::CpuNs(box.pid()) - cpuBefore) / 1e6,
              bench::WakeUps(box.pid()) - wakeBefore);
  const auto pressed = Clock::now();
  box.Type("\x1b");
  const auto giveUp = pressed + std::chrono::seconds(5);
  int status = 0;
  while (waitpid(box.pid(), &status, WNOHANG) != box.pid() && Clock::now() < giveUp) box.Read(1);
  std::printf("  Esc to exit:           %.1f ms\n", Ms(Clock::now() - pressed));
}

// The bytes a gauge writes for the percentages 0 to `last`, fed at once, until it has ended.
std::size_t GaugeBytes(const Subject& s, int last) {
  std::string input;
  for (int p = 0; p <= last; ++p) input += std::to_string(p) + "\n";
  PtyProgram gauge({s.program, "--gauge", kProgress, "7", "40", "0"},
                   {{{"TXW_SOUND", "off"}}, input, false});
  gauge.Watch(std::chrono::milliseconds(1500));
  gauge.Reap();
  return gauge.output().size();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string txw = std::filesystem::absolute(argc > 1 ? argv[1] : TXW_BINARY).string();
  char folder[] = "/tmp/peer-bench-XXXXXX";
  if (mkdtemp(folder) == nullptr) return 1;
  std::vector<Subject> subjects;
  for (const char* peer : {"dialog", "whiptail"}) {
    const std::string link = std::string(folder) + "/" + peer;
    std::filesystem::create_symlink(txw, link);
    subjects.push_back({std::string("txw as ") + peer, link});
    subjects.push_back({peer, peer});
  }
  for (const Subject& s : subjects) {
    std::printf("%s --yesno\n", s.name.c_str());
    MeasureYesNo(s);
    const std::size_t one = GaugeBytes(s, 0), all = GaugeBytes(s, 100);
    std::printf(
        "%s --gauge\n  one percent more:      %.1f bytes an update (%zu for 0-100, %zu "
        "for 0)\n",
        s.name.c_str(), static_cast<double>(all - one) / 100.0, all, one);
  }
  std::filesystem::remove_all(folder);
  return 0;
}
