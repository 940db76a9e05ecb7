/*
 * Runs the whole dirhunt program on a simulated machine whose drives are host folders, then judges
 * it by what it leaves behind. A test creates its folders, calls RunProgram, and afterwards reads
 * the recorded pauses, bells and idle screens, the current drive and the directories. The pauses
 * serve as a trace: with GTPATH set they are 2000 ms for the search window, 50 ms for a drive that
 * failed, 2000 ms for the report and 4000 ms for the farewell. Indexes into the idle screens
 * follow the same sequence, so an added or removed pause shifts them too.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/dirhunt/main_flow.h"
#include "lib/curdir/cur_dir.h"
#include "tests/support/machine_test.h"
#include "tests/support/temp_tree.h"

namespace dirhunt {
namespace {

using std::chrono::milliseconds;
using Sleeps = std::vector<std::chrono::nanoseconds>;

// dirhunt on real directories: C:, D:, E: and F: are folders of a temporary tree, G: is mapped
// to a folder that does not exist (a drive that is not ready).
class DirhuntFlowTest : public txwtest::MachineTest {
 protected:
  pc::MachineConfig MakeConfig() override {
    pc::MachineConfig config = tree_.DriveConfig("CDEF", "C");
    config.drives.roots['G' - 'A'] = tree_.Root() / "absent";
    config.environment.Set("GTPATH", "C:\\GT");
    return config;
  }

  // The program ends by throwing ProgramExit, whose code becomes the result. A plain return is
  // recorded as a failure, and the -1 also breaks the callers' check for 0.
  int RunProgram() {
    try {
      dirhunt::Run();
    } catch (const pc::ProgramExit& exit) {
      return exit.code;
    }
    ADD_FAILURE() << "the program returned instead of ending";
    return -1;
  }

  txwtest::TempTree tree_;
};

// F: has the folder as well, to show that the scan stops at D: and leaves F: at its root.
TEST_F(DirhuntFlowTest, SwitchesToTheFirstDriveWithMailin) {
  tree_.Dir("D/mailin");
  tree_.Dir("F/mailin");
  EXPECT_EQ(RunProgram(), 0);
  // Searching, C: fails (50 ms), D: succeeds without a pause, the report, the farewell.
  EXPECT_EQ(host_.Sleeps(),
            (Sleeps{milliseconds(2000), milliseconds(50), milliseconds(2000), milliseconds(4000)}));
  EXPECT_EQ(Machine().dos().CurrentDrive(), 'D' - 'A');
  EXPECT_EQ(DirectoryOf('D'), "MAILIN");
  EXPECT_EQ(DirectoryOf('F'), "");
  EXPECT_EQ(Machine().dos().HostDirectory(), tree_.Root() / "D" / "mailin");
  // The length 10 keeps the closing NUL: D:\MAILIN is 9 characters, and CurDir returns the
  // terminator as part of the string.
  EXPECT_EQ(txw::CurDir(), std::string("D:\\MAILIN\0", 10));
}

TEST_F(DirhuntFlowTest, MailinOnCSwitchesWithoutAPause) {
  tree_.Dir("C/MailIn");
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_EQ(host_.Sleeps(), (Sleeps{milliseconds(2000), milliseconds(2000), milliseconds(4000)}));
  EXPECT_EQ(Machine().dos().CurrentDrive(), 'C' - 'A');
  EXPECT_EQ(DirectoryOf('C'), "MAILIN");
  // Screen 0 belongs to the search pause, so screen 1 is the one shown while the report waits.
  const auto& reported = host_.IdleScreens()[1];
  EXPECT_EQ(RowText(reported, 13, 24, 56), "Successfully Changed To C:\\MAILIN");
  EXPECT_EQ(Attr(reported, 13, 24), 0x78);
}

// A failed attempt must not disturb a drive's own current directory, so C: and D: start in folders
// that a stray change to the root would lose.
TEST_F(DirhuntFlowTest, DrivesWithoutMailinKeepTheirDirectories) {
  tree_.Dir("C/DATA");
  tree_.Dir("D/work");
  tree_.Dir("E/mailin");
  ASSERT_EQ(Machine().dos().ChangeDirectory("C:\\DATA"), pc::DosError::kNone);
  ASSERT_EQ(Machine().dos().ChangeDirectory("D:\\WORK"), pc::DosError::kNone);
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_EQ(Machine().dos().CurrentDrive(), 'E' - 'A');
  EXPECT_EQ(DirectoryOf('C'), "DATA");
  EXPECT_EQ(DirectoryOf('D'), "WORK");
  EXPECT_EQ(DirectoryOf('E'), "MAILIN");
}

TEST_F(DirhuntFlowTest, NoDriveWithMailinReportsAndWaitsOnEveryLetter) {
  EXPECT_EQ(RunProgram(), 0);
  Sleeps expected{milliseconds(2000)};
  // C: to Z: are 24 letters, and a drive that is missing or not ready costs the same 50 ms as one
  // without the folder. The warning is then screen 1 + 24 = 25, counted from 0.
  expected.insert(expected.end(), 24, milliseconds(50));
  expected.push_back(milliseconds(2000));
  expected.push_back(milliseconds(4000));
  EXPECT_EQ(host_.Sleeps(), expected);
  EXPECT_EQ(host_.Bells(), 3);
  const auto& warning = host_.IdleScreens()[25];
  EXPECT_EQ(RowText(warning, 13, 21, 58), "Warning \\Mailin NOT FOUND on any Drive");
  EXPECT_EQ(RowText(warning, 12, 19, 20), "╔═");
  EXPECT_EQ(RowText(warning, 12, 60, 60), "╗");
  EXPECT_EQ(Machine().dos().CurrentDrive(), 'C' - 'A');
}

TEST_F(DirhuntFlowTest, DosBefore310TestsEveryLetter) {
  // DriveInfo reports status -2 for every drive; the scan tests each one all the same.
  tree_.Dir("F/mailin");
  // The major version goes in the low byte and the minor in the high byte, so this is DOS 3.0.
  Machine().dos().SetVersion(3 | 0 << 8);
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_EQ(Machine().dos().CurrentDrive(), 'F' - 'A');
  EXPECT_EQ(DirectoryOf('F'), "MAILIN");
  EXPECT_EQ(host_.Sleeps().size(), 1u + 3 + 2);  // C:, D: and E: fail before F:
}

TEST_F(DirhuntFlowTest, WithoutGtpathWarnsInRedAndSearchesNothing) {
  tree_.Dir("C/mailin");
  // An empty value counts as not set. C: has the folder but stays at its root, which shows that
  // the search was skipped.
  Machine().environment().Set("GTPATH", "");
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_EQ(host_.Sleeps(), (Sleeps{milliseconds(5000), milliseconds(4000)}));
  EXPECT_EQ(host_.Bells(), 3);
  EXPECT_EQ(DirectoryOf('C'), "");
  const auto& warning = host_.IdleScreens()[0];
  EXPECT_EQ(RowText(warning, 12, 19, 61), "  The GTPATH Evironment variable is not SET");
  EXPECT_EQ(RowText(warning, 14, 11, 68),
            "  Place 'SET GTPATH=drive:\\path' in your AUTOEXEC.BAT file");
  EXPECT_EQ(Attr(warning, 12, 19), 79);
  EXPECT_EQ(Attr(warning, 14, 68), 79);
  // Nothing else on the black screen: no window was drawn.
  for (int row : {11, 13, 15}) EXPECT_EQ(RowText(warning, row), std::string(80, ' ')) << row;
  EXPECT_EQ(Attr(warning, 13, 40), 0x0F);
}

TEST_F(DirhuntFlowTest, EveryRunEndsWithTheThankYouWindowThenABlackScreen) {
  Machine().environment().Set("GTPATH", "not a directory at all");
  EXPECT_EQ(RunProgram(), 0);
  const auto& screens = host_.IdleScreens();
  ASSERT_GE(screens.size(), 2u);
  const auto& farewell = screens[screens.size() - 2];
  EXPECT_EQ(RowText(farewell, 13, 27, 53), "Thank You For Using Dirhunt");
  EXPECT_EQ(RowText(farewell, 12, 18, 18), "╔");
  EXPECT_EQ(RowText(farewell, 14, 62, 62), "╝");
  EXPECT_EQ(RowText(farewell, 1), std::string(80, ' '));
  const auto& last = screens.back();
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(RowText(last, row), std::string(80, ' ')) << row;
  EXPECT_EQ(Attr(last, 13, 40), 0x0F);
  EXPECT_FALSE(Machine().console().Cursor().visible);
}

TEST_F(DirhuntFlowTest, SearchingWindowShowsItsMessageCentred) {
  tree_.Dir("D/mailin");
  RunProgram();
  const auto& searching = host_.IdleScreens()[0];
  EXPECT_EQ(RowText(searching, 13, 25, 55), "Searching for \\Mailin Directory");
  EXPECT_EQ(Attr(searching, 13, 25), 0x78);
  EXPECT_EQ(RowText(searching, 13, 23, 24), "║ ");
  // The left frame line is bright white and the right one black, on the same grey.
  EXPECT_EQ(Attr(searching, 13, 23), 0x7F);
  EXPECT_EQ(Attr(searching, 13, 57), 0x70);
}

}  // namespace
}  // namespace dirhunt
