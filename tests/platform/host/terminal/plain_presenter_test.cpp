/*
 * Feeds hand-made text screens to a PlainPresenter and checks the lines of text it gives back.
 * Each Show call takes the whole screen and returns the text that is due by then; Finish returns
 * what is still held at the end. The tests join these pieces and compare the result.
 */
#include "platform/host/terminal/plain_presenter.h"

#include <gtest/gtest.h>

#include "tests/platform/host/terminal/screen_fixture.h"

namespace host {
namespace {

using testing::ScreenFixture;

// The frame spans columns 20 to 61 and takes one row above and one below `row`. The text goes on
// last, over the blanks, and has room for 39 characters before it would reach the right border.
void DrawWindow(ScreenFixture& screen, int row, std::string_view text) {
  const std::string inner(40, ' ');
  screen.Put(row - 1, 20, "\xc9" + std::string(40, '\xcd') + "\xbb", 0x1F);
  screen.Put(row, 20, "\xba" + inner + "\xba", 0x1F);
  screen.Put(row + 1, 20, "\xc8" + std::string(40, '\xcd') + "\xbc", 0x1F);
  screen.Put(row, 22, text, 0x1E);
}

TEST(PlainPresenterTest, MessagesOfARunBecomeLinesWithoutFramesOrEscapes) {
  ScreenFixture screen;
  PlainPresenter presenter(GlyphSet::kUtf8);
  std::string out;
  DrawWindow(screen, 13, "Searching for \\Mailin Directory");
  out += presenter.Show(screen.View());
  screen.Fill(' ', 0x0F);
  out += presenter.Show(screen.View());
  DrawWindow(screen, 12, "Successfully Changed To C:\\MAILIN");
  out += presenter.Show(screen.View());
  out += presenter.Show(screen.View());  // the same screen again adds nothing
  screen.Fill(' ', 0x0F);
  DrawWindow(screen, 12, "Thank You For Using Dirhunt");
  out += presenter.Show(screen.View());
  out += presenter.Finish();
  EXPECT_EQ(out,
            "Searching for \\Mailin Directory\n"
            "Successfully Changed To C:\\MAILIN\n"
            "Thank You For Using Dirhunt\n");
  EXPECT_EQ(out.find('\x1b'), std::string::npos);
}

TEST(PlainPresenterTest, ARowPrintsOnceItStopsGrowing) {
  ScreenFixture screen;
  PlainPresenter presenter(GlyphSet::kUtf8);
  std::string out;
  for (const std::string_view shown : {"W", "Wor", "Working"}) {
    screen.Put(5, 10, shown, 0x07);
    out += presenter.Show(screen.View());
  }
  EXPECT_EQ(out, "");
  // The three blanks wipe out the tail of "Working"; the row no longer extends its old text, so
  // that text is due.
  screen.Put(5, 10, "Done   ", 0x07);
  out += presenter.Show(screen.View());
  EXPECT_EQ(out, "Working\n");
  screen.Put(2, 1, "two  words", 0x07);  // inner blanks stay
  out += presenter.Show(screen.View());
  // Row 2 is expected before row 5, though "Done" was drawn first.
  EXPECT_EQ(out + presenter.Finish(), "Working\ntwo  words\nDone\n");
}

TEST(PlainPresenterTest, AsciiGlyphsInANonUtf8Locale) {
  ScreenFixture screen;
  // In code page 437 \x82 is an e with an acute accent and \x10 a triangle pointing right, hence
  // the plain e and >.
  screen.Put(1, 1, "caf\x82 \x10 ok", 0x07);
  PlainPresenter presenter(GlyphSet::kAscii);
  presenter.Show(screen.View());
  EXPECT_EQ(presenter.Finish(), "cafe > ok\n");
}

}  // namespace
}  // namespace host
