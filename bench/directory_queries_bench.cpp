// Times CountEntries and ListEntries on a directory of host files with long names (every one
// of them gets an alias), at 3,000 and at 30,000 files, and prints the process's peak memory.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "lib/txwinlib/directory_queries.h"
#include "platform/host/headless/headless_host.h"
#include "platform/machine/machine.h"

namespace {

constexpr int kRepeats = 5;

void MakeFiles(const std::filesystem::path& directory, int count) {
  std::filesystem::create_directories(directory);
  for (int i = 0; i < count; ++i) {
    const std::string name =
        "Quarterly report of the mail hub, part " + std::to_string(i) + ".text";
    const int fd = open((directory / name).c_str(), O_CREAT | O_WRONLY, 0644);
    if (fd >= 0) close(fd);
  }
}

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// The best of a few runs, in milliseconds.
template <typename Run>
double BestMilliseconds(Run run) {
  double best = 1e300;
  for (int i = 0; i < kRepeats; ++i) {
    const auto start = std::chrono::steady_clock::now();
    run();
    const std::chrono::duration<double, std::milli> spent =
        std::chrono::steady_clock::now() - start;
    best = std::min(best, spent.count());
  }
  return best;
}

}  // namespace

int main() {
  std::string pattern = (std::filesystem::temp_directory_path() / "txw-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return 1;
  const std::filesystem::path top = pattern;

  host::HeadlessHost host;
  pc::MachineConfig config;
  config.drives.roots[2] = top;
  pc::Machine machine(host, config);
  pc::MachineScope scope(machine);

  std::printf("%-8s %14s %14s %10s %14s\n", "files", "count ms", "list ms", "entries",
              "peak RSS KiB");
  for (const int files : {3000, 30000}) {
    std::string directory(1, 'D');
    directory += std::to_string(files);
    MakeFiles(top / directory, files);
    const std::string dosPattern = "C:\\" + directory + "\\*.*";
    int16_t counted = 0;
    const double count = BestMilliseconds([&] { counted = txw::CountEntries(dosPattern, 48); });
    std::vector<std::string> names;
    const double list = BestMilliseconds([&] { txw::ListEntries(dosPattern, names, 48); });
    std::printf("%-8d %14.1f %14.1f %10d %14ld\n", files, count, list, counted, PeakKilobytes());
    if (names.size() != static_cast<std::size_t>(files) + 2) {
      std::fprintf(stderr, "listed %zu entries, expected %d\n", names.size(), files + 2);
      return 1;
    }
  }
  std::error_code ignored;
  std::filesystem::remove_all(top, ignored);
  return 0;
}
