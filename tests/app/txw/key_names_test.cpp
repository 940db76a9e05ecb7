/*
 * Checks KeyName, which turns the bytes of one key press into the name a script compares, over a
 * table of characters, control codes and extended keys.
 */
#include "app/txw/commands/key_names.h"

#include <gtest/gtest.h>

#include <string>

namespace txwcmd {
namespace {

// An extended key is two bytes, a NUL and then the scan code. The braces build the string from a
// list of two chars; made from a C string, it would end at the NUL and be empty.
std::string Extended(int scan) {
  return std::string{'\0', static_cast<char>(scan)};
}

TEST(KeyNameTest, NamesKeysAsAScriptComparesThem) {
  struct Case {
    std::string text, name;
  };
  const Case cases[] = {
      {"a", "a"},
      {"%", "%"},
      {"\x82", "é"},
      {"\r", "Enter"},
      {"\x1B", "Esc"},
      {"\t", "Tab"},
      {"\b", "Backspace"},
      {" ", "Space"},
      {"\x03", "Ctrl-C"},
      {"\x1A", "Ctrl-Z"},
      {Extended(59), "F1"},
      {Extended(68), "F10"},
      {Extended(133), "F11"},
      {Extended(134), "F12"},
      {Extended(84), "Shift-F1"},
      {Extended(103), "Ctrl-F10"},
      {Extended(104), "Alt-F1"},
      {Extended(72), "Up"},
      {Extended(81), "PgDn"},
      {Extended(15), "Shift-Tab"},
      {Extended(117), "Ctrl-End"},
      {Extended(16), "Alt-Q"},
      {Extended(38), "Alt-L"},
      {Extended(50), "Alt-M"},
      {Extended(120), "Alt-1"},
      {Extended(131), "Alt-="},
      {Extended(1), "scan 1"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyName(c.text), c.name) << c.name;
}

}  // namespace
}  // namespace txwcmd
