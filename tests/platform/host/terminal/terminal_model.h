#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host::testing {

// A small model of a terminal, enough to replay what the renderer writes: cursor addressing
// (CUP), absolute SGR sequences, erase display, cursor show/hide, synchronized update, and
// UTF-8 text. It keeps each cell's glyph and the SGR it was drawn in, and counts what it does
// not expect: raw control bytes, writes past the right edge, unknown sequences.
class TerminalModel {
 public:
  struct Cell {
    std::string glyph = " ";
    std::string sgr = "\x1b[0m";
  };

  TerminalModel(int rows, int columns);

  void Apply(std::string_view bytes);

  const Cell& At(int row, int column) const;  // 1-based
  int rows() const { return rows_; }
  int columns() const { return columns_; }
  int cursorRow() const { return row_; }
  int cursorColumn() const { return column_; }
  bool cursorVisible() const { return cursorVisible_; }
  bool inSynchronizedUpdate() const { return synchronized_; }
  int clears() const { return clears_; }
  int glyphsWritten() const { return glyphsWritten_; }
  int faults() const { return faults_; }

 private:
  std::size_t Sequence(std::string_view bytes);

  int rows_;
  int columns_;
  std::vector<Cell> cells_;
  int row_ = 1;
  int column_ = 1;
  std::string sgr_ = "\x1b[0m";
  bool cursorVisible_ = true;
  bool synchronized_ = false;
  int clears_ = 0;
  int glyphsWritten_ = 0;
  int faults_ = 0;
};

}  // namespace host::testing
