// Runs the real dirhunt binary on a pseudo-terminal and prints what a run costs: CPU time over
// its pauses, bytes written to the terminal in all and per burst (output that comes with no
// quiet of 20 ms or more within it: a frame, with the entering or leaving of the screen on the
// first and last) beside the floor under each (bench/support/frame_bound.h), and the time to
// the end of the first burst, under TERM=BenchTerminalType(). Usage: dirhunt_run_bench
// [DIRHUNT_BINARY]; it makes its own drive folders.
#include <poll.h>
#include <pty.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/frame_bound.h"
#include "bench/support/pty_program.h"

namespace {

constexpr std::chrono::milliseconds kQuiet{20};

double Seconds(const timeval& t) {
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string binary = argc > 1 ? argv[1] : DIRHUNT_BINARY;
  char pattern[] = "/tmp/dirhunt-bench-XXXXXX";
  if (mkdtemp(pattern) == nullptr) return 1;
  const std::filesystem::path root = pattern;
  std::filesystem::create_directories(root / "C");
  std::filesystem::create_directories(root / "E" / "mailin");
  const std::string drives =
      "C=" + (root / "C").string() + ";D=" + (root / "D").string() + ";E=" + (root / "E").string();

  winsize size{25, 80, 0, 0};
  const std::string terminalType = bench::BenchTerminalType();
  int master = -1;
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = forkpty(&master, nullptr, nullptr, &size);
  if (child < 0) return 1;
  if (child == 0) {
    setenv("TXW_DRIVES", drives.c_str(), 1);
    setenv("GTPATH", "C:\\GT", 1);
    setenv("TERM", terminalType.c_str(), 1);
    execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }

  std::size_t total = 0;
  std::vector<std::size_t> bursts;
  std::vector<std::string> burstBytes;
  double firstByte = -1;
  double firstBurstEnd = -1;
  auto lastRead = start;
  char buffer[65536];
  for (;;) {
    pollfd ready{master, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(kQuiet.count())) == 0 && !bursts.empty() &&
        firstBurstEnd < 0) {
      firstBurstEnd = std::chrono::duration<double>(lastRead - start).count();
    }
    if (ready.revents == 0) continue;
    const ssize_t n = read(master, buffer, sizeof buffer);
    if (n <= 0) break;
    const auto now = std::chrono::steady_clock::now();
    if (firstByte < 0) firstByte = std::chrono::duration<double>(now - start).count();
    if (bursts.empty() || now - lastRead >= kQuiet) {
      bursts.push_back(0);
      burstBytes.emplace_back();
    }
    bursts.back() += static_cast<std::size_t>(n);
    burstBytes.back().append(buffer, static_cast<std::size_t>(n));
    total += static_cast<std::size_t>(n);
    lastRead = now;
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  std::printf("dirhunt run (\\mailin on E:, two drives before it)\n");
  std::printf("  exit status            %d\n", WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  std::printf("  wall time              %.3f s\n", wall);
  std::printf("  CPU time               %.3f s user + %.3f s system\n", Seconds(usage.ru_utime),
              Seconds(usage.ru_stime));
  std::printf("  first output after     %.1f ms\n", firstByte * 1000);
  std::printf("  first burst ends after %.1f ms\n", firstBurstEnd * 1000);
  std::printf("  bytes to the terminal  %zu\n", total);
  std::printf("  bursts                 %zu:", bursts.size());
  for (const std::size_t bytes : bursts) std::printf(" %zu", bytes);
  std::printf(" bytes\n");
  // The floor under each burst, from what the bursts before it left on the terminal.
  std::string shown;
  std::size_t floor = 0;
  std::printf("  floor under the bursts:");
  for (const std::string& burst : burstBytes) {
    const std::size_t under = bench::FrameFloor(shown, burst);
    std::printf(" %zu", under);
    floor += under;
    shown += burst;
  }
  std::printf(" bytes, %zu in all (written / floor %.2f)\n", floor,
              static_cast<double>(total) / static_cast<double>(floor));
  std::filesystem::remove_all(root);
  return 0;
}
