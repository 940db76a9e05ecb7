#include "app/dirhunt/cwd_handoff.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/temp_tree.h"

namespace dirhunt {
namespace {

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

TEST(CwdHandoffTest, ReplacesTheFileWithThePathAndNoNewline) {
  txwtest::TempTree tree;
  const auto file = tree.File("cwd", "old contents that are longer");
  EXPECT_EQ(HandOffDirectory(file, "/srv/bbs/mail in"), "");
  EXPECT_EQ(Contents(file), "/srv/bbs/mail in");
  // Only the file itself is left in the folder: no temporary file stays behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tree.Root()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(CwdHandoffTest, AFolderThatDoesNotExistIsReported) {
  txwtest::TempTree tree;
  const std::string error = HandOffDirectory(tree.Root() / "missing" / "cwd", "/srv");
  EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
}

}  // namespace
}  // namespace dirhunt
