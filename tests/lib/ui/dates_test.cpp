/*
 * Runs the date, full date and time fields on scripted keys and checks the text and exit code they
 * answer with, then checks the long date by itself. The keys are queued before the call, because a
 * field returns only when a key ends it. The long date needs no screen or keys, so its test goes
 * without the fixture.
 */
#include "lib/ui/dates.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/keyboard/keyboard.h"
#include "tests/support/machine_test.h"
#include "tests/support/temp_tree.h"

namespace txw {
namespace {

// The fields start at row 10, column 20; C: is an empty temporary folder.
class UiDatesTest : public txwtest::MachineTest {
 protected:
  pc::MachineConfig MakeConfig() override { return tree_.DriveConfig("C", "C"); }
  void SetUp() override {
    MachineTest::SetUp();
    Machine().console().Locate(10, 20);
  }
  txwtest::TempTree tree_;
};

TEST_F(UiDatesTest, DateEntryAnswersWithTheDateAndTheExitCode) {
  host_.Type("050394").Key(13, pc::scan::kEnter);
  EXPECT_EQ(ui::DateEntry(), (ui::FieldResult{"05/03/94", 0}));
  EXPECT_EQ(RowText(10, 20, 27), "05/03/94");

  host_.Key(9, pc::scan::kTab);
  EXPECT_EQ(ui::DateEntry({.initial = "1/2/95", .row = 3, .column = 5}),
            (ui::FieldResult{"01/02/95", 4}));
  EXPECT_EQ(RowText(3, 5, 12), "01/02/95") << "the field at the place it was given";
}

TEST_F(UiDatesTest, FullDateAndTimeFieldsAnswerTheSameWay) {
  host_.Type("05032027").ExtendedKey(pc::scan::kPgDn);
  EXPECT_EQ(ui::FullDateEntry(), (ui::FieldResult{"05/03/2027", 6}));

  Machine().console().Locate(10, 20);
  host_.Key(27, pc::scan::kEsc);
  // Esc answers with eight blanks and code 1, not with the initial time.
  EXPECT_EQ(ui::TimeEntry({.initial = "10:20:30"}), (ui::FieldResult{"        ", 1}));

  Machine().console().Locate(10, 20);
  host_.Key(13, pc::scan::kEnter);
  EXPECT_EQ(ui::TimeEntry({.initial = "10:20:30"}), (ui::FieldResult{"10:20:30", 0}));
}

TEST(UiLongDateTest, ReturnsTheLongDateAndTheCorrectedYear) {
  struct Case {
    int16_t day, month, year;
    ui::LongDateResult result;
  };
  // Year 94 comes back as 1994 and 5 as 1905. 30 February has no text, but its year is still
  // returned.
  for (const Case& c : {Case{5, 3, 94, {"Saturday, 5th March 1994", 1994}},
                        Case{5, 3, 1994, {"Saturday, 5th March 1994", 1994}},
                        Case{30, 2, 1994, {"", 1994}}, Case{1, 1, 5, {"", 1905}}}) {
    SCOPED_TRACE(c.year);
    EXPECT_EQ(ui::LongDate(c.day, c.month, c.year), c.result);
  }
}

}  // namespace
}  // namespace txw
