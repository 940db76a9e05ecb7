#include "lib/txwinlib/mark_list.h"

#include <optional>

#include "lib/txwinlib/answer_buttons.h"
#include "lib/txwinlib/dialog_input.h"
#include "lib/txwinlib/error_beep.h"
#include "lib/txwinlib/list_view.h"
#include "lib/txwinlib/list_window.h"
#include "lib/txwinlib/mouse_layer.h"
#include "lib/txwinlib/pop_window.h"
#include "lib/txwinlib/write_hidden.h"
#include "platform/services/console.h"
#include "platform/services/key.h"

namespace txw {

namespace {

constexpr std::size_t kMostLabel = 8;

constexpr char kCheckMark = static_cast<char>(251), kRadioMark = 7;
// The mark and the blank after it, before each entry.
constexpr int kMarkColumns = 4;
// The two answer buttons and the column between them.
constexpr int kButtonsWidth = 21;

std::string RowText(const std::vector<std::string>& items, const std::vector<int16_t>& marks,
                    MarkRule rule, int index) {
  return MarkText(rule, marks[static_cast<std::size_t>(index) - 1] != 0) + " " +
         ListEntry(items, index);
}

bool IsSearchKey(const std::string& key) {
  if (key.size() != 1) return false;
  const char c = key[0];
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

void DrawBar(const ListWindow& window, const std::vector<std::string>& rows, const ListView& view,
             int16_t hiFore, int16_t hiBack) {
  const int row = window.top + view.current - view.first;
  svc::Console().SetColours(hiFore, hiBack);
  WriteHidden(row, window.left, std::string(static_cast<std::size_t>(window.width + 2), ' '));
  WriteHidden(row, window.left + 1,
              ListEntry(rows, view.current).substr(0, static_cast<std::size_t>(window.width)));
}

}  // namespace

std::string MarkText(MarkRule rule, bool marked) {
  const bool radio = rule == MarkRule::kRadio;
  const char mark = marked ? (radio ? kRadioMark : kCheckMark) : ' ';
  return radio ? std::string{'(', mark, ')'} : std::string{'[', mark, ']'};
}

void ToggleMark(std::vector<int16_t>& marks, int16_t current, MarkRule rule) {
  if (current < 1 || static_cast<std::size_t>(current) > marks.size()) return;
  int16_t& mark = marks[static_cast<std::size_t>(current) - 1];
  if (rule == MarkRule::kCheck) {
    mark = mark != 0 ? 0 : -1;
    return;
  }
  for (int16_t& other : marks) other = 0;
  mark = -1;
}

std::vector<int16_t> StartMarks(const std::vector<int16_t>& initial, int16_t n, MarkRule rule) {
  std::vector<int16_t> marks(static_cast<std::size_t>(std::max<int16_t>(n, 0)), 0);
  bool marked = false;
  for (std::size_t i = 0; i < marks.size() && i < initial.size(); ++i) {
    if (initial[i] == 0 || (rule == MarkRule::kRadio && marked)) continue;
    marks[i] = -1;
    marked = true;
  }
  return marks;
}

int16_t MarkList(const std::vector<std::string>& items, int16_t n, std::vector<int16_t>& marks,
                 MarkRule rule, int16_t top, int16_t bottom, int16_t left, int16_t width,
                 int16_t& fore, int16_t& back, int16_t hiFore, int16_t hiBack, int16_t& frame,
                 int16_t& effect, int16_t& shadow, std::string& title, int16_t mouse,
                 int16_t btnStyle, int16_t btnLook, int16_t& exitKey) {
  const AnswerButtons labels = MakeAnswerButtons(0, 0);
  return LabelledMarkList(items, n, marks, rule, top, bottom, left, width, fore, back, hiFore,
                          hiBack, frame, effect, shadow, title, mouse, btnStyle, btnLook,
                          std::string(labels[0].label), std::string(labels[1].label), 1, exitKey);
}

int16_t LabelledMarkList(const std::vector<std::string>& items, int16_t n,
                         std::vector<int16_t>& marks, MarkRule rule, int16_t top, int16_t bottom,
                         int16_t left, int16_t width, int16_t& fore, int16_t& back, int16_t hiFore,
                         int16_t hiBack, int16_t& frame, int16_t& effect, int16_t& shadow,
                         std::string& title, int16_t mouse, int16_t btnStyle, int16_t btnLook,
                         const std::string& okLabel, const std::string& cancelLabel, int16_t start,
                         int16_t& exitKey) {
  if (mouse != 0) MouseHide();
  std::vector<int16_t> now = StartMarks(marks, n, rule);
  std::vector<std::string> rows;
  for (int i = 1; i <= n; ++i) rows.push_back(RowText(items, now, rule, i));

  ListWindow window;
  window.top = top;
  window.bottom = bottom;
  window.left = left;
  window.width = static_cast<int16_t>(width + kMarkColumns);
  window.frameColumn = static_cast<int16_t>(left + window.width + 2);
  window.scrollBar = window.Rows() >= 2 && mouse != 0;
  const int16_t h = window.Rows();

  float boxTop = static_cast<float>(top - 1), boxLeft = static_cast<float>(left - 1);
  float boxBottom = static_cast<float>(bottom + 5),
        boxRight = static_cast<float>(window.frameColumn);
  int16_t layout = 0;
  PopWindow(boxTop, boxLeft, boxBottom, boxRight, fore, back, layout, frame, shadow, effect, title);
  svc::Console().SetColours(fore, back);
  if (window.scrollBar) DrawScrollBar(window.Bar(), 1, fore, back);
  ListView view = ViewAt(start, n, h);
  int16_t thumb = 1;
  WriteListRows(window, rows, view, fore, back);
  // A list that starts further down shows its rows and its thumb there.
  if (view.current != 1) {
    EndListPass(window, rows, ListPass{view, true}, n, view.current, thumb, fore, back, mouse);
  }
  DrawBar(window, rows, view, hiFore, hiBack);
  AnswerButtons buttons =
      MakeAnswerButtons(static_cast<int16_t>(left + (window.width + 2 - kButtonsWidth) / 2),
                        static_cast<int16_t>(bottom + 2));
  const std::string first = okLabel.substr(0, kMostLabel),
                    second = cancelLabel.substr(0, kMostLabel);
  buttons[0].label = first;
  buttons[1].label = second;
  const bool both = !second.empty();
  DrawShownAnswerButtons(buttons, both, -1, fore, back, btnStyle, btnLook);
  DiscardPresses();

  BoxFocus focus = kOnContent;
  std::optional<int16_t> answer;
  exitKey = 0;
  while (!answer) {
    const PressInput input = PollPressInput(mouse);
    const int16_t code = input.keyCode;
    ListPass pass{.view = view};
    BoxFocus next = focus;
    bool toggle = false;

    if (input.rightPresses > 0) answer = 0;
    if (!answer && input.leftPresses > 0) {
      if (window.InList(input.pressRow, input.pressColumn)) {
        pass.view.current = static_cast<int16_t>(view.first + input.pressRow - top);
        pass.changed = true;
        toggle = true;
        next = kOnContent;
      }
      for (std::size_t i = 0; i < (both ? 2U : 1U) && !answer; ++i) {
        if (!buttons[i].Holds(input.pressRow, input.pressColumn)) continue;
        MouseHide();
        PressAnswerButton(buttons[i], fore, back, btnStyle, btnLook);
        answer = i == 0 ? 1 : 0;
      }
    }
    // The scroll bar acts at each look while held, or once for a click already let go.
    const bool held = input.held.leftDown != 0;
    if (!answer && window.scrollBar && (held || input.leftPresses > 0)) {
      const int row = held ? input.held.row : input.pressRow;
      const int column = held ? input.held.column : input.pressColumn;
      if (const auto move = MoveOfBarHit(HitScrollBar(window.Bar(), thumb, row, column)))
        pass.Apply(PickListMove(pass.view, *move, n, h));
    }

    if (answer || input.key.empty()) {
    } else if (code == svc::keys::kTab.Code() || code == svc::keys::kShiftTab.Code()) {
      next = NextBoxFocus(focus, code, both);
    } else if (code == svc::keys::kEsc.Code()) {
      answer = 0;
      exitKey = code;
    } else if (focus == kOnContent) {
      if (input.key == svc::keys::kSpace.Text()) {
        toggle = true;
      } else if (IsSearchKey(input.key)) {
        pass.Apply(PickListSearch(pass.view, items, n, h, input.key[0], LetterCase::kAsStored));
      } else if (TakeListKey(input.key, pass, PickListMove, n, h) == ListKeyOutcome::kEnter) {
        answer = 1;
        exitKey = code;
      }
    } else if (code == svc::keys::kEnter.Code() || input.key == svc::keys::kSpace.Text()) {
      answer = focus == kOnFirst ? 1 : 0;
      exitKey = code;
    } else if (code == svc::keys::kLeft.Code() || code == svc::keys::kRight.Code()) {
      next = NextBoxFocus(focus, code, both);
    } else {
      ErrorBeep();
    }
    if (answer) break;

    if (toggle) {
      ToggleMark(now, pass.view.current, rule);
      for (int i = 1; i <= n; ++i)
        rows[static_cast<std::size_t>(i) - 1] = RowText(items, now, rule, i);
      pass.changed = true;
    }
    view = pass.view;
    if (EndListPass(window, rows, pass, n, view.current, thumb, fore, back, mouse))
      DrawBar(window, rows, view, hiFore, hiBack);
    if (next != focus) {
      if (mouse != 0) MouseHide();
      DrawShownAnswerButtons(buttons, both, FocusedButton(next), fore, back, btnStyle, btnLook);
      focus = next;
    }
  }
  WaitForButtonsUp();
  MouseShow();
  if (*answer == 1) marks = now;
  return *answer;
}

}  // namespace txw
