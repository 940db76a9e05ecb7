/*
 * These tests check the queries that tell whether a path exists, count the entries that match a
 * pattern and list their names. Each runs on an emulated DOS machine whose drive C: is a temporary
 * tree on the host, so expected names are in DOS short form. Counting and listing share one
 * attribute filter, and the tables exercise it through both. The transfer area, where a DOS search
 * leaves its result, is machine state that the queries share with their caller, and two tests pin
 * how each query treats it.
 */
#include "lib/txwinlib/directory_queries.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/dos/program_memory.h"
#include "tests/support/machine_test.h"
#include "tests/support/temp_tree.h"

namespace txw {
namespace {

// C: is a temporary tree with a root file, a hidden file, and DATA holding two files, one
// with a long name, a subdirectory and a hidden directory.
class DirectoryQueriesTest : public txwtest::MachineTest {
 protected:
  pc::MachineConfig MakeConfig() override {
    tree_.File("C/ROOT.TXT");
    // The leading dot makes the file hidden. It is left out of the counts, and PathExists finds it
    // as SECRET~1 but not as .SECRET.
    tree_.File("C/.secret");
    tree_.File("C/DATA/notes.txt");
    tree_.File("C/DATA/Meeting Minutes.txt");
    tree_.Dir("C/DATA/SUB");
    tree_.Dir("C/DATA/.cache");
    tree_.Dir("C/EMPTY");
    return tree_.DriveConfig("C");
  }

  txwtest::TempTree tree_;
};

TEST_F(DirectoryQueriesTest, PathExistsFindsFilesDirectoriesAndMatches) {
  // The result is -1 for found and 0 for not found. Outer blanks, letter case and one closing
  // backslash do not matter, but two backslashes fail. A root or a bare drive gives 0 although the
  // drive is there.
  const struct {
    const char* path;
    int16_t exists;
  } cases[] = {
      {"C:\\DATA", -1},
      {"C:\\DATA\\", -1},
      {"  c:\\data\\  ", -1},
      {"C:\\DATA\\SUB", -1},
      {"C:\\ROOT.TXT", -1},
      {"C:\\.SECRET", 0},
      {"C:\\SECRET~1", -1},
      {"C:\\DATA\\*.TXT", -1},
      {"C:\\DATA\\MEETIN~1.TXT", -1},
      {"C:\\DATA\\*.BAK", 0},
      {"C:\\", 0},
      {"C:", 0},
      {"C:\\NOWHERE", 0},
      {"C:\\NOWHERE\\*.*", 0},
      {"F:\\DATA", 0},
      {"", 0},
      {"C:\\DATA\\\\", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(PathExists(c.path), c.exists) << c.path;
}

TEST_F(DirectoryQueriesTest, PathExistsWritesIntoTheCurrentTransferArea) {
  Machine().dos().SetTransferArea(pc::kDefaultTransferArea);
  ASSERT_EQ(PathExists("C:\\ROOT.TXT"), -1);
  // A DOS search stores the found name 30 bytes into the transfer area. Finding it here shows that
  // PathExists searches with the caller's area and overwrites what was in it.
  EXPECT_STREQ(reinterpret_cast<const char*>(Machine().memory().At(pc::kDefaultTransferArea) + 30),
               "ROOT.TXT");
}

TEST_F(DirectoryQueriesTest, CountEntriesAppliesTheFilterOfItsAttribute) {
  // 16 is the directory bit, 32 archive and 2 hidden. 16 alone leaves out "." and "..", while 48
  // counts them along with the files. Any value with the hidden bit gives 0, which covers 18, 255
  // and -1. The hidden .cache appears in no count.
  const struct {
    const char* pattern;
    int16_t attr;
    int16_t count;
  } cases[] = {
      {"C:\\DATA\\*.*", 0, 2},      // the two files
      {"C:\\DATA\\*.*", 32, 2},     // archive does not filter
      {"C:\\DATA\\*.*", 48, 5},     // ".", "..", the files and SUB
      {"C:\\DATA\\*.*", 16, 1},     // SUB only
      {"C:\\DATA\\*.*", 2, 0},      // hidden: outside the filter
      {"C:\\DATA\\*.*", 18, 0},     //
      {"C:\\DATA\\*.*", 255, 0},    //
      {"C:\\DATA\\*.*", -1, 0},     //
      {"C:\\*.*", 16, 2},           // DATA and EMPTY: no "." and ".." at the root
      {"C:\\*.*", 48, 3},           // and ROOT.TXT
      {"C:\\EMPTY\\*.*", 16, 0},    // only "." and ".."
      {"C:\\EMPTY\\*.*", 48, 2},    //
      {"C:\\DATA\\N*.TXT", 0, 1},   //
      {"C:\\NOWHERE\\*.*", 48, 0},  //
      {"Q:\\*.*", 48, 0},           //
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CountEntries(c.pattern, c.attr), c.count) << c.pattern << " with " << c.attr;
  }
}

TEST_F(DirectoryQueriesTest, CountEntriesLeavesTheTransferAreaAtTheModulesOwn) {
  // Sets another area first, so that the check proves the call changed it. The old area is not put
  // back, so a caller that needs its own must set it again.
  Machine().dos().SetTransferArea(pc::kDefaultTransferArea);
  CountEntries("C:\\*.*", 0);
  EXPECT_EQ(Machine().dos().TransferArea(), pc::ModuleAreaAddress(pc::ModuleArea::kTxwinlib));
}

TEST_F(DirectoryQueriesTest, ListEntriesGivesTheNamesThatCount) {
  const struct {
    const char* pattern;
    int16_t attr;
    std::vector<std::string> names;
  } cases[] = {
      {"C:\\DATA\\*.*", 0, {"MEETIN~1.TXT", "NOTES.TXT"}},
      {"C:\\DATA\\*.*",
       48,
       {".", "..", "MEETIN~1.TXT", "SUB", "NOTES.TXT"}},  // host byte order: S before n
      {"C:\\DATA\\*.*", 16, {"SUB"}},
      {"C:\\*", 16, {"DATA", "EMPTY"}},
  };
  for (const auto& c : cases) {
    // The old name must vanish: a match replaces the list instead of adding to it.
    std::vector<std::string> names = {"old"};
    ListEntries(c.pattern, names, c.attr);
    EXPECT_EQ(names, c.names) << c.pattern << " with " << c.attr;
  }
}

// An unchanged list is the only sign of no match here, so a caller cannot tell it from a list
// filled earlier. EMPTY with 16 belongs here because "." and ".." do not count.
TEST_F(DirectoryQueriesTest, ListEntriesWithoutAMatchLeavesTheListAsItWas) {
  const std::vector<std::string> before = {"keep", "these"};
  for (const auto& [pattern, attr] : {std::pair{"C:\\DATA\\*.BAK", 0},
                                      {"C:\\DATA\\*.*", 2},
                                      {"C:\\EMPTY\\*.*", 16},
                                      {"C:\\NOWHERE\\*.*", 48}}) {
    std::vector<std::string> names = before;
    ListEntries(pattern, names, static_cast<int16_t>(attr));
    EXPECT_EQ(names, before) << pattern;
  }
}

TEST_F(DirectoryQueriesTest, AFileAddedBetweenTwoQueriesIsSeen) {
  EXPECT_EQ(CountEntries("C:\\DATA\\*.TXT", 0), 2);
  tree_.File("C/DATA/added.txt");
  EXPECT_EQ(CountEntries("C:\\DATA\\*.TXT", 0), 3);
  std::vector<std::string> names;
  ListEntries("C:\\DATA\\*.TXT", names, 0);
  // The order follows the host's names by byte: the capital M of "Meeting Minutes.txt" comes
  // before the small a of "added.txt".
  EXPECT_EQ(names, (std::vector<std::string>{"MEETIN~1.TXT", "ADDED.TXT", "NOTES.TXT"}));
}

// C:\MANY holds F00000.TXT to F32766.TXT, the most a 16-bit count holds, and LAST.DAT beyond.
class ManyEntriesTest : public DirectoryQueriesTest {
 protected:
  static constexpr int kMost = 32767;
  pc::MachineConfig MakeConfig() override {
    const std::filesystem::path many = tree_.Dir("C/MANY");
    // Runs to kMost inclusive and so makes 32768 files: indexes 0 to 32766 get numbered names and
    // the last becomes LAST.DAT, whose format ignores the number.
    for (int i = 0; i <= kMost; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, i < kMost ? "F%05d.TXT" : "LAST.DAT", i);
      const int fd = open((many / name).c_str(), O_CREAT | O_WRONLY, 0644);
      if (fd >= 0) close(fd);
    }
    return DirectoryQueriesTest::MakeConfig();
  }
};

TEST_F(ManyEntriesTest, CountsSaturateAndTheFirstNamesAreListed) {
  EXPECT_EQ(CountEntries("C:\\MANY\\*.TXT", 0), kMost) << "exactly the most";
  EXPECT_EQ(CountEntries("C:\\MANY\\*.*", 0), kMost) << "one more";
  // ".", ".." and LAST.DAT bring the matches to 32770, which a signed 16-bit count cannot hold, so
  // the result must stop at 32767.
  EXPECT_EQ(CountEntries("C:\\MANY\\*.*", 48), kMost) << "three more";
  std::vector<std::string> names;
  ListEntries("C:\\MANY\\*.*", names, 0);
  // Must stop the test on a wrong size, since front and back are undefined on an empty list.
  ASSERT_EQ(names.size(), static_cast<std::size_t>(kMost));
  EXPECT_EQ(names.front(), "F00000.TXT");
  EXPECT_EQ(names.back(), "F32766.TXT") << "LAST.DAT, found last, is left out";
}

}  // namespace
}  // namespace txw
