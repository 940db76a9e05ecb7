#include "platform/host/terminal/visible_text.h"

#include <gtest/gtest.h>

#include <string>

namespace host {
namespace {

TEST(VisibleTextTest, ControlBytesAreShownAsEscapes) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"plain text, C:\\GT\\SUB", "plain text, C:\\GT\\SUB"},
      {"\x1b]0;evil\a", "\\e]0;evil\\x07"},  // would set the terminal's title
      {"\x1b[2J", "\\e[2J"},                 // would clear the screen
      {std::string("a\0b", 3), "a\\x00b"},
      {"tab\there\r\n", "tab\\x09here\\x0d\\x0a"},
      {"\x7f", "\\x7f"},
      {"\xc3\xa9t\xc3\xa9 \xe2\x94\x80 \xf0\x9f\x98\x80",
       "\xc3\xa9t\xc3\xa9 \xe2\x94\x80 \xf0\x9f\x98\x80"},
      {"\xc2\x9b"
       "2J",
       "\\xc2\\x9b2J"},  // C1 CSI in UTF-8
      {"\x9b"
       "2J",
       "\\x9b2J"},                          // C1 CSI as a lone byte
      {"\xe2\x94", "\\xe2\\x94"},           // a character cut short
      {"\xe0\x83\x87", "\\xe0\\x83\\x87"},  // overlong
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},  // a surrogate
      {"\xff\xfe", "\\xff\\xfe"},
  };
  for (const auto& c : cases) EXPECT_EQ(VisibleText(c.text), c.shown) << c.shown;
}

}  // namespace
}  // namespace host
