#pragma once

#include <string>

#include "app/txw/compat/peer_command_line.h"

namespace txwcmd {

// dialog's --inputmenu: a menu of TAG ITEM entries under the message whose items can be
// renamed, with the buttons OK, Rename (--extra-label), Cancel and, with --help-button, Help.
// As in dialog's menus the list keys always move the bar (Up, Down, PgUp, PgDn, Home, End, a
// tag's first letter), Tab, Shift-Tab, Left and Right move between the buttons, and Enter
// presses the one that has the focus. Rename edits the current item in place, its cursor on
// its first character: Enter answers "RENAMED TAG ITEM" with status 3, Esc (or Up, Down, Tab)
// puts the item back. OK answers the tag (0), Help "HELP TAG" (2), Cancel 1, Esc 255. With the
// mouse a click on an entry makes it current and a second click chooses it, the scroll bar
// scrolls, a click on a button presses it and the right button cancels.
int RunInputMenu(Personality personality, const BoxRequest& request, std::string& answer);

}  // namespace txwcmd
