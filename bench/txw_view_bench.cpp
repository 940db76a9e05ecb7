// Runs the real txw view on files of 100 KB, 10 MB, 100 MB and 1 GB made in a temporary
// folder, on a 25 x 80 pseudo-terminal, beside dialog --textbox and whiptail --textbox on the
// same files, and prints for each the median (and the least) time to the first frame, the median
// peak memory and, for txw and dialog, the median time from End to the frame that shows the end.
// The viewers take turns run by run, so that a change in the machine's load (printed for each
// file) falls on all of them alike.
// Usage: txw_view_bench [TXW_BINARY [LARGEST_MB [BASELINE_TXW]]]
//   LARGEST_MB: leave out larger files; BASELINE_TXW: another txw to measure in the same runs,
//   such as a build from before a change.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "bench/support/process_stats.h"
#include "bench/support/pty_program.h"

namespace {

using bench::Clock;
using bench::Ms;
using bench::PtyProgram;

constexpr std::size_t kLineBytes = 64;

// Line i, counted from 1: "line 1 of the file ..." filled to kLineBytes with its newline by
// letters that never repeat side by side, so that a terminal's drawing of repeated characters
// leaves the text whole.
std::string Line(std::size_t i) {
  std::string line = "line " + std::to_string(i) + " of the file, the quick brown fox ";
  for (char c = 'a'; line.size() < kLineBytes - 1; c = c == 'z' ? 'a' : static_cast<char>(c + 1))
    line += c;
  return line + '\n';
}

// What every viewer writes whole for line i when it first draws it.
std::string Visible(std::size_t i) {
  return "line " + std::to_string(i) + " of";
}

std::size_t LinesOf(std::size_t bytes) {
  return bytes / kLineBytes;
}

bool MakeFile(const std::filesystem::path& path, std::size_t bytes) {
  const int fd = open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
  if (fd < 0) return false;
  std::string chunk;
  bool ok = true;
  for (std::size_t i = 1, lines = LinesOf(bytes); i <= lines && ok; ++i) {
    chunk += Line(i);
    if (chunk.size() >= (1u << 20) || i == lines) {
      ok = write(fd, chunk.data(), chunk.size()) == static_cast<ssize_t>(chunk.size());
      chunk.clear();
    }
  }
  close(fd);
  return ok;
}

struct Figures {
  double firstFrameMs = -1;
  long peakKiB = -1;
  double endMs = -1;
};

struct Viewer {
  std::string name;
  std::vector<std::string> argv;   // the file's path comes after these
  std::vector<std::string> after;  // and these after it
  std::string end;                 // what the End key sends
  bool measureEnd;
  bool slow;  // takes tens of seconds and gigabytes on the largest file: one run there
};

// One run: the first frame (line 2 shown); the End key until the frame it gives has been
// written (its last byte before 300 ms of quiet); the peak memory once both are done.
Figures RunOnce(const Viewer& viewer, const std::string& path, Clock::duration patience) {
  std::vector<std::string> argv = viewer.argv;
  argv.push_back(path);
  argv.insert(argv.end(), viewer.after.begin(), viewer.after.end());
  PtyProgram program(argv, {{{"TXW_SOUND", "off"}}, {}, false});
  Figures figures;
  if (!program.ReadUntil(Visible(2), 0, patience)) return figures;
  figures.firstFrameMs = Ms(program.lastRead() - program.started());
  program.ReadUntilQuiet(300);
  if (viewer.measureEnd) {
    const std::size_t from = program.output().size();
    const auto sent = Clock::now();
    if (program.Type(viewer.end)) {
      while (program.output().size() == from && Clock::now() - sent < patience) program.Read(50);
      program.ReadUntilQuiet(300);
      if (program.output().size() > from) figures.endMs = Ms(program.lastRead() - sent);
    }
  }
  figures.peakKiB = bench::StatusField(program.pid(), "VmHWM");
  return figures;
}

template <typename T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The figures of `runs` runs of each viewer, taking turns.
void Measure(const std::vector<Viewer>& viewers, const std::string& path, int runs, bool largest) {
  struct Runs {
    std::vector<double> first, end;
    std::vector<long> peak;
    bool failed = false;
  };
  std::vector<Runs> all(viewers.size());
  const auto runsOf = [&](const Viewer& viewer) { return viewer.slow && largest ? 1 : runs; };
  for (int i = 0; i < runs; ++i) {
    for (std::size_t v = 0; v < viewers.size(); ++v) {
      if (all[v].failed || i >= runsOf(viewers[v])) continue;
      const Figures f = RunOnce(viewers[v], path, std::chrono::seconds(120));
      all[v].failed = f.firstFrameMs < 0;
      all[v].first.push_back(f.firstFrameMs);
      all[v].peak.push_back(f.peakKiB);
      all[v].end.push_back(f.endMs);
    }
  }
  for (std::size_t v = 0; v < viewers.size(); ++v) {
    const Viewer& viewer = viewers[v];
    const Runs& r = all[v];
    if (r.failed) {
      std::printf("    %-20s did not show the file\n", viewer.name.c_str());
      continue;
    }
    std::printf("    %-20s first frame %8.1f ms (least %6.1f)   peak memory %8.1f MB",
                viewer.name.c_str(), Median(r.first),
                *std::min_element(r.first.begin(), r.first.end()),
                static_cast<double>(Median(r.peak)) / 1024);
    if (viewer.measureEnd) std::printf("   End %7.1f ms", Median(r.end));
    const auto n = r.first.size();
    std::printf("   (%zu run%s)\n", n, n == 1 ? "" : "s");
  }
}

// The machine's load average over 1, 5 and 15 minutes.
std::string LoadAverage() {
  std::ifstream file("/proc/loadavg");
  std::string one, five, fifteen;
  file >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const std::string binary = argc > 1 ? argv[1] : TXW_BINARY;
  const std::size_t largestMb = argc > 2 ? std::stoul(argv[2]) : 1000;
  const std::string baseline = argc > 3 ? argv[3] : "";
  std::string pattern = (std::filesystem::temp_directory_path() / "txw-view-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return 1;
  const std::filesystem::path folder = pattern;

  std::vector<Viewer> viewers = {
      {"txw view", {binary, "view", "--no-mouse"}, {}, "\x1b[F", true, false},
      {"dialog --textbox", {"dialog", "--textbox"}, {"25", "80"}, "\x1bOF", true, false},
      {"whiptail --textbox", {"whiptail", "--textbox"}, {"25", "80"}, "", false, true},
  };
  if (!baseline.empty()) {
    viewers.insert(
        viewers.begin() + 1,
        {"baseline txw view", {baseline, "view", "--no-mouse"}, {}, "\x1b[F", true, false});
  }
  struct Size {
    const char* name;
    std::size_t bytes;
  };
  const Size sizes[] = {
      {"100 KB", 100'000}, {"10 MB", 10'000'000}, {"100 MB", 100'000'000}, {"1 GB", 1'000'000'000}};
  int failures = 0;
  std::printf("txw view beside dialog and whiptail --textbox, 25 x 80 pseudo-terminal, medians\n");
  for (const Size& size : sizes) {
    if (size.bytes > largestMb * 1'000'000) continue;
    const std::filesystem::path path = folder / "file.txt";
    if (!MakeFile(path, size.bytes)) {
      std::printf("  cannot write the %s file\n", size.name);
      ++failures;
      break;
    }
    std::printf("  %s, %zu lines of %zu bytes (load average %s)\n", size.name, LinesOf(size.bytes),
                kLineBytes, LoadAverage().c_str());
    Measure(viewers, path.string(), 7, size.bytes >= 1'000'000'000);
  }
  std::printf("  load average at the end %s\n", LoadAverage().c_str());
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return failures == 0 ? 0 : 1;
}
