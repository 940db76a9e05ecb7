// Runs the real txw menubar on a pseudo-terminal and prints what the menu bar costs: the time
// from an arrow key reaching the terminal to the screen showing the next pull-down (the old
// box put back, the new one drawn) and the bytes written for it, and CPU time and wake-ups
// over 10 seconds of waiting on the bar, with and without a mouse.
// Usage: txw_menubar_bench [TXW_BINARY]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "bench/support/process_stats.h"
#include "bench/support/pty_program.h"

namespace {

using bench::Clock;
using bench::Ms;
using bench::PtyProgram;

constexpr std::string_view kRight = "\x1b[C", kLeft = "\x1b[D";
constexpr int kMoves = 40;

// txw menubar with three menus, its choice printed to /dev/null. The first item of an open
// menu is highlighted and so written in one run of characters: "Open" shows that File is open,
// "Cut" that Edit is.
class Bar : public PtyProgram {
 public:
  Bar(const std::string& binary, bool mouse)
      : PtyProgram(
            {binary, "menubar", "--shadow", "16", "--menu", "~File=~Open,~Save,Save ~as,-,~Quit",
             "--menu", "~Edit=Cut,~Copy,~Paste,~Find", "--menu", "~Help=~Keys,~About"},
            {{{"TXW_MOUSE", mouse ? "1" : "0"}}, {}, /*discardStdout=*/true}) {}
};

// Reads until the text has come and then nothing for a while.
bool WaitFor(PtyProgram& bar, std::string_view text) {
  if (!bar.ReadUntil(text, 0, std::chrono::seconds(10))) return false;
  bar.ReadUntilQuiet(200);
  return true;
}

// Sends the input; the time until `text` has come and the bytes written until then and for
// 200 ms after.
bool Send(PtyProgram& bar, std::string_view input, std::string_view text, double& ms,
          std::size_t& bytes) {
  const std::size_t from = bar.output().size();
  const auto sent = Clock::now();
  if (!bar.Type(input)) return false;
  while (bar.output().find(text, from) == std::string::npos) {
    if (!bar.Read(5000)) return false;
  }
  ms = Ms(Clock::now() - sent);
  bar.ReadUntilQuiet(200);
  bytes = bar.output().size() - from;
  return true;
}

void Idle(const std::string& binary, bool mouse) {
  Bar bar(binary, mouse);
  if (!WaitFor(bar, "elp")) {
    std::printf("  the bar did not appear\n");
    return;
  }
  const long long cpu = bench::CpuNs(bar.pid());
  const long wakeUps = bench::WakeUps(bar.pid());
  std::this_thread::sleep_for(std::chrono::seconds(10));
  std::printf("  waiting 10 s on the bar, %-8s CPU %.2f ms, %ld wake-ups\n",
              mouse ? "mouse:" : "keys:", static_cast<double>(bench::CpuNs(bar.pid()) - cpu) / 1e6,
              bench::WakeUps(bar.pid()) - wakeUps);
}

void Moves(const std::string& binary) {
  Bar bar(binary, true);
  double ms = 0;
  std::size_t bytes = 0;
  if (!WaitFor(bar, "elp") || !Send(bar, "\r", "Open", ms, bytes)) {
    std::printf("  the first menu did not open\n");
    return;
  }
  std::vector<double> times;
  std::vector<std::size_t> sizes;
  for (int move = 0; move < kMoves; ++move) {
    const bool right = move % 2 == 0;
    if (!Send(bar, right ? kRight : kLeft, right ? "Cut" : "Open", ms, bytes)) {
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
