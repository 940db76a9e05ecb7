/*
 * Runs a modal list with a highlighted entry, optional marks and a row of answer buttons below it.
 * ButtonList draws the window, then takes one PollPressInput result per turn: mouse presses first,
 * then the scroll bar, then the key. These set an answer, move the focus or change a ListPass,
 * which starts as a trial copy of the view. A turn without an answer commits that copy and redraws
 * what changed; an answer leaves the loop before that. Marks are changed in a working copy, and
 * rows holds the ready text of each entry.
 */
#include "lib/txwinlib/button_list.h"

#include "lib/txwinlib/answer_button_row.h"
#include "lib/txwinlib/answer_buttons.h"
#include "lib/txwinlib/dialog_input.h"
#include "lib/txwinlib/error_beep.h"
#include "lib/txwinlib/list_window.h"
#include "lib/txwinlib/mouse_layer.h"
#include "lib/txwinlib/pop_window.h"
#include "lib/txwinlib/write_hidden.h"
#include "platform/services/console.h"
#include "platform/services/key.h"

namespace txw {

namespace {

constexpr std::size_t kMostLabel = 8;
// The mark and the blank after it, before each entry.
constexpr int kMarkColumns = 4;
// The focus on the list rather than a button.
constexpr int kOnList = -1;

bool IsSearchKey(const std::string& key) {
  if (key.size() != 1) return false;
  const char c = key[0];
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::string RowText(const std::vector<std::string>& items, const std::vector<int16_t>& marks,
                    const std::optional<MarkRule>& rule, int index) {
  if (!rule) return ListEntry(items, index);
  return MarkText(*rule, marks[static_cast<std::size_t>(index) - 1] != 0) + " " +
         ListEntry(items, index);
}

void DrawBar(const ListWindow& window, const std::vector<std::string>& rows, const ListView& view,
             int16_t hiFore, int16_t hiBack) {
  const int row = window.top + view.current - view.first;
  svc::Console().SetColours(hiFore, hiBack);
  // Blanks cover the text width and a margin column on each side, so no tail of a longer text
  // survives; the entry then starts one column in.
  WriteHidden(row, window.left, std::string(static_cast<std::size_t>(window.width + 2), ' '));
  WriteHidden(row, window.left + 1,
              ListEntry(rows, view.current).substr(0, static_cast<std::size_t>(window.width)));
}

// The focus after Tab, Shift-Tab, Left or Right, as the rules say where Tab goes.
int NextFocus(int focus, int16_t code, int buttons, ListTabs tabs) {
  // Only kRound makes the list a stop. Under any other value Tab from the list (-1) gives (-1 + 1)
  // % buttons = 0, the first button, and the focus then stays among the buttons.
  return NextRowFocus(focus, code, buttons, tabs == ListTabs::kRound);
}

// The buttons in their order with what each answers: OK, Extra, Cancel, Help, those labelled.
struct ListButtons {
  std::vector<std::string> labels;
  std::vector<int16_t> answers;
  int16_t AnswerOf(int index) const { return answers[static_cast<std::size_t>(index)]; }
};

ListButtons ButtonsOf(const ButtonListRules& rules) {
  ListButtons b;
  const auto add = [&b](const std::string& label, int16_t answer) {
    if (label.substr(0, kMostLabel).empty()) return;
    b.labels.push_back(label.substr(0, kMostLabel));
    b.answers.push_back(answer);
  };
  // OK goes in whatever its label, so there is at least one button and index 0 answers 1, which
  // Enter on the list relies on. The two vectors grow together: with Cancel and Help labelled but
  // no Extra, the answers are 1, 0 and kHelpAnswer.
  b.labels.push_back(rules.okLabel.substr(0, kMostLabel));
  b.answers.push_back(1);
  add(rules.extraLabel, kExtraAnswer);
  add(rules.cancelLabel, 0);
  add(rules.helpLabel, kHelpAnswer);
  return b;
}

bool IsFocusKey(int16_t code) {
  return code == svc::keys::kTab.Code() || code == svc::keys::kShiftTab.Code() ||
         code == svc::keys::kLeft.Code() || code == svc::keys::kRight.Code();
}

// PickListMove, except that Up on the first entry and Down on the last stay where they are.
ListStep MoveWithoutWrap(ListView view, ListMove move, int16_t n, int16_t h) {
  if ((move == ListMove::kUp && view.current <= 1) ||
      (move == ListMove::kDown && view.current >= n)) {
    return {view, false};
  }
  return PickListMove(view, move, n, h);
}

}  // namespace

int16_t ButtonList(const std::vector<std::string>& items, int16_t n, std::vector<int16_t>& marks,
                   int16_t top, int16_t bottom, int16_t left, int16_t width, int16_t& fore,
                   int16_t& back, int16_t hiFore, int16_t hiBack, int16_t& frame, int16_t& effect,
                   int16_t& shadow, std::string& title, int16_t mouse, const ButtonListRules& rules,
                   int16_t& current, int16_t& exitKey) {
  if (mouse != 0) MouseHide();
  const std::optional<MarkRule>& rule = rules.marks;
  std::vector<int16_t> now = rule ? StartMarks(marks, n, *rule) : std::vector<int16_t>{};
  std::vector<std::string> rows;
  for (int i = 1; i <= n; ++i) rows.push_back(RowText(items, now, rule, i));

  ListWindow window;
  window.top = top;
  window.bottom = bottom;
  window.left = left;
  window.width = static_cast<int16_t>(width + (rule ? kMarkColumns : 0));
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
  ListView view = ViewAt(rules.start, n, h);
  int16_t thumb = 1;
  WriteListRows(window, rows, view, fore, back);
  // A list that starts further down shows its rows and its thumb there.
  if (view.current != 1) {
    EndListPass(window, rows, ListPass{view, true}, n, view.current, thumb, fore, back, mouse);
  }
  DrawBar(window, rows, view, hiFore, hiBack);
  const ListButtons answers = ButtonsOf(rules);
  const int count = static_cast<int>(answers.labels.size());
  // The buttons view the strings in answers.labels, so answers has to live and stay unchanged
  // through the loop. With a window width of 24 and two buttons, 21 columns, the row starts at
  // left + (26 - 21) / 2 = left + 2.
  const AnswerButtonRow buttons = MakeAnswerButtonRow(
      static_cast<int16_t>(left + (window.width + 2 - AnswerRowWidth(count)) / 2),
      static_cast<int16_t>(bottom + 2), answers.labels);
  const bool listKeepsKeys = rules.tabs == ListTabs::kButtonsOnly;
  const ListMoveRule moveRule = rules.wrap ? PickListMove : MoveWithoutWrap;
  // When the list keeps its keys a button has the focus from the start, and a rules.focus outside
  // the row falls back to the first.
  int focus = !listKeepsKeys ? kOnList : rules.focus >= 0 && rules.focus < count ? rules.focus : 0;
  DrawAnswerButtonRow(buttons, focus, fore, back, rules.btnStyle, rules.btnLook);
  DiscardPresses();

  std::optional<int16_t> answer;
  exitKey = 0;
  while (!answer) {
    const PressInput input = PollPressInput(mouse);
    const int16_t code = input.keyCode;
    ListPass pass{.view = view};
    int next = focus;
    bool toggle = false;

    // Looked at first, so a right click shuts out the left click, the scroll bar and the key of
    // the same turn.
    if (input.rightPresses > 0) answer = 0;
    if (!answer && input.leftPresses > 0) {
      if (window.InList(input.pressRow, input.pressColumn)) {
        // With first 4 and top 10, a press on row 12 picks entry 4 + 12 - 10 = 6.
        pass.view.current = static_cast<int16_t>(view.first + input.pressRow - top);
        pass.changed = true;
        toggle = rule.has_value();
        if (!listKeepsKeys) next = kOnList;
      }
      if (const std::optional<int> hit = buttons.At(input.pressRow, input.pressColumn)) {
        MouseHide();
        PressAnswerButton(buttons.buttons[static_cast<std::size_t>(*hit)], fore, back,
                          rules.btnStyle, rules.btnLook);
        answer = answers.AnswerOf(*hit);
      }
    }
    // The scroll bar acts at each look while held, or once for a click already let go.
    const bool held = input.held.leftDown != 0;
    if (!answer && window.scrollBar && (held || input.leftPresses > 0)) {
      // While held, the pointer's present place counts, so the move can change as it travels; a
      // finished click counts where it was pressed.
      const int row = held ? input.held.row : input.pressRow;
      const int column = held ? input.held.column : input.pressColumn;
      if (const auto move = MoveOfBarHit(HitScrollBar(window.Bar(), thumb, row, column)))
        pass.Apply(moveRule(pass.view, *move, n, h));
    }

    const bool space = input.key == svc::keys::kSpace.Text();
    // The order of the tests matters: Esc and Tab work wherever the focus is, a focused button
    // then takes all other keys unless the list keeps them, and only what is left reaches the
    // list. Left and Right move the focus only from a button.
    if (answer || input.key.empty()) {
    } else if (code == svc::keys::kEsc.Code()) {
      answer = 0;
      exitKey = code;
    } else if (code == svc::keys::kTab.Code() || code == svc::keys::kShiftTab.Code() ||
               (focus != kOnList && IsFocusKey(code))) {
      next = NextFocus(focus, code, count, rules.tabs);
    } else if (focus != kOnList && !listKeepsKeys) {
      if (code == svc::keys::kEnter.Code() || space) {
        answer = answers.AnswerOf(focus);
        exitKey = code;
      } else {
        ErrorBeep();
      }
    } else if (space && rule) {
      toggle = true;
    } else if (space && !listKeepsKeys) {
      // Space chooses as Enter does only where the list keeps its keys throughout.
    } else if (space || code == svc::keys::kEnter.Code()) {
      // From the list itself this is OK, at index 0; when the list keeps its keys it is the button
      // in focus.
      answer = answers.AnswerOf(focus == kOnList ? 0 : focus);
      exitKey = code;
    } else if (IsSearchKey(input.key)) {
      // Searches items, not rows, whose texts begin with a mark when there is a mark rule.
      pass.Apply(PickListSearch(pass.view, items, n, h, input.key[0], rules.letterCase));
    } else {
      TakeListKey(input.key, pass, moveRule, n, h);
    }
    // Leaves before the trial view is committed, so a move made in the turn that answers is
    // dropped and current reports the entry of the turn before.
    if (answer) break;

    if (toggle) {
      // Takes the entry from the pass, so a click marks the row it has just moved to. All rows are
      // rebuilt, as ToggleMark is given the whole set of marks and not just this one.
      ToggleMark(now, pass.view.current, *rule);
      for (int i = 1; i <= n; ++i)
        rows[static_cast<std::size_t>(i) - 1] = RowText(items, now, rule, i);
      pass.changed = true;
    }
    view = pass.view;
    // The rows are drawn without the highlight, so the bar has to go on after them.
    if (EndListPass(window, rows, pass, n, view.current, thumb, fore, back, mouse))
      DrawBar(window, rows, view, hiFore, hiBack);
    if (next != focus) {
      if (mouse != 0) MouseHide();
      DrawAnswerButtonRow(buttons, next, fore, back, rules.btnStyle, rules.btnLook);
      focus = next;
    }
  }
  WaitForButtonsUp();
  MouseShow();
  current = view.current;
  // The working copy of the marks reaches the caller only with a nonzero answer; 0 leaves the
  // caller's marks as they were.
  if (*answer != 0 && rule) marks = now;
  return *answer;
}

}  // namespace txw
