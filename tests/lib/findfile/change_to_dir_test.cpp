/*
 * Checks that ChangeToDir() selects the drive a path names and enters the directory there, and
 * that a path without a drive stays on the current one.
 */
#include "lib/findfile/change_to_dir.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/machine_test.h"
#include "tests/support/temp_tree.h"

namespace txw {
namespace {

class ChangeToDirTest : public txwtest::MachineTest {
 protected:
  pc::MachineConfig MakeConfig() override {
    tree_.Dir("C/DX");
    tree_.Dir("D/MAILIN");
    return tree_.DriveConfig("CD");
  }

  txwtest::TempTree tree_;
};

TEST_F(ChangeToDirTest, SelectsTheDriveThePathNamesAndEntersThePath) {
  ChangeToDir("d:\\mailin");
  EXPECT_EQ(Machine().dos().CurrentDrive(), 'D' - 'A');
  EXPECT_EQ(DirectoryOf('D'), "MAILIN");
  // DOS keeps a current directory for each drive, so C: must still be in its root.
  EXPECT_EQ(DirectoryOf('C'), "");
}

TEST_F(ChangeToDirTest, OnlyALetterAndColonSelectADrive) {
  ChangeToDir("DX");  // begins with a drive letter but names none
  EXPECT_EQ(Machine().dos().CurrentDrive(), 'C' - 'A');
  EXPECT_EQ(DirectoryOf('C'), "DX");
}

}  // namespace
}  // namespace txw
