#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace txw {

// The library's own addition: a time of day typed as "HH:MM:SS", edited in the date fields'
// design (FullDateEntry): the same colours, exit keys and exit codes, the field at the cursor.

// An eight-character clock field and the place (1 to 8) of its cursor. The cursor stands only
// on the digit places 1, 2, 4, 5, 7 and 8; the colons at 3 and 6 stay.
struct TimeField {
  std::string text;
  int16_t position = 1;
  friend bool operator==(const TimeField&, const TimeField&) = default;
};

// The field after a key code that does not end the editing: a digit or a blank overwrites the
// place at the cursor and moves it to the next digit place (it stays on the last); Left and
// Right move between digit places, Home and End to the first and last; Backspace blanks the
// digit place before the cursor and moves there (nothing at the first); Ctrl-End blanks every
// digit place from the cursor on. Other keys change nothing.
TimeField TimeFieldStep(TimeField field, int16_t keyCode);

// Whether a typed field is a time of day: three groups of one or two digits (a blank in a
// group is left out, so "5 " is 5) for hours 0 to 23, minutes and seconds 0 to 59. The time is
// left as "05:07:09" in `normalised` when it is one; otherwise `normalised` is the field.
bool IsClockTime(std::string_view typed, std::string& normalised);

// Edits a time at the cursor's place in black on white. The field starts with `initial` (cut
// or blank-padded to eight characters, its colons put back), or with "00:00:00" when it is
// empty. Keys are TimeFieldStep's and the date fields' exit keys (DateExitCode); F1 calls
// ShowHelp(0, "", helpFlag, helpFile). Enter and the exit keys other than Esc end the editing
// when IsClockTime accepts the field; otherwise the bell sounds and the editing goes on,
// exitCode keeping the value an exit key gave it. Esc leaves at once with exitCode 1 and eight
// blanks. Returns the time ("05:07:09") or eight blanks; the result is left written in white
// on black with the cursor hidden.
std::string TimeEntry(const std::string& initial, int16_t helpFlag, const std::string& helpFile,
                      int16_t& exitCode);

}  // namespace txw
