/*
 * Runs the drive and directory state of Dos against real directories in a temporary tree. Each
 * mapped drive has a host root and its own current directory, which ChangeDirectory moves and
 * which can be read in DOS form through CurrentDirectory or as a host path through HostDirectory.
 * SelectDrive picks the drive used by paths without a letter. AdoptHostDirectory, DosPathOf and
 * HostPathOf go between the two kinds of path. Most tests share the fixture's tree, and a refused
 * call is expected to leave the state as it was.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/dos/dos.h"
#include "tests/support/temp_tree.h"
#include "tests/support/unprivileged.h"

namespace pc {
namespace {

// These numbers suit the queries that take 0 as the current drive. DriveTable::roots, SelectDrive
// and CurrentDrive count from 0 = A instead, so E: is 5 here and 4 there.
constexpr uint8_t kC = 3, kD = 4, kE = 5, kF = 6;  // drive numbers, 1 = A

// Drives over a temporary tree: C: and D: hold directories, E: stands for a directory that
// does not exist, F: and the others are not mapped.
class DosPathsTest : public ::testing::Test {
 protected:
  // This body runs after the member dos has been built, so the directories made here are found
  // only because Dos looks at the disk when a path is used.
  DosPathsTest() {
    tree.Dir("c/MailIn");
    tree.Dir("c/GT/SUB");
    tree.File("c/FILE.TXT", "x");
    tree.Dir("d/X");
  }

  DriveTable Drives() const {
    DriveTable drives = tree.Drives("cd");
    drives.roots[4] = tree.Root() / "missing";
    return drives;
  }

  // A symbolic link in the tree to another place in it.
  void Link(const std::string& at, const std::string& target) const {
    // The target need not exist when the link is made, which lets a test create dangling links and
    // a link to itself.
    std::filesystem::create_symlink(tree.Root() / target, tree.Root() / at);
  }

  // Reads the current directory in DOS form, without drive or leading backslash. The root reads as
  // an empty string, so the "?" keeps a failed call from passing for the root.
  std::string Directory(uint8_t drive = 0) const {
    std::string directory = "?";
    EXPECT_EQ(dos.CurrentDirectory(drive, directory), DosError::kNone);
    return directory;
  }

  // The order of these members matters: the initializer of dos calls Drives(), which uses tree,
  // and is handed memory, so both must be constructed first.
  txwtest::TempTree tree;
  Memory memory;
  Dos dos{Drives(), memory};
};

TEST_F(DosPathsTest, ChangeDirectoryResolvesDosPaths) {
  const struct {
    const char* start;  // current directory of C: before the change
    const char* path;
    DosError error;
    const char* after;  // current directory of C: after it
  } cases[] = {
      {"\\", "C:\\MAILIN", DosError::kNone, "MAILIN"},
      {"\\", "c:\\mailin", DosError::kNone, "MAILIN"},
      {"\\", "\\MailIn", DosError::kNone, "MAILIN"},
      {"\\", "C:\\MAILIN\\", DosError::kNone, "MAILIN"},
      {"\\", "C:/GT/SUB", DosError::kNone, "GT\\SUB"},
      {"\\GT", "SUB", DosError::kNone, "GT\\SUB"},
      {"\\GT", "C:SUB", DosError::kNone, "GT\\SUB"},
      {"\\GT\\SUB", "..", DosError::kNone, "GT"},
      {"\\GT\\SUB", "..\\..\\MAILIN", DosError::kNone, "MAILIN"},
      {"\\GT", "..\\..\\..\\GT\\.\\SUB", DosError::kNone, "GT\\SUB"},
      {"\\GT", "\\", DosError::kNone, ""},
      {"\\GT", "C:\\..", DosError::kNone, ""},
      {"\\GT", "C:\\NOPE", DosError::kPathNotFound, "GT"},
      {"\\GT", "C:\\FILE.TXT", DosError::kPathNotFound, "GT"},
      {"\\GT", "C:\\FILE.TXT\\..", DosError::kPathNotFound, "GT"},
      {"\\GT", "C:\\\\MAILIN", DosError::kPathNotFound, "GT"},
      {"\\GT", "C:\\MAILIN\\\\", DosError::kPathNotFound, "GT"},
      {"\\GT", "C:\\MAIL*", DosError::kPathNotFound, "GT"},
      {"\\GT", "", DosError::kPathNotFound, "GT"},
      {"\\GT", "F:\\", DosError::kInvalidDrive, "GT"},
      {"\\GT", "1:\\", DosError::kInvalidDrive, "GT"},
      {"\\GT", "E:\\", DosError::kDriveNotReady, "GT"},
  };
  for (const auto& c : cases) {
    // The rows share one Dos, so each sets its own start. That path has no drive letter and acts
    // on C:, which stays the current drive throughout.
    ASSERT_EQ(dos.ChangeDirectory(c.start), DosError::kNone) << c.start;
    EXPECT_EQ(dos.ChangeDirectory(c.path), c.error) << c.path;
    // Checked after errors too, since a failed change must keep the old directory.
    EXPECT_EQ(Directory(kC), c.after) << c.path;
  }
}

TEST_F(DosPathsTest, PathUpToItsNulIsUsed) {
  // The length is given because the view would otherwise end at the NUL: seven characters, the NUL
  // and three more make 11. Landing in MAILIN shows that the tail was ignored.
  EXPECT_EQ(dos.ChangeDirectory(std::string_view("\\MAILIN\0\\GT", 11)), DosError::kNone);
  EXPECT_EQ(Directory(), "MAILIN");
}

TEST_F(DosPathsTest, DirectoryWithoutSearchPermissionCannotBeMadeCurrent) {
  const struct {
    mode_t mode;
    DosError error;
  } cases[] = {
      {0000, DosError::kPathNotFound},
      {0666, DosError::kPathNotFound},  // readable, not searchable
      {0111, DosError::kNone},          // searchable, not readable
  };
  // Opens the top of the tree to other users, so that the mode of MailIn decides the result.
  ASSERT_EQ(chmod(tree.Root().c_str(), 0755), 0);
  for (const auto& c : cases) {
    ASSERT_EQ(chmod((tree.Root() / "c/MailIn").c_str(), c.mode), 0);
    // Permission bits don't bind root, so the change is tried without privileges. The result folds
    // two checks into one number: the DOS error if the current directory agrees with it, or 100 if
    // it doesn't. After an error C: must still be at its root.
    const int error = txwtest::RunUnprivileged([&] {
      const DosError change = dos.ChangeDirectory("C:\\MAILIN");
      std::string directory;
      dos.CurrentDirectory(kC, directory);
      return directory == (change == DosError::kNone ? "MAILIN" : "") ? static_cast<int>(change)
                                                                      : 100;
    });
    EXPECT_EQ(error, static_cast<int>(c.error)) << std::oct << c.mode;
  }
  // The last row left the directory unlistable, so normal access is put back before the test ends.
  ASSERT_EQ(chmod((tree.Root() / "c/MailIn").c_str(), 0755), 0);
}

TEST_F(DosPathsTest, HostDirectoryKeepsTheHostNames) {
  ASSERT_EQ(dos.ChangeDirectory("C:\\MAILIN"), DosError::kNone);
  // MAILIN was asked for, but the host path has to carry the spelling on disk, as a case-sensitive
  // file system needs it.
  EXPECT_EQ(dos.HostDirectory(), tree.Root() / "c/MailIn");
  EXPECT_EQ(dos.HostDirectory(kD), tree.Root() / "d");
  // An unmapped drive has no host directory and gives an empty path.
  EXPECT_TRUE(dos.HostDirectory(kF).empty());
}

TEST_F(DosPathsTest, EachDriveKeepsItsOwnCurrentDirectory) {
  ASSERT_EQ(dos.ChangeDirectory("C:\\GT"), DosError::kNone);
  ASSERT_EQ(dos.ChangeDirectory("D:\\X"), DosError::kNone);
  // A drive letter in the path moves that drive's directory without selecting the drive, so C: is
  // still current.
  EXPECT_EQ(dos.CurrentDrive(), 2);
  EXPECT_EQ(Directory(), "GT");
  EXPECT_EQ(Directory(kD), "X");

  EXPECT_EQ(dos.SelectDrive(3), 26);
  EXPECT_EQ(dos.CurrentDrive(), 3);
  EXPECT_EQ(Directory(), "X");
  // Without a letter this now acts on D:, and C: must stay in GT.
  ASSERT_EQ(dos.ChangeDirectory(".."), DosError::kNone);
  EXPECT_EQ(Directory(kD), "");
  EXPECT_EQ(Directory(kC), "GT");
  EXPECT_EQ(dos.HostDirectory(kC), tree.Root() / "c/GT");
}

TEST_F(DosPathsTest, SelectingAnUnmappedDriveChangesNothing) {
  // The return value is 26 whether or not the selection worked, so a caller learns the outcome
  // from CurrentDrive().
  EXPECT_EQ(dos.SelectDrive(5), 26);  // F:
  EXPECT_EQ(dos.CurrentDrive(), 2);
  // A number beyond the table must be refused like an unmapped drive.
  EXPECT_EQ(dos.SelectDrive(200), 26);
  EXPECT_EQ(dos.CurrentDrive(), 2);
  EXPECT_EQ(dos.SelectDrive(4), 26);  // E: is mapped, though not ready
  EXPECT_EQ(dos.CurrentDrive(), 4);
}

TEST_F(DosPathsTest, DriveQueriesTellFixedNotReadyAndMissingDrives) {
  const struct {
    uint8_t drive;
    DosError error;
    bool removable;
  } cases[] = {
      {0, DosError::kNone, false},          {kC, DosError::kNone, false},
      {kD, DosError::kNone, false},         {kE, DosError::kNone, true},
      {kF, DosError::kInvalidDrive, false}, {1, DosError::kInvalidDrive, false},
      {27, DosError::kInvalidDrive, false},
  };
  for (const auto& c : cases) {
    bool removable = false;
    // Starts as the opposite of the expected answer, so a call that reports success without
    // writing its result is caught.
    bool remote = true;
    EXPECT_EQ(dos.IsRemovable(c.drive, removable), c.error) << int(c.drive);
    EXPECT_EQ(dos.IsRemote(c.drive, remote), c.error) << int(c.drive);
    if (c.error == DosError::kNone) {
      EXPECT_EQ(removable, c.removable) << int(c.drive);
      EXPECT_FALSE(remote) << int(c.drive);
    }
  }
  std::string directory;
  EXPECT_EQ(dos.CurrentDirectory(kF, directory), DosError::kInvalidDrive);
}

TEST_F(DosPathsTest, ReportsVersion622UnlessSet) {
  // The major number sits in the low byte and the minor in the high byte: 6 + 22 * 256 = 5638.
  // Shifting binds tighter than the bitwise or, so no parentheses are needed.
  EXPECT_EQ(dos.Version(), 6 | 22 << 8);
  dos.SetVersion(5);
  EXPECT_EQ(dos.Version(), 5);
}

TEST_F(DosPathsTest, DirectoryOfMoreThan64CharactersIsNotFound) {
  // Six levels of "\AAAAAAAA" make 54 characters.
  const std::string six = "c/AAAAAAAA/BBBBBBBB/CCCCCCCC/DDDDDDDD/EEEEEEEE/FFFFFFFF";
  // The backslash, seven letters, the dot and H add 10 to the 54, which just reaches the limit.
  tree.Dir(six + "/GGGGGGG.H");   // \...\GGGGGGG.H: 64 characters
  tree.Dir(six + "/GGGGGGGG.H");  // 65
  const std::string dosSix = "\\AAAAAAAA\\BBBBBBBB\\CCCCCCCC\\DDDDDDDD\\EEEEEEEE\\FFFFFFFF";
  EXPECT_EQ(dos.ChangeDirectory(dosSix + "\\GGGGGGGG.H"), DosError::kPathNotFound);
  ASSERT_EQ(dos.ChangeDirectory(dosSix + "\\GGGGGGG.H"), DosError::kNone);
  // The reported directory lacks the leading backslash, so 64 characters become 63.
  EXPECT_EQ(Directory().size(), 63u);
  // The limit applies to the resolved directory, not to the text passed in: this path has only 13
  // characters but leads to one of 65.
  EXPECT_EQ(dos.ChangeDirectory("..\\GGGGGGGG.H"), DosError::kPathNotFound);
}

TEST_F(DosPathsTest, SymbolicLinksAreFollowed) {
  // The link is named first and its target second, so c/ToMail leads to a directory on another
  // drive's root.
  Link("c/ToMail", "d/X");
  Link("c/Nowhere", "gone");
  Link("c/Loop", "c/Loop");
  Link("c/ToFile", "c/FILE.TXT");
  ASSERT_EQ(dos.ChangeDirectory("\\TOMAIL"), DosError::kNone);
  EXPECT_EQ(Directory(), "TOMAIL");
  // The link's own path is kept. Had it been replaced by its target, the ".." below would lead to
  // d instead of c.
  EXPECT_EQ(dos.HostDirectory(), tree.Root() / "c/ToMail");
  // ".." goes back the way the path came, not to the link target's parent.
  ASSERT_EQ(dos.ChangeDirectory(".."), DosError::kNone);
  EXPECT_EQ(dos.HostDirectory(), tree.Root() / "c");
  // A dangling link, a link to itself and a link to a file are refused with the same error.
  for (const char* path : {"\\NOWHERE", "\\LOOP", "\\TOFILE"}) {
    EXPECT_EQ(dos.ChangeDirectory(path), DosError::kPathNotFound) << path;
  }
}

// Whether a drive is ready is decided anew on each call, so creating the root is enough and no new
// Dos is needed. The removable answer changes with it.
TEST_F(DosPathsTest, DriveRootMadeLaterBecomesReady) {
  EXPECT_EQ(dos.ChangeDirectory("E:\\"), DosError::kDriveNotReady);
  tree.Dir("missing");
  EXPECT_EQ(dos.ChangeDirectory("E:\\"), DosError::kNone);
  bool removable = true;
  EXPECT_EQ(dos.IsRemovable(kE, removable), DosError::kNone);
  EXPECT_FALSE(removable);
}

TEST_F(DosPathsTest, AdoptsTheDriveWithTheLongestRootHoldingTheDirectory) {
  tree.Dir("c/GT/SUB/Deeper");
  DriveTable drives = Drives();
  // Both C: and G: now hold the directory adopted below. G: wins because its root is the longer,
  // and the DOS path is counted from there, giving SUB\DEEPER. C: stays at its own root. A second
  // Dos is built because the table is passed at construction.
  drives.roots[6] = tree.Root() / "c/GT";  // G: lies inside C:
  Dos adopting(drives, memory);
  EXPECT_TRUE(adopting.AdoptHostDirectory(tree.Root() / "c/GT/SUB/Deeper"));
  EXPECT_EQ(adopting.CurrentDrive(), 6);
  std::string directory;
  EXPECT_EQ(adopting.CurrentDirectory(0, directory), DosError::kNone);
  EXPECT_EQ(directory, "SUB\\DEEPER");
  EXPECT_EQ(adopting.CurrentDirectory(kC, directory), DosError::kNone);
  EXPECT_EQ(directory, "");
}

TEST_F(DosPathsTest, AdoptsThroughSymbolicLinks) {
  // As spelled, this path lies outside the roots of C: and D:. It belongs to C: only once the link
  // is resolved, and the host directory then reported is the resolved one.
  Link("linked", "c/GT");
  EXPECT_TRUE(dos.AdoptHostDirectory(tree.Root() / "linked/SUB"));
  EXPECT_EQ(Directory(), "GT\\SUB");
  EXPECT_EQ(dos.HostDirectory(), tree.Root() / "c/GT/SUB");
}

TEST_F(DosPathsTest, DirectoryOutsideEveryDriveLeavesCAtItsRoot) {
  tree.Dir("elsewhere");
  // Failure is told by the return value alone; the current drive and its directory keep their
  // starting values, also for a path that doesn't exist.
  EXPECT_FALSE(dos.AdoptHostDirectory(tree.Root() / "elsewhere"));
  EXPECT_FALSE(dos.AdoptHostDirectory(tree.Root() / "does-not-exist"));
  EXPECT_EQ(dos.CurrentDrive(), 2);
  EXPECT_EQ(Directory(), "");
}

TEST(DosStartTest, WithoutCTheFirstMappedDriveIsCurrent) {
  txwtest::TempTree tree;
  Memory memory;
  DriveTable drives;
  // Both drives share a root, so only their order can decide, and the lower index, F:, wins.
  drives.roots[5] = tree.Root();
  drives.roots[7] = tree.Root();
  Dos dos(drives, memory);
  EXPECT_EQ(dos.CurrentDrive(), 5);
}

TEST_F(DosPathsTest, HostAndDosPathsTranslateBothWays) {
  tree.File("c/GT/Long report.text");
  const std::filesystem::path c = tree.Root() / "c";
  const struct {
    std::filesystem::path host;
    std::optional<std::string> dos;
  } cases[] = {
      {c, "C:\\"},
      {c / "GT" / "SUB", "C:\\GT\\SUB"},
      {c / "FILE.TXT", "C:\\FILE.TXT"},
      {c / "GT" / "Long report.text", "C:\\GT\\LONGRE~1.TEX"},
      {tree.Root() / "d" / "X", "D:\\X"},
      {c / "NOWHERE", std::nullopt},
      {tree.Root(), std::nullopt},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(dos.DosPathOf(k.host), k.dos) << k.host;
    if (k.dos) {
      // The way back must give the host's own spelling, including the long name behind an alias.
      EXPECT_EQ(dos.HostPathOf(*k.dos), k.host) << *k.dos;
    }
  }
  ASSERT_EQ(dos.ChangeDirectory("C:\\GT"), DosError::kNone);
  // A relative path starts from the current directory, and an alias is found in either case.
  EXPECT_EQ(dos.HostPathOf("longre~1.tex"), c / "GT" / "Long report.text");
  EXPECT_EQ(dos.HostPathOf("\\GT\\"), c / "GT");
  EXPECT_EQ(dos.HostPathOf("C:\\GT\\NONE.TXT"), std::nullopt);
  EXPECT_EQ(dos.HostPathOf("F:\\X"), std::nullopt);
}

}  // namespace
}  // namespace pc
