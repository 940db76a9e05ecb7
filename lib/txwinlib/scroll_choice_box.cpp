/*
 * Runs a modal box whose message scrolls above a row of buttons. The one- or two-button form
 * builds a label list, hands it to ScrollRowBox and turns the button index it gets back into 1 or
 * 0. ScrollRowBox opens an empty window, draws the message rows and the buttons itself, then polls
 * mouse and keyboard once per pass. A pass either settles the answer, which ends the loop, or may
 * change the view, the sideways shift or the focus before EndListPass is given the result.
 */
#include "lib/txwinlib/scroll_choice_box.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "lib/txwinlib/answer_button_row.h"
#include "lib/txwinlib/dialog_input.h"
#include "lib/txwinlib/list_view.h"
#include "lib/txwinlib/list_window.h"
#include "lib/txwinlib/message_window.h"
#include "lib/txwinlib/mouse_layer.h"
#include "platform/services/console.h"
#include "platform/services/key.h"

namespace txw {

namespace {

// The length of the longest of the lines 1 to n that the view shows.
std::size_t LongestShown(const ListTexts& lines, int16_t n, const ListView& view) {
  std::size_t longest = 0;
  // The view can reach past line n when the message is shorter than the window, so the loop stops
  // at n and does not ask the caller for lines it lacks.
  for (int i = view.first; i <= view.last && i <= n; ++i)
    longest = std::max(longest, lines(i).size());
  return longest;
}

}  // namespace

int16_t ScrollChoiceBox(const ListTexts& lines, int16_t n, int16_t left, int16_t top, int16_t right,
                        int16_t bottom, int16_t& fore, int16_t& back, int16_t& frame,
                        int16_t& shadow, int16_t& effect, std::string& title,
                        const std::string& firstLabel, const std::string& secondLabel,
                        int16_t focus, int16_t mouse, int16_t btnStyle, int16_t btnLook,
                        int16_t& exitKey) {
  std::vector<std::string> labels{firstLabel};
  if (!secondLabel.empty()) labels.push_back(secondLabel);
  // With a single label this is 0, so Esc and a right click answer the first button too and the
  // routine returns 1.
  const auto last = static_cast<int16_t>(labels.size() - 1);
  const int16_t answer =
      ScrollRowBox(lines, n, left, top, right, bottom, fore, back, frame, shadow, effect, title,
                   labels, focus == 1 ? last : 0, last, mouse, btnStyle, btnLook, exitKey);
  return answer == 0 ? 1 : 0;
}

int16_t ScrollRowBox(const ListTexts& lines, int16_t n, int16_t left, int16_t top, int16_t right,
                     int16_t bottom, int16_t& fore, int16_t& back, int16_t& frame, int16_t& shadow,
                     int16_t& effect, std::string& title, const std::vector<std::string>& labels,
                     int16_t focus, int16_t cancel, int16_t mouse, int16_t btnStyle,
                     int16_t btnLook, int16_t& exitKey) {
  if (mouse != 0) MouseHide();
  std::vector<std::string> none;
  OpenMessageWindow(left, top, right, bottom, none, 0, kJustifyAsIs, fore, back, frame, shadow,
                    effect, title);
  ListWindow window;
  window.top = static_cast<int16_t>(top + 2);
  // With top 5 and bottom 20 the message takes rows 7 to 15, clear of the buttons on rows 17 to
  // 19. In a box too low for that, the maximum still leaves one row.
  window.bottom = static_cast<int16_t>(std::max(bottom - 5, top + 2));
  window.left = static_cast<int16_t>(left + 2);
  window.width = static_cast<int16_t>(std::max(right - left - 5, 0));
  window.frameColumn = right;
  window.scrollBar = window.Rows() >= 2 && mouse != 0;
  const int16_t h = window.Rows();
  // A message shorter than the rows is shown with blank lines after it, so that the view's
  // rules, which need a line for every row, hold.
  const auto count = std::max(n, h);
  // With one button, Left and Right move the lines sideways: each shows from column `shift`.
  std::size_t shift = 0;
  // The shift is captured by reference, so a later change shows at the next drawing without
  // building the texts again. The lambda refers to locals and must not outlive this call.
  const ListTexts::Entry entry = [&lines, n, &shift](int index) {
    if (index > n) return std::string();
    std::string line = lines(index);
    // The test comes first because substr throws when its start lies beyond the end of the line.
    return shift < line.size() ? line.substr(shift) : std::string();
  };
  const ListTexts texts(entry, count);
  ListView view = TopOfList(h);
  int16_t thumb = 1;
  if (window.scrollBar) DrawScrollBar(window.Bar(), thumb, fore, back);
  WriteListRows(window, texts, view, fore, back);

  const AnswerButtonRow buttons =
      MakeAnswerButtonRow(static_cast<int16_t>(left + 2), static_cast<int16_t>(bottom - 3), labels);
  // At least 1, so that the upper bounds of the two clamps below do not fall under 0.
  const int shown = std::max(buttons.count, 1);
  const int escAnswer = std::clamp<int>(cancel, 0, shown - 1);
  int focused = std::clamp<int>(focus, 0, shown - 1);
  DrawAnswerButtonRow(buttons, focused, fore, back, btnStyle, btnLook);
  svc::Console().SetCursorVisible(false);
  DiscardPresses();

  std::optional<int> answered;
  // Stays 0 when the mouse gives the answer; the keys that answer store their own code.
  exitKey = 0;
  while (!answered) {
    const PressInput input = PollPressInput(mouse);
    ListPass pass{.view = view};
    const int16_t code = input.keyCode;
    if (input.rightPresses > 0) {
      answered = escAnswer;
    } else if (input.leftPresses > 0) {
      if (const std::optional<int> hit = buttons.At(input.pressRow, input.pressColumn)) {
        MouseHide();
        PressAnswerButton(buttons.buttons[static_cast<std::size_t>(*hit)], fore, back, btnStyle,
                          btnLook);
        answered = *hit;
      }
    }
    // The scroll bar acts at each look while held, or once for a click already let go.
    const bool held = input.held.leftDown != 0;
    if (!answered && window.scrollBar && (held || input.leftPresses > 0)) {
      // While the button is held the pointer's present place counts, so moving along the bar
      // changes what is hit; for a click already released, the place of the press counts.
      const int row = held ? input.held.row : input.pressRow;
      const int column = held ? input.held.column : input.pressColumn;
      if (const auto move = MoveOfBarHit(HitScrollBar(window.Bar(), thumb, row, column)))
        pass.Apply(ViewListMove(pass.view, *move, count, h));
    }
    // A mouse answer wins over a key from the same poll: the key is dropped and exitKey stays 0.
    if (answered || input.key.empty()) {
    } else if (code == svc::keys::kEsc.Code()) {
      answered = escAnswer;
      exitKey = code;
    } else if (code == svc::keys::kEnter.Code() || code == svc::keys::kSpace.Code()) {
      answered = focused;
      exitKey = code;
    } else if (const std::optional<int> letter = buttons.OfLetter(code)) {
      answered = *letter;
      exitKey = code;
    } else if (const auto move = ListMoveOfKey(input.key)) {
      pass.Apply(ViewListMove(pass.view, *move, count, h));
    } else if (shown == 1 && code == svc::keys::kLeft.Code()) {
      if (shift > 0) --shift;
      pass.changed = true;
    } else if (shown == 1 && code == svc::keys::kRight.Code()) {
      // With a width of 40 and a longest shown line of 50, the shift stops at 10. Only the lines
      // now in view count, so the limit changes as the message scrolls, but a shift already made
      // is kept until Left reduces it.
      if (shift + static_cast<std::size_t>(window.width) < LongestShown(lines, n, view)) ++shift;
      pass.changed = true;
    } else if (const int next = NextRowFocus(focused, code, shown, false); next != focused) {
      focused = next;
      if (mouse != 0) MouseHide();
      DrawAnswerButtonRow(buttons, focused, fore, back, btnStyle, btnLook);
    }
    if (answered) break;
    view = pass.view;
    // The number of possible top lines: 30 lines in 10 rows give 21. The padded count keeps this
    // at 1 or more, even for an empty message.
    EndListPass(window, texts, pass, static_cast<int16_t>(count - h + 1), view.first, thumb, fore,
                back, mouse);
  }
  // The next box must not take the release of the button that answered this one.
  if (mouse != 0) {
    WaitForButtonsUp();
    MouseShow();
  }
  return static_cast<int16_t>(*answered);
}

}  // namespace txw
