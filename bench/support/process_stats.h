#pragma once

#include <sys/types.h>

#include <string_view>

namespace bench {

// What the kernel counts for a running process, from /proc/PID.

// A field of /proc/PID/status in its own unit (kB, or a count); -1 when missing.
long StatusField(pid_t pid, std::string_view name);
// Nanoseconds the process has run on a CPU, the first field of /proc/PID/schedstat; -1 when
// unreadable.
long long CpuNs(pid_t pid);
// Context switches so far, voluntary and involuntary: the times the process woke or was put
// aside.
long WakeUps(pid_t pid);

}  // namespace bench
