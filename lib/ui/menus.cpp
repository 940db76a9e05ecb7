/*
 * Adapts the menu option structs to the positional calls in namespace txw and gathers what those
 * calls answer into one result. Both functions take their options by value, so a change the
 * routine makes to an argument stays in the local copy.
 */
#include "lib/ui/menus.h"

#include "lib/txwinlib/menu_bar.h"
#include "lib/txwinlib/pull_down_menu.h"

namespace txw::ui {

PullDownResult PullDownMenu(PullDownOptions options) {
  PullDownOptions& o = options;
  const MenuItems items{o.items};
  PullDownResult result;
  result.item =
      txw::PullDownMenu(items, 1, static_cast<int16_t>(o.items.size()), o.align, o.left, o.right,
                        o.top, o.marker, o.separator, o.fore, o.back, o.hiFore, o.hiBack, o.hotFore,
                        o.hotBack, o.mouse ? 1 : 0, result.mouseCol, result.mouseRow);
  return result;
}

MenuBarChoice MenuBar(MenuBarOptions options) {
  MenuBarOptions& o = options;
  MenuItems items;
  std::vector<int16_t> counts;
  std::vector<std::string> titles;
  // The three vectors stay parallel, one entry per menu; a title without items gets count 0.
  for (const BarMenu& menu : o.menus) {
    items.push_back(menu.items);
    counts.push_back(static_cast<int16_t>(menu.items.size()));
    titles.push_back(menu.title);
  }
  MenuBarChoice choice;
  txw::MenuBar(items, counts, titles, o.left, o.row, o.right, o.align, o.marker, o.separator,
               o.frame, o.shadow, o.fore, o.back, o.hiFore, o.hiBack, o.hotFore, o.hotBack,
               choice.menu, choice.item, o.mouse ? 1 : 0);
  // Copied only after the call, which may correct these four in o.
  choice.frame = o.frame;
  choice.shadow = o.shadow;
  choice.fore = o.fore;
  choice.back = o.back;
  return choice;
}

}  // namespace txw::ui
