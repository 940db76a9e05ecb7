#pragma once

#include <cstdint>
#include <string>

namespace txw {

// The library's own addition: the editing pass that the date fields (DateEntry and
// FullDateEntry) share. The field is `text`, its length fixed, on `row` from startColumn. The
// pass writes the field there in the current colours, starts at its first character with the
// cursor shown and reads keys with WaitKey: digits, blank, "-" and "/" overwrite the character
// at the cursor (which moves on, except at the last place); Home, End, Left and Right move it;
// Backspace blanks the character before it (the bell at the first place); Ctrl-End blanks the
// rest and writes the field again; F1 calls ShowHelp(0, "", helpFlag, helpFile); other keys
// are ignored. Returns the key code of Enter or of the exit key that ended the pass; `text`
// holds what was typed.
int16_t EditDateField(std::string& text, int16_t row, int16_t startColumn, int16_t helpFlag,
                      const std::string& helpFile);

// The library's own addition: the exit code of a key that ends a date field's editing: 1 Esc,
// 2 F2, 3 Up or Shift-Tab, 4 Down or Tab, 5 PgUp, 6 PgDn; 0 for Enter, which keeps the exit
// code, and for any other key.
int16_t DateExitCode(int16_t key);

// The library's own addition: where a field stands, the cursor's place when it was started.
struct DateFieldPlace {
  int16_t row = 0, column = 0;
};

// The library's own addition: starts a field at the cursor, as the date and time fields do:
// sets the colours to 0 on 7, throws away the keys typed before and returns the field's place.
DateFieldPlace StartDateField();

// The library's own addition: ends a field: writes `text` at its place in 7 on 0 and hides
// the cursor.
void EndDateField(DateFieldPlace place, const std::string& text);

}  // namespace txw
