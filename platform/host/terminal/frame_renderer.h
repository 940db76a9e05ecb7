#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/host/host.h"
#include "platform/host/terminal/attribute_style.h"
#include "platform/host/terminal/screen_placement.h"
#include "platform/host/terminal/terminfo_sequences.h"
#include "platform/host/terminal/view_follower.h"

namespace host {

// How glyphs reach the terminal.
enum class GlyphSet {
  kUtf8,   // code page 437 as UTF-8
  kAscii,  // one ASCII stand-in per glyph, for a locale without UTF-8
  // As kUtf8, but the box-drawing glyphs drawn with - | and + (dialog's --ascii-lines).
  kUtf8AsciiLines,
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
  // The terminal starts with unknown contents and a hidden cursor. Of the sequences beyond the
  // common set, the renderer uses only those the terminal is said to take: a run of one glyph
  // is written once and repeated (REP), and a run of blanks inside a row may be erased (ECH),
  // where that comes to fewer bytes.
  FrameRenderer(GlyphSet glyphs, ColourDepth colours, TerminalSize terminal,
                TerminalSequences sequences = {});

  // The terminal changed size; the next frame redraws everything.
  void Resize(TerminalSize terminal);
  // What the terminal shows is no longer known (after a suspension); the next frame redraws
  // everything.
  void Invalidate();

  // The bytes of one frame; empty when the terminal already shows the screen. A monochrome
  // screen is drawn without colours whatever the colour depth.
  std::string Render(const pc::ScreenView& view);

  // The bytes that leave the terminal's cursor at the start of the line below the screen of
  // the last frame, in the terminal's own colours, for the shell that runs next.
  std::string Below() const;

  // Where the screen of the last frame sits on the terminal.
  const ScreenPlacement& placement() const { return placement_; }
  // Whether the terminal shows, instead of the screen, the line saying it is too small.
  bool ShowsTooSmall() const { return !tooSmallShown_.empty(); }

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
    // The terminal's own cursor counts as the PC's underline until a block is asked for.
    pc::CursorShape cursorShape = pc::CursorShape::kUnderline;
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
  // A frame being tried: its bytes so far and what the terminal shows after them. Each trial
  // draws on a copy of what the terminal shows; the shortest one's is kept.
  struct Draft {
    std::string bytes;
    Shown shown;
  };
  // Ways along a terminal row from one column to another.
  enum class Way { kStay, kColumn, kRight, kAgain, kLeft, kBackspaces, kReturn, kReturnAgain };
  struct Step {
    Way way;
    std::size_t bytes;
  };
  // A way to a terminal cell: addressed, or down (line feeds or a count) or up, then along.
  struct Route {
    bool absolute;
    int down;  // rows, negative for up
    bool feeds;
    Step along;
    std::size_t bytes;
  };
  struct Look {
    uint8_t attribute;
    std::size_t cells;
  };
  // The screen of the last frame, kept to see at once that a screen has not changed.
  struct LastScreen {
    std::vector<uint8_t> cells;
    int rows = 0, columns = 0;
    bool monochrome = false;
    pc::TextCursor cursor;
    pc::MouseCursor mouse;
    bool Same(const pc::ScreenView& view) const;
    void Keep(const pc::ScreenView& view);
  };

  // The frame that says the terminal is too small; empty when it already says so.
  std::string TooSmall(TerminalSize needed);
  // The visible cells of the screen, with the mouse cursor drawn in, into next_.
  void TakeScreen(const pc::ScreenView& view);
  // Whether the screen fills the terminal, so that a clear shows only screen cells.
  bool CoversTerminal() const;
  // What differs between what the terminal shows and next_, or with drawAll the whole of next_.
  std::vector<Piece> Pieces(const Shown& shown, bool drawAll) const;
  // The attribute to clear in, of the blank look that most cells of next_ have, and how many
  // cells have it. Its foreground is that of the first glyph on the screen, where that keeps the
  // look, so that the glyph's colours then take a change of background at most.
  Look ClearLook() const;
  // The fewest bytes that a redraw after a clear in the look can come to: the clear, and the
  // glyphs of the cells that it does not show (a run of one glyph once where it may be
  // repeated, and a run of blanks as its erase where that is shorter).
  std::size_t RedrawFloor(Look look) const;
  // The first column (0-based) of the row's blank tail in one erasable look; the row's width
  // when there is none.
  std::size_t BlankTail(std::size_t rowStart) const;
  // Whether erasing from the column to the end of the row costs fewer bytes than writing.
  bool ErasingPays(const Shown& shown, std::size_t rowStart, std::size_t from) const;
  // Whether the terminal repeats the character's glyph.
  bool Repeatable(uint8_t character) const {
    return sequences_.repeat == TerminalSequences::Repeat::kAny ||
           (sequences_.repeat == TerminalSequences::Repeat::kAscii && glyphBytes_[character] == 1);
  }
  // What a blank in the attribute shows, in the frame's colour depth.
  int LookOf(uint8_t attribute) const { return looks_[attribute]; }
  // Whether a cell shown looks the same as the one to show.
  bool Alike(Cell shown, Cell cell) const {
    return shown == cell || (blank_[shown.character] && blank_[cell.character] &&
                             LookOf(shown.attribute) == LookOf(cell.attribute));
  }
  // The cheapest way along the terminal row from one column to another.
  Step Along(const Shown& shown, int row, int from, int to) const;
  // The bytes that write again the terminal cells of the row from column `from` up to `to`
  // (excluded) as they show, in the attribute the terminal draws in; npos when some cell would
  // then look different or when they come to more than `limit` bytes.
  std::size_t RewriteBytes(const Shown& shown, int row, int from, int to, std::size_t limit) const;
  // The shortest way to the terminal cell (1-based).
  Route RouteTo(const Shown& shown, int row, int column) const;
  // The attribute to draw blanks of the attribute's look in, as near to what the terminal draws
  // in as can be; -1 when it draws them so already.
  int ForBlank(const Shown& shown, uint8_t attribute) const;

  // Each of these adds to the draft's bytes and keeps what it shows up to date.
  // The pieces in the order, then the text cursor at its place.
  void DrawPieces(Draft& draft, const pc::ScreenView& view, std::vector<Piece> pieces,
                  Order order) const;
  void DrawPiece(Draft& draft, const Piece& piece) const;
  // Draws `count` cells alike from the column (0-based, of the cells in view) on the row.
  void DrawRun(Draft& draft, int row, std::size_t column, std::size_t count, bool last) const;
  // Clears the terminal for a full redraw in the look; false when every cell must then be drawn.
  bool Clear(Draft& draft, Look look) const;
  void MoveTo(Draft& draft, int row, int column) const;
  void AddAlong(Draft& draft, int row, int to, Step step) const;
  void Rewrite(Draft& draft, int row, int from, int to) const;
  void SetAttribute(Draft& draft, uint8_t attribute) const;
  void SetBlankLook(Draft& draft, uint8_t attribute) const;
  void AddGlyph(std::string& out, uint8_t character) const;
  // The ASCII line the glyph set draws a box-drawing glyph with; 0 where it draws the glyph.
  char LineOf(uint8_t character) const;
  void Draw(Draft& draft, Cell cell) const;

  GlyphSet glyphs_;
  ColourDepth colours_;
  TerminalSequences sequences_;
  TerminalSize terminal_;
  ScreenPlacement placement_;
  ViewFollower follower_;
  std::string tooSmallShown_;      // the line the terminal shows instead of the screen, if any
  std::array<bool, 256> blank_{};  // the characters whose glyph is a blank
  // Each character's glyph in the glyph set, and how many bytes it has.
  static constexpr std::size_t kLongestGlyph = 3;  // UTF-8 of a code point below U+10000
  std::array<std::array<char, kLongestGlyph>, 256> glyph_{};
  std::array<uint8_t, 256> glyphBytes_{};
  ColourDepth depth_ = ColourDepth::kAnsi16;  // of the frame being drawn
  std::array<uint8_t, 256> looks_{};          // BlankLook of each attribute in depth_
  bool looksKnown_ = false;
  LastScreen last_;
  std::vector<Cell> next_;

  Shown shown_;
  bool redrawAll_ = true;
  bool monochromeShown_ = false;
};

}  // namespace host
