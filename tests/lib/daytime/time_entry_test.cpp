/*
 * Checks an eight-place clock field from the inside out: how one key changes the text and the
 * cursor place, which texts count as a time of day, and how the whole field behaves. The first two
 * are called directly, with no machine. For the field itself, keys are queued on host_ before
 * Enter() runs TimeEntry, and the queue has to end with a key that lets the field return, which
 * Enter on a time out of range does not.
 */
#include "lib/daytime/time_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/keyboard/keyboard.h"
#include "platform/services/key.h"
#include "tests/support/machine_test.h"

namespace txw {
namespace {

namespace keys = svc::keys;

TEST(TimeFieldStepTest, MovesOverTheDigitPlacesOnly) {
  struct Case {
    const char* name;
    TimeField from;
    int16_t key;
    TimeField to;
  };
  // Places count from 1, with the colons on 3 and 6, which the cursor jumps. A digit on place 2
  // therefore moves on to 4, and Backspace on 4 steps back to 2 and blanks the digit there.
  const Case cases[] = {
      {"a digit overwrites and moves on", {"12:34:56", 1}, '9', {"92:34:56", 2}},
      {"a digit before a colon jumps it", {"12:34:56", 2}, '7', {"17:34:56", 4}},
      {"a digit on the last place stays", {"12:34:56", 8}, '0', {"12:34:50", 8}},
      {"a blank overwrites too", {"12:34:56", 4}, ' ', {"12: 4:56", 5}},
      {"a letter changes nothing", {"12:34:56", 4}, 'a', {"12:34:56", 4}},
      {"a colon typed changes nothing", {"12:34:56", 4}, ':', {"12:34:56", 4}},
      {"Right jumps a colon", {"12:34:56", 5}, keys::kRight.Code(), {"12:34:56", 7}},
      {"Right stops at the end", {"12:34:56", 8}, keys::kRight.Code(), {"12:34:56", 8}},
      {"Left jumps a colon", {"12:34:56", 4}, keys::kLeft.Code(), {"12:34:56", 2}},
      {"Left stops at the start", {"12:34:56", 1}, keys::kLeft.Code(), {"12:34:56", 1}},
      {"Home", {"12:34:56", 7}, keys::kHome.Code(), {"12:34:56", 1}},
      {"End", {"12:34:56", 2}, keys::kEnd.Code(), {"12:34:56", 8}},
      {"Backspace over a colon", {"12:34:56", 4}, keys::kBackspace.Code(), {"1 :34:56", 2}},
      {"Backspace at the start", {"12:34:56", 1}, keys::kBackspace.Code(), {"12:34:56", 1}},
      {"Ctrl-End keeps the colons", {"12:34:56", 2}, keys::kCtrlEnd.Code(), {"1 :  :  ", 2}},
  };
  for (const Case& c : cases) EXPECT_EQ(TimeFieldStep(c.from, c.key), c.to) << c.name;
}

TEST(IsClockTimeTest, AcceptsTimesOfDayOnly) {
  struct Case {
    const char* typed;
    bool accepted;
    const char* normalised;
  };
  // A single digit may stand on either side of its blank and gets a leading zero, but a group of
  // two blanks is refused. A refused text comes back in normalised just as typed.
  const Case cases[] = {
      {"00:00:00", true, "00:00:00"},  {"23:59:59", true, "23:59:59"},
      {"5 :7 : 9", true, "05:07:09"},  {" 5: 7: 9", true, "05:07:09"},
      {"24:00:00", false, "24:00:00"}, {"12:60:00", false, "12:60:00"},
      {"12:00:60", false, "12:00:60"}, {"  :00:00", false, "  :00:00"},
      {"12-00-00", false, "12-00-00"}, {"12:00", false, "12:00"},
      {"1a:00:00", false, "1a:00:00"},
  };
  for (const Case& c : cases) {
    std::string normalised;
    EXPECT_EQ(IsClockTime(c.typed, normalised), c.accepted) << c.typed;
    EXPECT_EQ(normalised, c.normalised) << c.typed;
  }
}

constexpr int kRow = 10, kColumn = 20;

class TimeEntryTest : public txwtest::MachineTest {
 protected:
  std::string Enter(const std::string& initial, int16_t& exitCode) {
    Machine().console().Locate(kRow, kColumn);
    return TimeEntry(initial, 1, "TIMES", exitCode);
  }
  std::string Field() const { return RowText(kRow, kColumn, kColumn + 7); }
};

TEST_F(TimeEntryTest, EditsInBlackOnWhiteAndLeavesTheTimeInWhiteOnBlack) {
  std::string shown;
  uint8_t attr = 0;
  host_.Check([&] {
    shown = Field();
    attr = Attr(kRow, kColumn);
  });
  // Four digits fill places 1, 2, 4 and 5, jumping the first colon; the seconds keep their initial
  // 56.
  host_.Type("0745");
  host_.Key(13, pc::scan::kEnter);
  int16_t exitCode = -5;
  EXPECT_EQ(Enter("12:34:56", exitCode), "07:45:56");
  EXPECT_EQ(shown, "12:34:56");
  EXPECT_EQ(attr, 0x70);
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(Field(), "07:45:56");
  EXPECT_EQ(Attr(kRow, kColumn), 0x07);
  EXPECT_FALSE(Machine().console().Cursor().visible);
}

TEST_F(TimeEntryTest, WhatTheFieldGivesForEachEnding) {
  struct Case {
    const char* name;
    const char* initial;
    uint8_t character, scan;
    const char* result;
    int16_t exitCode;
  };
  // An empty initial text ends as midnight under Enter, whereas Esc gives eight blanks and code 1,
  // even on 25:00:00, which Enter would refuse.
  const Case cases[] = {
      {"Enter on a time", "23:59:59", 13, pc::scan::kEnter, "23:59:59", 0},
      {"Enter with no initial time", "", 13, pc::scan::kEnter, "00:00:00", 0},
      {"colons put back", "12 34 56", 13, pc::scan::kEnter, "12:34:56", 0},
      {"Esc", "12:34:56", 27, pc::scan::kEsc, "        ", 1},
      {"Esc on a time out of range", "25:00:00", 27, pc::scan::kEsc, "        ", 1},
      {"Shift-Tab", "12:34:56", 0, pc::scan::kTab, "12:34:56", 3},
      {"Tab", "12:34:56", 9, pc::scan::kTab, "12:34:56", 4},
  };
  for (const Case& c : cases) {
    int16_t exitCode = -5;
    host_.Key(c.character, c.scan);
    EXPECT_EQ(Enter(c.initial, exitCode), c.result) << c.name;
    EXPECT_EQ(exitCode, c.exitCode) << c.name;
  }
}

TEST_F(TimeEntryTest, ATimeOutOfRangeRingsAndIsEditedAgain) {
  // The first Enter is refused and rings. The cursor is then on place 1 again, so typing 1 turns
  // 25:00:00 into 15:00:00, which the second Enter accepts.
  host_.Key(13, pc::scan::kEnter).Type("1").Key(13, pc::scan::kEnter);
  int16_t exitCode = -5;
  EXPECT_EQ(Enter("25:00:00", exitCode), "15:00:00");
  EXPECT_EQ(host_.Bells(), 1);
  EXPECT_EQ(exitCode, 0);
}

}  // namespace
}  // namespace txw
