/*
 * Checks that the frames sent to a terminal are both right and short. A test draws on a
 * ScreenFixture, asks FrameRenderer for the bytes that bring the terminal up to date, and compares
 * them with an expected sequence, applies them to a TerminalModel, or both. ExpectShows then
 * compares the model with the screen cell by cell. The renderer remembers what its earlier frames
 * left on the terminal, so a frame fits only a model that has had the frames before it, in order.
 * After Resize or Invalidate a fresh model can take over, as the next frame draws from nothing.
 */
#include "platform/host/terminal/frame_renderer.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/video/code_page_437.h"
#include "tests/platform/host/terminal/screen_fixture.h"
#include "tests/support/terminal_model.h"

namespace host {
namespace {

using testing::ScreenFixture;
using txwtest::TerminalModel;

// Setting private mode 2026 asks the terminal to hold back its display, and resetting it shows the
// result, so the two have to come in pairs.
constexpr std::string_view kBegin = "\x1b[?2026h";
constexpr std::string_view kEnd = "\x1b[?2026l";

// A terminal as the session leaves it: cursor hidden.
TerminalModel Terminal(int rows, int columns) {
  TerminalModel model(rows, columns);
  model.Apply("\x1b[?25l");
  return model;
}

// Joins the glyphs of one terminal row, counted from 1. A glyph outside ASCII adds several bytes,
// so the length equals the column count only for ASCII rows.
std::string Row(const TerminalModel& model, int row) {
  std::string text;
  for (int c = 1; c <= model.columns(); ++c) text += model.At(row, c).glyph;
  return text;
}

// Every shown screen cell has its glyph and colours at its place on the terminal; a blank cell
// only has to look the same.
void ExpectShows(const TerminalModel& model, const ScreenFixture& screen, const ScreenPlacement& p,
                 ColourDepth depth, uint8_t mouseMask = 0) {
  for (int r = 1; r <= p.rows; ++r) {
    for (int c = 1; c <= p.columns; ++c) {
      // The placement's offsets count from 0 and r and c from 1. With top 2 and left 10, screen
      // cell 1,1 is looked for at terminal cell 3,11; with firstRow 6 and firstColumn 17, terminal
      // cell 1,1 must show screen cell 7,18.
      const TerminalModel::Cell& cell = model.At(p.top + r, p.left + c);
      const int row = p.firstRow + r, column = p.firstColumn + c;
      uint8_t attribute = screen.Attribute(row, column);
      if (screen.mouse.visible && screen.mouse.row == row && screen.mouse.column == column) {
        attribute ^= mouseMask;
      }
      const std::string_view glyph = pc::GlyphUtf8(screen.Character(row, column));
      ASSERT_EQ(cell.glyph, glyph) << r << "," << c;
      if (glyph == " ") {
        ASSERT_EQ(cell.style.BlankLook(),
                  TerminalModel::StyleOf(AttributeSgr(attribute, depth)).BlankLook())
            << r << "," << c;
      } else {
        // The expected sequence is the full one from a reset, although the frame may have sent
        // only the part that differed, so this also proves that the changes add up to the right
        // style.
        ASSERT_EQ(cell.sgr, AttributeSgr(attribute, depth)) << r << "," << c;
      }
    }
  }
}

// A box such as a popup window draws: double frame, title, shadow.
void DrawBox(ScreenFixture& screen, int top, int left, int bottom, int right) {
  const auto width = static_cast<std::size_t>(right - left + 1);
  screen.Put(top, left, "\xc9" + std::string(width - 2, '\xcd') + "\xbb", 0x1F);
  for (int r = top + 1; r < bottom; ++r) {
    screen.Put(r, left, "\xba" + std::string(width - 2, ' ') + "\xba", 0x1F);
    screen.Put(r, right + 1, "  ", 0x08);
  }
  screen.Put(bottom, left, "\xc8" + std::string(width - 2, '\xcd') + "\xbc", 0x1F);
  // Written after the loop, which would otherwise blank this row again.
  screen.Put(top + 2, left + 3, "Searching for \\Mailin Directory", 0x1E);
}

TEST(FrameRendererTest, FirstFrameDrawsEverythingAndAnUnchangedScreenNothing) {
  ScreenFixture screen;
  screen.Put(1, 1, "Hello", 0x4E);
  DrawBox(screen, 8, 20, 14, 60);
  FrameRenderer renderer(GlyphSet::kUtf8, ColourDepth::kAnsi16, {25, 80});
  TerminalModel model = Terminal(25, 80);

  model.Apply(renderer.Render(screen.View()));
  EXPECT_EQ(model.faults(), 0);
  EXPECT_EQ(model.clears(), 1);
  // The clear shows the black blanks; the rest is written.
  EXPECT_LT(model.glyphsWritten(), 25 * 80);
  // The clear and the skipped blanks are only right if the cells never written show the screen
  // too, so the whole placement is compared.
  ExpectShows(model, screen, renderer.placement(), ColourDepth::kAnsi16);

  EXPECT_EQ(renderer.Render(screen.View()), "");
}

TEST(FrameRendererTest, FramesAreAsSmallAsTheChange) {
  // Each step changes the screen left by the one before; its frame is replayed through the
  // terminal model, which must then show the screen.
  struct Step {
    const char* change;
    std::function<void(ScreenFixture&)> draw;
    std::string_view frame;  // empty: no frame
  };
  // The order matters: each expected frame relies on the cursor place and colours that the frames
  // before it left. The blank in 1Ah costs no colour because 1Eh is still set and has the same
  // background. The blinking "i" needs no move because the cursor stands right after the "H" just
  // written.
  const Step steps[] = {
      {"full redraw of a mostly blank screen: a clear in black in the word's yellow, the one "
       "word on blue, the blue tail erased",
       [](ScreenFixture& s) {
         // Yellow on blue. The clear already sets the yellow, so before "Hi" only the background
         // changes, by 44.
         s.Put(1, 1, "Hi", 0x1E);
         // Eleven blanks from column 70 reach column 80, so a single erase to the end of the line
         // covers them. Their foreground, 7, differs from the yellow in force, but a blank does
         // not show it.
         s.Put(2, 70, std::string(11, ' '), 0x17);
       },
       "\x1b[0;93;40m\x1b[2J\x1b[H\x1b[44mHi\n\x1b[70G\x1b[K"},
      {"a blank cell with another attribute of the same background",
       [](ScreenFixture& s) { s.Put(5, 5, " ", 0x0F); }, ""},
      {"a blank in the background the terminal draws in needs no colour",
       [](ScreenFixture& s) { s.Put(5, 5, " ", 0x1A); }, "\x1b[5;5H "},
      {"a colour change without a reset", [](ScreenFixture& s) { s.Put(1, 1, "H", 0x4E); },
       "\x1b[H\x1b[41mH"},
      {"blinking on adds to the colours", [](ScreenFixture& s) { s.Put(1, 2, "i", 0xCE); },
       "\x1b[5mi"},
      {"blinking off needs a reset", [](ScreenFixture& s) { s.Put(1, 1, "H", 0x1E); },
       "\r\x1b[0;93;44mH"},
  };
  // The screen, the renderer and the model live across the steps; making them anew for each step
  // would turn each frame into a full redraw.
  ScreenFixture screen;
  FrameRenderer renderer(GlyphSet::kUtf8, ColourDepth::kAnsi16, {25, 80});
  TerminalModel model = Terminal(25, 80);
  for (const Step& step : steps) {
    step.draw(screen);
    const std::string frame = renderer.Render(screen.View());
    EXPECT_EQ(frame, step.frame) << step.change;
    // An empty frame is applied as well: the model must then show the changed screen without
    // having received anything.
    model.Apply(frame);
    EXPECT_EQ(model.faults(), 0) << step.change;
    ExpectShows(model, screen, renderer.placement(), ColourDepth::kAnsi16);
  }
}

TEST(FrameRendererTest, EachMoveTakesTheShortestWay) {
  // The cursor stands after "abc" on row 10, drawn in 0x1E after the cells that `before`
  // draws; each case then changes cells from there. Cells it passes over may be written again
  // instead of moving, where they would look the same.
  struct Case {
    const char* move;
    std::function<void(ScreenFixture&)> before;
    std::function<void(ScreenFixture&)> change;
    std::string_view frame;
  };
  // For the cases that need no cells besides "abc" and the change itself.
  const auto nothing = [](ScreenFixture&) {};
  // The expected moves follow from byte counts. Nine double-line glyphs take 27 bytes as UTF-8
  // while "\x1b[9C" takes 4, so they are skipped; two blanks take 2 bytes while a move past them
  // takes 4, so they are written again.
  const Case cases[] = {
      {"on along the row past unchanged cells of the colours set: written again",
       [](ScreenFixture& s) { s.Put(10, 4, "  ", 0x1E); },
       [](ScreenFixture& s) { s.Put(10, 6, "d", 0x1E); }, "  d"},
      {"on past a blank of another foreground and the same background: written again",
       [](ScreenFixture& s) { s.Put(10, 4, " ", 0x10); },
       [](ScreenFixture& s) { s.Put(10, 5, "d", 0x1E); }, " d"},
      {"on past a cell of other colours: right", [](ScreenFixture& s) { s.Put(10, 4, "x", 0x2F); },
       [](ScreenFixture& s) { s.Put(10, 5, "d", 0x1E); }, "\x1b[Cd"},
      {"on past a blank of another background: right", nothing,
       [](ScreenFixture& s) { s.Put(10, 5, "d", 0x1E); }, "\x1b[Cd"},
      {"on past glyphs that cost more than the move: right by a count",
       [](ScreenFixture& s) { s.Put(10, 4, std::string(9, '\xcd'), 0x1E); },
       [](ScreenFixture& s) { s.Put(10, 13, "d", 0x1E); }, "\x1b[9Cd"},
      {"far along the row: to the column", nothing,
       [](ScreenFixture& s) { s.Put(10, 40, "d", 0x1E); }, "\x1b[40Gd"},
      {"back a cell: backspace", nothing, [](ScreenFixture& s) { s.Put(10, 3, "C", 0x1E); }, "\bC"},
      {"back to the first column: carriage return", nothing,
       [](ScreenFixture& s) { s.Put(10, 1, "A", 0x1E); }, "\rA"},
      {"to the next row: line feed", nothing, [](ScreenFixture& s) { s.Put(11, 4, "d", 0x1E); },
       "\nd"},
      {"to the first column of the next row", nothing,
       [](ScreenFixture& s) { s.Put(11, 1, "d", 0x1E); }, "\n\rd"},
      {"down by many rows: down by a count", nothing,
       [](ScreenFixture& s) { s.Put(20, 4, "d", 0x1E); }, "\x1b[10Bd"},
      {"up a row", nothing, [](ScreenFixture& s) { s.Put(9, 3, "d", 0x1E); }, "\x1b[A\bd"},
      {"far up and along: addressed, defaults left out", nothing,
       [](ScreenFixture& s) { s.Put(1, 60, "d", 0x1E); }, "\x1b[;60Hd"},
      {"nearest first: the cell below in the colours set before the one far along in others",
       nothing,
       [](ScreenFixture& s) {
         s.Put(10, 70, "x", 0x2F);
         s.Put(11, 4, "y", 0x1E);
       },
       "\ny\x1b[10;70H\x1b[97;42mx"},
      {"nearest first: back to a cell in the colours set, then on in others", nothing,
       [](ScreenFixture& s) {
         // Writing "y" first leaves the cursor at column 9. Column 6 is then three backspaces
         // away, 3 bytes, where addressing the column would take 4. Going to "x" first would also
         // mean setting its colours and then the old ones again.
         s.Put(10, 6, "x", 0x2F);
         s.Put(10, 8, "y", 0x1E);
       },
       "\x1b[8Gy\b\b\b\x1b[97;42mx"},
  };
  for (const Case& c : cases) {
    ScreenFixture screen;
    c.before(screen);
    FrameRenderer renderer(GlyphSet::kUtf8, ColourDepth::kAnsi16, {25, 80});
    TerminalModel model = Terminal(25, 80);
    model.Apply(renderer.Render(screen.View()));
    // Drawn in a frame of its own, so that "abc" is the last thing written: the cursor is then
    // surely at column 4 with the colours of 1Eh set, which the expected frames start from.
    screen.Put(10, 1, "abc", 0x1E);
    model.Apply(renderer.Render(screen.View()));
    c.change(screen);
    const std::string frame = renderer.Render(screen.View());
    EXPECT_EQ(frame, c.frame) << c.move;
    model.Apply(frame);
    EXPECT_EQ(model.faults(), 0) << c.move;
    ExpectShows(model, screen, renderer.placement(), ColourDepth::kAnsi16);
  }
}

TEST(FrameRendererTest, RepeatsAndErasesOnlyWhereTheTerminalTakesThem) {
  // A frame line of one glyph, a bar whose blanks lie between its words, and one whose blanks
  // end it.
  const auto change = [](ScreenFixture& s) {
    s.Put(3, 5, std::string(30, '\xcd'), 0x1F);
    s.Put(4, 5, "ab" + std::string(20, ' ') + "cd", 0x70);
    s.Put(5, 5, "ef" + std::string(12, ' '), 0x70);
  };
  using enum TerminalSequences::Repeat;
  // Since the first frame is taken before the change, the expected frames hold just these three
  // rows. The first row needs a full address and the colours of 1Fh.
  const std::string line = "\x1b[3;5H\x1b[97;44m";
  // The line above ends with the cursor at column 35, so the way to column 5 of the next row is a
  // line feed and a column address.
  const std::string bar = "\n\x1b[5G\x1b[30;47mab";
  // The colours of 70h are still set from the row above, so none are sent.
  const std::string endBar = "\n\x1b[5Gef";
  std::string frameLine;
  // The double line CDh is three bytes in UTF-8. Thirty of them take 90 bytes; one and a repeat of
  // 29 more take 8.
  for (int i = 0; i < 30; ++i) frameLine += "\xe2\x95\x90";
  struct Case {
    const char* terminal;
    TerminalSequences sequences;
    std::string frame;
  };
  // The choices again follow from length. Between "ab" and "cd" a blank and its repeat take 6
  // bytes, while an erase, which leaves the cursor where it is, takes 5 and the move to column 27
  // another 5. At the end of the last bar no move follows, so the erase with its 5 bytes wins over
  // the repeat with 6, if it may be left behind.
  const std::string repeatedLine = "\xe2\x95\x90\x1b[29b";
  const Case cases[] = {
      {"neither: every cell written",
       {},
       line + frameLine + bar + std::string(20, ' ') + "cd" + endBar + std::string(12, ' ')},
      {"repeat: each run once",
       {kAny, false},
       line + repeatedLine + bar + " \x1b[19bcd" + endBar + " \x1b[11b"},
      {"repeat of ASCII only: the frame line written out",
       {kAscii, false},
       line + frameLine + bar + " \x1b[19bcd" + endBar + " \x1b[11b"},
      {"erase: the blanks erased and passed over, the last left behind",
       {kNone, true},
       line + frameLine + bar + "\x1b[20X\x1b[27Gcd" + endBar + "\x1b[12X"},
      {"both: a repeat is shorter than an erase and the way past it, not than an erase alone",
       {kAny, true},
       line + repeatedLine + bar + " \x1b[19bcd" + endBar + "\x1b[12X"},
      {"both, but an erase may not be left behind: the last blanks repeated",
       {kAny, true, false},
       line + repeatedLine + bar + " \x1b[19bcd" + endBar + " \x1b[11b"},
  };
  for (const Case& c : cases) {
    ScreenFixture screen;
    FrameRenderer renderer(GlyphSet::kUtf8, ColourDepth::kAnsi16, {25, 80}, c.sequences);
    TerminalModel model = Terminal(25, 80);
    // Takes the clear and the first drawing out of the way, so that the next frame holds the
    // change alone.
    model.Apply(renderer.Render(screen.View()));
    change(screen);
    const std::string frame = renderer.Render(screen.View());
    EXPECT_EQ(frame, c.frame) << c.terminal;
    model.Apply(frame);
    EXPECT_EQ(model.faults(), 0) << c.terminal;
    ExpectShows(model, screen, renderer.placement(), ColourDepth::kAnsi16);
  }
}

TEST(FrameRendererTest, MonochromeLooksOfBlanksAreNeverErased) {
  // Reverse blanks show a look of their own: erasing would leave them plain.
  ScreenFixture screen;
  FrameRenderer renderer(GlyphSet::kUtf8, ColourDepth::kMonochrome, {25, 80},
                         {TerminalSequences::Repeat::kNone, true});
  TerminalModel model = Terminal(25, 80);
  model.Apply(renderer.Render(screen.View()));
  screen.Put(4, 5, "ab" + std::string(20, ' ') + "cd", 0x70);
  const std::string frame = renderer.Render(screen.View());
  // An erase of characters ends in a capital X, and the drawn text has only small letters, so an X
  // in the frame could come from nothing else.
  EXPECT_EQ(frame.find('X'), std::string::npos) << frame;
  model.Apply(frame);
  EXPECT_EQ(model.faults(), 0);
  ExpectShows(model, screen, renderer.placement(), ColourDepth::kMonochrome);
}

TEST(FrameRendererTest, OnlyLargeFramesAreSynchronizedUpdates) {
  // A frame that reaches the terminal in one read cannot show half drawn; a larger one is framed
  // so that the terminal shows it at once.
  struct Case {
    const char* screen;
    std::function<void(ScreenFixture&)> draw;
    bool framed;
  };
  const Case cases[] = {
      {"a popup box", [](ScreenFixture& s) { DrawBox(s, 8, 20, 14, 60); }, false},
      {"a screen full of text in many colours",
       [](ScreenFixture& s) {
         for (int r = 1; r <= 25; ++r) {
           for (int c = 1; c <= 80; ++c) {
             // The background changes with each column, so neighbours in a row never share their
             // colours and the frame grows large. The attribute stays at or below 7Fh, which keeps
             // blinking out of it.
             s.Put(r, c, std::string(1, static_cast<char>('A' + (r + c) % 26)),
                   static_cast<uint8_t>(0x10 * (c % 8) + r % 16));
           }
         }
       },
       true},
  };
  for (const Case& c : cases) {
    ScreenFixture screen;
    FrameRenderer renderer(GlyphSet::kUtf8, ColourDepth::kAnsi16, {25, 80});
    TerminalModel model = Terminal(25, 80);
    // The frame is dropped, but the renderer counts it as sent. The model here only checks that
    // the sequences are well formed and that the update is closed, not what is shown.
    renderer.Render(screen.View());
    c.draw(screen);
    const std::string frame = renderer.Render(screen.View());
    EXPECT_EQ(frame.starts_with(kBegin) && frame.ends_with(kEnd), c.framed) << c.screen;
    // Starting at 1 passes over an opening sequence at the front, so that only a second one is
    // found.
    EXPECT_EQ(frame.find(kBegin, 1) == std::string::npos, true) << c.screen;
    model.Apply(frame);
    EXPECT_EQ(model.faults(), 0) << c.screen;
    EXPECT_FALSE(model.inSynchronizedUpdate()) << c.screen;
  }
}

TEST(FrameRendererTest, AChangeDearerThanARedrawIsSentAsARedraw) {
  ScreenFixture screen;
  for (int r = 1; r <= 25; r += 2) screen.Put(r, 1, std::string(60, 'x'), 0x1E);
  FrameRenderer renderer(GlyphSet::kUtf8, ColourDepth::kAnsi16, {25, 80});
  TerminalModel model = Terminal(25, 80);
  model.Apply(renderer.Render(screen.View()));

  // Cleared to another colour: one clear in the new background, the foreground left as it is.
  screen.Fill(' ', 0x4F);
  std::string frame = renderer.Render(screen.View());
  EXPECT_EQ(frame, "\x1b[41m\x1b[2J");
  model.Apply(frame);
  EXPECT_EQ(model.faults(), 0);
  ExpectShows(model, screen, renderer.placement(), ColourDepth::kAnsi16);

  // Most of the screen written over with a little text: a clear, then the text; the renderer
  // goes on from what that left.
  for (int r = 1; r <= 25; ++r) screen.Put(r, 1, std::string(80, ' '), 0x07);
  screen.Put(12, 30, "Thank You", 0x70);
  frame = renderer.Render(screen.View());
  EXPECT_EQ(frame, "\x1b[40m\x1b[2J\x1b[12;30H\x1b[30;47mThank You");
  model.Apply(frame);
  // After "Thank You" in columns 30 to 38 the cursor is at column 39. Going back by nine takes 4
  // bytes and addressing column 30 would take 5. The colours of 70h still hold, so the clear has
  // not upset the renderer's record.
  screen.Put(12, 30, "t", 0x70);
  frame = renderer.Render(screen.View());
  EXPECT_EQ(frame, "\x1b[9Dt");
  model.Apply(frame);
  EXPECT_EQ(model.faults(), 0);
  ExpectShows(model, screen, renderer.placement(), ColourDepth::kAnsi16);
}

TEST(FrameRendererTest, MonochromeBlanksKeepTheirLook) {
  // Reverse and underline show on a blank, so such blanks are drawn, never erased.
  ScreenFixture screen;
  screen.Put(3, 1, std::string(80, ' '), 0x70);
  screen.Put(4, 75, std::string(6, ' '), 0x01);
  FrameRenderer renderer(GlyphSet::kUtf8, ColourDepth::kMonochrome, {25, 80});
  TerminalModel model = Terminal(25, 80);
  model.Apply(renderer.Render(screen.View()));
  EXPECT_EQ(model.faults(), 0);
  // Only the 80 reverse and the 6 underlined blanks are written; the clear shows the plain ones.
  EXPECT_EQ(model.glyphsWritten(), 80 + 6);
  ExpectShows(model, screen, renderer.placement(), ColourDepth::kMonochrome);
}

TEST(FrameRendererTest, ChangesSendOnlyTheChangedCells) {
  ScreenFixture screen;
  FrameRenderer renderer(GlyphSet::kUtf8, ColourDepth::kAnsi16, {25, 80});
  renderer.Render(screen.View());

  screen.Put(3, 5, "X", 0x1E);
  EXPECT_EQ(renderer.Render(screen.View()), "\x1b[3;5H\x1b[93;44mX");

  // Neighbours in one run need one move and one SGR; the colour stays set across frames.
  screen.Put(10, 79, "AB", 0x2F);
  EXPECT_EQ(renderer.Render(screen.View()), "\x1b[10;79H\x1b[97;42mAB");
  // Past the last column the cursor's place is not certain: it is addressed.
  screen.Put(11, 1, "C", 0x2F);
  EXPECT_EQ(renderer.Render(screen.View()), "\x1b[11HC");

  // Only the colour changes: the glyph is written again in the new colour.
  screen.Put(3, 5, "X", 0x70);
  EXPECT_EQ(renderer.Render(screen.View()), "\x1b[3;5H\x1b[30;47mX");

  // A glyph outside ASCII goes as UTF-8 (the double-line corner).
  screen.Put(3, 5, "\xc9", 0x70);
  EXPECT_EQ(renderer.Render(screen.View()), "\b\xe2\x95\x94");
}

TEST(FrameRendererTest, APopupBoxRewritesOnlyItsCells) {
  // The screen starts out in 17h, with the same blue background as the box.
  ScreenFixture screen(25, 80, 0x17);
  FrameRenderer renderer(GlyphSet::kUtf8, ColourDepth::kTrueColour, {25, 80});
  TerminalModel model = Terminal(25, 80);
  model.Apply(renderer.Render(screen.View()));
  // The model counts glyphs over its whole life, so the count before the box is taken off below.
  const int before = model.glyphsWritten();

  DrawBox(screen, 8, 20, 14, 60);
  model.Apply(renderer.Render(screen.View()));
  // The frame of the box (2 x 41 + 5 x 2 cells), its text but for its 3 blanks (28) and the
  // shadow (2 x 5): the blanks inside the box are blue on blue already. Up to 5 of them (the
  // text's blanks and the 2 before it) may be written as the shortest way past them.
  const int written = model.glyphsWritten() - before;
  EXPECT_GE(written, 92 + 28 + 10);
  EXPECT_LE(written, 92 + 28 + 10 + 5);
  // The one clear belongs to the first frame: the box did not lead to a redraw.
  EXPECT_EQ(model.clears(), 1);
  EXPECT_EQ(model.faults(), 0);
  ExpectShows(model, screen, renderer.placement(), ColourDepth::kTrueColour);
}

TEST(FrameRendererTest, EveryGlyphIsDrawnAndNoControlByteSentRaw) {
  ScreenFixture screen(16, 16);
  for (int i = 0; i < 256; ++i) {
    // Places each byte value once: C9h, which is 201, goes to row 13, column 10. The string is
    // built from a count and a character because a C string would end at byte 0.
    screen.Put(i / 16 + 1, i % 16 + 1, std::string(1, static_cast<char>(i)), 0x07);
  }
  FrameRenderer utf8(GlyphSet::kUtf8, ColourDepth::kAnsi16, {16, 16});
  TerminalModel model = Terminal(16, 16);
  model.Apply(utf8.Render(screen.View()));
  EXPECT_EQ(model.faults(), 0);
  ExpectShows(model, screen, utf8.placement(), ColourDepth::kAnsi16);

  FrameRenderer ascii(GlyphSet::kAscii, ColourDepth::kAnsi16, {16, 16});
  const std::string frame = ascii.Render(screen.View());
  TerminalModel asciiModel = Terminal(16, 16);
  asciiModel.Apply(frame);
  EXPECT_EQ(asciiModel.faults(), 0);
  for (int i = 0; i < 256; ++i) {
    const std::string& glyph = asciiModel.At(i / 16 + 1, i % 16 + 1).glyph;
    EXPECT_EQ(glyph, std::string(1, pc::GlyphAscii(static_cast<uint8_t>(i)))) << i;
  }
  // Without the cast, bytes from 80h up would be negative where char is signed, and would pass.
  for (const char c : frame) EXPECT_LT(static_cast<unsigned char>(c), 0x80);
}

// dialog's --ascii-lines: the frames' glyphs become - | and +, every other glyph stays.
TEST(FrameRendererTest, AsciiLinesDrawOnlyTheBoxGlyphsInAscii) {
  ScreenFixture screen(16, 16);
  for (int i = 0; i < 256; ++i) {
    screen.Put(i / 16 + 1, i % 16 + 1, std::string(1, static_cast<char>(i)), 0x07);
  }
  FrameRenderer lines(GlyphSet::kUtf8AsciiLines, ColourDepth::kAnsi16, {16, 16});
  TerminalModel model = Terminal(16, 16);
  model.Apply(lines.Render(screen.View()));
  EXPECT_EQ(model.faults(), 0);
  for (int i = 0; i < 256; ++i) {
    const auto character = static_cast<uint8_t>(i);
    // A result of 0 means that the character is no line, and it must then appear as its usual
    // UTF-8 glyph.
    const char line = pc::LineAscii(character);
    EXPECT_EQ(model.At(i / 16 + 1, i % 16 + 1).glyph,
              line != 0 ? std::string(1, line) : std::string(pc::GlyphUtf8(character)))
        << i;
  }
  // The loop takes its expected characters from LineAscii itself, so these fixed values pin down
  // what that returns.
  EXPECT_EQ(pc::LineAscii(0xC9), '+');  // double top-left corner
  EXPECT_EQ(pc::LineAscii(0xCD), '-');
  EXPECT_EQ(pc::LineAscii(0xBA), '|');
  EXPECT_EQ(pc::LineAscii(0xB2), 0);  // a shade, no line
  EXPECT_EQ(pc::LineAscii(0xDB), 0);  // the full block of shadows and bars
}

TEST(FrameRendererTest, TextCursorFollowsTheConsole) {
  ScreenFixture screen;
  FrameRenderer renderer(GlyphSet::kUtf8, ColourDepth::kAnsi16, {25, 80});
  TerminalModel model = Terminal(25, 80);
  model.Apply(renderer.Render(screen.View()));
  EXPECT_FALSE(model.cursorVisible());

  // Row, column and visible. The cursor is moved before it is shown, so it does not appear at its
  // old place.
  screen.cursor = {5, 7, true};
  EXPECT_EQ(renderer.Render(screen.View()), "\x1b[5;7H\x1b[?25h");
  // After drawing elsewhere the cursor goes back to its place.
  screen.Put(1, 1, "A", 0x07);
  const std::string frame = renderer.Render(screen.View());
  // The cursor is still visible, so only its place is sent again, without another request to show
  // it.
  EXPECT_EQ(frame, "\x1b[HA\x1b[5;7H");
  screen.cursor.visible = false;
  EXPECT_EQ(renderer.Render(screen.View()), "\x1b[?25l");
  EXPECT_EQ(renderer.Render(screen.View()), "");
}

TEST(FrameRendererTest, TheCursorsShapeIsSentWhenItChanges) {
  ScreenFixture screen;
  FrameRenderer renderer(GlyphSet::kUtf8, ColourDepth::kAnsi16, {25, 80});
  renderer.Render(screen.View());
  screen.cursor = {5, 7, true};
  EXPECT_EQ(renderer.Render(screen.View()), "\x1b[5;7H\x1b[?25h") << "the underline is assumed";
  screen.cursor.shape = pc::CursorShape::kBlock;
  // "\x1b[2 q" asks for a steady block and "\x1b[4 q" for a steady underline.
  EXPECT_EQ(renderer.Render(screen.View()), "\x1b[2 q");
  EXPECT_EQ(renderer.Render(screen.View()), "");
  screen.cursor.shape = pc::CursorShape::kUnderline;
  EXPECT_EQ(renderer.Render(screen.View()), "\x1b[4 q");
  // Giving the terminal back resets its shape, so a block is asked for again afterwards.
  screen.cursor.shape = pc::CursorShape::kBlock;
  renderer.Render(screen.View());
  renderer.Invalidate();
  screen.cursor.shape = pc::CursorShape::kUnderline;
  // A renderer that still remembered the block would send "\x1b[4 q" here. The screen holds only
  // blanks, so " q" could come from nothing but a shape sequence.
  EXPECT_EQ(renderer.Render(screen.View()).find(" q"), std::string::npos);
}

TEST(FrameRendererTest, MouseCursorInvertsItsCellWithoutTouchingTheScreen) {
  ScreenFixture screen;
  screen.Put(2, 3, "ab", 0x1E);
  FrameRenderer renderer(GlyphSet::kUtf8, ColourDepth::kAnsi16, {25, 80});
  TerminalModel model = Terminal(25, 80);
  model.Apply(renderer.Render(screen.View()));

  screen.mouse = {true, 2, 3};
  // 1Eh (yellow on blue) inverted is 69h (light blue on brown): intensity stays.
  const std::string frame = renderer.Render(screen.View());
  // The cursor stands at column 5 after "ab", two cells past the one under the mouse. Only that
  // cell is written again.
  EXPECT_EQ(frame, "\b\b\x1b[94;43ma");
  model.Apply(frame);
  screen.mouse.column = 4;
  model.Apply(renderer.Render(screen.View()));
  // Moving the mouse changes two cells: the one it leaves has to get its own colours back, and the
  // one it enters is inverted.
  EXPECT_EQ(model.At(2, 3).sgr, AttributeSgr(0x1E, ColourDepth::kAnsi16));
  // 77h flips the three colour bits of foreground and background and leaves the intensity bit 08h
  // and the blink bit 80h alone.
  EXPECT_EQ(model.At(2, 4).sgr, AttributeSgr(0x1E ^ 0x77, ColourDepth::kAnsi16));
  EXPECT_EQ(screen.Attribute(2, 4), 0x1E);
  screen.mouse.visible = false;
  model.Apply(renderer.Render(screen.View()));
  ExpectShows(model, screen, renderer.placement(), ColourDepth::kAnsi16);
}

TEST(FrameRendererTest, MonochromeScreenIsDrawnWithoutColours) {
  ScreenFixture screen;
  screen.Put(1, 1, "u", 0x01);
  screen.Put(1, 2, "r", 0x70);
  FrameRenderer renderer(GlyphSet::kUtf8, ColourDepth::kTrueColour, {25, 80});
  TerminalModel model = Terminal(25, 80);
  model.Apply(renderer.Render(screen.View()));
  EXPECT_EQ(model.At(1, 1).sgr, AttributeSgr(0x01, ColourDepth::kTrueColour));

  // The adapter turns monochrome: everything is drawn again, in the monochrome look.
  screen.monochrome = true;
  model.Apply(renderer.Render(screen.View()));
  // The attributes have not changed, but the same values now mean another look, so the cells sent
  // before cannot be kept and a second clear is due.
  EXPECT_EQ(model.clears(), 2);
  ExpectShows(model, screen, renderer.placement(), ColourDepth::kMonochrome);
}

TEST(FrameRendererTest, SmallerTerminalShowsTheWindowBeingDrawn) {
  ScreenFixture screen;
  // Filled with a shade rather than blanks, so that a view moved by the wrong amount would show.
  for (int r = 1; r <= 25; ++r) screen.Put(r, 1, std::string(80, '\xb0'), 0x07);
  FrameRenderer renderer(GlyphSet::kUtf8, ColourDepth::kAnsi16, {10, 40});
  TerminalModel model = Terminal(10, 40);
  model.Apply(renderer.Render(screen.View()));

  // The box is 35 columns by 5 rows and fits the terminal, but it lies partly outside the first 10
  // rows and 40 columns.
  DrawBox(screen, 12, 23, 16, 57);
  screen.cursor = {14, 30, true};
  model.Apply(renderer.Render(screen.View()));
  EXPECT_EQ(model.faults(), 0);  // nothing written past an edge
  // Moved just enough to take in the box: screen rows 7 to 16, columns 18 to 57.
  EXPECT_EQ((ScreenPlacement{0, 0, 10, 40, 6, 17}), renderer.placement());
  ExpectShows(model, screen, renderer.placement(), ColourDepth::kAnsi16);
  EXPECT_TRUE(model.cursorVisible());
  // The cursor moves with the view: row 14 - 6 = 8 and column 30 - 17 = 13.
  EXPECT_EQ(model.cursorRow(), 8);
  EXPECT_EQ(model.cursorColumn(), 13);
}

TEST(FrameRendererTest, TerminalTooSmallForTheWindowSaysWhichSizeItNeeds) {
  ScreenFixture screen;
  // The box is 70 - 10 + 1 = 61 columns by 14 - 8 + 1 = 7 rows, which is the size in the message;
  // the shadow does not count. The terminal has rows enough, but not columns.
  DrawBox(screen, 8, 10, 14, 70);
  screen.cursor = {10, 12, true};
  FrameRenderer renderer(GlyphSet::kUtf8, ColourDepth::kAnsi16, {10, 40});
  TerminalModel model = Terminal(10, 40);
  model.Apply(renderer.Render(screen.View()));
  EXPECT_EQ(Row(model, 1), "Terminal too small, needs 61x7" + std::string(10, ' '));
  // The message alone, blanks between its words included; nothing of the screen is drawn beside
  // it.
  EXPECT_EQ(model.glyphsWritten(), 30);
  EXPECT_FALSE(model.cursorVisible());
  EXPECT_EQ(renderer.Render(screen.View()), "");  // said once

  // The long message takes 30 columns, so 20 leave room only for the short one.
  renderer.Resize({10, 20});
  // A new model stands for the resized terminal and counts from zero, so the one clear expected
  // further down belongs to the last frame alone.
  model = Terminal(10, 20);
  model.Apply(renderer.Render(screen.View()));
  EXPECT_EQ(Row(model, 1), "Needs 61x7" + std::string(10, ' '));

  renderer.Resize({10, 61});
  model = Terminal(10, 61);
  model.Apply(renderer.Render(screen.View()));
  EXPECT_EQ(model.clears(), 1);
  ExpectShows(model, screen, renderer.placement(), ColourDepth::kAnsi16);
  // At 61 columns the box just fits, so the view has to begin exactly at its left edge, column 10.
  EXPECT_EQ(renderer.placement().firstColumn, 9);
}

TEST(FrameRendererTest, LargerTerminalShowsTheScreenCentred) {
  ScreenFixture screen;
  screen.Put(1, 1, "T", 0x07);
  screen.cursor = {1, 2, true};
  FrameRenderer renderer(GlyphSet::kUtf8, ColourDepth::kAnsi16, {30, 100});
  TerminalModel model = Terminal(30, 100);
  model.Apply(renderer.Render(screen.View()));
  // Half of what is left over goes above and to the left: (30 - 25) / 2 rounds down to 2, and (100
  // - 80) / 2 is 10. The screen's first cell is therefore at terminal cell 3,11.
  EXPECT_EQ((ScreenPlacement{2, 10, 25, 80}), renderer.placement());
  EXPECT_EQ(model.At(3, 11).glyph, "T");
  EXPECT_EQ(model.At(1, 1).sgr, "\x1b[0m");  // the margin keeps the terminal's own colours
  EXPECT_EQ(model.cursorRow(), 3);
  EXPECT_EQ(model.cursorColumn(), 12);
  ExpectShows(model, screen, renderer.placement(), ColourDepth::kAnsi16);
}

TEST(FrameRendererTest, ResizeAndInvalidateRedrawEverything) {
  ScreenFixture screen;
  screen.Put(5, 5, "resize", 0x2F);
  FrameRenderer renderer(GlyphSet::kUtf8, ColourDepth::kAnsi16, {25, 80});
  renderer.Render(screen.View());

  renderer.Resize({20, 60});
  TerminalModel small = Terminal(20, 60);
  small.Apply(renderer.Render(screen.View()));
  EXPECT_EQ(small.clears(), 1);
  EXPECT_EQ(small.glyphsWritten(), 6);  // "resize": the clear shows the rest
  ExpectShows(small, screen, renderer.placement(), ColourDepth::kAnsi16);

  renderer.Invalidate();
  // A blank model stands for a terminal whose contents are lost. Had the renderer kept its record,
  // the frame would be empty and the word missing here.
  TerminalModel again = Terminal(20, 60);
  again.Apply(renderer.Render(screen.View()));
  EXPECT_EQ(again.glyphsWritten(), 6);
  ExpectShows(again, screen, renderer.placement(), ColourDepth::kAnsi16);
}

}  // namespace
}  // namespace host
