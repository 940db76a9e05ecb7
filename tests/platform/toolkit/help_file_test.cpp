/*
 * Checks how help text is parsed and how help files are located. ParseHelp turns raw bytes into
 * named topics with their lines in code page 437. HelpDirectories builds an ordered list of
 * places, which FindHelpFile searches for one name and ListHelpFiles searches for all of them. The
 * order of the places decides which of two files with the same name wins.
 */
#include "platform/toolkit/help_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/temp_tree.h"

namespace tk {
namespace {

struct Topic {
  std::string name;
  std::vector<std::string> lines;
};

std::vector<Topic> Topics(std::string_view bytes) {
  std::vector<Topic> topics;
  for (HelpTopic& topic : ParseHelp(bytes).topics) {
    topics.push_back({topic.name, topic.lines});
  }
  return topics;
}

TEST(ParseHelpTest, TopicLinesStartTopics) {
  // Text before the first topic line becomes "Introduction". The marker counts only at the very
  // start of a line and when a blank or the line's end follows it, so ".topics" and " .topic" stay
  // text. A bare ".topic" still starts a topic, with no name and no lines.
  const auto topics = Topics(
      "Read me first.\n"
      ".topic Dates\n"
      "Type a date.\r\n"
      ".topic   Keys and mouse  \n"
      "\tEsc leaves.\n"
      ".topics are not topics\n"
      " .topic nor is this\n"
      ".topic\n");
  ASSERT_EQ(topics.size(), 4u);
  EXPECT_EQ(topics[0].name, "Introduction");
  EXPECT_EQ(topics[0].lines, std::vector<std::string>{"Read me first."});
  EXPECT_EQ(topics[1].name, "Dates");
  EXPECT_EQ(topics[1].lines, std::vector<std::string>{"Type a date."});
  EXPECT_EQ(topics[2].name, "Keys and mouse");
  EXPECT_EQ(topics[2].lines,
            (std::vector<std::string>{"        Esc leaves.", ".topics are not topics",
                                      " .topic nor is this"}));
  EXPECT_EQ(topics[3].name, "");
  EXPECT_TRUE(topics[3].lines.empty());
}

TEST(ParseHelpTest, ABlankPreambleIsNoTopicAndAFileWithoutTopicsIsOneText) {
  const auto withTopics = Topics("\n  \n.topic Only\ntext");
  ASSERT_EQ(withTopics.size(), 1u);
  EXPECT_EQ(withTopics[0].name, "Only");

  const auto plain = Topics("one\ntwo\n");
  ASSERT_EQ(plain.size(), 1u);
  EXPECT_EQ(plain[0].name, "");
  EXPECT_EQ(plain[0].lines, (std::vector<std::string>{"one", "two"}));
}

TEST(ParseHelpTest, ReadsUtf8IntoCodePage437AndKeepsOtherBytes) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string line;
  };
  // Bytes that are not valid UTF-8 are kept as code page 437, as the fourth case shows. Tabs fill
  // up to the next multiple of 8: "ab" gets 6 blanks and "c" gets 7, 16 characters in all.
  const Case cases[] = {
      {"UTF-8", "caf\xC3\xA9 \xE2\x94\x80", "caf\x82 \xC4"},
      {"byte order mark", "\xEF\xBB\xBFplain", "plain"},
      {"no glyph in the code page", "\xE2\x82\xAC", "?"},
      {"code page 437", "caf\x82 \xC4", "caf\x82 \xC4"},
      {"tab stops", "ab\tc\t", "ab      c       "},
  };
  for (const Case& c : cases) {
    const auto topics = Topics(c.bytes);
    ASSERT_EQ(topics.size(), 1u) << c.name;
    EXPECT_EQ(topics[0].lines, std::vector<std::string>{c.line}) << c.name;
  }
}

TEST(HelpNamesTest, OnlyPlainShortNamesAreLookedFor) {
  for (const char* name : {"DATES", "a", "12345678", "my-help"}) {
    EXPECT_TRUE(ValidHelpName(name)) << name;
  }
  // A name has one to eight characters. Dots, slashes, wildcards and blanks are refused, so a name
  // cannot lead out of the folder being searched.
  for (const char* name : {"", "123456789", "A.B", "../X", "a/b", "a\\b", "*", "A B"}) {
    EXPECT_FALSE(ValidHelpName(name)) << name;
  }
}

TEST(HelpFilesTest, TheCurrentDirectoryComesFirstThenTheSearchPath) {
  txwtest::TempTree tree;
  tree.File("cur/dates.hlp", "current");
  tree.File("one/DATES.HLP", "one");
  tree.File("one/Keys.Hlp", "keys");
  tree.File("two/KEYS.HLP", "two");
  tree.File("two/MENUS.HLP", "menus");
  tree.File("two/notes.txt", "not help");
  tree.Dir("two/DIR.HLP");
  // The search path has four entries, the second one empty, yet only four places come out with the
  // current directory included.
  const auto places =
      HelpDirectories(tree / "cur", (tree / "one").string() + "::" + (tree / "missing").string() +
                                        ":" + (tree / "two").string());
  ASSERT_EQ(places.size(), 4u);

  EXPECT_EQ(FindHelpFile(places, "DATES"), tree / "cur/dates.hlp");
  EXPECT_EQ(FindHelpFile(places, "keys"), tree / "one/Keys.Hlp");
  EXPECT_EQ(FindHelpFile(places, "MENUS"), tree / "two/MENUS.HLP");
  EXPECT_EQ(FindHelpFile(places, "DIR"), std::nullopt);
  EXPECT_EQ(FindHelpFile(places, "NOTES"), std::nullopt);
  // From "cur" this path would reach the existing two/MENUS.HLP, so the result must come from
  // refusing the name.
  EXPECT_EQ(FindHelpFile(places, "../two/MENUS"), std::nullopt);

  std::vector<std::string> names;
  std::vector<std::filesystem::path> paths;
  for (const FoundHelpFile& file : ListHelpFiles(places)) {
    names.push_back(file.name);
    paths.push_back(file.path);
  }
  // Names come in upper case and each once, with the path FindHelpFile would choose.
  EXPECT_EQ(names, (std::vector<std::string>{"DATES", "KEYS", "MENUS"}));
  EXPECT_EQ(paths, (std::vector<std::filesystem::path>{
                       tree / "cur/dates.hlp", tree / "one/Keys.Hlp", tree / "two/MENUS.HLP"}));
}

}  // namespace
}  // namespace tk
