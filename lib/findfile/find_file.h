#pragma once

#include <cstdint>
#include <string>

namespace txw {

// The file-finder dialog. Works out the file pattern (a drive, a directory and a pattern, each
// optional: empty means the current directory and "*.*", "A:" the root of A:), writes the
// worked-out form back into `spec`, and checks it: a directory that cannot be made current
// shows "Illegal drive or directory!", a pattern that is no legal file name "Not a legal
// filename!", a search without a match "No match found!", each in the toolkit's error box,
// and gives the empty text. A single match is returned at once. Two or more are listed,
// sorted by their code-page bytes, in a window of rows 6 to 20, columns 23 to 58, with "OK"
// and "Cancel"; Up, Down, Tab, Shift+Tab, Enter and Esc and, with mouse nonzero, left clicks
// on a name, a button or a scroll arrow (held: it repeats) choose. Enter or OK gives the
// highlighted name, Esc or Cancel the empty text. The result is the target directory
// upper-cased, "\" and the name, with a drive only when the pattern had one.
//
// attr is the window's attribute; 0 becomes 112 (written back). When the window is shown and mouse
// is nonzero, mouse is replaced by PointerReset's answer, and the pointer stays shown. A directory
// without a leading "\" is taken below the current one (SUB, SUB\, SUB\*.DAT); the search runs in
// the directory made current, and when it cannot be made current after the check, nothing is found.
// The searched directory is current while the dialog runs; afterwards the drive and directory
// current at entry are current again (a pattern on another drive may leave that drive's own current
// directory changed). Up to 32,767 names are listed; further matches are left out. When the window
// cannot be opened the result is the empty text.
std::string FindFile(std::string& spec, int16_t& attr, int16_t& mouse);

}  // namespace txw
