// Runs the real txw check, radio and pick --tags on a pseudo-terminal beside dialog(1)'s
// --checklist, --radiolist and --menu with the same twelve items, and prints what each costs:
// the time to the first frame and its bytes, the peak memory, the CPU time and wake-ups while
// it waits 10 s, and the bytes that Down and then Space (Down alone for the menus) cost.
// Usage: txw_lists_bench [TXW_BINARY]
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

constexpr int kItems = 12;
const PtyProgram::Options kQuiet{{{"TXW_SOUND", "off"}}, {}, false};

struct Box {
  const char* name;
  std::vector<std::string> argv;
  std::string_view shown;  // a text of the first frame that comes last
  std::string_view keys;   // what one step of the user costs
  const char* keysName;
};

// The items as TAG TEXT pairs, with " off" after each when `states`.
std::vector<std::string> Items(bool states) {
  std::vector<std::string> items;
  for (int i = 1; i <= kItems; ++i) {
    std::string n = i < 10 ? "0" : "";
    n += std::to_string(i);
    items.push_back("t" + n);
    items.push_back("Item " + n);
    if (states) items.push_back("off");
  }
  return items;
}

std::vector<std::string> Joined(std::vector<std::string> head,
                                const std::vector<std::string>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

void Measure(const Box& box) {
  std::printf("%s\n", box.name);
  PtyProgram program(box.argv, kQuiet);
  if (!program.ReadUntil(box.shown, 0, std::chrono::seconds(10))) {
    std::printf("  the box did not appear\n");
    return;
  }
  const double ms = Ms(Clock::now() - program.started());
  program.ReadUntilQuiet(300);
  std::printf("  first frame:           %.1f ms, %zu bytes\n", ms, program.output().size());
  std::printf("  peak memory:           %ld kB (VmHWM)\n",
              bench::StatusField(program.pid(), "VmHWM"));
  const long long cpuBefore = bench::CpuNs(program.pid());
  const long wakeBefore = bench::WakeUps(program.pid());
  std::this_thread::sleep_for(std::chrono::seconds(10));
  std::printf("  waiting 10 s:          %.2f ms CPU, %ld wake-ups\n",
              static_cast<double>(bench::CpuNs(program.pid()) - cpuBefore) / 1e6,
              bench::WakeUps(program.pid()) - wakeBefore);
  const std::size_t before = program.output().size();
  program.Type(box.keys);
  program.Read(2000);
  program.ReadUntilQuiet(200);
  std::printf("  %-22s %zu bytes\n", (std::string(box.keysName) + ":").c_str(),
              program.output().size() - before);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string txw = argc > 1 ? argv[1] : TXW_BINARY;
  const std::string rows = std::to_string(kItems);
  const std::string height = std::to_string(kItems + 7);
  const Box boxes[] = {
      {"txw check", Joined({txw, "check", "--no-mouse"}, Items(true)), "ancel", "\x1b[B ",
       "Down, Space"},
      {"dialog --checklist",
       Joined({"dialog", "--checklist", "Areas", height, "40", rows}, Items(true)), "ancel",
       "\x1b[B ", "Down, Space"},
      {"txw radio", Joined({txw, "radio", "--no-mouse"}, Items(true)), "ancel", "\x1b[B ",
       "Down, Space"},
      {"dialog --radiolist",
       Joined({"dialog", "--radiolist", "Areas", height, "40", rows}, Items(true)), "ancel",
       "\x1b[B ", "Down, Space"},
      {"txw pick --tags", Joined({txw, "pick", "--tags", "--no-mouse"}, Items(false)), "Item 12",
       "\x1b[B", "Down"},
      {"dialog --menu", Joined({"dialog", "--menu", "Areas", height, "40", rows}, Items(false)),
       "ancel", "\x1b[B", "Down"},
  };
  for (const Box& box : boxes) Measure(box);
  return 0;
}
