/*
 * Checks the text CurDir() gives for a root, for nested directories and after a drive switch, on
 * C: and D: made from temporary folders.
 */
#include "lib/curdir/cur_dir.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/machine_test.h"
#include "tests/support/temp_tree.h"

namespace txw {
namespace {

class CurDirTest : public txwtest::MachineTest {
 protected:
  pc::MachineConfig MakeConfig() override {
    tree_.Dir("C/GT/SUB");
    return tree_.DriveConfig("CD");
  }

  txwtest::TempTree tree_;
};

TEST_F(CurDirTest, KeepsTheNulThatEndsTheDirectory) {
  // The length 4 counts the closing NUL; built without it, the string would end before the NUL.
  EXPECT_EQ(CurDir(), std::string("C:\\\0", 4));
  ASSERT_EQ(Machine().dos().ChangeDirectory("\\gt"), pc::DosError::kNone);
  EXPECT_EQ(CurDir(), std::string("C:\\GT\0", 6));
  ASSERT_EQ(Machine().dos().ChangeDirectory("SUB"), pc::DosError::kNone);
  EXPECT_EQ(CurDir(), std::string("C:\\GT\\SUB\0", 10));
  Machine().dos().SelectDrive('D' - 'A');
  EXPECT_EQ(CurDir(), std::string("D:\\\0", 4));
}

}  // namespace
}  // namespace txw
