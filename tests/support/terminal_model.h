#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace txwtest {

// A small model of a terminal, enough to replay what the renderer writes: cursor addressing
// (CUP, CHA), relative moves (CUU, CUD, CUF, CUB, carriage return, line feed, backspace), SGR
// sequences (reset, intensity, underline, blink, reverse, conceal, the 16 colours, the 256-colour
// table and 24-bit colours), erase display, erase to end of line and erase characters (ECH; all in
// the current background, as xterm does), repeat (REP, right after a glyph), cursor show/hide,
// synchronized update, and UTF-8 text. It keeps each cell's glyph and the style it was drawn in,
// and counts what it does not expect: other control bytes, writes past the right edge, unknown
// sequences, and moves whose outcome differs between terminals (past an edge, a line feed that
// scrolls, a relative move while a wrap is pending), and a repeat that does not follow a glyph or
// would wrap.
class TerminalModel {
 public:
  // The SGR state a cell was drawn in.
  struct Style {
    std::string foreground;  // the SGR parameters of the colour; empty: the terminal's own
    std::string background;
    bool bold = false, underline = false, blink = false, reverse = false, conceal = false;
    friend bool operator==(const Style&, const Style&) = default;
    // The style as one SGR sequence from a reset, in the order the renderer's full sequences
    // use: reset, intensity, colours, conceal, reverse, underline, blink.
    std::string Sgr() const;
    // What a blank cell in this style shows: its background, or what reverse and underline
    // make of it.
    std::string BlankLook() const;
  };
  // The style an SGR sequence sets, starting from a reset.
  static Style StyleOf(std::string_view sgr);

  struct Cell {
    std::string glyph = " ";
    Style style;
    std::string sgr = "\x1b[0m";  // style.Sgr()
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
  // Applies the sequence at the start of the bytes, after the glyph written just before it (empty
  // when something else came between); returns its length.
  std::size_t Sequence(std::string_view bytes, const std::string& lastGlyph);
  // Writes the glyph at the cursor, in the current style, and moves on.
  void Write(const std::string& glyph);
  void Control(unsigned char byte);
  // Puts the cursor at the cell; false when the move left the screen or started from past the
  // right edge.
  bool Move(int row, int column);
  // Applies the parameters of an SGR sequence to the style; false for one it does not know.
  static bool ApplySgr(std::string_view parameters, Style& style);
  void Erase(int row, int fromColumn, int toColumn);

  int rows_;
  int columns_;
  std::vector<Cell> cells_;
  int row_ = 1;
  int column_ = 1;
  Style style_;
  bool cursorVisible_ = true;
  bool synchronized_ = false;
  int clears_ = 0;
  int glyphsWritten_ = 0;
  int faults_ = 0;
  std::string lastGlyph_;  // the glyph just written, for a repeat
};

}  // namespace txwtest
