/*
 * Splits the text of a --menu option into a title and items, and checks whether a set of such
 * menus fits on a bar. The check lays out titles and boxes with the library's own layout functions
 * and draws nothing.
 */
#include "app/txw/commands/menu_spec.h"

#include "lib/txwinlib/hot_text.h"
#include "lib/txwinlib/menu_bar_layout.h"

namespace txwcmd {

namespace {

constexpr int kLastRow = 25;

std::string Named(const MenuSpec& menu) {
  return "menu \"" + menu.title + "\"";
}

}  // namespace

// Only the first "=" splits, so A=B=C is title A with the item B=C. A comma cannot be part of an
// item, and a trailing one adds an empty item.
std::optional<MenuSpec> ParseMenuSpec(std::string_view text) {
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  MenuSpec menu{std::string(text.substr(0, equals)), {}};
  std::string_view rest = text.substr(equals + 1);
  // Without this return the loop would add one empty item, and the title would no longer count as
  // a command.
  if (rest.empty()) return menu;
  for (;;) {
    const std::size_t comma = rest.find(',');
    menu.items.emplace_back(rest.substr(0, comma));
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return menu;
}

// Reports the first misfit only, going through the menus from left to right.
std::string BarMisfit(const std::vector<MenuSpec>& menus, int16_t row, int16_t left, int16_t right,
                      std::string_view marker) {
  std::vector<std::string> titles;
  for (const MenuSpec& menu : menus) titles.push_back(menu.title);
  const std::vector<int16_t> starts = txw::TitleColumns(titles, left);
  for (std::size_t i = 0; i < menus.size(); ++i) {
    const MenuSpec& menu = menus[i];
    // The marker takes no column: ~File starting at column 3 ends at 3 + 4 - 1 = 6.
    const int titleEnd =
        starts[i] + static_cast<int>(txw::ShownText(menu.title, marker).size()) - 1;
    if (titleEnd > right) {
      return "the titles run to column " + std::to_string(titleEnd) +
             ", past the bar's last column " + std::to_string(right);
    }
    if (menu.items.empty()) continue;
    if (menu.items.size() > kMaxMenuItems) {
      return Named(menu) + " has " + std::to_string(menu.items.size()) + " items, at most " +
             std::to_string(kMaxMenuItems);
    }
    const auto count = static_cast<int16_t>(menu.items.size());
    const txw::PullDownBox box = txw::BoxUnderTitle(
        starts[i], txw::ItemRoom(menu.items, count, marker), count, left, row, right);
    // A box from column 6 to 30 on a bar from 10 to 30 is reported as 25 columns against 21.
    if (box.left < left) {
      return Named(menu) + " needs a box " + std::to_string(box.right - box.left + 1) +
             " columns wide, wider than the bar's " + std::to_string(right - left + 1);
    }
    if (box.bottom > kLastRow) {
      return Named(menu) + " needs rows " + std::to_string(box.top) + " to " +
             std::to_string(box.bottom) + ", past row " + std::to_string(kLastRow);
    }
  }
  return {};
}

}  // namespace txwcmd
