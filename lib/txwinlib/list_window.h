#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "list_texts.h"
#include "list_view.h"
#include "mouse_layer.h"
#include "scroll_bar.h"

namespace txw {

// What the pick list and the viewer share: a window whose interior shows rows top to bottom of
// a list, each row from column left as a blank, the entry cut or padded to width, a blank,
// and a scroll bar over the right frame (column left + L + 2) when a mouse is in use and there
// are two rows or more.
struct ListWindow {
  int16_t top = 0, bottom = 0, left = 0;
  int16_t width = 0;        // what the entries are cut or padded to when rows are rewritten
  int16_t frameColumn = 0;  // the right frame's column
  bool scrollBar = false;

  int16_t Rows() const { return static_cast<int16_t>(bottom - top + 1); }
  ScrollBar Bar() const { return {top, bottom, frameColumn}; }
  // A cell of a list row, right of the column `left` and left of the frame.
  bool InList(int row, int column) const {
    return column > left && column < frameColumn && row >= top && row <= bottom;
  }
};

// Entry i of the list, counted from 1; the empty text for one the list does not have.
const std::string& ListEntry(const std::vector<std::string>& items, int index);

// The length of the longest of entries 1 to n.
int16_t LongestEntry(const std::vector<std::string>& items, int16_t n);

// Opens the window for entries as wide as `longest`: hides the mouse cursor when mouse is
// nonzero, draws the box with PopWindow on float copies of top - 1, left - 1, bottom + 1 and
// left + longest + 2 (fore, back, frame, shadow, effect and title carry back what it corrects),
// makes fore on back current, draws the scroll bar with its thumb at 1 and writes entries 1 to
// h from column left + 1 as they are.
ListWindow OpenListWindow(const ListTexts& items, int16_t top, int16_t bottom, int16_t left,
                          int16_t width, int16_t longest, int16_t& fore, int16_t& back,
                          int16_t& frame, int16_t& shadow, int16_t& effect, std::string& title,
                          int16_t mouse);

// Rewrites the rows of entries view.first to view.last in fore on back, cut or padded.
void WriteListRows(const ListWindow& window, const ListTexts& items, const ListView& view,
                   int16_t fore, int16_t back);

// The move a left button held on a part of the scroll bar makes: Up and Down on the arrows,
// PgUp and PgDn on the track above and below the thumb, none on the thumb.
std::optional<ListMove> MoveOfBarHit(ScrollHit hit);

// The view a pass of a list's loop steps, and whether a step has changed it.
struct ListPass {
  ListView view;
  bool changed = false;

  void Apply(ListStep step) {
    view = step.view;
    changed = changed || step.changed;
  }
};

// How a list's view answers a move: PickListMove or ViewListMove.
using ListMoveRule = ListStep (*)(ListView view, ListMove move, int16_t n, int16_t h);

// What a key leaves to the list's loop after TakeListKey.
enum class ListKeyOutcome { kTaken, kEnter, kEsc };

// The keys the pick list and the viewer share: a move key (Up, Down, PgUp, PgDn, Home, End)
// steps the view of n entries, h rows, by `rule`; Enter and Esc are left to the loop; any other
// key rings the error beep, and no key (the empty text) does nothing.
ListKeyOutcome TakeListKey(std::string_view key, ListPass& pass, ListMoveRule rule, int16_t n,
                           int16_t h);

// The end of a pass: makes fore on back current; when the pass changed the view, hides the mouse
// cursor (mouse nonzero), moves the scroll bar's thumb, if there is one, to ThumbRow(thumbSpan,
// track, thumbAt) and keeps it in `thumb`, and rewrites the rows. Returns whether it redrew.
bool EndListPass(const ListWindow& window, const ListTexts& items, const ListPass& pass,
                 int16_t thumbSpan, int16_t thumbAt, int16_t& thumb, int16_t fore, int16_t back,
                 int16_t mouse);

// Waits until neither the left nor the right mouse button is down.
void WaitForButtonsUp();

// What one pass of a list's wait takes in.
struct ListInput {
  int16_t leftDown = 0, rightDown = 0;
  int16_t row = 0, column = 0;  // the mouse cursor's cell, when a button is down
  std::string key;              // upper-cased key text; empty when none was read
};

// One pass: with mouse nonzero, shows the mouse cursor (MouseShow), takes one look at the held
// buttons and, unless the left one is down, reads a key without waiting; with mouse 0, waits for
// a key.
ListInput PollListInput(int16_t mouse);

// What one pass of a list window with push buttons takes in: the presses since the last pass
// and where the last left one was, one look at the held buttons, and a key when no button is
// pressed or held.
struct PressInput {
  int16_t leftPresses = 0, rightPresses = 0;
  int16_t pressRow = 0, pressColumn = 0;
  HeldButtons held;
  std::string key;      // upper-cased key text; empty when none was read
  int16_t keyCode = 0;  // the code of `key` (an extended key's negated scan code); 0 for none
};

// One pass: with mouse nonzero, shows the mouse cursor (MouseShow), reads the right and then
// the left button's presses, takes one look at the held buttons and reads a key without waiting
// when nothing is pressed or held; with mouse 0, waits for a key.
PressInput PollPressInput(int16_t mouse);

}  // namespace txw
