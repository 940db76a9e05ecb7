/*
 * Checks the answers of DirExists(), -1 for a directory that exists and 0 for one that does not,
 * and its side effects on the caller's path, the current drive and the current directories.
 */
#include "lib/findfile/dir_exists.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/machine_test.h"
#include "tests/support/temp_tree.h"

namespace txw {
namespace {

// C: and D: are folders of a temporary tree; C: starts in \GT.
class DirExistsTest : public txwtest::MachineTest {
 protected:
  pc::MachineConfig MakeConfig() override {
    tree_.Dir("C/GT");
    tree_.Dir("C/MAILIN");
    tree_.Dir("D/mailin");
    return tree_.DriveConfig("CD", "C/GT");
  }

  txwtest::TempTree tree_;
};

TEST_F(DirExistsTest, DropsOneTrailingBackslashFromTheCallersPath) {
  struct Case {
    const char* path;
    int16_t result;
    const char* after;
  };
  // The two root paths keep their backslash, as they would not name the root without it. The path
  // of a missing directory is shortened too.
  for (const Case c : {Case{"C:\\MAILIN\\", -1, "C:\\MAILIN"}, Case{"C:\\", -1, "C:\\"},
                       Case{"C:\\MAILIN", -1, "C:\\MAILIN"}, Case{"C:\\NONE\\", 0, "C:\\NONE"},
                       Case{"\\", -1, "\\"}, Case{"Q:\\MAILIN", 0, "Q:\\MAILIN"}}) {
    std::string path = c.path;
    EXPECT_EQ(DirExists(path), c.result) << c.path;
    EXPECT_EQ(path, c.after) << c.path;
    EXPECT_EQ(Machine().dos().CurrentDrive(), 'C' - 'A') << c.path;
    EXPECT_EQ(DirectoryOf('C'), "GT") << c.path;
  }
}

TEST_F(DirExistsTest, AnotherDriveIsLeftInThePath) {
  std::string found = "D:\\mailin";
  EXPECT_EQ(DirExists(found), -1);
  // The current directory of D: has moved to the one tested, while the drive and the directory of
  // C: are as before.
  EXPECT_EQ(DirectoryOf('D'), "MAILIN");
  EXPECT_EQ(Machine().dos().CurrentDrive(), 'C' - 'A');
  EXPECT_EQ(DirectoryOf('C'), "GT");

  // Back to the root, so that the last check can show that a missing directory leaves D: where it
  // was.
  ASSERT_EQ(Machine().dos().ChangeDirectory("D:\\"), pc::DosError::kNone);
  std::string missing = "D:\\none";
  EXPECT_EQ(DirExists(missing), 0);
  EXPECT_EQ(DirectoryOf('D'), "");
}

}  // namespace
}  // namespace txw
