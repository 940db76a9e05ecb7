#pragma once

#include <cstdint>
#include <string>

namespace tk {

// Where the help viewer's window lies: its frame included, nothing else of the screen is
// touched.
inline constexpr int kHelpTop = 3, kHelpLeft = 5, kHelpBottom = 23, kHelpRight = 76;

// The toolkit's help viewer, shown over the screen until the user closes it; the screen area
// it covered and the cursor are then as they were.
//
// colour: the attribute of the viewer's text (its highlight swaps the colours, dark only), or
// 0 for its own, white on blue. title: up to 48 characters centred on the top frame; empty
// for "Help". useFile nonzero: show the help file NAME.HLP for file = NAME (1 to 8
// characters), looked up in the current DOS directory and then in the directories of the
// environment variable TXW_HELP_PATH (host directories separated by ":"). A file with topics
// is first offered as a list of its topics. useFile 0 or an empty name: the help files found
// there are offered in a list. A missing or unreadable file is said in the window.
//
// Keys: Up, Down, PgUp, PgDn, Home and End scroll the text or move the bar in a list; Enter
// chooses in a list and pages down in a text; Esc or Backspace goes back to the list the text
// came from, or closes the viewer. With a mouse driver: a left click on a list entry chooses
// it, on the scroll bar's arrows or track scrolls; the right button goes back like Esc.
void ShowHelp(int16_t colour, const std::string& title, int16_t useFile, const std::string& file);

}  // namespace tk
