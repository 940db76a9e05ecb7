// Runs the real txw pick on a pseudo-terminal and prints the median time to the first frame
// with 10 and with 32,767 items on standard input; then, over 30,000 lines, what it costs: the
// time to the first frame, the peak memory, the time from a key reaching the
// terminal to the updated screen, the bytes written for one Down that scrolls the list (beside
// the bytes of one row of its text and the floor under them), and CPU time and wake-ups while it
// waits 10 s. dialog(1)
// --menu over the same items is measured beside it where it is installed.
// Usage: txw_pick_bench [TXW_BINARY]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "bench/support/frame_bound.h"
#include "bench/support/process_stats.h"
#include "bench/support/pty_program.h"

namespace {

using bench::Clock;
using bench::Ms;
using bench::PtyProgram;

constexpr int kLines = 30000;
constexpr std::string_view kDown = "\x1b[B";

// "line 00001 of the list" ... : every line as long as the others.
std::string Line(int i) {
  char text[32];
  std::snprintf(text, sizeof text, "line %05d of the list", i);
  return text;
}

// Reads until the text has come; the time from the start, or -1 after 20 s.
double TimeUntilShown(PtyProgram& program, std::string_view text) {
  if (!program.ReadUntil(text, 0, std::chrono::seconds(20))) return -1;
  return Ms(Clock::now() - program.started());
}

// Sends the input; returns the time until the first byte of the answer, and the bytes of the
// answer once it has settled.
std::pair<double, std::size_t> Send(PtyProgram& program, std::string_view input) {
  const std::size_t from = program.output().size();
  const auto sent = Clock::now();
  if (!program.Type(input)) return {-1, 0};
  while (program.output().size() == from) {
    if (!program.Read(5000)) return {-1, 0};
  }
  const double ms = Ms(Clock::now() - sent);
  program.ReadUntilQuiet(100);
  return {ms, program.output().size() - from};
}

void Idle(const PtyProgram& program) {
  const long long cpuBefore = bench::CpuNs(program.pid());
  const long wakeBefore = bench::WakeUps(program.pid());
  std::this_thread::sleep_for(std::chrono::seconds(10));
  std::printf("  waiting 10 s:            %.2f ms CPU, %ld wake-ups\n",
              static_cast<double>(bench::CpuNs(program.pid()) - cpuBefore) / 1e6,
              bench::WakeUps(program.pid()) - wakeBefore);
}

void MeasurePick(const std::string& binary, const std::string& lines) {
  std::printf("txw pick, %d lines on standard input\n", kLines);
  PtyProgram pick({binary, "pick", "--no-mouse"}, {{{"TXW_SOUND", "off"}}, lines});
  const double firstFrame = TimeUntilShown(pick, Line(2));
  if (firstFrame < 0) {
    std::printf("  the list did not appear\n");
    return;
  }
  pick.ReadUntilQuiet(300);
  std::printf("  first frame:             %.1f ms\n", firstFrame);
  std::printf("  peak memory:             %ld kB (VmHWM)\n",
              bench::StatusField(pick.pid(), "VmHWM"));
  Idle(pick);

  // The default list shows 18 rows: 17 Downs take the bar to the last row, the next scrolls.
  std::vector<double> latencies;
  for (int i = 0; i < 17; ++i) latencies.push_back(Send(pick, kDown).first);
  const std::string before = pick.output();
  const auto [scrollMs, scrollBytes] = Send(pick, kDown);
  const std::size_t scrollFloor = bench::FrameFloor(before, pick.output().substr(before.size()));
  latencies.push_back(scrollMs);
  std::sort(latencies.begin(), latencies.end());
  std::printf("  key to updated screen:   median %.2f ms, max %.2f ms over %zu Downs\n",
              latencies[latencies.size() / 2], latencies.back(), latencies.size());
  std::printf("  one Down that scrolls:   %zu bytes written; one row of text is %zu bytes\n",
              scrollBytes, Line(1).size() + 2);
  std::printf("  floor under that Down:   %zu bytes (written / floor %.2f)\n", scrollFloor,
              static_cast<double>(scrollBytes) / static_cast<double>(scrollFloor));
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
  PtyProgram dialog(argv, {{{"TXW_SOUND", "off"}}, {}});
  const double firstFrame = TimeUntilShown(dialog, Line(2));
  if (firstFrame < 0) {
    std::printf("  dialog did not show its menu (is it installed?)\n");
    return;
  }
  dialog.ReadUntilQuiet(300);
  std::printf("  first frame:             %.1f ms\n", firstFrame);
  std::printf("  peak memory:             %ld kB (VmHWM)\n",
              bench::StatusField(dialog.pid(), "VmHWM"));
  Idle(dialog);
  const auto [ms, bytes] = Send(dialog, kDown);
  std::printf("  key to updated screen:   %.2f ms (one Down, %zu bytes)\n", ms, bytes);
}

// The median over runs of the time to the first frame of a list of `count` items.
void MeasureFirstFrames(const std::string& binary, int count) {
  std::string lines;
  for (int i = 1; i <= count; ++i) lines += Line(i) + '\n';
  constexpr int kRuns = 11;
  std::vector<double> times;
  for (int run = 0; run < kRuns; ++run) {
    PtyProgram pick({binary, "pick", "--no-mouse"}, {{{"TXW_SOUND", "off"}}, lines});
    if (!pick.ReadUntil(Line(2), 0, std::chrono::seconds(20))) {
      std::printf("txw pick, %d items: the list did not appear\n", count);
      return;
    }
    times.push_back(Ms(pick.lastRead() - pick.started()));
  }
  std::sort(times.begin(), times.end());
  std::printf("txw pick, %5d items on standard input: first frame median %.1f ms (%d runs)\n",
              count, times[kRuns / 2], kRuns);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string binary = argc > 1 ? argv[1] : TXW_BINARY;
  MeasureFirstFrames(binary, 10);
  MeasureFirstFrames(binary, 32767);
  std::string lines;
  for (int i = 1; i <= kLines; ++i) lines += Line(i) + '\n';
  MeasurePick(binary, lines);
  MeasureDialog(lines);
  return 0;
}
