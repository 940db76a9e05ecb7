/*
 * Holds the editing rules of a one-line field as plain functions on a LineField, with no screen
 * access. StartField reserves the room and sets the cursor, FieldKey passes each key through Edit
 * and then scrolls the view, and FieldClick places the cursor from a cell. FieldCells and
 * FieldCursorCell turn the state into what is to be drawn, for the same width that was used for
 * scrolling. WipeText clears a buffer once the field is done with.
 */
#include "lib/txwinlib/line_field.h"

#include <algorithm>

#include "platform/services/key.h"

namespace txw {

namespace {

// Fits 16 bits because StartField and Type hold the text to maxLength, itself an int16_t.
int16_t Length(const LineField& field) {
  return static_cast<int16_t>(field.text.size());
}

bool Blank(const LineField& field, int at) {
  return field.text[static_cast<std::size_t>(at)] == ' ';
}

// Steps back over blanks first and then over the word: in "one two  " a cursor at 9 goes to 7 and
// then to 4, the "t".
int16_t WordBefore(const LineField& field) {
  int at = field.cursor;
  while (at > 0 && Blank(field, at - 1)) --at;
  while (at > 0 && !Blank(field, at - 1)) --at;
  return static_cast<int16_t>(at);
}

// Leaves the current word and then the blanks after it: in "one two" a cursor at 0 goes to 3 and
// then to 4. From the last word it ends at the text's length.
int16_t WordAfter(const LineField& field) {
  int at = field.cursor;
  const int length = Length(field);
  while (at < length && !Blank(field, at)) ++at;
  while (at < length && Blank(field, at)) ++at;
  return static_cast<int16_t>(at);
}

// Scrolls as little as shows the cursor's cell, and never past the cell after the text.
void KeepCursorInView(LineField& field, int16_t width) {
  const int w = std::max<int>(width, 1);
  int scroll = field.scroll;
  if (field.cursor < scroll) scroll = field.cursor;
  // Puts the cursor on the last cell: width 10 and cursor 12 give scroll 3, which shows positions
  // 3 to 12.
  if (field.cursor >= scroll + w) scroll = field.cursor - w + 1;
  // Pulls the view back after deletions: width 10 and 15 characters allow a scroll of 6 at most.
  // The cursor stays in view, as it is never beyond the length.
  scroll = std::min(scroll, std::max(0, Length(field) + 1 - w));
  field.scroll = static_cast<int16_t>(std::max(scroll, 0));
}

FieldChange MoveTo(LineField& field, int16_t cursor) {
  if (cursor == field.cursor) return FieldChange::kNone;
  field.cursor = cursor;
  return FieldChange::kMoved;
}

FieldChange Type(LineField& field, char c, int16_t maxLength) {
  const auto at = static_cast<std::size_t>(field.cursor);
  // Overwriting leaves the length alone, so it works even in a full field; at the end of the text
  // it falls through to an insertion and its limit.
  if (!field.insert && at < field.text.size()) {
    field.text[at] = c;
  } else {
    if (Length(field) >= maxLength) return FieldChange::kRefused;
    field.text.insert(at, 1, c);
  }
  ++field.cursor;
  return FieldChange::kEdited;
}

FieldChange Edit(LineField& field, int16_t key, int16_t maxLength, int16_t password) {
  const auto at = static_cast<std::size_t>(field.cursor);
  // Both password modes count as secret, as a stop at a word's edge would give away where a blank
  // is.
  const bool secret = password == kFieldStars || password == kFieldHidden;
  switch (key) {
    case svc::keys::kEnter.Code():
    case svc::keys::kEsc.Code():
    case svc::keys::kTab.Code():
    case svc::keys::kShiftTab.Code():
    case svc::keys::kUp.Code():
    case svc::keys::kDown.Code():
      return FieldChange::kLeave;
    case svc::keys::kLeft.Code():
      return field.cursor > 0 ? MoveTo(field, static_cast<int16_t>(field.cursor - 1))
                              : FieldChange::kNone;
    case svc::keys::kRight.Code():
      return field.cursor < Length(field) ? MoveTo(field, static_cast<int16_t>(field.cursor + 1))
                                          : FieldChange::kNone;
    case svc::keys::kHome.Code():
      return MoveTo(field, 0);
    case svc::keys::kEnd.Code():
      return MoveTo(field, Length(field));
    case svc::keys::kCtrlLeft.Code():
      return MoveTo(field, secret ? int16_t{0} : WordBefore(field));
    case svc::keys::kCtrlRight.Code():
      return MoveTo(field, secret ? Length(field) : WordAfter(field));
    case svc::keys::kIns.Code():
      field.insert = !field.insert;
      // The cursor has not moved, but reporting kNone would hide the change of mode from the
      // caller.
      return FieldChange::kMoved;
    case svc::keys::kBackspace.Code():
      if (field.cursor == 0) return FieldChange::kRefused;
      field.text.erase(at - 1, 1);
      --field.cursor;
      return FieldChange::kEdited;
    case svc::keys::kDel.Code():
      if (at >= field.text.size()) return FieldChange::kNone;
      field.text.erase(at, 1);
      return FieldChange::kEdited;
    case svc::keys::kCtrlU.Code():
    case svc::keys::kCtrlY.Code():
      if (field.text.empty()) return FieldChange::kNone;
      // Blanked before it is emptied, so that no character stays in the bytes kept.
      std::fill(field.text.begin(), field.text.end(), ' ');
      field.text.clear();
      field.cursor = 0;
      return FieldChange::kEdited;
    default:
      // Extended keys have negative codes and are dropped here together with the control codes
      // that have no case above.
      if (key < 32 || key > 255 || key == 127) return FieldChange::kNone;
      return Type(field, static_cast<char>(key), maxLength);
  }
}

}  // namespace

LineField StartField(const std::string& initial, int16_t width, int16_t maxLength) {
  LineField field;
  // A negative maxLength would turn into a huge size, so it counts as 0.
  const auto most = static_cast<std::size_t>(std::max<int16_t>(maxLength, 0));
  field.text.reserve(most);
  field.text.assign(initial, 0, most);
  // "HELLO" with maxLength 3 and width 3 becomes "HEL" with the cursor at 3 and scroll 1, which
  // leaves a free cell for the cursor.
  field.cursor = Length(field);
  KeepCursorInView(field, width);
  return field;
}

FieldChange FieldKey(LineField& field, int16_t key, int16_t width, int16_t maxLength,
                     int16_t password) {
  const FieldChange change = Edit(field, key, maxLength, password);
  KeepCursorInView(field, width);
  return change;
}

FieldChange FieldClick(LineField& field, int16_t offset, int16_t password) {
  if (password == kFieldHidden || offset < 0) return FieldChange::kNone;
  // Scroll 4 and offset 3 give position 7, or the end of a shorter text.
  return MoveTo(field, static_cast<int16_t>(std::min<int>(field.scroll + offset, Length(field))));
}

std::string FieldCells(const LineField& field, int16_t width, int16_t password) {
  std::string cells(static_cast<std::size_t>(std::max<int16_t>(width, 0)), ' ');
  if (password == kFieldHidden) return cells;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const std::size_t at = static_cast<std::size_t>(field.scroll) + i;
    if (at >= field.text.size()) break;
    cells[i] = password == kFieldStars ? '*' : field.text[at];
  }
  return cells;
}

int16_t FieldCursorCell(const LineField& field, int16_t password) {
  return password == kFieldHidden ? int16_t{0} : static_cast<int16_t>(field.cursor - field.scroll);
}

void WipeText(std::string& text) {
  // Growing to the capacity does not reallocate, and it brings in characters that earlier
  // deletions left beyond the end.
  text.resize(text.capacity());
  // Written through a volatile pointer, so that the stores to memory about to be let go are not
  // left out.
  volatile char* bytes = text.data();
  for (std::size_t i = 0; i < text.size(); ++i) bytes[i] = 0;
  text.clear();
}

}  // namespace txw
