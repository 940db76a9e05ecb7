#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "../txwinlib/menu_layout.h"

namespace txw::ui {

// The library's own addition: txw::PullDownMenu and txw::MenuBar called with one options
// struct (the txw command's colours, marker "~" and separator "-" by default) and answering
// with a result, as in windows.h.

// txw::PullDownMenu's arguments by name, for one menu: its items as rows from row top down
// between the columns left and right, placed as align says ("L", "C" or "R", either case).
struct PullDownOptions {
  std::vector<std::string> items{};
  std::string align = "L";
  float left = 2, right = 20;
  int16_t top = 3;
  std::string marker = "~", separator = "-";
  int16_t fore = 0, back = 7, hiFore = 15, hiBack = 1, hotFore = 4, hotBack = 7;
  bool mouse = true;
};

// What a pull-down menu answered: the chosen item (1 to the count) or one of the codes of
// menu_layout.h (kMenuEscape, kMenuToLeft, kMenuToRight, kMenuBarClick, kMenuRightClick, and
// kMenuRejected for a menu that cannot be shown), and the cell of the last left press it saw
// (0, 0 for none).
struct PullDownResult {
  int16_t item = kMenuRejected;
  int16_t mouseCol = 0, mouseRow = 0;
  friend bool operator==(const PullDownResult&, const PullDownResult&) = default;
};

// Runs txw::PullDownMenu on the items.
PullDownResult PullDownMenu(PullDownOptions options);

// One title of a menu bar and its items; a title without items is itself a command.
struct BarMenu {
  std::string title{};
  std::vector<std::string> items{};
};

// txw::MenuBar's arguments by name: the menus on row `row` between the columns left and right,
// each menu's count being the size of its items.
struct MenuBarOptions {
  std::vector<BarMenu> menus{};
  int16_t left = 1, row = 1, right = 80;
  std::string align = "L";
  std::string marker = "~", separator = "-";
  int16_t frame = 8, shadow = -1, fore = 0, back = 7;
  int16_t hiFore = 15, hiBack = 1, hotFore = 4, hotBack = 7;
  bool mouse = true;
};

// What a menu bar answered: (menu, item) for an item, (menu, 0) for a title without items,
// (0, 0) for Esc or a right click; and the frame, shadow and colours as PopWindow corrected
// them.
struct MenuBarChoice {
  int16_t menu = 0, item = 0;
  int16_t frame = 0, shadow = 0, fore = 0, back = 0;
  friend bool operator==(const MenuBarChoice&, const MenuBarChoice&) = default;
};

// Runs txw::MenuBar on the menus.
MenuBarChoice MenuBar(MenuBarOptions options);

}  // namespace txw::ui
