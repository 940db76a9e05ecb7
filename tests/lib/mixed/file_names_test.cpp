/*
 * Checks the test for legal 8.3 names and the function that takes the file name out of a path.
 * Flags are 16-bit integers with -1 for true and 0 for false, and an empty name is not legal
 * although one with nothing before the dot is.
 */
#include "lib/mixed/file_names.h"

#include <gtest/gtest.h>

namespace txw {
namespace {

TEST(LegalFileNameTest, EightDotThreeWithoutIllegalCharacters) {
  struct Case {
    std::string name;
    int16_t legal;
  };
  for (const Case& c : {
           Case{"", 0},
           Case{"A B", 0},
           Case{"ABCDEFGHI", 0},
           Case{"A.TEXT", 0},
           Case{"ABCDEFGHI.TXT", 0},
           Case{"*.*", -1},
           Case{"ABCDEFGH.TXT", -1},
           Case{".X", -1},
           Case{"A.B.C", -1},
           Case{"readme", -1},
           Case{"ABCDEFGH", -1},
           Case{"A.", -1},
           Case{"?X\x80\xe9.T", -1},  // wildcards and bytes above 127
           Case{"A\x7f", -1},
           Case{"A\x1f", 0},
           Case{"A\t", 0},
       }) {
    EXPECT_EQ(LegalFileName(c.name), c.legal) << '"' << c.name << '"';
  }
}

TEST(LegalFileNameTest, EveryIllegalCharacterIsRefused) {
  // The leading "A" keeps the name short and not empty, so only the character under test can cause
  // the refusal.
  for (const char c : std::string("/\\[]:|<>+=;,\" ")) {
    EXPECT_EQ(LegalFileName(std::string("A") + c), 0) << c;
  }
}

TEST(FileNamePartTest, DropsDriveAndDirectoriesAndMaybeTheExtension) {
  struct Case {
    std::string path;
    int16_t keepExt;
    std::string name;
  };
  // Without its extension the name is cut at the first dot, not the last: "A.B.C" gives "A".
  for (const Case& c : {
           Case{"C:\\DOS\\EDIT.COM", -1, "EDIT.COM"},
           Case{"C:\\DOS\\EDIT.COM", 0, "EDIT"},
           Case{"A:README", 0, "README"},
           Case{"C:\\DOS\\", 0, ""},
           Case{"  A:FILE.TXT", 0, "FILE"},
           Case{"C:\\X\\A.B.C", 1, "A"},  // only -1 keeps the extension
           Case{"C:\\X\\A.B.C", -1, "A.B.C"},
           Case{"", -1, ""},
       }) {
    EXPECT_EQ(FileNamePart(c.path, c.keepExt), c.name) << '"' << c.path << "\" " << c.keepExt;
  }
}

}  // namespace
}  // namespace txw
