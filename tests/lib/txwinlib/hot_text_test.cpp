/*
 * Covers texts that carry a marker in front of their hot letter. The first test checks the pure
 * string functions that find the letter and strip the marker; the others print through ShowHotText
 * on the test machine's screen and read back characters, colours and cursor. Show puts the cursor
 * at row 3, column 10 first, because the text is written from the cursor on.
 */
#include "lib/txwinlib/hot_text.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/toolkit/screen_ops.h"
#include "tests/support/machine_test.h"

namespace txw {
namespace {

TEST(HotLetterTest, FollowsTheFirstMarkerUpperCased) {
  struct Case {
    std::string text, marker;
    char hot;
    std::string shown;
  };
  // Only the first marker is removed, so "~a~b" shows "a~b". A marker at the end is removed too
  // but gives no hot letter, hence 0. An empty marker matches nothing, and a marker may be longer
  // than one character.
  const Case cases[] = {
      {"~Open", "~", 'O', "Open"}, {"Save ~as", "~", 'A', "Save as"},
      {"~a~b", "~", 'A', "a~b"},   {"Quit", "~", 0, "Quit"},
      {"Quit~", "~", 0, "Quit"},   {"&&Print", "&&", 'P', "Print"},
      {"~Open", "", 0, "~Open"},   {"", "~", 0, ""},
      {"~1st", "~", '1', "1st"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HotLetter(c.text, c.marker), c.hot) << c.text;
    EXPECT_EQ(ShownText(c.text, c.marker), c.shown) << c.text;
    EXPECT_EQ(HasMarker(c.text, c.marker), c.shown != c.text) << c.text;
  }
}

class ShowHotTextTest : public txwtest::MachineTest {
 protected:
  // The three colour pairs differ, so the attribute of a cell tells which pair wrote it.
  static constexpr int16_t kHotFore = 14, kHotBack = 1, kHiFore = 15, kHiBack = 4, kFore = 0,
                           kBack = 7;
  void Show(const std::string& text, int16_t mode, int16_t width = 5) {
    Machine().console().Locate(3, 10);
    Machine().console().SetCursorVisible(true);
    ShowHotText(text, kHotFore, kHotBack, kHiFore, kHiBack, kFore, kBack, "~", "-", width, mode);
  }
  // The attribute of each cell from column 10 on, for a text of `length` characters: 'h' for
  // the hot colours, 'n' for the plain ones, 'H' for the highlight.
  std::string Colours(int length) const {
    std::string colours;
    for (int column = 10; column < 10 + length; ++column) {
      const uint8_t a = Attr(3, column);
      colours += a == tk::MakeAttr(kHotFore, kHotBack) ? 'h'
                 : a == tk::MakeAttr(kFore, kBack)     ? 'n'
                 : a == tk::MakeAttr(kHiFore, kHiBack) ? 'H'
                                                       : '?';
    }
    return colours;
  }
};

TEST_F(ShowHotTextTest, ShowsTheHotLetterInItsColoursOnlyInMode1) {
  struct Case {
    std::string text;
    int16_t mode;
    std::string shown, colours;
  };
  const Case cases[] = {
      {"~Open", 1, "Open", "hnnn"},          {"~Open", 2, "Open", "HHHH"},
      {"Save ~as", 1, "Save as", "nnnnnhn"}, {"Quit", 1, "Quit", "nnnn"},
      {"Quit~", 1, "Quit", "nnnn"},          {"~a~b", 1, "a~b", "hnn"},
  };
  for (const Case& c : cases) {
    Machine().console().Clear();
    Show(c.text, c.mode);
    const int length = static_cast<int>(c.shown.size());
    // One cell more than the text is read, to show that nothing is written after it.
    EXPECT_EQ(RowText(3, 10, 9 + length + 1), c.shown + " ") << c.text << " mode " << c.mode;
    EXPECT_EQ(Colours(length), c.colours) << c.text << " mode " << c.mode;
    // The marker takes no cell: "Save ~as" moves the cursor by 7, not 8.
    EXPECT_EQ(Machine().console().Cursor().column, 10 + length) << c.text;
    EXPECT_TRUE(Machine().console().Cursor().visible) << "a text leaves the cursor alone";
    const bool plain = c.mode == 1;
    // The console keeps the plain or highlight colours afterwards, not those of the hot letter.
    EXPECT_EQ(Machine().console().Fore(), plain ? kFore : kHiFore) << c.text;
    EXPECT_EQ(Machine().console().Back(), plain ? kBack : kHiBack) << c.text;
  }
}

TEST_F(ShowHotTextTest, DrawsTheSeparatorAsALineFromOneColumnLeft) {
  for (const int16_t mode : {int16_t{1}, int16_t{2}}) {
    Machine().console().Clear();
    // Width 5 gives 7 line characters in columns 9 to 15, one column beyond the text area on
    // either side. The cursor ends at 16 and, unlike after a text, is hidden.
    Show("-", mode, 5);
    EXPECT_EQ(RowText(3, 8, 17), " ───────  ") << "width + 2 characters from column 9";
    EXPECT_EQ(Attr(3, 9), mode == 1 ? tk::MakeAttr(kFore, kBack) : tk::MakeAttr(kHiFore, kHiBack));
    EXPECT_FALSE(Machine().console().Cursor().visible);
    EXPECT_EQ(Machine().console().Cursor().column, 16);
  }
}

}  // namespace
}  // namespace txw
