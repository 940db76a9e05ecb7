/*
 * Lays out, draws and searches a row of equally wide answer buttons and works out where the focus
 * goes next. MakeAnswerButtonRow places the buttons once; At, OfLetter and DrawAnswerButtonRow
 * then read those places and labels, touching only the first count entries of the fixed array.
 * NextRowFocus keeps no state: the caller holds the focus and passes it in with each key code.
 */
#include "lib/txwinlib/answer_button_row.h"

#include <algorithm>
#include <cctype>

#include "platform/services/key.h"

namespace txw {

namespace {
constexpr int16_t kWidth = 10, kHeight = 3, kStep = kWidth + 1;
constexpr std::size_t kMostLabel = 8;
}  // namespace

std::optional<int> AnswerButtonRow::At(int row, int column) const {
  for (int i = 0; i < count; ++i) {
    if (buttons[static_cast<std::size_t>(i)].Holds(row, column)) return i;
  }
  return std::nullopt;
}

std::optional<int> AnswerButtonRow::OfLetter(int16_t keyCode) const {
  if (keyCode <= 0 || keyCode > 127 || !std::isalnum(keyCode)) return std::nullopt;
  for (int i = 0; i < count; ++i) {
    const std::string_view label = buttons[static_cast<std::size_t>(i)].label;
    if (!label.empty() &&
        std::toupper(static_cast<unsigned char>(label[0])) == std::toupper(keyCode)) {
      return i;
    }
  }
  return std::nullopt;
}

int16_t AnswerRowWidth(int count) {
  // The last button has no gap after it, hence the - 1: three buttons take 3 * 11 - 1 = 32
  // columns.
  return static_cast<int16_t>(count <= 0 ? 0 : count * kStep - 1);
}

AnswerButtonRow MakeAnswerButtonRow(int16_t left, int16_t top,
                                    const std::vector<std::string>& labels) {
  AnswerButtonRow row;
  row.count = std::min(static_cast<int>(labels.size()), kMostRowButtons);
  for (int i = 0; i < row.count; ++i) {
    const auto x1 = static_cast<int16_t>(left + i * kStep);
    // A reference, not a copy: the button keeps a view of these characters, and a local string
    // would be gone at the end of the pass.
    const std::string& label = labels[static_cast<std::size_t>(i)];
    row.buttons[static_cast<std::size_t>(i)] = AnswerButton{
        x1, top, static_cast<int16_t>(x1 + kWidth - 1), static_cast<int16_t>(top + kHeight - 1),
        std::string_view(label).substr(0, kMostLabel)};
  }
  return row;
}

void DrawAnswerButtonRow(const AnswerButtonRow& row, int focused, int16_t fore, int16_t back,
                         int16_t btnStyle, int16_t btnLook) {
  for (int i = 0; i < row.count; ++i) {
    DrawAnswerButton(row.buttons[static_cast<std::size_t>(i)], focused == i, fore, back, btnStyle,
                     btnLook);
  }
}

int NextRowFocus(int focus, int16_t keyCode, int count, bool content) {
  if (count <= 0) return focus;
  // Tab's round: the content as place 0 when there is one, then the buttons.
  const int places = count + (content ? 1 : 0);
  const int place = focus + (content ? 1 : 0);
  switch (keyCode) {
    case svc::keys::kTab.Code():
      return (place + 1) % places - (content ? 1 : 0);
    case svc::keys::kShiftTab.Code():
      // Adding places before the step back keeps the remainder from going negative: with content
      // and two buttons, focus -1 is place 0, and (0 + 3 - 1) % 3 = 2 is button 1.
      return (place + places - 1) % places - (content ? 1 : 0);
    case svc::keys::kRight.Code():
      return focus < 0 ? focus : (focus + 1) % count;
    case svc::keys::kLeft.Code():
      return focus < 0 ? focus : (focus + count - 1) % count;
    default:
      return focus;
  }
}

}  // namespace txw
