/*
 * Runs DateEntry() against scripted keys and checks the returned text, the exit code, the bells
 * and the screen. Keys and checks are queued on the host before the call, because the routine
 * returns only when a key ends the editing and the date is accepted. A Check callback runs at its
 * place among the queued keys, so it sees the field in mid-edit and stores what it saw in locals,
 * which are compared after the return.
 */
#include "lib/daytime/date_entry.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/keyboard/keyboard.h"
#include "platform/toolkit/help_viewer.h"
#include "tests/support/machine_test.h"
#include "tests/support/temp_tree.h"

namespace txw {
namespace {

constexpr int kRow = 10, kColumn = 20;
// Scripted input after this wait arrives once the routine sleeps waiting for input.
constexpr std::chrono::milliseconds kIdle{1};
const std::string kBlanks(8, ' ');

// The field starts at row 10, column 20; C: is an empty temporary folder, so no help file
// is found.
class DateEntryTest : public txwtest::MachineTest {
 protected:
  pc::MachineConfig MakeConfig() override { return tree_.DriveConfig("C", "C"); }

  // Places the cursor first, since the field opens where the cursor stands. The overloads that
  // take a string run the routine; the one without arguments only queues the Enter key.
  std::string Enter(const std::string& initial, int16_t& exitCode) {
    Machine().console().Locate(kRow, kColumn);
    return DateEntry(initial, 1, "DATES", exitCode);
  }
  std::string Enter(const std::string& initial) {
    int16_t exitCode = -5;
    return Enter(initial, exitCode);
  }
  // Reads the eight cells of the field, columns 20 to 27.
  std::string Field() const { return RowText(kRow, kColumn, kColumn + 7); }
  // The place of the cursor in the field, 1 to 8, while the routine waits.
  int Position() { return Machine().console().Cursor().column - kColumn + 1; }

  host::HeadlessHost& Enter() { return host_.Key(13, pc::scan::kEnter); }
  host::HeadlessHost& Esc() { return host_.Key(27, pc::scan::kEsc); }

  txwtest::TempTree tree_;
};

TEST_F(DateEntryTest, AnEmptyOrBlankInitialShowsThePlaceholderAndGivesBlanks) {
  for (const std::string& initial : {std::string(), kBlanks}) {
    std::string shown;
    // -5 is none of the expected exit codes, so a call that left the variable alone would fail the
    // check below.
    int16_t exitCode = -5;
    host_.Check([&] { shown = Field(); });
    Enter();
    EXPECT_EQ(Enter(initial, exitCode), kBlanks);
    EXPECT_EQ(shown, "DD/MM/YY");
    EXPECT_EQ(exitCode, 0);
    // The placeholder must not stay on the screen when no date was given.
    EXPECT_EQ(Field(), kBlanks);

    host_.Check([] {});
    Esc();
    EXPECT_EQ(Enter(initial, exitCode), kBlanks);
    EXPECT_EQ(exitCode, 1);
    EXPECT_EQ(host_.Bells(), 0);
  }
}

TEST_F(DateEntryTest, EditsInBlackOnWhiteAndLeavesTheDateInWhiteOnBlack) {
  std::string shown;
  uint8_t attr = 0;
  bool cursorShown = false;
  host_.Check([&] {
    shown = Field();
    attr = Attr(kRow, kColumn + 7);
    cursorShown = Machine().console().Cursor().visible;
  });
  Enter();
  EXPECT_EQ(Enter("5/3/94"), "05/03/94");
  // The six characters are shown as given, padded to eight; the zeros appear only once the date is
  // accepted.
  EXPECT_EQ(shown, "5/3/94  ");
  // 0x70 is black on light grey, read at the last cell to show that the colour covers the padding
  // too.
  EXPECT_EQ(attr, 0x70);
  EXPECT_TRUE(cursorShown);
  EXPECT_EQ(Field(), "05/03/94");
  EXPECT_EQ(Attr(kRow, kColumn), 0x07);
  EXPECT_EQ(Attr(kRow, kColumn + 8), 0x07);  // untouched: the screen was cleared that way
  EXPECT_FALSE(Machine().console().Cursor().visible);
  // The cursor ends just past the field, in column 28.
  EXPECT_EQ(Machine().console().Cursor().column, kColumn + 8);
  EXPECT_EQ(Machine().console().Fore(), 7);
  EXPECT_EQ(Machine().console().Back(), 0);
}

TEST_F(DateEntryTest, AnInitialLongerThanTheFieldIsCut) {
  Enter();
  EXPECT_EQ(Enter("05/03/94 and more"), "05/03/94");
}

TEST_F(DateEntryTest, TypingOverThePlaceholderKeepsItsRest) {
  std::string shown;
  // Six digits fill places 1 to 6 and leave the YY of the placeholder in 7 and 8. The letters are
  // ignored and the digits split in pairs, giving 05, 03 and 94.
  host_.Type("050394").Check([&] { shown = Field(); });
  Enter();
  EXPECT_EQ(Enter(""), "05/03/94");
  EXPECT_EQ(shown, "050394YY");
}

TEST_F(DateEntryTest, KeysThatEndTheEditingSetTheExitCode) {
  struct Case {
    uint8_t character, scan;
    int16_t exitCode;
  };
  // Tab's scan code occurs twice: with character 0, as the BIOS reports Shift+Tab, it ends with 3
  // like Up; with character 9 it ends with 4 like Down.
  const Case cases[] = {
      {13, pc::scan::kEnter, 0}, {27, pc::scan::kEsc, 1}, {0, pc::scan::kF2, 2},
      {0, pc::scan::kUp, 3},     {0, pc::scan::kTab, 3},  {0, pc::scan::kDown, 4},
      {9, pc::scan::kTab, 4},    {0, pc::scan::kPgUp, 5}, {0, pc::scan::kPgDn, 6},
      {0xE0, pc::scan::kUp, 3},  // the grey arrow of an enhanced keyboard
  };
  for (const Case& c : cases) {
    int16_t exitCode = -5;
    host_.Key(c.character, c.scan);
    EXPECT_EQ(Enter("05/03/94", exitCode), "05/03/94") << int{c.scan};
    EXPECT_EQ(exitCode, c.exitCode) << int{c.scan};
  }
}

TEST_F(DateEntryTest, AnImpossibleDateRingsAndIsEditedAgainKeepingTheExitCode) {
  std::string again;
  int position = 0;
  // The first Enter is refused with a bell and puts the cursor back at place 1. Esc sets the exit
  // code to 1 but the same date is refused with a second bell. Then 28 overwrites the 31, and the
  // last Enter is accepted without setting the code back to 0.
  host_.Type("31/02/94");
  Enter().Check([&] {
    again = Field();
    position = Position();
  });
  Esc();  // the same field: refused again, the exit code stays 1
  host_.Type("28");
  Enter();
  int16_t exitCode = -5;
  EXPECT_EQ(Enter("", exitCode), "28/02/94");
  EXPECT_EQ(again, "31/02/94");
  EXPECT_EQ(position, 1);
  EXPECT_EQ(host_.Bells(), 2);
  EXPECT_EQ(exitCode, 1);
}

TEST_F(DateEntryTest, TwoDigitYearsBelow80AreRefused) {
  std::string again;
  host_.Type("05/03/05");
  Enter().Check([&] { again = Field(); });
  // End goes to place 8 and Left to 7, so 94 replaces the refused year 05.
  host_.ExtendedKey(pc::scan::kEnd).ExtendedKey(pc::scan::kLeft).Type("94");
  Enter();
  EXPECT_EQ(Enter(""), "05/03/94");
  EXPECT_EQ(again, "05/03/05");
  EXPECT_EQ(host_.Bells(), 1);
}

TEST_F(DateEntryTest, ANinthCharacterOverwritesTheEighth) {
  // After the 4 lands in place 8 the cursor has nowhere further to go, so the 5 replaces it and 94
  // becomes 95.
  host_.Type("05/03/945");
  Enter();
  EXPECT_EQ(Enter(""), "05/03/95");
}

TEST_F(DateEntryTest, CursorKeysMoveWithinTheField) {
  struct Case {
    const char* name;
    std::vector<uint8_t> scans;
    int position;
  };
  const Case cases[] = {
      {"Left at the start", {pc::scan::kLeft}, 1},
      {"Right", {pc::scan::kRight, pc::scan::kRight}, 3},
      {"End", {pc::scan::kEnd}, 8},
      {"Right at the end", {pc::scan::kEnd, pc::scan::kRight}, 8},
      {"Left from the end", {pc::scan::kEnd, pc::scan::kLeft}, 7},
      {"Home", {pc::scan::kEnd, pc::scan::kHome}, 1},
  };
  for (const Case& c : cases) {
    int position = 0;
    for (const uint8_t scan : c.scans) host_.ExtendedKey(scan);
    host_.Check([&] { position = Position(); });
    Enter();
    // The returned date does not matter here; the call only plays the queued keys, and the check
    // has stored the position by then.
    Enter("05/03/94");
    EXPECT_EQ(position, c.position) << c.name;
  }
}

TEST_F(DateEntryTest, OnlyDigitsBlankDashAndSlashAreTyped) {
  std::string shown;
  // The refused characters neither change the field nor ring the bell. F1 has scan code 59, so 59
  // + 5 is F6.
  host_.Type(".a+").Key(0, 59 + 5).Check([&] { shown = Field(); });  // F6: no key of the field
  Enter();
  EXPECT_EQ(Enter("05/03/94"), "05/03/94");
  EXPECT_EQ(shown, "05/03/94");
  EXPECT_EQ(host_.Bells(), 0);

  // Seven characters over 05/03/94 leave the old 4 in place 8, so the field reads "1-3-94 4". The
  // groups are 1, 3 and 94, and the fourth one is dropped.
  host_.Type("1-3-94 ");
  Enter();
  EXPECT_EQ(Enter("05/03/94"), "01/03/94");
}

TEST_F(DateEntryTest, BackspaceBlanksTheCharacterBeforeTheCursor) {
  std::string shown;
  int position = 0;
  host_.Key(8, pc::scan::kBackspace);  // at the first place: the bell only
  // Two steps right reach place 3; Backspace then blanks the 5 in place 2 and moves the cursor
  // there, so the 7 typed next turns 15 into 17.
  host_.ExtendedKey(pc::scan::kRight).ExtendedKey(pc::scan::kRight).Key(8, pc::scan::kBackspace);
  host_.Check([&] {
    shown = Field();
    position = Position();
  });
  host_.Type("7");
  Enter();
  EXPECT_EQ(Enter("15/03/94"), "17/03/94");
  EXPECT_EQ(shown, "1 /03/94");
  EXPECT_EQ(position, 2);
  EXPECT_EQ(host_.Bells(), 1);
}

TEST_F(DateEntryTest, CtrlEndBlanksTheRestOfTheField) {
  std::string shown;
  int position = 0;
  bool cursorShown = false;
  // Three steps right reach place 4, so Ctrl+End keeps "05/" and blanks places 4 to 8 without
  // moving the cursor.
  for (int i = 0; i < 3; ++i) host_.ExtendedKey(pc::scan::kRight);
  host_.ExtendedKey(pc::scan::kCtrlEnd).Check([&] {
    shown = Field();
    position = Position();
    cursorShown = Machine().console().Cursor().visible;
  });
  // From place 1 Ctrl+End blanks the whole field, which Enter accepts as no date instead of
  // refusing it.
  host_.ExtendedKey(pc::scan::kHome).ExtendedKey(pc::scan::kCtrlEnd);
  Enter();
  EXPECT_EQ(Enter("05/03/94"), kBlanks);
  EXPECT_EQ(shown, "05/     ");
  EXPECT_EQ(position, 4);
  EXPECT_TRUE(cursorShown);
}

TEST_F(DateEntryTest, F1ShowsHelpAndGivesBackTheScreenAndCursor) {
  // This text lies on a row the viewer covers, so finding it again at the end shows that the
  // screen was restored.
  Machine().console().Locate(tk::kHelpTop + 1, 1);
  Machine().console().Write("under the viewer");
  std::string inViewer, field;
  int position = 0;
  bool cursorShown = false;
  host_.ExtendedKey(pc::scan::kRight).ExtendedKey(pc::scan::kF1);
  host_.Wait(kIdle).Check([&] { inViewer = Picture(tk::kHelpTop + 1, 1, tk::kHelpTop + 1, 60); });
  // This Esc closes the viewer only; the field is still being edited until the Enter below.
  Esc().Wait(kIdle).Check([&] {
    field = Field();
    position = Position();
    cursorShown = Machine().console().Cursor().visible;
  });
  Enter();
  EXPECT_EQ(Enter("05/03/94"), "05/03/94");
  EXPECT_NE(inViewer.find("No help file named DATES.HLP was found."), std::string::npos)
      << inViewer;
  EXPECT_EQ(RowText(tk::kHelpTop + 1, 1, 16), "under the viewer");
  EXPECT_EQ(field, "05/03/94");
  EXPECT_EQ(position, 2);
  EXPECT_TRUE(cursorShown);
}

}  // namespace
}  // namespace txw
