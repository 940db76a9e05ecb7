/*
 * Runs the ten-place date field on a simulated machine and checks the date it returns, its exit
 * code, its bells and what it shows. Each test first queues keys and screen checks on host_, then
 * calls Enter(initial, exitCode), which works through the queue until the field ends. A refused
 * date keeps the field open, so the tests with refused dates queue a further ending.
 */
#include "lib/daytime/full_date_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/keyboard/keyboard.h"
#include "tests/support/machine_test.h"
#include "tests/support/temp_tree.h"

namespace txw {
namespace {

constexpr int kRow = 10, kColumn = 20;
const std::string kBlanks(10, ' ');

// The field starts at row 10, column 20; C: is an empty temporary folder.
class FullDateEntryTest : public txwtest::MachineTest {
 protected:
  pc::MachineConfig MakeConfig() override { return tree_.DriveConfig("C", "C"); }

  std::string Enter(const std::string& initial, int16_t& exitCode) {
    Machine().console().Locate(kRow, kColumn);
    return FullDateEntry(initial, 1, "DATES", exitCode);
  }
  std::string Field() const { return RowText(kRow, kColumn, kColumn + 9); }
  int Position() { return Machine().console().Cursor().column - kColumn + 1; }

  // Shares its name with the function above: without arguments it only queues the key, with two it
  // runs the field.
  host::HeadlessHost& Enter() { return host_.Key(13, pc::scan::kEnter); }
  host::HeadlessHost& Esc() { return host_.Key(27, pc::scan::kEsc); }

  txwtest::TempTree tree_;
};

TEST_F(FullDateEntryTest, ShowsThePlaceholderAndLeavesTheDateInWhiteOnBlack) {
  std::string shown;
  uint8_t attr = 0;
  host_.Check([&] {
    shown = Field();
    attr = Attr(kRow, kColumn + 9);
  });
  host_.Type("05032027");
  Enter();
  // -5 is none of the exit codes expected here, so a code left unset fails the test.
  int16_t exitCode = -5;
  EXPECT_EQ(Enter("", exitCode), "05/03/2027");
  EXPECT_EQ(shown, "DD/MM/YYYY");
  EXPECT_EQ(attr, 0x70);
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(Field(), "05/03/2027");
  EXPECT_EQ(Attr(kRow, kColumn), 0x07);
  EXPECT_FALSE(Machine().console().Cursor().visible);
}

TEST_F(FullDateEntryTest, WhatTheFieldGivesForEachEnding) {
  struct Case {
    const char* name;
    const char* initial;
    uint8_t character, scan;
    const char* result;
    int16_t exitCode;
  };
  // Esc gives ten blanks and code 1 whatever the date, and Enter on the untouched placeholder
  // gives ten blanks with code 0, so only the code tells the two apart.
  const Case cases[] = {
      {"Enter on a full date", "31/12/2099", 13, pc::scan::kEnter, "31/12/2099", 0},
      {"Enter on a two-digit year", "5/3/27", 13, pc::scan::kEnter, "05/03/2027", 0},
      {"Enter on the year 1980", "1/1/80", 13, pc::scan::kEnter, "01/01/1980", 0},
      {"Enter on the placeholder", "", 13, pc::scan::kEnter, "          ", 0},
      {"Esc on a date", "05/03/2027", 27, pc::scan::kEsc, "          ", 1},
      {"Esc on an impossible date", "31/02/2027", 27, pc::scan::kEsc, "          ", 1},
      {"Esc on a year out of range", "01/01/2100", 27, pc::scan::kEsc, "          ", 1},
      {"F2", "05/03/2027", 0, pc::scan::kF2, "05/03/2027", 2},
      {"Shift-Tab", "05/03/2027", 0, pc::scan::kTab, "05/03/2027", 3},
      {"Tab", "05/03/2027", 9, pc::scan::kTab, "05/03/2027", 4},
      {"PgUp", "05/03/2027", 0, pc::scan::kPgUp, "05/03/2027", 5},
      {"PgDn", "05/03/2027", 0, pc::scan::kPgDn, "05/03/2027", 6},
  };
  for (const Case& c : cases) {
    int16_t exitCode = -5;
    host_.Key(c.character, c.scan);
    EXPECT_EQ(Enter(c.initial, exitCode), c.result) << c.name;
    EXPECT_EQ(exitCode, c.exitCode) << c.name;
  }
  EXPECT_EQ(host_.Bells(), 0);
}

TEST_F(FullDateEntryTest, RefusedDatesRingAndAreEditedAgainUntilEscLeaves) {
  struct Case {
    const char* name;
    const char* typed;
    const char* again;  // the normalised field shown for editing again
  };
  const Case cases[] = {
      {"an impossible day", "29/02/2027", "29/02/2027"},
      {"a year after 2099", "01/01/2100", "01/01/2100"},
      {"a year before 1980", "31/12/1979", "31/12/1979"},
      {"three digits of year", "1/1/199", "01/01/0199"},
      {"no year", "1/1", "01/01/0000"},
  };
  for (const Case& c : cases) {
    std::string again;
    int position = 0;
    host_.Type(c.typed);
    // Ctrl-End blanks what a short text leaves of the placeholder; a full ten characters leave
    // nothing over.
    if (std::string(c.typed).size() < 10) host_.ExtendedKey(pc::scan::kCtrlEnd);
    // Down ends the edit and so has the date judged; the check then sees the second round, with
    // the cursor back on place 1.
    host_.ExtendedKey(pc::scan::kDown).Check([&] {
      again = Field();
      position = Position();
    });
    Esc();
    // The host's count runs on from case to case, so each case compares with its own start.
    const int bells = host_.Bells();
    int16_t exitCode = -5;
    EXPECT_EQ(Enter("", exitCode), kBlanks) << c.name;
    EXPECT_EQ(again, c.again) << c.name;
    EXPECT_EQ(position, 1) << c.name;
    EXPECT_EQ(host_.Bells() - bells, 1) << c.name << ": the refusal rings, Esc does not";
    EXPECT_EQ(exitCode, 1) << c.name;
  }
}

TEST_F(FullDateEntryTest, AnExitKeyOnARefusedDateKeepsItsCodeForEnter) {
  host_.Type("31/02/2027");
  // PgDn sets code 6 although the date is refused. The cursor returns to the first place, so 28
  // replaces 31, and the later Enter, which alone gives 0, leaves the 6 standing.
  host_.ExtendedKey(pc::scan::kPgDn);
  host_.Type("28");
  Enter();
  int16_t exitCode = -5;
  EXPECT_EQ(Enter("", exitCode), "28/02/2027");
  EXPECT_EQ(exitCode, 6);
  EXPECT_EQ(host_.Bells(), 1);
}

TEST_F(FullDateEntryTest, KeysEditAllTenPlaces) {
  struct Case {
    const char* name;
    std::vector<uint8_t> scans;
    const char* typed;
    const char* result;
  };
  // Typing starts on place 1. Of the twelve Rights nine are enough to reach place 10, and 9 there
  // turns 2027 into 2029; in the third case the 4 lands on place 10 and the 5 then replaces it.
  const Case cases[] = {
      {"End is the tenth place", {pc::scan::kEnd}, "8", "05/03/2028"},
      {"Right stops at the tenth", std::vector<uint8_t>(12, pc::scan::kRight), "9", "05/03/2029"},
      {"an eleventh character overwrites the tenth", {}, "05/03/20245", "05/03/2025"},
      {"Ctrl-End from the seventh place, then a two-digit year",
       {pc::scan::kRight, pc::scan::kRight, pc::scan::kRight, pc::scan::kRight, pc::scan::kRight,
        pc::scan::kRight, pc::scan::kCtrlEnd},
       "94",
       "05/03/1994"},
  };
  for (const Case& c : cases) {
    for (const uint8_t scan : c.scans) host_.ExtendedKey(scan);
    host_.Type(c.typed);
    Enter();
    int16_t exitCode = -5;
    EXPECT_EQ(Enter("05/03/2027", exitCode), c.result) << c.name;
  }
}

}  // namespace
}  // namespace txw
