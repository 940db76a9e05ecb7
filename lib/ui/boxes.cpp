#include "lib/ui/boxes.h"

#include <cstddef>
#include <utility>

#include "lib/txwinlib/button_list.h"
#include "lib/txwinlib/choice_box.h"
#include "lib/txwinlib/gauge.h"
#include "lib/txwinlib/info_box.h"
#include "lib/txwinlib/input_box.h"
#include "lib/txwinlib/line_input.h"
#include "lib/txwinlib/mark_list.h"
#include "lib/txwinlib/scroll_choice_box.h"
#include "lib/txwinlib/shared_state.h"
#include "lib/txwinlib/tag_menu.h"

namespace txw::ui {

namespace {

template <class Options>
WindowLook LookOf(const Options& o) {
  return {o.fore, o.back, o.frame, o.shadow, o.effect, o.title};
}

int16_t CountOf(std::size_t size) {
  return static_cast<int16_t>(size);
}

// Runs the check or radio list on marks, filling in the answer's key and look.
int16_t RunMarkList(CheckListOptions& o, std::vector<int16_t>& marks, MarkRule rule,
                    ButtonsAnswer& answer) {
  const bool exit = SharedState.ButtonSet != 0;
  const std::string okLabel = o.okLabel.value_or(exit ? "Exit" : "OK");
  const std::string cancelLabel = o.cancelLabel.value_or(exit ? "Return" : "Cancel");
  const int16_t result = LabelledMarkList(
      o.items, CountOf(o.items.size()), marks, rule, o.top, o.bottom, o.left, o.width, o.fore,
      o.back, o.hiFore, o.hiBack, o.frame, o.effect, o.shadow, o.title, o.mouse ? 1 : 0, o.btnStyle,
      o.btnLook, okLabel, cancelLabel, o.start, answer.exitKey);
  answer.look = LookOf(o);
  return result;
}

}  // namespace

InputBoxResult InputBox(InputBoxOptions options) {
  InputBoxOptions& o = options;
  InputBoxResult result;
  const int16_t count = CountOf(o.lines.size()), mouse = o.mouse ? 1 : 0;
  const int16_t answer =
      o.okLabel || o.cancelLabel
          ? txw::LabelledInputBox(o.left, o.top, o.right, o.bottom, o.lines, count, o.justify,
                                  o.fore, o.back, o.frame, o.shadow, o.effect, o.title, o.text,
                                  o.maxLength, o.password, mouse, o.btnStyle, o.btnLook,
                                  o.okLabel.value_or("OK"), o.cancelLabel.value_or("Cancel"),
                                  result.exitKey)
          : txw::InputBox(o.left, o.top, o.right, o.bottom, o.lines, count, o.justify, o.fore,
                          o.back, o.frame, o.shadow, o.effect, o.title, o.text, o.maxLength,
                          o.password, mouse, o.btnStyle, o.btnLook, result.exitKey);
  result.ok = answer == 1;
  result.look = LookOf(o);
  result.text = std::move(o.text);
  return result;
}

LineInputResult LineInput(LineInputOptions options) {
  LineInputOptions& o = options;
  LineInputResult result;
  result.exitKey = txw::LineInput(o.row, o.column, o.width, o.text, o.maxLength, o.fore, o.back,
                                  o.password, o.mouse ? 1 : 0);
  result.text = std::move(o.text);
  return result;
}

ButtonsAnswer ChoiceBox(ChoiceBoxOptions options) {
  ChoiceBoxOptions& o = options;
  ButtonsAnswer answer;
  answer.ok = txw::ChoiceBox(o.left, o.top, o.right, o.bottom, o.lines, CountOf(o.lines.size()),
                             o.justify, o.fore, o.back, o.frame, o.shadow, o.effect, o.title,
                             o.firstLabel, o.secondLabel, o.focus, o.mouse ? 1 : 0, o.btnStyle,
                             o.btnLook, answer.exitKey) == 1;
  answer.look = LookOf(o);
  return answer;
}

CheckListResult CheckList(CheckListOptions options) {
  CheckListOptions& o = options;
  std::vector<int16_t> marks(o.items.size(), 0);
  for (std::size_t i = 0; i < marks.size() && i < o.marked.size(); ++i)
    marks[i] = o.marked[i] ? -1 : 0;
  CheckListResult result;
  result.ok = RunMarkList(o, marks, MarkRule::kCheck, result) == 1;
  for (const int16_t mark : marks) result.marked.push_back(mark != 0);
  return result;
}

RadioListResult RadioList(CheckListOptions options) {
  CheckListOptions& o = options;
  std::vector<int16_t> marks(o.items.size(), 0);
  if (o.chosen >= 1 && static_cast<std::size_t>(o.chosen) <= marks.size())
    marks[static_cast<std::size_t>(o.chosen - 1)] = -1;
  RadioListResult result;
  result.ok = RunMarkList(o, marks, MarkRule::kRadio, result) == 1;
  result.chosen = o.chosen;
  if (result.ok) {
    result.chosen = 0;
    for (std::size_t i = 0; i < marks.size(); ++i)
      if (marks[i] != 0) result.chosen = static_cast<int16_t>(i + 1);
  }
  return result;
}

TagMenuResult TagMenu(TagMenuOptions options) {
  TagMenuOptions& o = options;
  std::vector<std::string> tags, items;
  for (const TaggedItem& row : o.items) {
    tags.push_back(row.tag);
    items.push_back(row.item);
  }
  TagMenuResult result;
  result.tag = txw::TagMenu(tags, items, CountOf(items.size()), o.top, o.bottom, o.left, o.tagWidth,
                            o.width, o.fore, o.back, o.hiFore, o.hiBack, o.frame, o.effect,
                            o.shadow, o.title, o.mouse ? 1 : 0, o.start);
  result.look = LookOf(o);
  return result;
}

ButtonListResult ButtonList(ButtonListOptions options) {
  ButtonListOptions& o = options;
  std::vector<int16_t> marks(o.items.size(), 0);
  for (std::size_t i = 0; i < marks.size() && i < o.marked.size(); ++i)
    marks[i] = o.marked[i] ? -1 : 0;
  ButtonListResult result;
  result.ok =
      txw::ButtonList(o.items, CountOf(o.items.size()), marks, o.top, o.bottom, o.left, o.width,
                      o.fore, o.back, o.hiFore, o.hiBack, o.frame, o.effect, o.shadow, o.title,
                      o.mouse ? 1 : 0, o.rules, result.current, result.exitKey) == 1;
  if (o.rules.marks)
    for (const int16_t mark : marks) result.marked.push_back(mark != 0);
  result.look = LookOf(o);
  return result;
}

ButtonsAnswer ScrollChoiceBox(ChoiceBoxOptions options) {
  ChoiceBoxOptions& o = options;
  ButtonsAnswer answer;
  answer.ok = txw::ScrollChoiceBox(o.lines, CountOf(o.lines.size()), o.left, o.top, o.right,
                                   o.bottom, o.fore, o.back, o.frame, o.shadow, o.effect, o.title,
                                   o.firstLabel, o.secondLabel, o.focus, o.mouse ? 1 : 0,
                                   o.btnStyle, o.btnLook, answer.exitKey) == 1;
  answer.look = LookOf(o);
  return answer;
}

WindowLook Gauge(GaugeOptions options) {
  GaugeOptions& o = options;
  txw::Gauge(o.left, o.top, o.right, o.bottom, o.lines, CountOf(o.lines.size()), o.justify, o.fore,
             o.back, o.frame, o.shadow, o.effect, o.title, o.percent, o.hiFore, o.hiBack);
  return LookOf(o);
}

WindowLook InfoBox(GaugeOptions options) {
  GaugeOptions& o = options;
  txw::InfoBox(o.left, o.top, o.right, o.bottom, o.lines, CountOf(o.lines.size()), o.justify,
               o.fore, o.back, o.frame, o.shadow, o.effect, o.title);
  return LookOf(o);
}

}  // namespace txw::ui
