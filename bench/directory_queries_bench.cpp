// Times CountEntries and ListEntries on a directory of host files with long names (every one
// of them gets an alias), at 3,000 and at 30,000 files, side by side with `ls -f` on the same
// directory, and counts the stat calls per entry of CountEntries and of ListEntries (which
// searches twice and should describe each entry once). Wall and CPU (user + system, all
// threads; for `ls -f` the child's) times are medians of a few runs. Prints the process's peak
// memory too. Each directory is left alone for a moment first, as a directory someone browses
// is: the DOS layer reads one whose entries changed in the last 2 seconds afresh each time.
#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "lib/txwinlib/directory_queries.h"
#include "platform/host/headless/headless_host.h"
#include "platform/machine/machine.h"

extern char** environ;

namespace {

constexpr int kRepeats = 9;

// Stat calls are counted only in the run that counts them: a counter that every thread
// updates would slow the timed runs down.
std::atomic<bool> counting = false;
std::atomic<long> statCalls = 0;

void CountStatCall() {
  if (counting.load(std::memory_order_relaxed)) statCalls.fetch_add(1, std::memory_order_relaxed);
}

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// Every way of asking the host about a path counts as one stat call.
extern "C" int stat(const char* path, struct stat* info) noexcept {
  static const auto next = Next<int (*)(const char*, struct stat*)>("stat");
  CountStatCall();
  return next(path, info);
}
extern "C" int lstat(const char* path, struct stat* info) noexcept {
  static const auto next = Next<int (*)(const char*, struct stat*)>("lstat");
  CountStatCall();
  return next(path, info);
}
extern "C" int fstat(int fd, struct stat* info) noexcept {
  static const auto next = Next<int (*)(int, struct stat*)>("fstat");
  CountStatCall();
  return next(fd, info);
}
extern "C" int fstatat(int fd, const char* path, struct stat* info, int flags) noexcept {
  static const auto next = Next<int (*)(int, const char*, struct stat*, int)>("fstatat");
  CountStatCall();
  return next(fd, path, info, flags);
}

namespace {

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

double CpuMilliseconds(int who) {
  rusage usage{};
  getrusage(who, &usage);
  const auto ms = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
  };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

struct Timing {
  double wallMs = 0;
  double cpuMs = 0;
};

// The medians of a few runs; CPU time counted for `who` (RUSAGE_SELF or RUSAGE_CHILDREN).
template <typename Run>
Timing MedianTiming(int who, Run run) {
  std::vector<double> wall;
  std::vector<double> cpu;
  for (int i = 0; i < kRepeats; ++i) {
    const double cpuStart = CpuMilliseconds(who);
    const auto start = std::chrono::steady_clock::now();
    run();
    const std::chrono::duration<double, std::milli> spent =
        std::chrono::steady_clock::now() - start;
    wall.push_back(spent.count());
    cpu.push_back(CpuMilliseconds(who) - cpuStart);
  }
  return {Median(wall), Median(cpu)};
}

// One run of `ls -f` on the directory, its output thrown away; false when it did not succeed.
bool ListWithLs(const std::filesystem::path& directory) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::string path = directory.string();
  char ls[] = "ls";
  char flag[] = "-f";
  char* argv[] = {ls, flag, path.data(), nullptr};
  pid_t pid = 0;
  const int failed = posix_spawnp(&pid, "ls", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  return failed == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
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

  std::printf("%-6s %9s %9s %9s %8s %8s %9s %9s %9s %12s %11s %9s\n", "files", "ls -f ms",
              "count ms", "list ms", "count/ls", "list/ls", "ls cpu", "count cpu", "list cpu",
              "count stats", "list stats", "peak KiB");
  int failures = 0;
  for (const int files : {3000, 30000}) {
    std::string directory(1, 'D');
    directory += std::to_string(files);
    MakeFiles(top / directory, files);
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    const std::string dosPattern = "C:\\" + directory + "\\*.*";

    bool lsWorked = true;
    const Timing ls =
        MedianTiming(RUSAGE_CHILDREN, [&] { lsWorked = ListWithLs(top / directory) && lsWorked; });
    int16_t counted = 0;
    const Timing count =
        MedianTiming(RUSAGE_SELF, [&] { counted = txw::CountEntries(dosPattern, 48); });
    std::vector<std::string> names;
    const Timing list = MedianTiming(RUSAGE_SELF, [&] { txw::ListEntries(dosPattern, names, 48); });

    // Stat calls per entry found.
    const auto statsPerEntry = [&](auto run) {
      counting = true;
      run();
      counting = false;
      return static_cast<double>(statCalls.exchange(0)) / static_cast<double>(counted);
    };
    const double countStats = statsPerEntry([&] { txw::CountEntries(dosPattern, 48); });
    const double listStats = statsPerEntry([&] { txw::ListEntries(dosPattern, names, 48); });

    std::printf("%-6d %9.1f %9.1f %9.1f %7.2fx %7.2fx %9.1f %9.1f %9.1f %12.3f %11.3f %9ld\n",
                files, ls.wallMs, count.wallMs, list.wallMs, count.wallMs / ls.wallMs,
                list.wallMs / ls.wallMs, ls.cpuMs, count.cpuMs, list.cpuMs, countStats, listStats,
                PeakKilobytes());
    if (!lsWorked) {
      std::fprintf(stderr, "ls -f failed on %s\n", (top / directory).c_str());
      ++failures;
    }
    if (counted != files + 2 || names.size() != static_cast<std::size_t>(files) + 2) {
      std::fprintf(stderr, "counted %d and listed %zu entries, expected %d\n", counted,
                   names.size(), files + 2);
      ++failures;
    }
  }
  std::error_code ignored;
  std::filesystem::remove_all(top, ignored);
  return failures == 0 ? 0 : 1;
}
