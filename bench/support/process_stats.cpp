/*
 * Reads a process's counters from the text files under /proc, opening them anew on each call.
 */
#include "bench/support/process_stats.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace bench {

long StatusField(pid_t pid, std::string_view name) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    // The colon must follow the name at once, so that asking for "Vm" does not match a line such
    // as "VmRSS:".
    if (line.compare(0, name.size(), name) == 0 && line.size() > name.size() &&
        line[name.size()] == ':') {
      return std::strtol(line.c_str() + name.size() + 1, nullptr, 10);
    }
  }
  return -1;
}

long long CpuNs(pid_t pid) {
  std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
  // Stays -1 when the file cannot be opened.
  long long ns = -1;
  schedstat >> ns;
  return ns;
}

long WakeUps(pid_t pid) {
  return StatusField(pid, "voluntary_ctxt_switches") +
         StatusField(pid, "nonvoluntary_ctxt_switches");
}

}  // namespace bench
