// The member form of member_form.cpp written with the calls of txw::ui: the same screens and keys.
#include "member_form.h"

#include <cstdlib>
#include <string>

#include <txw/lib/ui/boxes.h>
#include <txw/lib/ui/dates.h>
#include <txw/lib/ui/windows.h>

namespace members {

// Each box takes its settings as named members, so those left out keep their defaults, and hands
// its results back in a returned value instead of through arguments.
std::string RunMemberForm() {
  txw::ui::PopWindow({.fore = 15, .back = 1, .frame = 1, .title = "New member"});
  const auto name = txw::ui::InputBox(
      {.lines = {"The member's name:"}, .title = "Name", .maxLength = 30, .mouse = false});
  if (!name.ok || name.text.empty()) return "";

  txw::ui::PopWindow({.top = 19, .left = 20, .bottom = 23, .right = 60, .title = "Joined"});
  const auto joined = txw::ui::FullDateEntry({.row = 21, .column = 33});
  // Code 1 ends the form without a notice; other codes go on with the date.
  if (joined.exitCode == 1) return "";
  // Day, month and year start at places 0, 3 and 6: "05/03/1994" gives 5, 3 and 1994.
  const auto day = static_cast<int16_t>(std::atoi(joined.text.substr(0, 2).c_str()));
  const auto month = static_cast<int16_t>(std::atoi(joined.text.substr(3, 2).c_str()));
  const auto year = static_cast<int16_t>(std::atoi(joined.text.substr(6, 4).c_str()));
  const std::string line = "Joined " + txw::ui::LongDate(day, month, year).text;
  txw::ui::KeyNotice({.lines = {"Welcome, " + name.text + ".", line}, .mouse = false});
  return line;
}

}  // namespace members
