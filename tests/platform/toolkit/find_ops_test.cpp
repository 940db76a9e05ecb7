/*
 * Runs wildcard searches on a temporary drive C:. FindFirst puts the first match in a 12-character
 * name, FindNext replaces it with the next one, and an all-blank name marks the end. EndFind drops
 * the search, after which FindNext gives blanks.
 */
#include "platform/toolkit/find_ops.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/machine_test.h"
#include "tests/support/temp_tree.h"

namespace tk {
namespace {

class FindOpsTest : public txwtest::MachineTest {
 protected:
  pc::MachineConfig MakeConfig() override {
    tree_.File("c/DATA/report.txt");
    tree_.File("c/DATA/A.TXT");
    tree_.File("c/DATA/notes.doc");
    // This directory matches *.TXT as well, so its absence from the results shows that a search
    // with 0 finds files only.
    tree_.Dir("c/DATA/SUB.TXT");
    return tree_.DriveConfig("c");
  }
  txwtest::TempTree tree_;
};

TEST_F(FindOpsTest, NamesComeBlankPaddedUntilAllBlank) {
  ASSERT_EQ(Machine().dos().ChangeDirectory("\\DATA"), pc::DosError::kNone);
  std::string name(12, ' ');
  std::vector<std::string> found;
  for (FindFirst(0, std::string("*.TXT") + '\0', name); name != std::string(12, ' ');
       FindNext(name)) {
    found.push_back(name);
    ASSERT_LT(found.size(), 5u) << "the search ends";
  }
  EndFind();
  EXPECT_EQ(found, (std::vector<std::string>{"A.TXT       ", "REPORT.TXT  "}));
  FindFirst(0, "C:\\DATA\\*.DOC", name);
  EXPECT_EQ(name, "NOTES.DOC   ");
  FindFirst(0, "C:\\NOWHERE\\*.*", name);
  EXPECT_EQ(name, std::string(12, ' '));
}

TEST_F(FindOpsTest, EndFindEndsTheSearchAndTheProgramsTransferAreaIsLeftAlone) {
  pc::Dos& dos = Machine().dos();
  const uint8_t* programArea = Machine().memory().At(dos.TransferArea());
  // A DOS find call fills 43 bytes of the transfer area, so these are the bytes a careless search
  // would change.
  const std::vector<uint8_t> before(programArea, programArea + 43);
  std::string name(12, ' ');
  FindFirst(0, "C:\\DATA\\*.TXT", name);
  EXPECT_EQ(name, "A.TXT       ");
  EndFind();
  FindNext(name);
  EXPECT_EQ(name, std::string(12, ' '));
  EXPECT_EQ(std::vector<uint8_t>(programArea, programArea + 43), before);
}

}  // namespace
}  // namespace tk
