// Runs the real dirhunt binary on a pseudo-terminal and prints what a run costs: CPU time over
// its pauses, bytes written to the terminal in all and per frame, and the time to the first
// frame (the end of the first synchronized update). Usage: dirhunt_run_bench [DIRHUNT_BINARY]; it
// makes its own drive folders.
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

namespace {

constexpr std::string_view kFrameStart = "\x1b[?2026h";
constexpr std::string_view kFrameEnd = "\x1b[?2026l";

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
  int master = -1;
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = forkpty(&master, nullptr, nullptr, &size);
  if (child < 0) return 1;
  if (child == 0) {
    setenv("TXW_DRIVES", drives.c_str(), 1);
    setenv("GTPATH", "C:\\GT", 1);
    setenv("TERM", "xterm-256color", 1);
    execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }

  std::string output;
  double firstByte = -1;
  double firstFrame = -1;
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(master, buffer, sizeof buffer);
    if (n <= 0) break;
    if (firstByte < 0) {
      firstByte = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    output.append(buffer, static_cast<std::size_t>(n));
    if (firstFrame < 0 && output.find(kFrameEnd) != std::string::npos) {
      firstFrame = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  std::vector<std::size_t> frames;
  for (std::size_t at = output.find(kFrameStart); at != std::string::npos;
       at = output.find(kFrameStart, at + 1)) {
    const std::size_t end = output.find(kFrameEnd, at);
    if (end == std::string::npos) break;
    frames.push_back(end + kFrameEnd.size() - at);
  }

  std::printf("dirhunt run (\\mailin on E:, two drives before it)\n");
  std::printf("  exit status            %d\n", WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  std::printf("  wall time              %.3f s\n", wall);
  std::printf("  CPU time               %.3f s user + %.3f s system\n", Seconds(usage.ru_utime),
              Seconds(usage.ru_stime));
  std::printf("  first output after     %.1f ms\n", firstByte * 1000);
  std::printf("  first frame after      %.1f ms\n", firstFrame * 1000);
  std::printf("  bytes to the terminal  %zu\n", output.size());
  std::printf("  frames                 %zu:", frames.size());
  for (const std::size_t bytes : frames) std::printf(" %zu", bytes);
  std::printf(" bytes\n");
  std::filesystem::remove_all(root);
  return 0;
}
