// The log viewer of log_viewer.cpp written with the calls of txw::ui: the same screens and keys.
#include "log_viewer.h"

#include <string>
#include <vector>

#include <txw/lib/ui/lists.h>
#include <txw/lib/ui/windows.h>

namespace logs {

namespace {

struct Log {
  std::string name;
  std::vector<std::string> lines;
};

std::vector<Log> MakeLogs() {
  std::vector<Log> logs{{"Mail", {}}, {"Network", {}}, {"System", {}}};
  // Matched to the logs by position, so a new log needs its count here too. Lines are numbered
  // from 1: "System" runs from "System 1" to "System 12".
  const int counts[] = {30, 20, 12};
  for (std::size_t i = 0; i < logs.size(); ++i) {
    for (int line = 1; line <= counts[i]; ++line)
      logs[i].lines.push_back(logs[i].name + " " + std::to_string(line) + ": all is well");
  }
  return logs;
}

}  // namespace

int RunLogViewer() {
  const std::vector<Log> logs = MakeLogs();
  std::vector<std::string> names;
  for (const Log& log : logs) names.push_back(log.name);
  int shown = 0;
  for (;;) {
    txw::ui::PopWindow({.fore = 15, .back = 1, .frame = 1, .title = "Log centre"});
    const auto pick =
        txw::ui::PickList({.items = names, .top = 6, .bottom = 8, .left = 36, .title = "Pick"});
    // Tested before the search, because this is the only way out of the loop; an empty choice
    // would match no log and just bring the list back.
    if (pick.choice.empty()) return shown;
    for (const Log& log : logs) {
      if (log.name != pick.choice) continue;
      txw::ui::ViewList({.lines = log.lines,
                         .width = 40,
                         .top = 12,
                         .bottom = 21,
                         .left = 20,
                         .title = log.name});
      // Counts viewings, so opening the same log twice adds 2. The backdrop is then painted again
      // over the closed viewer.
      ++shown;
    }
  }
}

}  // namespace logs
