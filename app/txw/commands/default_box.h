#pragma once

#include "app/txw/commands/dialog.h"

namespace txwcmd {

// The box txw uses when none is given, centred on the 80 x 25 screen (an odd column or row
// left over goes to the right or bottom). Inside the frame: a blank row, the lines from the
// third column with at least two blank columns after the widest, a blank row, then either the
// buttons (three rows) or the key hint (one row). It is wide enough for the title and for the
// buttons (from the third column: two for yesno, one for notice) or the hint with a blank
// either side, and it stays on the screen for what ParseArguments lets through.
Box DefaultBox(const TxwOptions& options, bool mouse);

}  // namespace txwcmd
