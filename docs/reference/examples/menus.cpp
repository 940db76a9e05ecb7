// Short examples of the menus, shown on their routines' pages in the reference.
#include <cstdint>
#include <string>
#include <vector>

#include <txw/lib/txwinlib/menu_bar.h>
#include <txw/lib/txwinlib/pop_window.h>
#include <txw/lib/txwinlib/pull_down_menu.h>
#include <txw/lib/ui/menus.h>
#include <txw/lib/ui/windows.h>

namespace examples {

int16_t PullDownMenuExample() {
  // [PullDownMenu]
  // The box is the caller's: rows 5 to 11, the items on rows 6 to 10 between columns 32 and 46.
  float top = 5, left = 30, bottom = 11, right = 46;
  int16_t fore = 0, back = 7, layout = 0, frame = 0, shadow = 16, effect = 0;
  std::string title, align = "L";
  txw::PopWindow(top, left, bottom, right, fore, back, layout, frame, shadow, effect, title);
  const txw::MenuItems items{{"~Open", "~Save", "Save ~as", "-", "E~xit"}};
  int16_t mouseCol = 0, mouseRow = 0;
  const int16_t item = txw::PullDownMenu(items, 1, 5, align, 32, 46, 6, "~", "-", 0, 7, 15, 1, 4, 7,
                                         1, mouseCol, mouseRow);
  return item;  // 1 to 5, or kMenuEscape, kMenuToLeft, ...
  // [PullDownMenu]
}

int16_t UiPullDownMenuExample() {
  // [ui::PullDownMenu]
  txw::ui::PopWindow({.top = 5, .left = 30, .bottom = 11, .right = 46, .frame = 0});
  const auto menu = txw::ui::PullDownMenu(
      {.items = {"~Open", "~Save", "Save ~as", "-", "E~xit"}, .left = 32, .right = 46, .top = 6});
  return menu.item;  // 1 to 5, or kMenuEscape, kMenuToLeft, ...
  // [ui::PullDownMenu]
}

bool MenuBarExample() {
  // [MenuBar]
  const txw::MenuItems items{{"~Read mail", "~Write mail", "-", "E~xit"}, {"~About"}};
  const std::vector<int16_t> counts{4, 1};
  const std::vector<std::string> titles{"~Mail", "~Help"};
  std::string align = "L";
  int16_t frame = 0, shadow = 16, fore = 0, back = 7, chosenMenu = 0, chosenItem = 0;
  txw::MenuBar(items, counts, titles, 1, 1, 80, align, "~", "-", frame, shadow, fore, back, 15, 1,
               4, 7, chosenMenu, chosenItem, 1);
  return chosenMenu == 1 && chosenItem == 4;  // Exit; (0, 0) for Esc
  // [MenuBar]
}

bool UiMenuBarExample() {
  // [ui::MenuBar]
  const auto bar = txw::ui::MenuBar(
      {.menus = {{"~Mail", {"~Read mail", "~Write mail", "-", "E~xit"}}, {"~Help", {"~About"}}},
       .frame = 0,
       .shadow = 16});
  return bar.menu == 1 && bar.item == 4;  // Exit; (0, 0) for Esc
  // [ui::MenuBar]
}

}  // namespace examples
