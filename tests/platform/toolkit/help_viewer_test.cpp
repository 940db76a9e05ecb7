/*
 * Runs the help viewer on a scripted host and compares what it draws. ShowHelp returns only when
 * the viewer is closed, so each test queues its keys, clicks and checks first and calls ShowHelp
 * last. The queued checks run while the viewer waits and copy screen rows into local strings,
 * which are compared after it returns. A script must therefore hold enough closing input to leave
 * every level it opened.
 */
#include "platform/toolkit/help_viewer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/keyboard/keyboard.h"
#include "tests/support/machine_test.h"
#include "tests/support/temp_tree.h"

namespace tk {
namespace {

// Scripted input after this wait arrives once the viewer sleeps waiting for input.
constexpr std::chrono::milliseconds kIdle{1};
constexpr int kFirstRow = kHelpTop + 1, kLastRow = kHelpBottom - 3, kHintRow = kHelpBottom - 1;

std::string LongText() {
  std::string text;
  for (int line = 1; line <= 40; ++line) text += "Line " + std::to_string(line) + "\n";
  return text;
}

// C: is a temporary folder holding DATES.HLP; LONG.HLP lies in a folder of TXW_HELP_PATH.
// The screen is full of '#' in white on blue, the cursor showing at row 12, column 30.
class HelpViewerTest : public txwtest::MachineTest {
 protected:
  pc::MachineConfig MakeConfig() override {
    // Two topics and no text before them, so the viewer starts with a list of exactly two entries.
    tree_.File("C/dates.hlp",
               ".topic Typing a date\n"
               "Type the day, the month and the year.\n"
               ".topic Keys\n"
               "Esc leaves the field.\n");
    tree_.File("lib/LONG.HLP", LongText());
    pc::MachineConfig config = tree_.DriveConfig("C", "C");
    // The "none" folder is never created, so finding LONG.HLP also shows that a missing folder
    // does not stop the search.
    config.environment.Set("TXW_HELP_PATH",
                           (tree_ / "none").string() + ":" + (tree_ / "lib").string());
    return config;
  }
  void SetUp() override {
    MachineTest::SetUp();
    for (int row = 1; row <= 25; ++row) {
      for (int column = 1; column <= 80; ++column) Machine().video().Store(row, column, '#', 0x17);
    }
    Machine().console().Locate(12, 30);
    Machine().console().SetCursorVisible(true);
  }

  // A text row of the viewer, without the blanks around it.
  std::string Row(int row) const {
    // The two columns skipped on each side hold the frame and a margin. Only trailing blanks are
    // cut after that, so an indent in the text would remain, and a blank row gives an empty
    // string.
    const std::string text = RowText(row, kHelpLeft + 2, kHelpRight - 2);
    const auto end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
  }
  // Runs a check once the viewer waits for input.
  host::HeadlessHost& Then(std::function<void()> check) {
    return host_.Wait(kIdle).Check(std::move(check));
  }
  host::HeadlessHost& Esc() { return host_.Key(27, pc::scan::kEsc); }
  host::HeadlessHost& Enter() { return host_.Key(13, pc::scan::kEnter); }

  // Characters are compared over the whole screen, but the attribute only in the viewer's left
  // column. The cursor must be back at the place and visibility that SetUp gave it.
  void ExpectScreenGivenBack() {
    for (int row = 1; row <= 25; ++row) {
      ASSERT_EQ(RowText(row), std::string(80, '#')) << "row " << row;
      ASSERT_EQ(Attr(row, kHelpLeft), 0x17) << "row " << row;
    }
    EXPECT_EQ(Machine().console().Cursor().row, 12);
    EXPECT_EQ(Machine().console().Cursor().column, 30);
    EXPECT_TRUE(Machine().console().Cursor().visible);
  }

  txwtest::TempTree tree_;
};

TEST_F(HelpViewerTest, AFileWithTopicsOffersThemAndShowsTheOneChosen) {
  std::string top, list, lit, hint, text, textHint, back;
  bool cursorShown = true;
  Then([&] {
    top = RowText(kHelpTop, kHelpLeft, kHelpRight);
    list = Row(kFirstRow) + "|" + Row(kFirstRow + 1) + "|" + Row(kFirstRow + 2);
    lit = std::to_string(Attr(kFirstRow, kHelpLeft + 1)) + " " +
          std::to_string(Attr(kFirstRow + 1, kHelpLeft + 1));
    hint = Row(kHintRow);
    cursorShown = Machine().console().Cursor().visible;
  });
  // Down and Enter open the second topic, the first Esc returns to the list, and the second Esc
  // closes the viewer.
  host_.ExtendedKey(pc::scan::kDown);
  Enter();
  Then([&] {
    text = Row(kFirstRow) + "|" + Row(kFirstRow + 1);
    textHint = Row(kHintRow);
  });
  Esc();
  Then([&] {
    back = Row(kFirstRow + 1) + " " + std::to_string(Attr(kFirstRow + 1, kHelpLeft + 1));
  });
  Esc();
  // Colour 0 and an empty title select the defaults, 0x1F and "Help". The file name is matched
  // without its outer blanks and regardless of case.
  ShowHelp(0, "", 1, " dates ");

  std::string edge;
  // The edge is built in a loop because this character takes several bytes in UTF-8. With 32 on
  // each side, the 6 characters of the title and 2 corners, the window is 72 columns wide.
  for (int i = 0; i < 32; ++i) edge += "═";
  EXPECT_EQ(top, "╔" + edge + " Help " + edge + "╗");
  EXPECT_EQ(list, "Typing a date|Keys|");
  // The lit entry swaps the two colours and drops the brightness bit: 0x1F has foreground F and
  // background 1, which gives 0x71.
  EXPECT_EQ(lit, std::to_string(0x71) + " " + std::to_string(0x1F));
  EXPECT_EQ(hint, "DATES" + std::string(39, ' ') + "Enter: open   Esc: close");
  EXPECT_FALSE(cursorShown);
  EXPECT_EQ(text, "Esc leaves the field.|");
  EXPECT_EQ(textHint, "DATES: Keys                                                Esc: back");
  // The list comes back with the opened entry still lit, not the first one.
  EXPECT_EQ(back, "Keys " + std::to_string(0x71));
  ExpectScreenGivenBack();
}

TEST_F(HelpViewerTest, AMissingFileIsSaidInTheViewer) {
  // One name has no file, one is a path back to the folder that does hold dates.hlp, and one is
  // longer than eight characters. All three end in the same message, of which only the fixed first
  // 19 characters are compared.
  for (const char* name : {"NOSUCH", "../C/DATES", "TOOLONGNAME"}) {
    std::string said;
    Then([&] { said = Row(kFirstRow); });
    Esc();
    ShowHelp(0, "", 1, name);
    EXPECT_EQ(said.substr(0, 19), "No help file named ") << name;
    ExpectScreenGivenBack();
  }
}

TEST_F(HelpViewerTest, WithoutAFileItOffersTheHelpFilesFound) {
  // The file list appears in two ways: the flag is 0, which makes the viewer ignore the name
  // given, or the flag is 1 and the name is blank.
  for (const auto& [useFile, file] : {std::pair{0, "DATES"}, std::pair{1, "   "}}) {
    std::string files, opened, again;
    Then([&] { files = Row(kFirstRow) + "|" + Row(kFirstRow + 1) + "|" + Row(kFirstRow + 2); });
    host_.ExtendedKey(pc::scan::kDown);
    Enter();
    Then([&] { opened = Row(kFirstRow) + "|" + Row(kHintRow); });
    Esc();
    Then([&] { again = Row(kFirstRow); });
    Esc();
    ShowHelp(0, "", static_cast<int16_t>(useFile), file);
    EXPECT_EQ(files, "DATES|LONG|");
    // LONG.HLP has no topics, so Enter opens its text directly and the hint shows the file name
    // without a colon and topic.
    EXPECT_EQ(opened,
              "Line 1|LONG                                                       Esc: back");
    EXPECT_EQ(again, "DATES");
    ExpectScreenGivenBack();
  }
}

TEST_F(HelpViewerTest, KeysScrollTheText) {
  struct Case {
    const char* name;
    std::vector<int16_t> keys;  // key codes, minus the scan code for an extended key
    std::string firstRow;
  };
  // The 40 lines are shown 17 at a time, so the last possible first line is 24. A page moves 16
  // lines to keep one in view: PgDn goes from 1 to 17, a second page would reach 33 but stops at
  // 24, and PgUp from there gives 8.
  const Case cases[] = {
      {"Down", {-pc::scan::kDown}, "Line 2"},
      {"Up at the top", {-pc::scan::kUp}, "Line 1"},
      {"PgDn overlaps a line", {-pc::scan::kPgDn}, "Line 17"},
      {"Enter pages too", {13, 13}, "Line 24"},
      {"End", {-pc::scan::kEnd}, "Line 24"},
      {"Down at the end", {-pc::scan::kEnd, -pc::scan::kDown}, "Line 24"},
      {"PgUp", {-pc::scan::kEnd, -pc::scan::kPgUp}, "Line 8"},
      {"Home", {-pc::scan::kEnd, -pc::scan::kHome}, "Line 1"},
  };
  for (const Case& c : cases) {
    std::string first;
    for (const int16_t key : c.keys) {
      // An extended key is sent as character 0 with its scan code. Any other key here is Enter,
      // whose scan code is 28.
      host_.Key(key < 0 ? uint8_t{0} : static_cast<uint8_t>(key),
                static_cast<uint8_t>(key < 0 ? -key : 28));
    }
    Then([&] { first = Row(kFirstRow); });
    Esc();
    ShowHelp(0, "", 1, "LONG");
    EXPECT_EQ(first, c.firstRow) << c.name;
  }
}

TEST_F(HelpViewerTest, TheMouseScrollsByTheBarAndTheRightButtonCloses) {
  std::string bar, afterArrow, afterTrack, afterUp;
  Then([&] {
    bar = RowText(kFirstRow, kHelpRight, kHelpRight) +
          RowText(kFirstRow + 1, kHelpRight, kHelpRight) +
          RowText(kFirstRow + 2, kHelpRight, kHelpRight) +
          RowText(kLastRow, kHelpRight, kHelpRight);
  });
  // The bar's bottom cell moves one line down, to 2. The track below the thumb moves a page of 16,
  // to 18, and the top cell moves one line up, to 17.
  host_.Click(kLastRow, kHelpRight);
  Then([&] { afterArrow = Row(kFirstRow); });
  host_.Click(kLastRow - 1, kHelpRight);
  Then([&] { afterTrack = Row(kFirstRow); });
  host_.Click(kFirstRow, kHelpRight);
  Then([&] { afterUp = Row(kFirstRow); });
  host_.Click(10, 10, 1);
  ShowHelp(0, "", 1, "LONG");
  EXPECT_EQ(bar, "▲█▒▼");
  EXPECT_EQ(afterArrow, "Line 2");
  EXPECT_EQ(afterTrack, "Line 18");
  EXPECT_EQ(afterUp, "Line 17");
  EXPECT_FALSE(Machine().mouse().CursorShown());
  ExpectScreenGivenBack();
}

TEST_F(HelpViewerTest, AClickOnAnEntryOpensIt) {
  std::string opened;
  host_.Click(kFirstRow + 1, 20);
  Then([&] { opened = Row(kFirstRow); });
  // The first right click leaves the topic for the list and the second closes the viewer.
  host_.Click(1, 1, 1).Click(1, 1, 1);
  ShowHelp(0, "", 1, "DATES");
  EXPECT_EQ(opened, "Esc leaves the field.");
  ExpectScreenGivenBack();
}

TEST_F(HelpViewerTest, TheCallersColourAndTitle) {
  std::string top;
  uint8_t text = 0, lit = 0;
  Then([&] {
    top = RowText(kHelpTop, kHelpLeft, kHelpRight);
    text = Attr(kFirstRow + 1, kHelpLeft + 2);
    lit = Attr(kFirstRow, kHelpLeft + 2);
  });
  Esc();
  ShowHelp(0x4E, "Entering dates" + std::string(60, '!'), 1, "DATES");
  // The title is cut to 48 characters, here 14 of words and 34 marks, with a blank on either side.
  const std::string title = " Entering dates" + std::string(34, '!') + " ";
  EXPECT_EQ(top.substr(top.find(' '), title.size()), title);
  EXPECT_EQ(text, 0x4E);
  // The same swap as for the default colour: 0x4E has foreground E, which without brightness is 6,
  // and background 4.
  EXPECT_EQ(lit, 0x64);
}

}  // namespace
}  // namespace tk
