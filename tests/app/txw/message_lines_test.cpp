/*
 * Checks MessageLines, which turns message arguments into code page lines no wider than a given
 * width, where 0 means no limit.
 */
#include "app/txw/commands/message_lines.h"

#include <gtest/gtest.h>

namespace txwcmd {
namespace {

TEST(MessageLinesTest, NewlinesStartLinesAndLongLinesWrapAtBlanks) {
  struct Case {
    std::string_view what;
    std::vector<std::string> args;
    std::size_t width;
    std::vector<std::string> lines;
  };
  // Width is counted after conversion: the bullet, the accented letter and the dash are several
  // bytes each in UTF-8 but one column on the screen, so the last case's first line fits 8
  // exactly. The rest of a word cut at 10 columns shares its line with the next word.
  const Case cases[] = {
      {"one argument, one line", {"Delete the file?"}, 20, {"Delete the file?"}},
      {"a newline starts a new line", {"first\nsecond", "third"}, 20, {"first", "second", "third"}},
      {"an empty line between two newlines", {"a\n\nb"}, 20, {"a", "", "b"}},
      {"wrapped at the last blank that fits",
       {"the quick brown fox jumps"},
       10,
       {"the quick", "brown fox", "jumps"}},
      {"blanks at a break are dropped, leading ones kept",
       {"  indented   text here"},
       11,
       {"  indented", "text here"}},
      {"a line exactly as wide stays whole", {"0123456789"}, 10, {"0123456789"}},
      {"a word longer than a line is cut", {"abcdefghijklmno pq"}, 10, {"abcdefghij", "klmno pq"}},
      {"without a width nothing is wrapped",
       {"the quick brown fox\njumps"},
       0,
       {"the quick brown fox", "jumps"}},
      {"glyphs and stand-ins count one column each",
       {"\u2022 caf\u00e9 \u2014 fin"},
       8,
       {"\x07 caf\x82 -", "fin"}},
  };
  for (const Case& c : cases) EXPECT_EQ(MessageLines(c.args, c.width), c.lines) << c.what;
}

}  // namespace
}  // namespace txwcmd
