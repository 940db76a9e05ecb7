/*
 * Runs a modal window with an editable text area above a row of answer buttons. The text lives in
 * a TextArea for the length of the call: keys and clicks change it through AreaKey and AreaClick,
 * whose result tells the loop whether to redraw, beep or move the focus on. The focus is either
 * the area or a button index, and it decides whether a key edits or answers. Each pass works out
 * the next state first and draws afterwards.
 */
#include "lib/txwinlib/edit_box.h"

#include <algorithm>
#include <optional>

#include "lib/txwinlib/answer_button_row.h"
#include "lib/txwinlib/answer_buttons.h"
#include "lib/txwinlib/dialog_input.h"
#include "lib/txwinlib/error_beep.h"
#include "lib/txwinlib/list_window.h"
#include "lib/txwinlib/pop_window.h"
#include "lib/txwinlib/scroll_bar.h"
#include "lib/txwinlib/text_area.h"
#include "lib/txwinlib/thumb_row.h"
#include "lib/txwinlib/write_hidden.h"
#include "platform/services/console.h"
#include "platform/services/key.h"
#include "platform/toolkit/pointer_ops.h"

namespace txw {

namespace {

// Where the area stands and its colours.
struct AreaPlace {
  int16_t top = 1, left = 1, rows = 1, width = 1;
  int16_t fore = 7, back = 0;

  // The far edges are exclusive: top 2 with 14 rows holds rows 2 to 15.
  bool Holds(int row, int column) const {
    return row >= top && row < top + rows && column >= left && column < left + width;
  }
};

void DrawArea(const TextArea& area, const AreaPlace& place) {
  pc::Console& console = svc::Console();
  console.SetColours(place.fore, place.back);
  for (int row = 0; row < place.rows; ++row)
    WriteHidden(place.top + row, place.left, AreaRow(area, row, place.width));
}

void ShowCursor(const TextArea& area, const AreaPlace& place) {
  pc::Console& console = svc::Console();
  // The area reports its cursor counted from 0 within the visible part, so adding the place gives
  // screen cells.
  console.Locate(place.top + AreaCursorRow(area), place.left + AreaCursorCell(area));
  console.SetCursorShape(area.insert ? pc::CursorShape::kUnderline : pc::CursorShape::kBlock);
  console.SetCursorVisible(true);
}

// The key a click on the scroll bar stands for: the arrows a line, the track a page.
int16_t KeyOfBarHit(ScrollHit hit) {
  switch (hit) {
    case ScrollHit::kUp:
      return svc::keys::kUp.Code();
    case ScrollHit::kDown:
      return svc::keys::kDown.Code();
    case ScrollHit::kPageUp:
      return svc::keys::kPgUp.Code();
    case ScrollHit::kPageDown:
      return svc::keys::kPgDn.Code();
    default:
      // Any other hit maps to 0, which the caller takes as no key.
      return 0;
  }
}

}  // namespace

int16_t EditBox(int16_t left, int16_t top, int16_t right, int16_t bottom,
                std::vector<std::string>& lines, int16_t& fore, int16_t& back, int16_t& frame,
                int16_t& shadow, int16_t& effect, std::string& title,
                const std::vector<std::string>& labels, int16_t cancel, int16_t mouse,
                int16_t btnStyle, int16_t btnLook, int16_t& exitKey) {
  if (mouse != 0) tk::PointerHide();
  // PopWindow takes the box as float references; it gets copies, and the layout below keeps using
  // the caller's integers.
  float boxTop = top, boxLeft = left, boxBottom = bottom, boxRight = right;
  int16_t layout = 0;
  PopWindow(boxTop, boxLeft, boxBottom, boxRight, fore, back, layout, frame, shadow, effect, title);
  // Built after PopWindow so that it uses the corrected colours, swapped to set the area off from
  // the window; fore % 8 keeps the background within 0 to 7. With top 1, bottom 20, left 1 and
  // right 40 the area has 14 rows from row 2 and 36 columns from column 3, which leaves row 16
  // blank above the buttons on rows 17 to 19.
  const AreaPlace place{static_cast<int16_t>(top + 1),
                        static_cast<int16_t>(left + 2),
                        static_cast<int16_t>(std::max(bottom - 5 - top, 1)),
                        static_cast<int16_t>(std::max(right - left - 3, 1)),
                        back,
                        static_cast<int16_t>(fore % 8)};
  const int rowWidth = AnswerRowWidth(static_cast<int>(std::min<std::size_t>(labels.size(), 4)));
  const AnswerButtonRow row =
      MakeAnswerButtonRow(static_cast<int16_t>(left + (right - left + 1 - rowWidth) / 2),
                          static_cast<int16_t>(bottom - 3), labels);
  const int escAnswer = std::clamp<int>(cancel, 0, std::max(row.count, 1) - 1);

  // The caller's vector is moved from here until the end of the call, so nothing may read lines in
  // between.
  TextArea area = StartArea(std::move(lines));
  // With a mouse, a scroll bar over the right frame beside the area.
  const ScrollBar bar{place.top, static_cast<int16_t>(place.top + place.rows - 1), right};
  const bool scrollBar = mouse != 0 && place.rows >= 2;
  int16_t thumb = 1;
  const auto moveThumb = [&] {
    if (!scrollBar) return;
    const auto count = static_cast<int16_t>(std::min<std::size_t>(area.lines.size(), 32767));
    thumb = ThumbRow(count, bar.TrackLen(), static_cast<int16_t>(std::min(area.line + 1, 32767)));
    svc::Console().SetColours(fore, back);
    MoveThumb(bar, thumb, fore, back);
  };
  if (scrollBar) DrawScrollBar(bar, thumb, fore, back);
  moveThumb();
  // No button has index -1, so drawing the row with this focus highlights none.
  constexpr int kOnArea = -1;
  int focus = kOnArea;
  DrawAnswerButtonRow(row, focus, fore, back, btnStyle, btnLook);
  DrawArea(area, place);
  ShowCursor(area, place);
  DiscardPresses();

  std::optional<int> answer;
  exitKey = 0;
  while (!answer) {
    const DialogInput input = PollInput(mouse, kDialogPoll);
    int next = focus;
    bool redraw = false;
    if (input.rightPresses > 0) {
      answer = escAnswer;
    } else if (input.leftPresses > 0) {
      if (const std::optional<int> hit = row.At(input.row, input.column)) {
        PressAnswerButton(row.buttons[static_cast<std::size_t>(*hit)], fore, back, btnStyle,
                          btnLook);
        answer = *hit;
      } else if (place.Holds(input.row, input.column)) {
        // A click in the text brings the focus back from a button, even when the cursor does not
        // move.
        next = kOnArea;
        redraw =
            AreaClick(area, input.row - place.top, input.column - place.left) != AreaChange::kNone;
      } else if (const int16_t key =
                     scrollBar ? KeyOfBarHit(HitScrollBar(bar, thumb, input.row, input.column)) : 0;
                 key != 0) {
        redraw = AreaKey(area, key, place.width, place.rows) != AreaChange::kNone;
      }
    } else if (input.keyCode == svc::keys::kEsc.Code()) {
      answer = escAnswer;
      exitKey = input.keyCode;
    } else if (focus == kOnArea) {
      const AreaChange change = AreaKey(area, input.keyCode, place.width, place.rows);
      if (change == AreaChange::kRefused) ErrorBeep();
      if (change == AreaChange::kLeave) next = NextRowFocus(focus, input.keyCode, row.count, true);
      redraw = change == AreaChange::kMoved || change == AreaChange::kEdited;
    } else if (input.keyCode == svc::keys::kEnter.Code() ||
               input.keyCode == svc::keys::kSpace.Code()) {
      answer = focus;
      exitKey = input.keyCode;
    } else if (!input.key.empty()) {
      next = NextRowFocus(focus, input.keyCode, row.count, true);
    }
    if (answer) break;
    // The pointer is hidden only when something will be drawn, so idle passes leave it alone; the
    // next PollInput shows it again.
    if (mouse != 0 && (redraw || next != focus)) tk::PointerHide();
    if (redraw) {
      DrawArea(area, place);
      moveThumb();
    }
    if (next != focus) DrawAnswerButtonRow(row, next, fore, back, btnStyle, btnLook);
    focus = next;
    // Repeated on each pass after the drawing, so the cursor's place and shape follow the text and
    // the insert state.
    if (focus == kOnArea) {
      ShowCursor(area, place);
    } else {
      svc::Console().SetCursorVisible(false);
    }
  }
  // The area may have left a block cursor; the caller gets the underline shape back, hidden.
  svc::Console().SetCursorShape(pc::CursorShape::kUnderline);
  svc::Console().SetCursorVisible(false);
  if (mouse != 0) WaitForButtonsUp();
  // The edited text goes back on every answer, Esc and a right click included, so a caller that
  // wants the old text after a cancel must keep its own copy.
  lines = std::move(area.lines);
  return static_cast<int16_t>(*answer);
}

}  // namespace txw
