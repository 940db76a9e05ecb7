/*
 * Builds three logs in memory, then alternates between a pick list of their names and a viewer for
 * the one chosen. The name is the only link between the two, and an empty choice ends the loop
 * with the count of logs shown.
 */
#include "log_viewer.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <txw/lib/txwinlib/pick_list.h>
#include <txw/lib/txwinlib/pop_window.h>
#include <txw/lib/txwinlib/view_list.h>

namespace logs {

namespace {

struct Log {
  std::string name;
  std::vector<std::string> lines;
};

std::vector<Log> MakeLogs() {
  std::vector<Log> logs{{"Mail", {}}, {"Network", {}}, {"System", {}}};
  // One count for each log, in the same order: the loop indexes both with i, so they have to grow
  // together.
  const int counts[] = {30, 20, 12};
  for (std::size_t i = 0; i < logs.size(); ++i) {
    for (int line = 1; line <= counts[i]; ++line)
      logs[i].lines.push_back(logs[i].name + " " + std::to_string(line) + ": all is well");
  }
  return logs;
}

// The whole screen in white on blue, a double frame.
void Backdrop() {
  float top = 1, left = 1, bottom = 25, right = 80;
  int16_t fore = 15, back = 1, layout = 0, frame = 1, shadow = -1, effect = 0;
  std::string title = "Log centre";
  txw::PopWindow(top, left, bottom, right, fore, back, layout, frame, shadow, effect, title);
}

// The pick list is as wide as its longest name.
std::string PickLog(const std::vector<std::string>& names) {
  int16_t width = 0;
  // With the names used here the width comes to 7, from "Network".
  for (const std::string& name : names) width = std::max(width, static_cast<int16_t>(name.size()));
  int16_t fore = 0, back = 7, frame = 8, effect = 0, shadow = -1;
  std::string title = "Pick";
  // Rows 6 to 8 give each of the three names its own row.
  return txw::PickList(names, static_cast<int16_t>(names.size()), 6, 8, 36, width, fore, back, 15,
                       1, frame, effect, shadow, title, 1);
}

void ShowLog(const Log& log) {
  int16_t fore = 0, back = 7, frame = 8, effect = 0, shadow = -1;
  // A copy, since the log is const and its name must stay unchanged to match later choices.
  std::string title = log.name;
  txw::ViewList(log.lines, static_cast<int16_t>(log.lines.size()), 40, 12, 21, 20, fore, back,
                frame, effect, shadow, title, 1);
}

}  // namespace

int RunLogViewer() {
  const std::vector<Log> logs = MakeLogs();
  std::vector<std::string> names;
  for (const Log& log : logs) names.push_back(log.name);
  int shown = 0;
  for (;;) {
    Backdrop();
    const std::string choice = PickLog(names);
    if (choice.empty()) return shown;
    for (const Log& log : logs) {
      // The loop does not stop at a match, so two logs with the same name would both be shown and
      // counted.
      if (log.name != choice) continue;
      ShowLog(log);
      ++shown;
    }
  }
}

}  // namespace logs
