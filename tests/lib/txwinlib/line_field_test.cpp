/*
 * Checks the functions behind a one-line input field directly, with no screen or keyboard. A
 * LineField holds the text, the cursor as an index into it, the first character in view and the
 * insert mode; FieldKey and FieldClick change it and report what happened. The tests write a field
 * as a string with a bar at the cursor, which FieldOf reads and Marked writes. The last tests
 * cover what is shown in the cells and how the text is erased from memory.
 */
#include "lib/txwinlib/line_field.h"

#include <gtest/gtest.h>

#include <string>

namespace txw {
namespace {

// Keys with a character are given as its code; the others are negative, such as -77 for Right, so
// the two cannot be confused.
constexpr int16_t kBackspace = 8, kTab = 9, kEnter = 13, kCtrlU = 21, kCtrlY = 25, kEsc = 27;
constexpr int16_t kShiftTab = -15, kHome = -71, kUp = -72, kLeft = -75, kRight = -77, kEnd = -79,
                  kDown = -80, kIns = -82, kDel = -83, kCtrlLeft = -115, kCtrlRight = -116;

// A field written as its text with "|" where the cursor stands: "ab|c" has the cursor on "c".
LineField FieldOf(std::string marked, int16_t scroll = 0, bool insert = true) {
  LineField field;
  // The string must contain a bar: without one the erase below would throw. The place is taken
  // before the erase, when it equals the number of characters before the cursor.
  const std::size_t bar = marked.find('|');
  field.cursor = static_cast<int16_t>(bar);
  field.text = marked.erase(bar, 1);
  field.scroll = scroll;
  field.insert = insert;
  return field;
}

std::string Marked(const LineField& field) {
  // Works on a copy. The cursor has to lie between 0 and the text's length, or the insert would
  // throw, so a cursor outside the text cannot pass unnoticed.
  std::string text = field.text;
  return text.insert(static_cast<std::size_t>(field.cursor), "|");
}

struct KeyCase {
  const char* name;
  const char* before;
  int16_t key;
  const char* after;
  // kRefused is for input the field cannot take, such as a character too many or Backspace at the
  // start; kNone is for keys with nothing to do, such as Left at the start or Del at the end.
  FieldChange change;
  bool insert = true;  // the mode before
  int16_t password = kFieldPlain;
};

// The field is 20 cells wide for at most 8 characters, so the view never has to scroll.
// Overwriting works in a full field because the length stays 8. In a password field the word keys
// go right to the ends, so they do not give away where the blanks are.
TEST(FieldKeyTest, EditsAndMovesInAWideField) {
  using enum FieldChange;
  const KeyCase cases[] = {
      {"a character is inserted at the cursor", "ab|cd", 'x', "abx|cd", kEdited},
      {"at the end", "abc|", 'd', "abcd|", kEdited},
      {"overwrite replaces the character at the cursor", "ab|cd", 'x', "abx|d", kEdited, false},
      {"overwrite at the end adds", "abc|", 'd', "abcd|", kEdited, false},
      {"a full field refuses a character", "abcdefgh|", 'x', "abcdefgh|", kRefused},
      {"also in the middle", "abc|defgh", 'x', "abc|defgh", kRefused},
      {"overwrite in a full field still replaces", "abc|defgh", 'x', "abcx|efgh", kEdited, false},
      {"code page 437 characters are typed", "|", 130, "\x82|", kEdited},
      {"control characters are not", "ab|", 1, "ab|", kNone},
      {"nor character 127", "ab|", 127, "ab|", kNone},
      {"Left", "ab|c", kLeft, "a|bc", kMoved},
      {"Left at the start", "|abc", kLeft, "|abc", kNone},
      {"Right", "a|bc", kRight, "ab|c", kMoved},
      {"Right at the end", "abc|", kRight, "abc|", kNone},
      {"Home", "ab|c", kHome, "|abc", kMoved},
      {"End", "a|bc", kEnd, "abc|", kMoved},
      {"Backspace deletes before the cursor", "ab|c", kBackspace, "a|c", kEdited},
      {"Backspace at the start is refused", "|abc", kBackspace, "|abc", kRefused},
      {"Del deletes at the cursor", "a|bc", kDel, "a|c", kEdited},
      {"Del at the end", "abc|", kDel, "abc|", kNone},
      {"Ctrl-U clears", "ab|c", kCtrlU, "|", kEdited},
      {"Ctrl-Y clears", "abc|", kCtrlY, "|", kEdited},
      {"clearing an empty field", "|", kCtrlU, "|", kNone},
      {"Ctrl-Left to the word's start", "one two|", kCtrlLeft, "one |two", kMoved},
      {"Ctrl-Left over blanks to the word before", "one  |two", kCtrlLeft, "|one  two", kMoved},
      {"Ctrl-Left at the start", "|one", kCtrlLeft, "|one", kNone},
      {"Ctrl-Right to the next word", "o|ne  two", kCtrlRight, "one  |two", kMoved},
      {"Ctrl-Right in the last word to the end", "one t|wo", kCtrlRight, "one two|", kMoved},
      {"Ctrl-Left in a password goes to the start", "one two|", kCtrlLeft, "|one two", kMoved, true,
       kFieldStars},
      {"Ctrl-Right in a password to the end", "o|ne two", kCtrlRight, "one two|", kMoved, true,
       kFieldHidden},
  };
  for (const KeyCase& c : cases) {
    LineField field = FieldOf(c.before, 0, c.insert);
    EXPECT_EQ(FieldKey(field, c.key, 20, 8, c.password), c.change) << c.name;
    EXPECT_EQ(Marked(field), c.after) << c.name;
  }
}

TEST(FieldKeyTest, InsTogglesTheModeAndExitKeysLeaveTheFieldAlone) {
  LineField field = FieldOf("ab|c");
  // Ins reports kMoved although text and cursor stay, since the mode has changed.
  EXPECT_EQ(FieldKey(field, kIns, 10, 10, kFieldPlain), FieldChange::kMoved);
  EXPECT_FALSE(field.insert);
  EXPECT_EQ(FieldKey(field, kIns, 10, 10, kFieldPlain), FieldChange::kMoved);
  EXPECT_TRUE(field.insert);
  for (const int16_t key : {kEnter, kEsc, kTab, kShiftTab, kUp, kDown}) {
    // kLeave hands the key back: the field is unchanged and the caller decides where to go.
    EXPECT_EQ(FieldKey(field, key, 10, 10, kFieldPlain), FieldChange::kLeave) << key;
    EXPECT_EQ(Marked(field), "ab|c") << key;
  }
}

// The view also never starts later than is needed to show the cell after the text, at length -
// width + 1. Del in "abcd|ef" leaves 5 characters, so scroll falls from 3 to 5 - 4 + 1 = 2,
// although the cursor at 4 was in view already.
TEST(FieldKeyTest, TheViewScrollsAsLittleAsShowsTheCursor) {
  struct Case {
    const char* name;
    const char* before;
    int16_t scroll;
    int16_t key;
    const char* after;
    int16_t scrollAfter;
  };
  // A field of 4 cells: the cursor's cell is always one of scroll to scroll + 3.
  const Case cases[] = {
      {"typing past the right edge scrolls by one", "abc|", 0, 'd', "abcd|", 1},
      {"Right onto the cell after the text", "abc|d", 0, kRight, "abcd|", 1},
      {"Left within the view does not scroll", "abcdef|", 3, kLeft, "abcde|f", 3},
      {"Left off the left edge scrolls by one", "abc|def", 3, kLeft, "ab|cdef", 2},
      {"Home goes back to the start", "abcdef|", 3, kHome, "|abcdef", 0},
      {"End shows the last characters and the cell after", "|abcdef", 0, kEnd, "abcdef|", 3},
      {"deleting at the end pulls the view back", "abcdef|", 3, kBackspace, "abcde|", 2},
      {"Del near the end pulls it back too", "abcd|ef", 3, kDel, "abcd|f", 2},
      {"clearing goes back to the start", "abcdef|", 3, kCtrlU, "|", 0},
  };
  for (const Case& c : cases) {
    LineField field = FieldOf(c.before, c.scroll);
    // The result is not compared here; the tests above cover it.
    FieldKey(field, c.key, 4, 20, kFieldPlain);
    EXPECT_EQ(Marked(field), c.after) << c.name;
    EXPECT_EQ(field.scroll, c.scrollAfter) << c.name;
  }
}

// The cell after the text must be in view for the cursor. Eight characters in 5 cells give scroll
// 8 - 5 + 1 = 4. Twelve characters are first cut to the maximum of 10, which gives 6.
TEST(StartFieldTest, CutsToTheMaximumAndShowsTheCursorAfterTheText) {
  struct Case {
    const char* initial;
    int16_t width, maxLength;
    const char* field;
    int16_t scroll;
  };
  const Case cases[] = {
      {"", 5, 10, "|", 0},
      {"abc", 5, 10, "abc|", 0},
      {"abcdefgh", 5, 10, "abcdefgh|", 4},
      {"abcdefghijkl", 5, 10, "abcdefghij|", 6},
  };
  for (const Case& c : cases) {
    const LineField field = StartField(c.initial, c.width, c.maxLength);
    EXPECT_EQ(Marked(field), c.field) << c.initial;
    EXPECT_EQ(field.scroll, c.scroll) << c.initial;
    EXPECT_TRUE(field.insert);
    // A string that outgrew its buffer would move to a new one and leave its old characters
    // behind, where WipeText could no longer reach them.
    EXPECT_GE(field.text.capacity(), static_cast<std::size_t>(c.maxLength))
        << "room for the whole text, so that typing never moves it";
  }
}

// The character clicked is scroll + offset: with scroll 3 the cell at offset 1 is character 4, the
// "e". An offset beyond the text goes to its end. A hidden password shows nothing to aim at, so
// the cursor stays.
TEST(FieldClickTest, PutsTheCursorUnderTheClickOrAfterTheText) {
  struct Case {
    const char* before;
    int16_t scroll, offset;
    int16_t password;
    const char* after;
    FieldChange change;
  };
  const Case cases[] = {
      {"abcdef|", 0, 2, kFieldPlain, "ab|cdef", FieldChange::kMoved},
      {"abcdef|", 3, 1, kFieldPlain, "abcd|ef", FieldChange::kMoved},
      {"|abc", 0, 7, kFieldPlain, "abc|", FieldChange::kMoved},
      {"ab|c", 0, 2, kFieldPlain, "ab|c", FieldChange::kNone},
      {"abc|", 0, 1, kFieldStars, "a|bc", FieldChange::kMoved},
      {"abc|", 0, 1, kFieldHidden, "abc|", FieldChange::kNone},
  };
  for (const Case& c : cases) {
    LineField field = FieldOf(c.before, c.scroll);
    EXPECT_EQ(FieldClick(field, c.offset, c.password), c.change) << c.before << " " << c.offset;
    EXPECT_EQ(Marked(field), c.after) << c.before << " " << c.offset;
  }
}

// The cells are filled up with blanks to the width. With scroll 3 the cursor at 8 falls in cell 5.
// Stars also stand for blanks in the text, and a hidden password keeps the cursor in cell 0, so
// its length does not show.
TEST(FieldCellsTest, ShowTheTextItsStarsOrNothing) {
  struct Case {
    const char* field;
    int16_t scroll, password;
    const char* cells;
    int16_t cursorCell;
  };
  const Case cases[] = {
      {"ab|c", 0, kFieldPlain, "abc   ", 2},     {"abcdefgh|", 3, kFieldPlain, "defgh ", 5},
      {"ab c|", 0, kFieldStars, "****  ", 4},    {"abcdefgh|", 3, kFieldStars, "***** ", 5},
      {"secret|", 0, kFieldHidden, "      ", 0},
  };
  for (const Case& c : cases) {
    const LineField field = FieldOf(c.field, c.scroll);
    EXPECT_EQ(FieldCells(field, 6, c.password), c.cells) << c.field;
    EXPECT_EQ(FieldCursorCell(field, c.password), c.cursorCell) << c.field;
  }
}

TEST(WipeTextTest, OverwritesTheWholeBuffer) {
  std::string text;
  // Larger than the 30 characters assigned next, so there is unused room behind the text as well.
  text.reserve(40);
  text = "a secret that fills part of it";
  text.resize(6);  // "a secr": the rest of the secret is still in the buffer
  const char* bytes = text.data();
  // Taken before the wipe, because the check has to cover the whole buffer and the text's own
  // length is 0 afterwards.
  const std::size_t capacity = text.capacity();
  WipeText(text);
  EXPECT_TRUE(text.empty());
  EXPECT_EQ(text.data(), bytes) << "the same buffer, not a new one";
  // Goes through the pointer taken before the wipe, which is why the buffer must still be the same
  // one. It covers the secret's tail behind the 6 characters that were left, too.
  for (std::size_t i = 0; i < capacity; ++i) EXPECT_EQ(bytes[i], 0) << i;
}

}  // namespace
}  // namespace txw
