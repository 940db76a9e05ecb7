#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/txw/option_parsing.h"
#include "lib/txwinlib/menu_layout.h"

namespace txwcmd {

// How txw's menus look and are marked, for menu and menubar alike. Texts are in code page 437
// except markerUtf8, the marker as given, which takes the marker out of a chosen text printed
// back in UTF-8.
struct MenuOptions {
  std::string align = "L";
  std::string marker = "~", markerUtf8 = "~", separator = "-";
  int16_t frame = 0, shadow = -1;
  int16_t fore = 0, back = 7, hiFore = 15, hiBack = 1, hotFore = 4, hotBack = 7;
  std::optional<bool> mouse;  // unset: the mouse when a driver is present
};

// --align, --marker, --separator, --frame, --shadow, --colors, --highlight, --hot, --mouse and
// --no-mouse, into `menu`, which must outlive the table.
void AddMenuOptions(OptionTable& table, MenuOptions& menu);

// The --help lines on those options.
extern const std::string_view kMenuOptionsHelp;

// Texts given in UTF-8 as the screen shows them.
std::vector<std::string> ScreenTexts(const std::vector<std::string>& utf8);

// Whether to use the mouse: as the options say, or else when the driver's reset finds one.
int16_t MenuMouse(const MenuOptions& menu);

// The line printed for a choice: the numbers and the text as given, without its marker, joined
// by tabs.
std::string ChoiceLine(const std::vector<int>& numbers, std::string_view utf8Text,
                       const MenuOptions& menu);

}  // namespace txwcmd
