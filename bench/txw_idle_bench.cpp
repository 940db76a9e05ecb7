// Runs the real txw blank and txw date on a pseudo-terminal and prints what they cost while
// nobody types: CPU time (from /proc/PID/schedstat) and wake-ups (voluntary and involuntary
// context switches from /proc/PID/status) over a stretch of waiting; the blanker should wake
// about once for each move of its notice.
// Usage: txw_idle_bench [TXW_BINARY]
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "bench/support/process_stats.h"
#include "bench/support/pty_program.h"

namespace {

// A word of the notice: the terminal gets each word of it in one piece.
constexpr std::string_view kNotice = "blanked";

void Measure(const std::string& binary, const std::vector<std::string>& args,
             std::string_view shown, std::chrono::seconds span, int movesDue) {
  std::string command = "txw";
  for (const std::string& arg : args) command += " " + arg;
  std::vector<std::string> argv{binary};
  argv.insert(argv.end(), args.begin(), args.end());
  bench::PtyProgram txw(argv);
  // Shown, and then nothing for a while: the program waits.
  if (!txw.ReadUntil(shown, 0, std::chrono::seconds(10))) {
    std::printf("%-30s did not appear\n", command.c_str());
    return;
  }
  txw.ReadUntilQuiet(300);
  const long long cpu = bench::CpuNs(txw.pid());
  const long switches = bench::WakeUps(txw.pid());
  txw.Watch(span);
  const double cpuMs = static_cast<double>(bench::CpuNs(txw.pid()) - cpu) / 1e6;
  const long wakeUps = bench::WakeUps(txw.pid()) - switches;
  std::printf("%-30s over %2lld s: CPU %7.2f ms, wake-ups %5ld", command.c_str(),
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
