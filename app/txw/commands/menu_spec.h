#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace txwcmd {

// One menu of a menu bar, as `--menu 'TITLE=ITEM,ITEM,...'` gives it: the title before the
// first "=", the items after it separated by commas. Nothing after "=": a title without
// items, which is a command of its own.
struct MenuSpec {
  std::string title;
  std::vector<std::string> items;
  friend bool operator==(const MenuSpec&, const MenuSpec&) = default;
};

// The menu, or nothing when the text has no "=".
std::optional<MenuSpec> ParseMenuSpec(std::string_view text);

// The most items a menu shows.
inline constexpr std::size_t kMaxMenuItems = 25;

// Why the menus cannot be shown on a bar on `row` from column `left` to `right`, or an empty
// text when they can: a menu with more than kMaxMenuItems items, titles that run past the bar,
// a box wider than the bar, or a box that would end below row 25. Texts are as shown on the
// screen (code page 437), with their markers.
std::string BarMisfit(const std::vector<MenuSpec>& menus, int16_t row, int16_t left, int16_t right,
                      std::string_view marker);

}  // namespace txwcmd
