// Runs the real txw input, gauge and info on a pseudo-terminal beside dialog(1)'s --inputbox,
// --gauge and --infobox with the same message, and prints what each costs: the time to the
// first frame and its bytes; for the input box the peak memory, CPU time and wake-ups while
// it waits 10 s, and the bytes one typed character costs; for the gauge the bytes per update
// of one percent (101 updates fed at once, less a run with the first alone) and its memory
// and wake-ups while it waits for input; for the info box the time until it has exited.
// Usage: txw_boxes_bench [TXW_BINARY]
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <fstream>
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

constexpr std::string_view kMessage = "Copying the mail of the day";
const PtyProgram::Options kQuiet{{{"TXW_SOUND", "off"}}, {}, false};

struct Peer {
  const char* name;
  std::vector<std::string> input, gauge, info;  // argv of each box, without the input
};

// Reads until the text has come and the output has settled; the time to the text from the
// start, or -1 after 10 s.
double FirstFrame(PtyProgram& program, std::string_view text) {
  if (!program.ReadUntil(text, 0, std::chrono::seconds(10))) return -1;
  const double ms = Ms(Clock::now() - program.started());
  program.ReadUntilQuiet(300);
  return ms;
}

void Idle(pid_t pid) {
  const long long cpuBefore = bench::CpuNs(pid);
  const long wakeBefore = bench::WakeUps(pid);
  std::this_thread::sleep_for(std::chrono::seconds(10));
  std::printf("  waiting 10 s:          %.2f ms CPU, %ld wake-ups\n",
              static_cast<double>(bench::CpuNs(pid) - cpuBefore) / 1e6,
              bench::WakeUps(pid) - wakeBefore);
}

// The first child of the process whose name (/proc/PID/comm) is `name`; -1 when none.
pid_t ChildNamed(pid_t pid, std::string_view name) {
  std::ifstream children("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) +
                         "/children");
  for (pid_t child; children >> child;) {
    std::ifstream comm("/proc/" + std::to_string(child) + "/comm");
    std::string got;
    if (std::getline(comm, got) && got == name) return child;
  }
  return -1;
}

void MeasureInput(const Peer& peer) {
  std::printf("%s: input box\n", peer.name);
  PtyProgram box(peer.input, kQuiet);
  // dialog colours the hot letter of "Cancel" apart, so its last letters are waited for.
  const double ms = FirstFrame(box, "ancel");
  if (ms < 0) {
    std::printf("  the box did not appear\n");
    return;
  }
  std::printf("  first frame:           %.1f ms, %zu bytes\n", ms, box.output().size());
  std::printf("  peak memory:           %ld kB (VmHWM)\n", bench::StatusField(box.pid(), "VmHWM"));
  Idle(box.pid());
  const std::size_t before = box.output().size();
  box.Type("x");
  box.Read(2000);
  box.ReadUntilQuiet(100);
  std::printf("  one character typed:   %zu bytes\n", box.output().size() - before);
}

// The bytes a gauge writes for the percentages 0 to `last`, fed at once, until it has ended.
std::size_t GaugeBytes(const Peer& peer, int last) {
  std::string input;
  for (int p = 0; p <= last; ++p) input += std::to_string(p) + "\n";
  PtyProgram gauge(peer.gauge, {{{"TXW_SOUND", "off"}}, input, false});
  gauge.Watch(std::chrono::milliseconds(1500));
  gauge.Reap();
  return gauge.output().size();
}

void MeasureGauge(const Peer& peer) {
  std::printf("%s: gauge\n", peer.name);
  // The input stays open for a while, so that the gauge waits as a script's gauge does.
  std::string command = "(echo 0; sleep 12) | exec";
  for (const std::string& arg : peer.gauge) command += " '" + arg + "'";
  PtyProgram shell({"sh", "-c", command}, kQuiet);
  const double ms = FirstFrame(shell, "%");
  if (ms < 0) {
    std::printf("  the gauge did not appear\n");
    return;
  }
  std::printf("  first frame:           %.1f ms, %zu bytes\n", ms, shell.output().size());
  const pid_t gauge = ChildNamed(shell.pid(), peer.gauge[0].substr(peer.gauge[0].rfind('/') + 1));
  if (gauge > 0) {
    std::printf("  peak memory:           %ld kB (VmHWM)\n", bench::StatusField(gauge, "VmHWM"));
    Idle(gauge);
  }
  const std::size_t one = GaugeBytes(peer, 0), all = GaugeBytes(peer, 100);
  std::printf("  one percent more:      %.1f bytes an update (%zu bytes for 0-100, %zu for 0)\n",
              static_cast<double>(all - one) / 100.0, all, one);
}

void MeasureInfo(const Peer& peer) {
  std::printf("%s: info box\n", peer.name);
  PtyProgram info(peer.info, kQuiet);
  const auto giveUp = Clock::now() + std::chrono::seconds(10);
  int status = 0;
  while (waitpid(info.pid(), &status, WNOHANG) != info.pid() && Clock::now() < giveUp) {
    info.Read(10);
  }
  const double ms = Ms(Clock::now() - info.started());
  info.ReadUntilQuiet(100);
  info.Reap();
  std::printf("  start to exit:         %.1f ms, %zu bytes\n", ms, info.output().size());
}

}  // namespace

int main(int argc, char** argv) {
  const std::string txw = argc > 1 ? argv[1] : TXW_BINARY;
  const std::string message(kMessage);
  const Peer peers[] = {
      {"txw",
       {txw, "input", "--no-mouse", message},
       {txw, "gauge", message},
       {txw, "info", message}},
      {"dialog",
       {"dialog", "--inputbox", message, "8", "40"},
       {"dialog", "--gauge", message, "7", "40", "0"},
       {"dialog", "--infobox", message, "3", "40"}},
  };
  for (const Peer& peer : peers) {
    MeasureInput(peer);
    MeasureGauge(peer);
    MeasureInfo(peer);
  }
  return 0;
}
