#include "lib/txwinlib/mark_list.h"

#include "lib/txwinlib/answer_buttons.h"
#include "lib/txwinlib/button_list.h"

namespace txw {

namespace {

constexpr char kCheckMark = static_cast<char>(251), kRadioMark = 7;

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
  ButtonListRules rules;
  rules.marks = rule;
  rules.okLabel = okLabel;
  rules.cancelLabel = cancelLabel;
  rules.start = start;
  rules.btnStyle = btnStyle;
  rules.btnLook = btnLook;
  int16_t current = 0;
  return ButtonList(items, n, marks, top, bottom, left, width, fore, back, hiFore, hiBack, frame,
                    effect, shadow, title, mouse, rules, current, exitKey);
}

}  // namespace txw
