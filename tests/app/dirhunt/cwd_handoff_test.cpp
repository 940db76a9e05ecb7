/*
 * Tests the handing over of a directory through a file: HandOffDirectory writes the path into it,
 * and CheckHandOffFile judges beforehand whether the file may be used. Both answer with a string,
 * empty for success and otherwise the problem. Each test builds its own temporary tree and mostly
 * checks what is left on disk as well as the message.
 */
#include "app/dirhunt/cwd_handoff.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <iterator>

#include "tests/support/temp_tree.h"
#include "tests/support/unprivileged.h"

namespace dirhunt {
namespace {

using txwtest::Contents;

// Counts direct entries only, hidden ones included, so a leftover file shows whatever its name.
std::ptrdiff_t Entries(const std::filesystem::path& folder) {
  return std::distance(std::filesystem::directory_iterator(folder),
                       std::filesystem::directory_iterator());
}

TEST(CwdHandoffTest, ReplacesTheFileWithThePathAndNoNewline) {
  txwtest::TempTree tree;
  // The blank in the name shows that the path is written raw, without quoting.
  const auto directory = tree.Dir("bbs/mail in");
  const auto file = tree.File("out/cwd", "old contents that are longer");
  EXPECT_EQ(HandOffDirectory(file, directory), "");
  EXPECT_EQ(Contents(file), directory.string());
  // Only the file itself is left in the folder: no temporary file stays behind.
  EXPECT_EQ(Entries(file.parent_path()), 1);
}

TEST(CwdHandoffTest, OnlyADirectoryIsHandedOff) {
  txwtest::TempTree tree;
  const auto file = tree.File("cwd", "old");
  // An existing plain file and a missing path must give the same reason, and neither may cost the
  // old contents.
  for (const auto& notADirectory : {tree.File("plain"), tree.Root() / "gone"}) {
    const std::string error = HandOffDirectory(file, notADirectory);
    EXPECT_NE(error.find("not a directory"), std::string::npos) << error;
    EXPECT_EQ(Contents(file), "old");
  }
}

TEST(CwdHandoffTest, AFolderThatDoesNotExistIsReported) {
  txwtest::TempTree tree;
  // The directory handed over exists here; it is the file's own parent that is missing.
  const std::string error = HandOffDirectory(tree.Root() / "missing" / "cwd", tree.Root());
  EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
}

TEST(CwdHandoffTest, FileIsCheckedBeforeTheRun) {
  txwtest::TempTree tree;
  // Opening a fifo for writing normally waits for a reader, so a check that did so would hang
  // here.
  ASSERT_EQ(mkfifo((tree.Root() / "fifo").c_str(), 0600), 0);
  tree.Dir("folder");
  tree.Link("link", tree.File("target", "kept"));
  tree.File("existing", "kept");
  const struct {
    std::filesystem::path file;
    const char* problem;  // "" when the file may be handed the directory
  } cases[] = {
      {tree.Root() / "new", ""},
      {tree.Root() / "existing", ""},
      {tree.Root() / "missing/cwd", "No such file or directory"},
      {tree.Root() / "fifo", "not a regular file"},
      {"/dev/null", "not a regular file"},
      {tree.Root() / "folder", "not a regular file"},
      {tree.Root() / "link", "not a regular file"},
  };
  for (const auto& c : cases) {
    const std::string problem = CheckHandOffFile(c.file);
    if (*c.problem == '\0') {
      EXPECT_EQ(problem, "") << c.file;
    } else {
      EXPECT_NE(problem.find(c.problem), std::string::npos) << c.file << ": " << problem;
      // Searching backwards from position 0 matches only at the start: the message has to begin
      // with the path.
      EXPECT_EQ(problem.rfind(c.file.string(), 0), 0u) << problem;
    }
  }
  // Checking leaves the folder as it was.
  EXPECT_EQ(Entries(tree.Root()), 5);
  // The five entries are fifo, folder, link, target and existing; the accepted name new must not
  // have been created.
  EXPECT_EQ(Contents(tree.Root() / "existing"), "kept");
  EXPECT_TRUE(std::filesystem::is_fifo(tree.Root() / "fifo"));
}

TEST(CwdHandoffTest, AFileOfAnotherUserIsRefusedBeforeTheRun) {
  if (geteuid() != 0) GTEST_SKIP() << "a file of another user can be made only as root";
  txwtest::TempTree tree;
  namespace fs = std::filesystem;
  // Others get search permission alone on the root, enough to reach the shared folder by its path.
  fs::permissions(tree.Root(),
                  fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  const fs::path shared = tree.Dir("shared");  // as /tmp: anyone may add a file
  fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
  const fs::path planted = tree.File("shared/cwd", "planted");  // root's, writable by all
  fs::permissions(planted, fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec |
                                              fs::perms::others_exec));
  // The callback reports by number, so that the parent's single check can tell which of the two
  // expectations failed.
  const int status = txwtest::RunUnprivileged([&] {
    if (CheckHandOffFile(planted) != planted.string() + ": belongs to another user") return 1;
    if (!CheckHandOffFile(shared / "new").empty()) return 2;  // a new file is the user's
    return 0;
  });
  EXPECT_EQ(status, 0) << "1: the planted file passed, 2: a new file was refused";
  EXPECT_EQ(Contents(planted), "planted");
}

}  // namespace
}  // namespace dirhunt
