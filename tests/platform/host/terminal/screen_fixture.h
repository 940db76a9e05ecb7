/*
 * Keeps a screen as rows of two-byte cells, the character first and its attribute after it, as in
 * PC text memory. Fill and Put change the cells, and View hands them out together with the size
 * and the public cursor fields, which a test sets directly.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/host/host.h"

namespace host::testing {

// A hand-made text screen for the host's tests: cells and the cursors, viewed as a ScreenView.
class ScreenFixture {
 public:
  explicit ScreenFixture(int rows = 25, int columns = 80, uint8_t attribute = 0x07)
      : rows_(rows), columns_(columns), cells_(static_cast<std::size_t>(rows * columns * 2)) {
    Fill(' ', attribute);
  }

  void Fill(uint8_t character, uint8_t attribute) {
    for (std::size_t i = 0; i < cells_.size(); i += 2) {
      cells_[i] = character;
      cells_[i + 1] = attribute;
    }
  }
  // Writes the text from (row, column), 1-based, in the attribute.
  void Put(int row, int column, std::string_view text, uint8_t attribute) {
    // Only the column counts up, so a text longer than its row runs on into the next one.
    for (const char c : text) {
      const std::size_t at = static_cast<std::size_t>((row - 1) * columns_ + (column - 1)) * 2;
      cells_[at] = static_cast<uint8_t>(c);
      cells_[at + 1] = attribute;
      ++column;
    }
  }
  uint8_t Character(int row, int column) const { return cells_[Offset(row, column)]; }
  uint8_t Attribute(int row, int column) const { return cells_[Offset(row, column) + 1]; }

  pc::ScreenView View() const {
    pc::ScreenView view;
    view.cells = cells_;
    view.rows = rows_;
    view.columns = columns_;
    view.monochrome = monochrome;
    view.cursor = cursor;
    view.mouse = mouse;
    return view;
  }

  bool monochrome = false;
  pc::TextCursor cursor{1, 1, false};
  pc::MouseCursor mouse;

 private:
  // With 80 columns, row 2, column 1 gives ((2 - 1) * 80 + 0) * 2 = 160 for the character, and its
  // attribute is at 161.
  std::size_t Offset(int row, int column) const {
    return static_cast<std::size_t>((row - 1) * columns_ + (column - 1)) * 2;
  }

  int rows_;
  int columns_;
  std::vector<uint8_t> cells_;
};

}  // namespace host::testing
