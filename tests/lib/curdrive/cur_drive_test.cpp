/*
 * Checks that CurDrive() gives the current drive as a root path, before and after a switch from C:
 * to Z:, the last letter.
 */
#include "lib/curdrive/cur_drive.h"

#include <gtest/gtest.h>

#include "tests/support/machine_test.h"
#include "tests/support/temp_tree.h"

namespace txw {
namespace {

class CurDriveTest : public txwtest::MachineTest {
 protected:
  pc::MachineConfig MakeConfig() override { return tree_.DriveConfig("CZ"); }

  txwtest::TempTree tree_;
};

TEST_F(CurDriveTest, LetterOfTheCurrentDriveAndRoot) {
  EXPECT_EQ(CurDrive(), "C:\\");
  Machine().dos().SelectDrive('Z' - 'A');
  EXPECT_EQ(CurDrive(), "Z:\\");
}

}  // namespace
}  // namespace txw
