#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../../platform/services/key.h"

namespace txw {

// The item texts of every menu: items[menu - 1][item - 1].
using MenuItems = std::vector<std::vector<std::string>>;

// Result codes of a pull-down menu besides the chosen item's number.
inline constexpr int16_t kMenuRejected = 0;
inline constexpr int16_t kMenuEscape = svc::keys::kEsc.Code();
inline constexpr int16_t kMenuToLeft = -99;
inline constexpr int16_t kMenuToRight = -98;
inline constexpr int16_t kMenuBarClick = -97;
inline constexpr int16_t kMenuRightClick = -96;

// Whether a pull-down menu can be shown: items 1 to count of the menu exist, count is 1 to 25,
// align (already upper-cased) is "L", "C" or "R", left >= 1, right <= 80, top 1 to 24.
bool PullDownAccepts(const MenuItems& items, int16_t menu, int16_t count, std::string_view align,
                     float left, float right, int16_t top);

// The display width S of the first count items: the longest length, counting the marker,
// where an item without the marker counts one more only when it is longer than every earlier
// item; then less 1. At most 32,767, whatever the items' lengths.
int16_t MenuWidth(const std::vector<std::string>& items, int16_t count, std::string_view marker);

// Where the rows of a pull-down menu go, from its arguments.
struct MenuLayout {
  int16_t clearColumn;  // first column of an item's cleared area (S + 2 columns)
  int16_t clearWidth;   // S + 2
  int16_t slotWidth;    // W = right - left - 1, rounded
};
MenuLayout LayOutMenu(const std::vector<std::string>& items, int16_t count, std::string_view marker,
                      float left, float right);

// The column of an item of `length` characters (marker included) for align "L", "C" or "R".
int16_t ItemColumn(char align, float left, float right, int16_t slotWidth, int length);

// What a pull-down menu knows of one item while it waits.
struct MenuEntry {
  bool separator = false;
  char hot = 0;  // upper-cased hot letter, 0 for none
};

// One step of the wait: the highlighted item afterwards, and the result when the step ends
// the menu.
struct MenuStep {
  int16_t current;
  std::optional<int16_t> result;
};

// The step for an upper-cased key text with item `current` (1-based) highlighted.
MenuStep MenuKeyStep(const std::vector<MenuEntry>& entries, int16_t current, std::string_view key);

// The step for a left click on the cell (row, column), for a menu whose item 1 is on row top
// and whose items lie between the columns left and right.
MenuStep MenuClickStep(const std::vector<MenuEntry>& entries, int16_t current, float left,
                       float right, int16_t top, int row, int column);

}  // namespace txw
