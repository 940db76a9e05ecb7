#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "menu_layout.h"

namespace txw {

// Runs a bar of pull-down menus on row menuBarRow, between the columns menuBarLeft and
// menuBarRight, and reports what the user chose. Menu i (1 to items.size()) has the title
// titles[i - 1] and the items items[i - 1][0 .. counts[i - 1] - 1]; a title whose count is 0
// or less has no menu and is itself a command. Titles start at menuBarLeft + 1, a blank apart;
// a title's hot letter (after `marker`) opens it, as do Enter, Down and a left click on the
// bar; Left, Right, Home and End move along the bar, wrapping at its ends.
//
// An open menu is drawn in a box below its title (PopWindow with frame and shadow, in fore on
// back), moved left to end at menuBarRight when it would pass it, and run by PullDownMenu with
// align, marker, separator and the colours. The screen under the box and its shadow is saved
// first. Left and Right in a menu move to the neighbouring menu, and a click on another title
// opens that one, putting the screen under the old box back; a title without a menu reached
// that way waits for Left, Right or Enter (Enter chooses it). Esc puts the screen back.
//
// Outcome in chosenMenu and chosenItem: (menu, item) for an item, with its box left on the
// screen; (menu, 0) for a title without a menu; (0, 0) for Esc on the bar or in a menu, and for
// a right click (its box, if any, left on the screen). A menu that PullDownMenu rejects (more
// than 25 items, a bad align, a box off the screen) ends the bar as Esc does, with the screen
// under its box put back. With no menus at all the bar is drawn and the result is (0, 0).
//
// fore, back, frame and shadow carry back PopWindow's corrections; align is upper-cased. The
// bar stays on the screen with the last current title highlighted. Presses made before the
// call are taken in by the bar's first pass.
void MenuBar(const MenuItems& items, const std::vector<int16_t>& counts,
             const std::vector<std::string>& titles, int16_t menuBarLeft, int16_t menuBarRow,
             int16_t menuBarRight, std::string& align, std::string_view marker,
             std::string_view separator, int16_t& frame, int16_t& shadow, int16_t& fore,
             int16_t& back, int16_t hiFore, int16_t hiBack, int16_t hotFore, int16_t hotBack,
             int16_t& chosenMenu, int16_t& chosenItem, int16_t mouse);

}  // namespace txw
