/*
 * Covers the text form of the drive map, where letter=path entries separated by semicolons fill a
 * table indexed from 0 = A and an empty path marks an unmapped drive. A bad setting throws
 * ConfigError.
 */
#include <gtest/gtest.h>

#include "platform/dos/dos.h"

namespace pc {
namespace {

TEST(DriveTableTest, DefaultMapsOnlyCToTheHostRoot) {
  const DriveTable table = DriveTable::Default();
  for (std::size_t i = 0; i < table.roots.size(); ++i) {
    EXPECT_EQ(table.roots[i], i == 2 ? std::filesystem::path("/") : std::filesystem::path()) << i;
  }
}

TEST(DriveTableTest, ParsesEntriesInEitherCaseWithEmptyEntriesAllowed) {
  const DriveTable table = DriveTable::Parse("C=/srv/bbs;d=/mnt/mail;;Z=/;");
  EXPECT_EQ(table.roots[2], "/srv/bbs");
  EXPECT_EQ(table.roots[3], "/mnt/mail");
  EXPECT_EQ(table.roots[25], "/");
  EXPECT_TRUE(table.roots[0].empty());
  EXPECT_TRUE(table.roots[4].empty());
}

TEST(DriveTableTest, RejectsBadEntriesNamingThem) {
  const struct {
    const char* setting;
    const char* entry;
  } cases[] = {
      {"1=/srv", "1=/srv"}, {"C=/srv;@=/x", "@=/x"},    {"CD=/srv", "CD=/srv"}, {"C/srv", "C/srv"},
      {"C=", "C="},         {"C=srv/bbs", "C=srv/bbs"}, {"C=/a;c=/b", "c=/b"},  {";;", ";;"},
      {";", ";"},
  };
  for (const auto& c : cases) {
    try {
      DriveTable::Parse(c.setting);
      // Reached only if Parse returns normally.
      ADD_FAILURE() << c.setting << " was accepted";
    } catch (const ConfigError& error) {
      const std::string message = error.what();
      // Searching backwards from position 0 can match only at the start of the message.
      EXPECT_EQ(message.rfind("TXW_DRIVES", 0), 0u) << message;
      EXPECT_NE(message.find(std::string("\"") + c.entry + "\""), std::string::npos) << message;
      EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
  }
}

}  // namespace
}  // namespace pc
