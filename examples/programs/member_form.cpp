/*
 * Runs two dialogs in turn: an input box for the name, then a date field whose text is cut into
 * numbers and spelled out for a closing notice. Giving up at either one returns the empty text
 * before the notice is shown.
 */
#include "member_form.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <txw/lib/daytime/full_date_entry.h>
#include <txw/lib/daytime/long_date.h>
#include <txw/lib/txwinlib/input_box.h>
#include <txw/lib/txwinlib/key_notice.h>
#include <txw/lib/txwinlib/pop_window.h>
#include <txw/platform/services/console.h>

namespace members {

namespace {

// Takes its numbers by value because PopWindow writes adjusted values back into its arguments:
// callers can pass literals, and the changes are dropped here.
void Window(float top, float left, float bottom, float right, int16_t fore, int16_t back,
            int16_t frame, std::string title) {
  int16_t layout = 0, shadow = -1, effect = 0;
  txw::PopWindow(top, left, bottom, right, fore, back, layout, frame, shadow, effect, title);
}

}  // namespace

std::string RunMemberForm() {
  Window(1, 1, 25, 80, 15, 1, 1, "New member");
  std::vector<std::string> prompt{"The member's name:"};
  int16_t fore = 0, back = 7, frame = 8, shadow = -1, effect = 0, exitKey = 0;
  std::string title = "Name", name;
  const int16_t answer = txw::InputBox(20, 8, 60, 17, prompt, 1, 0, fore, back, frame, shadow,
                                       effect, title, name, 30, 0, 0, 0, 0, exitKey);
  if (answer != 1 || name.empty()) return "";

  Window(19, 20, 23, 60, 0, 7, 8, "Joined");
  svc::Console().Locate(21, 33);
  int16_t exitCode = 0;
  const std::string joined = txw::FullDateEntry("", 0, "", exitCode);
  // Only code 1 gives up; with other exit codes the date is still used.
  if (exitCode == 1) return "";
  // The parts are read by fixed places in DD/MM/YYYY: "05/03/1994" gives 5, 3 and 1994. substr
  // throws if its start lies past the end of the text.
  const auto day = static_cast<int16_t>(std::atoi(joined.substr(0, 2).c_str()));
  const auto month = static_cast<int16_t>(std::atoi(joined.substr(3, 2).c_str()));
  auto year = static_cast<int16_t>(std::atoi(joined.substr(6, 4).c_str()));
  const std::string line = "Joined " + txw::LongDate(day, month, year);
  std::vector<std::string> lines{"Welcome, " + name + ".", line};
  std::string noTitle;
  txw::KeyNotice(20, 8, 60, 17, lines, 2, 0, fore, back, frame, shadow, effect, noTitle, 0, 0, 0);
  return line;
}

}  // namespace members
