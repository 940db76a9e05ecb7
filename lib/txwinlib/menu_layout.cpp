/*
 * Works out where a pull-down menu goes and what a key or click does to it, as plain calculations
 * that draw nothing and keep nothing between calls. PullDownAccepts belongs first, since the width
 * and layout functions index items up to count without checking it. While the menu waits, the
 * caller passes the highlighted item to a step function and takes back the new one; an empty
 * result means the wait goes on.
 */
#include "lib/txwinlib/menu_layout.h"

#include <algorithm>
#include <cstdint>

#include "lib/numbers/rounding.h"
#include "lib/txwinlib/hot_text.h"
#include "platform/services/key.h"

namespace txw {

namespace {

constexpr int16_t kMostItems = 25;

// Items count from 1, so item must lie between 1 and the number of entries; it is not checked
// here.
bool IsSeparator(const std::vector<MenuEntry>& entries, int item) {
  return entries[static_cast<std::size_t>(item - 1)].separator;
}

}  // namespace

bool PullDownAccepts(const MenuItems& items, int16_t menu, int16_t count, std::string_view align,
                     float left, float right, int16_t top) {
  if (count < 1 || count > kMostItems) return false;
  if (align != "L" && align != "C" && align != "R") return false;
  // The negated comparisons also turn away a NaN, which fails every ordered comparison.
  if (!(left >= 1.0f) || !(right <= 80.0f) || top < 1 || top > 24) return false;
  // The menu number is tested before it indexes items, so a menu that does not exist gives false
  // instead of a read out of range.
  return menu >= 1 && static_cast<std::size_t>(menu) <= items.size() &&
         static_cast<std::size_t>(count) <= items[static_cast<std::size_t>(menu - 1)].size();
}

int16_t MenuWidth(const std::vector<std::string>& items, int16_t count, std::string_view marker) {
  int width = 0;
  for (int i = 0; i < count; ++i) {
    const std::string& item = items[static_cast<std::size_t>(i)];
    const int length = static_cast<int>(item.size());
    // The extra column enters the running width, so order matters: with marker "~", "Close" then
    // "~Open" gives 6 and S = 5, while "~Open" then "Close" stays at 5 and gives S = 4.
    if (length > width) width = HasMarker(item, marker) ? length : length + 1;
  }
  return static_cast<int16_t>(std::min(width - 1, int{INT16_MAX}));
}

MenuLayout LayOutMenu(const std::vector<std::string>& items, int16_t count, std::string_view marker,
                      float left, float right) {
  return {static_cast<int16_t>(Rnd(left - 1.0f)),
          static_cast<int16_t>(std::min(MenuWidth(items, count, marker) + 2, int{INT16_MAX})),
          static_cast<int16_t>(Rnd(right - left - 1.0f))};
}

int16_t ItemColumn(char align, float left, float right, int16_t slotWidth, int length) {
  switch (align) {
    case 'C':
      // The spare columns are halved as integers, so an odd one falls on the right: left 10,
      // slotWidth 19 and length 5 give 13 / 2 = 6 and column 17.
      return static_cast<int16_t>(
          Rnd(left + 1.0f + static_cast<float>((slotWidth - length - 1) / 2)));
    case 'R':
      return static_cast<int16_t>(Rnd(right - static_cast<float>(length)));
    default:
      return static_cast<int16_t>(Rnd(left));
  }
}

MenuStep MenuKeyStep(const std::vector<MenuEntry>& entries, int16_t current, std::string_view key) {
  const auto count = static_cast<int16_t>(entries.size());
  MenuStep step{current, std::nullopt};
  int16_t& c = step.current;
  // Named keys are compared before the one-character case, so a key text that matches one of them
  // is not looked up as a hot letter.
  if (key == svc::keys::kUp.Text()) {
    if (c > 1) {
      --c;
      // Past one separator; a separator first in the menu is outside the contract, and the
      // highlight then stays on it rather than leave the menu.
      if (IsSeparator(entries, c) && c > 1) --c;
    } else {
      c = count;
    }
  } else if (key == svc::keys::kDown.Text()) {
    if (c < count) {
      ++c;
      if (IsSeparator(entries, c) && c < count) ++c;
    } else {
      c = 1;
    }
  } else if (key == svc::keys::kHome.Text() || key == svc::keys::kPgUp.Text()) {
    c = 1;
  } else if (key == svc::keys::kEnd.Text() || key == svc::keys::kPgDn.Text()) {
    c = count;
  } else if (key == svc::keys::kLeft.Text()) {
    step.result = kMenuToLeft;
  } else if (key == svc::keys::kRight.Text()) {
    step.result = kMenuToRight;
  } else if (key == svc::keys::kEnter.Text()) {
    step.result = c;
  } else if (key == svc::keys::kEsc.Text()) {
    step.result = kMenuEscape;
  } else if (key.size() == 1) {
    // The search runs on after a match, so when items 2 and 5 share a hot letter, item 5 is
    // chosen.
    for (int16_t item = 1; item <= count; ++item) {
      const char hot = entries[static_cast<std::size_t>(item - 1)].hot;
      if (hot != 0 && hot == key[0]) step = {item, item};
    }
  }
  return step;
}

MenuStep MenuClickStep(const std::vector<MenuEntry>& entries, int16_t current, float left,
                       float right, int16_t top, int row, int column) {
  const auto count = static_cast<int>(entries.size());
  const auto col = static_cast<float>(column);
  if (col >= left && col <= right && row >= top && row <= top + count - 1) {
    const auto item = static_cast<int16_t>(row - top + 1);
    // A click on a separator leaves the highlight where it was and the menu open.
    if (IsSeparator(entries, item)) return {current, std::nullopt};
    return {item, item};
  }
  // The column is not looked at here, so a click anywhere on that row ends the wait; which title
  // it hit is left to the caller.
  if (row == top - 2) return {current, kMenuBarClick};
  return {current, std::nullopt};
}

}  // namespace txw
