#pragma once

namespace mail {

// Runs the mail centre on the installed machine until the user leaves it. A menu bar on the
// backdrop offers Mail (Read messages, Quit) and Help (About); Read messages lists the messages
// in \MAILIN in a pick list and shows the one chosen; Quit, or Esc on the bar, asks before
// leaving. Returns how many messages the user opened.
int RunMailMenu();

}  // namespace mail
