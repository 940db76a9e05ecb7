#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "answer_buttons.h"

namespace txw {

// The library's own addition: a row of up to four answer buttons, for the boxes that offer
// answers beside OK and Cancel (scripts' Extra and Help). Each is an AnswerButton of 10
// columns by 3 rows, one column after the one before, drawn, pressed and labelled as the pair
// of answer_buttons.h.
inline constexpr int kMostRowButtons = 4;
// What a box with a row of buttons answers for Esc and a right click when no button stands for
// them.
inline constexpr int16_t kNoButton = -1;

struct AnswerButtonRow {
  std::array<AnswerButton, kMostRowButtons> buttons{};
  int count = 0;

  // The button that holds the cell, or none.
  std::optional<int> At(int row, int column) const;
  // The first button whose label begins with the letter or digit of keyCode, in either case;
  // none for any other key.
  std::optional<int> OfLetter(int16_t keyCode) const;
};

// The columns a row of `count` buttons takes.
int16_t AnswerRowWidth(int count);

// Buttons labelled labels[0], labels[1], ... (at most kMostRowButtons of them, each label cut
// to 8 characters) on rows top to top + 2, the first from column left. The row refers to the
// labels' characters: `labels` must outlive it and stay unchanged.
AnswerButtonRow MakeAnswerButtonRow(int16_t left, int16_t top,
                                    const std::vector<std::string>& labels);

// Draws every button of the row raised, the one whose index is `focused` with its label in
// reverse colours; any other value of `focused` (-1: the box's content) leaves every label in
// fore on back.
void DrawAnswerButtonRow(const AnswerButtonRow& row, int focused, int16_t fore, int16_t back,
                         int16_t btnStyle, int16_t btnLook);

// The focus after a key code in a box of `count` buttons (0 to count - 1) and, when `content`,
// a content of its own before them (-1: a field, a list). Tab goes to the next, round the
// content and the buttons, Shift-Tab to the one before; Right goes from a button to the next
// and Left to the one before, round the buttons alone; other keys, and Left and Right on the
// content, keep it.
int NextRowFocus(int focus, int16_t keyCode, int count, bool content);

}  // namespace txw
