#include "app/txw/commands/pick.h"

#include <iostream>

#include "app/txw/command.h"
#include "app/txw/commands/esc_status.h"
#include "lib/txwinlib/mouse_layer.h"
#include "lib/txwinlib/pick_list.h"

namespace txwcmd {

namespace {

constexpr int16_t kMaxRows = 18;

}  // namespace

PickRequest ParsePick(const std::vector<std::string>& args, std::istream& in) {
  PickRequest request;
  request.options.frame = 0;
  OptionTable table;
  AddListOptions(table, request.options, true);
  std::vector<std::string> given = table.Parse(args);
  if (given.empty()) {
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      given.push_back(line);
    }
  }
  // An empty item could not be told from giving up: empty ones are left out.
  for (std::string& item : given)
    if (!item.empty()) request.items.push_back(std::move(item));
  if (request.items.empty()) throw UsageError{"no items to pick from"};
  if (request.items.size() > kMaxPickItems) {
    throw UsageError{std::to_string(request.items.size()) + " items are too many (at most " +
                     std::to_string(kMaxPickItems) + ")"};
  }
  std::size_t longest = 0;
  for (const std::string& item : request.items) {
    request.screen.push_back(ScreenLine(item));
    longest = std::max(longest, request.screen.back().size());
  }
  request.place = PlaceList(request.options, request.items.size(), longest, kMaxRows);
  request.screen = FitTo(std::move(request.screen), request.place.width);
  return request;
}

int RunPick(const PickRequest& r, std::string& chosenItem) {
  const bool driver = txw::MouseReset() != 0;
  const int16_t mouse = r.options.mouse.value_or(driver) ? 1 : 0;
  ListOptions o = r.options;
  const auto n = static_cast<int16_t>(r.screen.size());
  ForgetLastKey();
  const std::string chosen =
      txw::PickList(r.screen, n, r.place.top, r.place.bottom, r.place.left, r.place.width, o.fore,
                    o.back, o.hiFore, o.hiBack, o.frame, o.effect, o.shadow, o.title, mouse);
  if (chosen.empty()) return EndedByEsc() ? kEscStatus : 1;
  // The item as given, not as the screen shows it: the first whose screen text was chosen.
  for (std::size_t i = 0; i < r.screen.size(); ++i) {
    if (r.screen[i] != chosen) continue;
    chosenItem = r.items[i];
    break;
  }
  return 0;
}

Command PickCommand() {
  return {
      "pick",
      "[OPTION]... [ITEM]...",
      R"(  pick     a list to choose from: the ITEMs, or the lines of standard input when none
           is given. Prints the chosen item and exits 0 (Enter, or a click on it); a
           right click exits 1 and Esc 255, printing nothing. Up, Down, PgUp, PgDn, Home and
           End move; a letter or digit jumps to the next item that starts with it.
)",
      kListOptionsHelp,
      [](const std::vector<std::string>& args) {
        const PickRequest request = ParsePick(args, std::cin);
        Program program;
        program.run = [request, output = program.output] {
          std::string item;
          const int status = RunPick(request, item);
          if (status == 0) *output = item + "\n";
          return status;
        };
        program.mouse = request.options.mouse.value_or(true);
        return program;
      },
  };
}

}  // namespace txwcmd
