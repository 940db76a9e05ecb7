#include "lib/txwinlib/list_window.h"

#include <algorithm>

#include "lib/txwinlib/dialog_input.h"
#include "lib/txwinlib/error_beep.h"
#include "lib/txwinlib/mouse_layer.h"
#include "lib/txwinlib/pop_window.h"
#include "lib/txwinlib/thumb_row.h"
#include "lib/txwinlib/write_hidden.h"
#include "platform/services/console.h"
#include "platform/services/key.h"

namespace txw {

namespace {

// The leading blank makes text written from column left line up with the first drawing, which
// starts at left + 1. "abc" at width 5 gives seven characters: a blank, "abc", two of padding and
// a blank. A negative width counts as 0.
std::string RowText(const std::string& entry, int16_t width) {
  const auto w = static_cast<std::size_t>(std::max<int16_t>(width, 0));
  std::string text = entry.substr(0, w);
  text.resize(w, ' ');
  return ' ' + text + ' ';
}

constexpr int16_t kLeftButton = 0, kRightButton = 1;

int16_t CodeOf(const std::string& key) {
  if (key.empty()) return 0;
  if (key.size() == 1) return static_cast<unsigned char>(key[0]);
  return static_cast<int16_t>(-static_cast<unsigned char>(key[1]));
}

}  // namespace

const std::string& ListEntry(const std::vector<std::string>& items, int index) {
  // Static, because a reference to it is returned and has to outlive the call.
  static const std::string kNone;
  if (index < 1 || static_cast<std::size_t>(index) > items.size()) return kNone;
  return items[static_cast<std::size_t>(index) - 1];
}

int16_t LongestEntry(const std::vector<std::string>& items, int16_t n) {
  std::size_t longest = 0;
  // An int counter can pass n even when n is 32767, so the loop ends.
  for (int i = 1; i <= n; ++i) longest = std::max(longest, ListEntry(items, i).size());
  return static_cast<int16_t>(std::min<std::size_t>(longest, INT16_MAX));
}

ListWindow OpenListWindow(const ListTexts& items, int16_t top, int16_t bottom, int16_t left,
                          int16_t width, int16_t longest, int16_t& fore, int16_t& back,
                          int16_t& frame, int16_t& shadow, int16_t& effect, std::string& title,
                          int16_t mouse) {
  if (mouse != 0) MouseHide();
  ListWindow window;
  window.top = top;
  window.bottom = bottom;
  window.left = left;
  window.width = width;
  window.frameColumn = static_cast<int16_t>(left + longest + 2);
  window.scrollBar = window.Rows() >= 2 && mouse != 0;

  float boxTop = static_cast<float>(top - 1), boxLeft = static_cast<float>(left - 1);
  float boxBottom = static_cast<float>(bottom + 1),
        boxRight = static_cast<float>(window.frameColumn);
  int16_t layout = 0;
  PopWindow(boxTop, boxLeft, boxBottom, boxRight, fore, back, layout, frame, shadow, effect, title);
  svc::Console().SetColours(fore, back);
  if (window.scrollBar) DrawScrollBar(window.Bar(), 1, fore, back);
  for (int i = 1; i <= window.Rows(); ++i) WriteHidden(top + i - 1, left + 1, items(i));
  return window;
}

void WriteListRows(const ListWindow& window, const ListTexts& items, const ListView& view,
                   int16_t fore, int16_t back) {
  svc::Console().SetColours(fore, back);
  for (int i = view.first; i <= view.last; ++i)
    WriteHidden(window.top + i - view.first, window.left, RowText(items(i), window.width));
}

std::optional<ListMove> MoveOfBarHit(ScrollHit hit) {
  switch (hit) {
    case ScrollHit::kUp:
      return ListMove::kUp;
    case ScrollHit::kDown:
      return ListMove::kDown;
    case ScrollHit::kPageUp:
      return ListMove::kPageUp;
    case ScrollHit::kPageDown:
      return ListMove::kPageDown;
    case ScrollHit::kThumb:
    case ScrollHit::kNone:
      break;
  }
  return std::nullopt;
}

ListKeyOutcome TakeListKey(std::string_view key, ListPass& pass, ListMoveRule rule, int16_t n,
                           int16_t h) {
  if (const auto move = ListMoveOfKey(key)) {
    pass.Apply(rule(pass.view, *move, n, h));
  } else if (key == svc::keys::kEnter.Text()) {
    return ListKeyOutcome::kEnter;
  } else if (key == svc::keys::kEsc.Text()) {
    return ListKeyOutcome::kEsc;
  } else if (!key.empty()) {
    ErrorBeep();
  }
  return ListKeyOutcome::kTaken;
}

bool EndListPass(const ListWindow& window, const ListTexts& items, const ListPass& pass,
                 int16_t thumbSpan, int16_t thumbAt, int16_t& thumb, int16_t fore, int16_t back,
                 int16_t mouse) {
  svc::Console().SetColours(fore, back);
  if (!pass.changed) return false;
  if (window.scrollBar) {
    if (mouse != 0) MouseHide();
    thumb = ThumbRow(thumbSpan, window.Bar().TrackLen(), thumbAt);
    MoveThumb(window.Bar(), thumb, fore, back);
  }
  if (mouse != 0) MouseHide();
  WriteListRows(window, items, pass.view, fore, back);
  return true;
}

void WaitForButtonsUp() {
  int16_t leftDown = 0, rightDown = 0, middleDown = 0;
  do {
    MouseButtons(leftDown, rightDown, middleDown);
  } while (leftDown != 0 || rightDown != 0);
}

ListInput PollListInput(int16_t mouse) {
  ListInput input;
  if (mouse == 0) {
    input.key = WaitKeyUpper();
    return input;
  }
  MouseShow();
  const HeldButtons held = PollHeldButtons();
  input.leftDown = held.leftDown;
  input.rightDown = held.rightDown;
  if (held.leftDown != 0 || held.rightDown != 0) {
    input.row = held.row;
    input.column = held.column;
  }
  if (held.leftDown == 0) input.key = ReadKeyUpper();
  return input;
}

PressInput PollPressInput(int16_t mouse) {
  PressInput input;
  if (mouse == 0) {
    input.key = WaitKeyUpper();
  } else {
    MouseShow();
    int16_t x = 0, y = 0;
    MousePressInfo(kRightButton, input.rightPresses, x, y);
    MousePressInfo(kLeftButton, input.leftPresses, x, y);
    input.pressColumn = PixelToCell(x);
    input.pressRow = PixelToCell(y);
    input.held = PollHeldButtons();
    if (input.held.leftDown == 0 && input.leftPresses == 0 && input.rightPresses == 0)
      input.key = ReadKeyUpper();
  }
  input.keyCode = CodeOf(input.key);
  return input;
}

}  // namespace txw
