#pragma once

#include <cstdint>
#include <string>

namespace txw {

// The library's own addition: the editing rules of a one-line input field, without a machine.
// LineInput and InputBox carry them out on the screen.

// How a field shows what is typed: as it is, as one "*" per character, or not at all (the
// field stays blank and its cursor on its first cell).
inline constexpr int16_t kFieldPlain = 0;
inline constexpr int16_t kFieldStars = 1;
inline constexpr int16_t kFieldHidden = 2;

// What is in a field and where its cursor stands. Positions are 0-based characters of text:
// cursor from 0 to text.size() (after the last character), scroll the first character in view.
// While a field is edited its text never grows past the capacity reserved at the start, so that
// no copy of a password is left behind by a reallocation.
struct LineField {
  std::string text;  // code page 437
  int16_t cursor = 0;
  int16_t scroll = 0;
  bool insert = true;  // Ins toggles it; false overwrites the character at the cursor
};

// The field at the start: `initial` cut to maxLength characters, the cursor after its end and
// the view scrolled to show it, insert mode. Its text holds room for maxLength characters.
LineField StartField(const std::string& initial, int16_t width, int16_t maxLength);

// What a key did to a field.
enum class FieldChange {
  kNone,     // a key the field does not take: nothing changed
  kMoved,    // the cursor, the view or the mode changed
  kEdited,   // the text changed
  kRefused,  // a character that does not fit, Backspace at the start: worth a beep
  kLeave,    // an exit key: Enter, Esc, Tab, Shift-Tab, Up or Down
};

// One key, by its key code (the character, or minus the scan code of an extended key), on a
// field `width` cells wide that takes at most maxLength characters:
// - a character 32 to 255 (but 127) is inserted at the cursor, or in overwrite mode replaces
//   the one there (added at the end); refused when the text is full;
// - Left, Right, Home and End move the cursor; Ctrl-Left and Ctrl-Right to the start of the
//   word before or after it (words are separated by blanks); in the password modes they go to
//   either end instead, so that the cursor does not tell where the blanks are;
// - Backspace deletes the character before the cursor, Del the one at it;
// - Ins switches between insert and overwrite; Ctrl-U and Ctrl-Y clear the field.
// Afterwards the view is scrolled as little as keeps the cursor's cell in view, and not past
// the cell after the last character.
FieldChange FieldKey(LineField& field, int16_t key, int16_t width, int16_t maxLength,
                     int16_t password);

// A click on the field's cell `offset` (0 = its first): the cursor goes to that character, or
// after the last one when the cell is past it. Ignored in kFieldHidden, where nothing shows.
FieldChange FieldClick(LineField& field, int16_t offset, int16_t password);

// The `width` characters the field shows, and the cell its cursor is on (0 = the first).
std::string FieldCells(const LineField& field, int16_t width, int16_t password);
int16_t FieldCursorCell(const LineField& field, int16_t password);

// Overwrites every byte the text holds, up to its capacity, then empties it: what a password
// leaves behind.
void WipeText(std::string& text);

}  // namespace txw
