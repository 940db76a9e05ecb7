#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "menu_colours.h"
#include "menu_layout.h"

namespace txw {

// Shows items[menu - 1][0 .. count - 1] as a column of rows from row top down, between the
// columns left and right, and waits until the user picks one. Only the item rows are drawn;
// the box around them is the caller's. Each row is cleared over S + 2 columns from column
// left - 1 (S from MenuWidth) and holds its item placed as align says: "L" from left, "C"
// centred in the slot of right - left - 1 columns, "R" ending at right. An item's hot letter
// (after `marker`) is shown in hotFore on hotBack; the highlighted item is all in hiFore on
// hiBack; an item equal to `separator` is a line and cannot be chosen.
//
// Up and Down move the highlight, past one separator, wrapping at the ends; Home/PgUp and
// End/PgDn go to the first and last item. Enter or a left click on an item chooses it (the
// click's row highlighted first); a letter chooses the last item with that hot letter; other
// keys do nothing. Result: the chosen item's number 1 to count; kMenuEscape (27) for Esc;
// kMenuToLeft (-99) and kMenuToRight (-98) for the Left and Right arrows; kMenuBarClick (-97)
// for a left click on row top - 2; kMenuRightClick (-96) for a right press anywhere. Those four
// return at once, without redrawing.
//
// align is upper-cased in the caller's variable. The call is rejected with kMenuRejected (0)
// and nothing drawn when PullDownAccepts says no. mouseCol and mouseRow start at 0; with mouse
// nonzero each pass of the wait stores in them the driver's pixel position of the last left
// press, converted to its cell (x / 8 + 1, y / 8 + 1) when that pass saw a left press, so
// after a result from a click they hold the clicked cell. Presses made before the call count
// for nothing. The items stay on the screen.
int16_t PullDownMenu(const MenuItems& items, int16_t menu, int16_t count, std::string& align,
                     float left, float right, int16_t top, std::string_view marker,
                     std::string_view separator, int16_t fore, int16_t back, int16_t hiFore,
                     int16_t hiBack, int16_t hotFore, int16_t hotBack, int16_t mouse,
                     int16_t& mouseCol, int16_t& mouseRow);

// PullDownMenu with its colours as one value: normal for fore on back, highlight for hiFore on
// hiBack, hot for hotFore on hotBack. The library's own addition.
int16_t PullDownMenu(const MenuItems& items, int16_t menu, int16_t count, std::string& align,
                     float left, float right, int16_t top, std::string_view marker,
                     std::string_view separator, const MenuColours& colours, int16_t mouse,
                     int16_t& mouseCol, int16_t& mouseRow);

}  // namespace txw
