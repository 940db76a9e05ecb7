/*
 * Tries the file finder, the directory check and the directory change on a small temporary drive.
 * Results are compared as whole DOS paths, and the current directory is read back to show which
 * calls move it.
 */
#include "lib/ui/finder.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/keyboard/keyboard.h"
#include "tests/support/machine_test.h"
#include "tests/support/temp_tree.h"

namespace txw {
namespace {

// C: is a temporary tree that starts in \DATA, with two text files and a folder of one.
class UiFinderTest : public txwtest::MachineTest {
 protected:
  pc::MachineConfig MakeConfig() override {
    tree_.File("C/DATA/A.TXT");
    tree_.File("C/DATA/B.TXT");
    tree_.File("C/DATA/ONE/only.txt");
    return tree_.DriveConfig("C", "C/DATA");
  }
  txwtest::TempTree tree_;
};

TEST_F(UiFinderTest, FindFileAnswersWithTheFileThePatternAndTheCorrectedAttribute) {
  // A pattern with a single match is answered without a window, so no key is queued here.
  const ui::FindFileResult one = ui::FindFile({.spec = "one\\*.*"});
  EXPECT_EQ(one.file, "ONE\\ONLY.TXT");
  EXPECT_EQ(one.attr, 112) << "0 is the default attribute";
  EXPECT_TRUE(one.mouse) << "left as given without a window";

  // Down moves the bar from A.TXT to B.TXT and Enter takes it; the keys are held back until the
  // finder waits for input.
  host_.UntilWaiting().ExtendedKey(pc::scan::kDown).Key(13);
  const ui::FindFileResult listed = ui::FindFile({.attr = 0x1F});
  EXPECT_EQ(listed.file, "C:\\DATA\\B.TXT");
  EXPECT_EQ(listed.spec, "C:\\DATA\\*.*") << "the pattern as the finder worked it out";
  EXPECT_EQ(listed.attr, 0x1F);
  EXPECT_TRUE(listed.mouse) << "the driver answered the reset";
  EXPECT_EQ(DirectoryOf('C'), "DATA");

  host_.UntilWaiting().Key(27);
  const ui::FindFileResult none = ui::FindFile({.mouse = false});
  EXPECT_EQ(none.file, "");
  EXPECT_FALSE(none.mouse);
}

TEST_F(UiFinderTest, DirExistsTakesALiteralAndReturnsThePathItTested) {
  struct Case {
    const char* path;
    bool exists;
    const char* tested;
  };
  for (const Case& c : {Case{"C:\\DATA\\ONE\\", true, "C:\\DATA\\ONE"}, Case{"C:\\", true, "C:\\"},
                        Case{"ONE", true, "ONE"}, Case{"C:\\NOWHERE\\", false, "C:\\NOWHERE"}}) {
    SCOPED_TRACE(c.path);
    const ui::DirCheck check = ui::DirExists(c.path);
    EXPECT_EQ(check.exists, c.exists);
    EXPECT_EQ(check.path, c.tested);
    EXPECT_EQ(DirectoryOf('C'), "DATA");
  }
}

TEST_F(UiFinderTest, ChangeToDirSaysWhetherTheDirectoryBecameCurrent) {
  EXPECT_FALSE(ui::ChangeToDir("C:\\NOWHERE"));
  EXPECT_EQ(DirectoryOf('C'), "DATA");
  EXPECT_TRUE(ui::ChangeToDir("C:\\DATA\\ONE"));
  EXPECT_EQ(DirectoryOf('C'), "DATA\\ONE");
}

}  // namespace
}  // namespace txw
