#pragma once

#include <cstdint>
#include <string>

namespace txw {

// An eight-character date field, day/month/year, edited at the cursor's place in black on
// white. It starts with `initial` (cut or blank-padded to eight characters), or with the
// placeholder "DD/MM/YY" when `initial` is empty or blank. Digits, blank, "-" and "/"
// overwrite the character at the cursor; Home, End, Left and Right move it; Backspace blanks
// the character before it (the bell at the first place); Ctrl-End blanks the rest of the
// field; F1 opens the toolkit's help viewer with helpFlag and helpFile. Enter ends the editing,
// and so do the exit keys, which set exitCode: 1 Esc, 2 F2, 3 Up or Shift-Tab, 4 Down or Tab,
// 5 PgUp, 6 PgDn (exitCode is 0 until then). The field is then normalised as SplitDate gives
// it; a date that LongDate refuses sounds the bell and is edited again, exitCode keeping its
// value. Returns the normalised date ("05/03/94"), or eight blanks for a field left blank or
// untouched; it is left written in white on black with the cursor hidden.
std::string DateEntry(const std::string& initial, int16_t helpFlag, const std::string& helpFile,
                      int16_t& exitCode);

}  // namespace txw
