#include "lib/findfile/find_spec.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace txw {
namespace {

TEST(FindSpecTest, SplitsIntoDriveDirectoryAndPattern) {
  // Directories that exist for these cases, as the directory test is asked about them.
  const std::set<std::string> directories = {"C:\\DATA", "C:\\DATA\\", "\\DATA", "D:\\MAIL\\"};
  // An exact, case-sensitive lookup. "C:DATA" is not in the set, so it ends up as "\DATA\" only if
  // the root backslash is added before the lookup.
  const auto isDirectory = [&](const std::string& path) { return directories.count(path) > 0; };
  const struct {
    const char* spec;
    const char* drive;
    const char* directory;
    const char* pattern;
  } cases[] = {
      {"", "C:", "\\HOME\\", "*.*"},
      {"   ", "C:", "\\HOME\\", "*.*"},
      {"A:", "A:", "\\", "*.*"},
      {"*.TXT", "", "", "*.TXT"},
      {"C:\\DATA", "C:", "\\DATA\\", "*.*"},
      {"C:\\DATA\\", "C:", "\\DATA\\", "*.*"},
      {"C:DATA", "C:", "\\DATA\\", "*.*"},
      {" \\DATA ", "", "\\DATA\\", "*.*"},
      {"C:\\DATA\\*.TXT", "C:", "\\DATA\\", "*.TXT"},
      {"c:\\data\\mail\\report.txt", "c:", "\\data\\mail\\", "report.txt"},
      {"C:\\NOWHERE\\", "C:", "\\NOWHERE\\", "*.*"},
      {"D:\\MAIL\\", "D:", "\\MAIL\\", "*.*"},
      {"C:X.TXT", "C:", "\\", "X.TXT"},
  };
  for (const auto& c : cases) {
    // "C:" and "\HOME" stand in for a blank spec only: "A:" gets its root, and "*.TXT" leaves
    // drive and directory empty.
    const FindSpec parts = SplitFindSpec(c.spec, "C:", "\\HOME", isDirectory);
    EXPECT_EQ(parts.drive, c.drive) << '"' << c.spec << '"';
    EXPECT_EQ(parts.directory, c.directory) << '"' << c.spec << '"';
    EXPECT_EQ(parts.pattern, c.pattern) << '"' << c.spec << '"';
  }
  // A current directory that is the root already ends in a backslash and must not get a second
  // one.
  EXPECT_EQ(SplitFindSpec("", "C:", "\\", isDirectory).Joined(), "C:\\*.*");
}

TEST(FindSpecTest, PathTextIsShortenedToItsLastComponents) {
  const std::string nul(1, '\0');
  const struct {
    const char* target;
    bool hasDrive;
    const char* pattern;
    std::string shown;
  } cases[] = {
      {"C:\\DATA", true, "*.TXT", "C:\\DATA\\*.TXT" + nul},
      {"C:\\", true, "*.*", "C:\\*.*" + nul},
      {"\\DATA", false, "*.*", "D:\\DATA\\*.*" + nul},
      {"C:\\BBS\\FILES\\MESSAGES\\INBOUND", true, "*.TXT", "C:\\...INBOUND\\*.TXT" + nul},
      // 23 characters stay whole; 24 are shortened, at least one component going.
      {"C:\\ABCDEFGH\\IJKLMN", true, "*.*", "C:\\ABCDEFGH\\IJKLMN\\*.*" + nul},
      {"C:\\ABCDEFGH\\IJKLMNO", true, "*.*", "C:\\...IJKLMNO\\*.*" + nul},
      // A tail of exactly 17 characters is short enough: only one component goes.
      {"C:\\BBS\\ABCDEF.GHI", true, "*.TXT", "C:\\...ABCDEF.GHI\\*.TXT" + nul},
      {"\\LONGNAME.EXT\\SECOND.EXT", false, "ABCDEFGH.TXT", "D:\\...ABCDEFGH.TXT" + nul},
  };
  for (const auto& c : cases) {
    const std::string shown = FinderPathText(c.target, c.pattern + nul, c.hasDrive, "D:");
    EXPECT_EQ(shown, c.shown) << c.target;
    EXPECT_LE(shown.size(), 23u) << c.target;
  }
}

}  // namespace
}  // namespace txw
