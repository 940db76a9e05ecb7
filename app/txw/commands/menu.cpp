/*
 * Shows one pull-down menu in its own box and turns the choice into a line of output and an exit
 * status. Parsing settles the box's corner and refuses a box that leaves the 80 by 25 screen;
 * running then draws the box and lets the library's menu work inside it. Both steps take the right
 * edge and the bottom row from the same two methods, so the box drawn is the one that was checked.
 */
#include <algorithm>

#include "app/txw/command.h"
#include "app/txw/commands/esc_status.h"
#include "app/txw/commands/menu_options.h"
#include "app/txw/commands/menu_spec.h"
#include "lib/txwinlib/menu_bar_layout.h"
#include "lib/txwinlib/pop_window.h"
#include "lib/txwinlib/pull_down_menu.h"

namespace txwcmd {

namespace {

// What a menu command line asks for: the items as given in UTF-8, where the box goes and the
// look. The box is sized as the menu bar sizes a pull-down: the room its items need
// (txw::ItemRoom) and three columns more, one row taller than the items at the top and at the
// bottom.
struct ContextMenuOptions : MenuOptions {
  std::vector<std::string> items;
  int16_t left = 0, top = 0;  // the box's top-left corner
  // Takes the converted texts because items holds UTF-8, where a letter such as é is two bytes but
  // one column.
  int16_t Right(const std::vector<std::string>& shown) const {
    return static_cast<int16_t>(
        left + txw::ItemRoom(shown, static_cast<int16_t>(shown.size()), marker) + 2);
  }
  int16_t Bottom() const { return static_cast<int16_t>(top + static_cast<int>(items.size()) + 1); }
};

constexpr int kColumns = 80, kRows = 25;

ContextMenuOptions ParseContextMenuOptions(const std::vector<std::string>& args) {
  ContextMenuOptions o;
  OptionTable table;
  AddMenuOptions(table, o);
  // Stays unset without --at, which tells a box to be centred from one with a given corner.
  std::optional<Cell> at;
  table.AddValue("--at", [&at](auto n, auto v) { at = AtValue(n, v, kColumns, kRows); });
  o.items = table.Parse(args);
  if (o.items.empty()) throw UsageError{"expected at least one ITEM"};
  // Bounds the count before it is cast to int16_t. The row check below is stricter: 24 items
  // already need 26 rows.
  if (o.items.size() > kMaxMenuItems) {
    throw UsageError{std::to_string(o.items.size()) + " items, at most " +
                     std::to_string(kMaxMenuItems)};
  }
  const std::vector<std::string> shown = ScreenTexts(o.items);
  const int width = txw::ItemRoom(shown, static_cast<int16_t>(shown.size()), o.marker) + 3;
  const int height = static_cast<int>(o.items.size()) + 2;
  if (at) {
    o.left = at->left;
    o.top = at->top;
  } else {
    // A room of 20 makes the box 23 wide, so left is 28 + 1 = 29 and the right edge 51. A box
    // wider than the screen starts at column 1 and is refused below.
    o.left = static_cast<int16_t>(std::max((kColumns - width) / 2 + 1, 1));
    o.top = static_cast<int16_t>(std::max((kRows - height) / 2 + 1, 1));
  }
  if (o.Right(shown) > kColumns) {
    throw UsageError{"the menu's box needs columns " + std::to_string(o.left) + " to " +
                     std::to_string(o.Right(shown)) + ", past column 80"};
  }
  if (o.Bottom() > kRows) {
    throw UsageError{"the menu's box needs rows " + std::to_string(o.top) + " to " +
                     std::to_string(o.Bottom()) + ", past row 25"};
  }
  return o;
}

std::string_view MenuOptionsHelp() {
  // Static because the function returns a view, which must not outlive its text.
  static const std::string text =
      std::string(
          "  --at LEFT,TOP      the box's top-left corner, column first (default: centred)\n") +
      std::string(kMenuOptionsHelp);
  return text;
}

int RunContextMenu(ContextMenuOptions o, std::string& output) {
  const txw::MenuItems items{ScreenTexts(o.items)};
  const auto count = static_cast<int16_t>(o.items.size());
  const int16_t right = o.Right(items[0]);
  const int16_t mouse = MenuMouse(o);
  float top = o.top, left = o.left, bottom = o.Bottom(), boxRight = right;
  int16_t layout = 0, effect = 0;
  std::string title;
  txw::PopWindow(top, left, bottom, boxRight, o.fore, o.back, layout, o.frame, o.shadow, effect,
                 title);
  int16_t mouseCol = 0, mouseRow = 0;
  const int16_t chosen = txw::PullDownMenu(
      items, 1, count, o.align, static_cast<float>(o.left + 2), static_cast<float>(right),
      static_cast<int16_t>(o.top + 1), o.marker, o.separator, o.fore, o.back, o.hiFore, o.hiBack,
      o.hotFore, o.hotBack, mouse, mouseCol, mouseRow);
  // Esc is tested first to keep its own exit status; other values outside 1 to count give 1 and
  // leave output untouched.
  if (chosen == txw::kMenuEscape) return kEscStatus;
  if (chosen < 1 || chosen > count) return 1;
  // The number counts separators too: in Open, -, Quit the last item is 3.
  output = ChoiceLine({chosen}, o.items[static_cast<std::size_t>(chosen - 1)], o);
  return 0;
}

}  // namespace

Command MenuCommand() {
  return {
      "menu",
      "[OPTION]... ITEM...",
      R"(  menu     one pull-down menu in a box (a context menu): prints the chosen item's
           number and text, tab-separated, exit status 0; Left, Right or a right click: exit
           status 1; Esc: 255. ~ marks a hot letter, an ITEM - alone is a separator.
)",
      MenuOptionsHelp(),
      [](const std::vector<std::string>& args) {
        const ContextMenuOptions options = ParseContextMenuOptions(args);
        Program program;
        program.mouse = options.mouse.value_or(true);
        // The options are captured by copy, since the local ones are gone by the time the program
        // runs.
        program.run = [options, output = program.output] {
          return RunContextMenu(options, *output);
        };
        return program;
      },
  };
}

}  // namespace txwcmd
