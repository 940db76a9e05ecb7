/*
 * Runs a bar of pull-down menus and reports which menu and item were chosen. Parsing gathers the
 * menus in the order given and refuses a layout that does not fit, so running can hand them
 * straight to the library. The menus stay in UTF-8 throughout; converted copies serve for
 * measuring and for the screen, and the chosen text is taken from the originals.
 */
#include "app/txw/command.h"
#include "app/txw/commands/esc_status.h"
#include "app/txw/commands/menu_options.h"
#include "app/txw/commands/menu_spec.h"
#include "lib/txwinlib/menu_bar.h"

namespace txwcmd {

namespace {

// What a menubar command line asks for: menus as given in UTF-8, the bar and the look.
struct MenuBarOptions : MenuOptions {
  std::vector<MenuSpec> menus;
  int16_t row = 1, barLeft = 1, barRight = 80;
};

MenuBarOptions ParseMenuBarOptions(const std::vector<std::string>& args) {
  MenuBarOptions o;
  OptionTable table;
  AddMenuOptions(table, o);
  // Each --menu appends one entry, so the order on the command line gives the menu numbers that
  // are printed.
  table.AddValue("--menu", [&o](auto n, auto v) {
    std::optional<MenuSpec> menu = ParseMenuSpec(v);
    if (!menu)
      throw UsageError{std::string(n) + ": expected TITLE=ITEM,ITEM,..., got " + Quoted(v)};
    o.menus.push_back(std::move(*menu));
  });
  table.AddValue("--row", [&o](auto n, auto v) { o.row = Number(n, v, 1, 25); });
  table.AddValue("--bar", [&o](auto n, auto v) {
    const auto bar = NumberList(v, 2);
    // The test for a missing list comes first, as the others read its numbers. What passes lies
    // within 1 to 80, so the casts below lose nothing.
    if (!bar || (*bar)[0] < 1 || (*bar)[0] > (*bar)[1] || (*bar)[1] > 80) {
      throw UsageError{std::string(n) +
                       ": expected LEFT,RIGHT with 1 <= LEFT <= RIGHT <= 80, got " + Quoted(v)};
    }
    o.barLeft = static_cast<int16_t>((*bar)[0]);
    o.barRight = static_cast<int16_t>((*bar)[1]);
  });
  const std::vector<std::string> rest = table.Parse(args);
  if (!rest.empty()) {
    throw UsageError{"unexpected argument " + Quoted(rest.front()) + "; menus come with --menu"};
  }
  if (o.menus.empty()) throw UsageError{"expected at least one --menu TITLE=ITEM,..."};
  // BarMisfit counts one byte as one column, so it gets the texts in code page 437 instead of
  // UTF-8.
  std::vector<MenuSpec> shown;
  for (const MenuSpec& menu : o.menus) {
    shown.push_back({ScreenText(menu.title), ScreenTexts(menu.items)});
  }
  // Checked after all options are read, because --row, --bar and --marker may follow the menus
  // they affect.
  if (const std::string misfit = BarMisfit(shown, o.row, o.barLeft, o.barRight, o.marker);
      !misfit.empty()) {
    throw UsageError{misfit};
  }
  return o;
}

std::string_view MenuBarOptionsHelp() {
  static const std::string text =
      std::string(R"(  --menu 'TITLE=ITEM,...'  one menu; one --menu for each title, in order
  --row N            the bar's row 1-25 (default 1)
  --bar LEFT,RIGHT   the bar's first and last column (default 1,80)
)") + std::string(kMenuOptionsHelp);
  return text;
}

// Fills three parallel lists, one entry per menu; a title that is a command has an empty item list
// and a count of 0.
int RunMenuBar(MenuBarOptions o, std::string& output) {
  txw::MenuItems items;
  std::vector<int16_t> counts;
  std::vector<std::string> titles;
  for (const MenuSpec& menu : o.menus) {
    items.push_back(ScreenTexts(menu.items));
    counts.push_back(static_cast<int16_t>(menu.items.size()));
    titles.push_back(ScreenText(menu.title));
  }
  const int16_t mouse = MenuMouse(o);
  int16_t chosenMenu = 0, chosenItem = 0;
  // Must come before the bar runs, so that EndedByEsc below does not answer for an earlier key.
  ForgetLastKey();
  txw::MenuBar(items, counts, titles, o.barLeft, o.row, o.barRight, o.align, o.marker, o.separator,
               o.frame, o.shadow, o.fore, o.back, o.hiFore, o.hiBack, o.hotFore, o.hotBack,
               chosenMenu, chosenItem, mouse);
  // Menu 0 means nothing was chosen but not why, so the last key decides between the status for
  // Esc and 1.
  if (chosenMenu == 0) return EndedByEsc() ? kEscStatus : 1;
  const MenuSpec& menu = o.menus[static_cast<std::size_t>(chosenMenu - 1)];
  // Item 0 stands for the title itself and must not be used as an index. With File=Open,Quit and
  // Exit=, choosing Exit gives menu 2, item 0 and the text Exit.
  const std::string& text =
      chosenItem == 0 ? menu.title : menu.items[static_cast<std::size_t>(chosenItem - 1)];
  output = ChoiceLine({chosenMenu, chosenItem}, text, o);
  return 0;
}

}  // namespace

Command MenuBarCommand() {
  return {
      "menubar",
      "[OPTION]... --menu 'TITLE=ITEM,ITEM,...'...",
      R"(  menubar  a bar of pull-down menus on one row, one --menu each: ~ marks a hot letter,
           an item - alone is a separator, a title with nothing after = is a command.
           Prints MENU, ITEM (0 for a command) and the chosen text, tab-separated,
           exit status 0; a right click: exit status 1; Esc: 255.
)",
      MenuBarOptionsHelp(),
      [](const std::vector<std::string>& args) {
        const MenuBarOptions options = ParseMenuBarOptions(args);
        Program program;
        // With neither mouse option given the program asks for a mouse; MenuMouse settles later
        // whether one is used.
        program.mouse = options.mouse.value_or(true);
        program.run = [options, output = program.output] { return RunMenuBar(options, *output); };
        return program;
      },
  };
}

}  // namespace txwcmd
