// Runs the real txw file on a directory of 30,000 files in a pseudo-terminal and prints the
// time from the start to the first frame of the dialog, the peak memory, and the CPU time and
// wake-ups of 10 s of waiting for an answer.
// Usage: txw_file_bench [TXW_BINARY]
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>

#include "bench/support/process_stats.h"
#include "bench/support/pty_program.h"

namespace {

using bench::Clock;
using bench::Ms;

constexpr int kFiles = 30000;
constexpr auto kIdle = std::chrono::seconds(10);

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

  int failures = 0;
  std::printf("txw file on %d files in a 25 x 80 pseudo-terminal\n", kFiles);
  {
    bench::PtyProgram txw({binary, "file", "C:\\MANY\\*.*"},
                          {{{"TXW_DRIVES", "C=" + top.string()}}, {}, false});
    if (txw.ReadUntil("FindFile", 0, std::chrono::seconds(60))) {
      std::printf("  time to the first frame   %.0f ms\n", Ms(Clock::now() - txw.started()));
      txw.Watch(std::chrono::milliseconds(1000));
      const long long cpuBefore = bench::CpuNs(txw.pid());
      const long wakeBefore = bench::WakeUps(txw.pid());
      txw.Watch(kIdle);
      std::printf("  CPU over 10 s waiting     %.1f ms\n",
                  static_cast<double>(bench::CpuNs(txw.pid()) - cpuBefore) / 1e6);
      std::printf("  wake-ups over 10 s        %ld\n", bench::WakeUps(txw.pid()) - wakeBefore);
      std::printf("  peak memory (VmHWM)       %ld KiB\n", bench::StatusField(txw.pid(), "VmHWM"));
    } else {
      std::printf("  the dialog did not appear\n");
      ++failures;
    }
    if (!txw.Type("\x1b")) ++failures;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }
  std::error_code ignored;
  std::filesystem::remove_all(top, ignored);
  return failures == 0 ? 0 : 1;
}
