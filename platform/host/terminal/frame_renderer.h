#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/host/host.h"
#include "platform/host/terminal/attribute_style.h"
#include "platform/host/terminal/screen_placement.h"
#include "platform/host/terminal/view_follower.h"

namespace host {

// How glyphs reach the terminal.
enum class GlyphSet {
  kUtf8,   // code page 437 as UTF-8
  kAscii,  // one ASCII stand-in per glyph, for a locale without UTF-8
};

// Turns screens into the bytes that bring a terminal from what it shows to the new screen:
// only the cells that look different (a blank cell is alike in any attribute of the same
// background), with as few bytes for moves and colour changes as the order of the cells allows:
// each move is the shortest of absolute addressing, relative steps (carriage return, line feed,
// backspace, up, down, left, right, to a column) and writing again the cells in between; a
// colour change sets only what differs, and a blank only its background. The text cursor is
// shown or hidden as the screen's console says, and the mouse cursor drawn as the text-mode
// mouse driver draws it (the cell's colours inverted). A full redraw clears the terminal in the
// most common blank look and skips the cells the clear already shows; a change that costs more
// than such a redraw is sent as one. The blank tail of a row is erased to the end of the line
// where the screen reaches the terminal's right edge. Erasing relies on the terminal filling
// erased cells with the current background, as xterm and its kin do; line feeds rely on the
// output's own processing being off, as in raw mode. A frame too large to reach the terminal in
// one read is framed by the synchronized-update markers so that the terminal shows it at once.
// On a terminal smaller than the screen, the part in view follows what the program draws
// (ViewFollower); when the terminal cannot hold even that, it shows one line that says which
// size it needs.
class FrameRenderer {
 public:
  // The terminal starts with unknown contents and a hidden cursor.
  FrameRenderer(GlyphSet glyphs, ColourDepth colours, TerminalSize terminal);

  // The terminal changed size; the next frame redraws everything.
  void Resize(TerminalSize terminal);
  // What the terminal shows is no longer known (after a suspension); the next frame redraws
  // everything.
  void Invalidate();

  // The bytes of one frame; empty when the terminal already shows the screen. A monochrome
  // screen is drawn without colours whatever the colour depth.
  std::string Render(const pc::ScreenView& view);

  // Where the screen of the last frame sits on the terminal.
  const ScreenPlacement& placement() const { return placement_; }

 private:
  struct Cell {
    uint8_t character = 0;
    uint8_t attribute = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
  };
  // What the terminal shows: the visible cells row by row, the cursor and the drawing state.
  struct Shown {
    std::vector<Cell> cells;
    bool cursorVisible = false;
    int row = 0;  // where the terminal's cursor is, 1-based; 0 when not known
    int column = 0;
    int attribute = -1;  // the attribute the terminal draws in; -1 when not known
  };

  // Cells to draw next to each other on a row, of one attribute (its blanks of that look), or
  // the row's blank tail to erase.
  struct Piece {
    int row;  // 0-based, of the cells in view
    std::size_t begin, end;
    bool erase;
    uint8_t attribute;
    bool blank;  // all its cells are blanks, of the attribute's look
  };
  // In which order a frame draws its pieces: as they come on the screen, or each after the one
  // that costs the fewest bytes to go to and set the colours for.
  enum class Order { kScreen, kNearest };

  // The frame that says the terminal is too small; empty when it already says so.
  std::string TooSmall(TerminalSize needed);
  // The visible cells of the screen, with the mouse cursor drawn in, into next_.
  void TakeScreen(const pc::ScreenView& view);
  // Whether the screen fills the terminal, so that a clear shows only screen cells.
  bool CoversTerminal() const;
  // The bytes that draw the pieces in the order and bring the text cursor to its place.
  std::string Frame(const pc::ScreenView& view, std::vector<Piece> pieces, Order order);
  // What differs between what the terminal shows and next_, or with drawAll the whole of next_.
  std::vector<Piece> Pieces(bool drawAll) const;
  void DrawPiece(std::string& out, const Piece& piece);
  // Clears the terminal for a full redraw; false when every cell must then be drawn.
  bool Clear(std::string& out);
  struct Look {
    uint8_t attribute;
    std::size_t cells;
  };
  // The attribute to clear in, of the blank look that most cells of next_ have, and how many
  // cells have it.
  Look ClearLook() const;
  // The first column (0-based) of the row's blank tail in one erasable look; the row's width
  // when there is none.
  std::size_t BlankTail(std::size_t rowStart) const;
  // Whether erasing from the column to the end of the row costs fewer bytes than writing.
  bool ErasingPays(std::size_t rowStart, std::size_t from) const;
  // Whether a cell shown looks the same as the one to show.
  bool Alike(Cell shown, Cell cell) const;
  // The bytes of the cheapest way along the terminal row from one column to another; the way
  // is added to `out` unless that is null.
  std::size_t Across(int row, int from, int to, std::string* out) const;
  // The bytes that write again the terminal cells of the row from column `from` up to `to`
  // (excluded) as they show, in the attribute the terminal draws in, added to `out` unless that
  // is null; npos when some cell would then look different or when they come to more than
  // `limit` bytes.
  std::size_t Rewrite(int row, int from, int to, std::size_t limit, std::string* out) const;
  // The bytes of the shortest way to the terminal cell (1-based), added to `out` unless that is
  // null.
  std::size_t Move(int row, int column, std::string* out) const;
  void MoveTo(std::string& out, int row, int column);
  void SetAttribute(std::string& out, uint8_t attribute);
  // The attribute to draw blanks of the attribute's look in, as near to what the terminal draws
  // in as can be; -1 when it draws them so already.
  int ForBlank(uint8_t attribute) const;
  void SetBlankLook(std::string& out, uint8_t attribute);
  void AddGlyph(std::string& out, uint8_t character) const;
  void Draw(std::string& out, Cell cell);

  GlyphSet glyphs_;
  ColourDepth colours_;
  TerminalSize terminal_;
  ScreenPlacement placement_;
  ViewFollower follower_;
  std::string tooSmallShown_;      // the line the terminal shows instead of the screen, if any
  std::array<bool, 256> blank_{};  // the characters whose glyph is a blank
  ColourDepth depth_ = ColourDepth::kAnsi16;  // of the frame being drawn
  std::vector<Cell> next_;
  Look clearLook_{};  // of next_, while a redraw is tried

  Shown shown_;
  bool redrawAll_ = true;
  bool monochromeShown_ = false;
};

}  // namespace host
