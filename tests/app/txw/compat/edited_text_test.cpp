/*
 * Runs one table of edits and checks that text edited in its code page 437 form comes back as
 * UTF-8, with the characters the edit left alone taken from the text first given and the changed
 * ones converted.
 */
#include "app/txw/compat/edited_text.h"

#include <gtest/gtest.h>

#include <string>

namespace txwcmd {
namespace {

TEST(EditedTextTest, KeepsWhatTheEditLeftAsItWasGiven) {
  const std::string s = "\xC5\x9D";  // a letter code page 437 lacks, shown as "?"
  const struct {
    const char* name;
    // `edited` holds code page 437 bytes, so its 0x89 stands for the two UTF-8 bytes C3 AB in
    // `given` and `utf8`.
    std::string given, edited, utf8;
  } cases[] = {
      {"unchanged", s + "ema", "?ema", s + "ema"},
      {"typed after", s + "ema", "?emas", s + "emas"},
      {"typed before", s + "ema", "X?ema", "X" + s + "ema"},
      {"the stand-in deleted", s + "ema", "ema", "ema"},
      {"a character the code page has", "Zo\xC3\xAB", "Zo\x89z", "Zo\xC3\xABz"},
      {"a stand-in of several characters cut",
       "a\xE2\x80\xA6"
       "b",
       "a..b", "a..b"},
      {"a stand-in of several characters kept",
       "a\xE2\x80\xA6"
       "b",
       "a...b",
       "a\xE2\x80\xA6"
       "b"},
      {"a ? typed is a ?", "x", "?", "?"},
      {"emptied", s, "", ""},
      {"tabs and newlines kept", "a\tb\nc", "a\tb\nX\nc\t", "a\tb\nX\nc\t"},
      {"a carriage return kept where it was", "a\r\nb", "a?\nbc", "a\r\nbc"},
      {"bytes that are not UTF-8 kept too", "a\xFF", "a?", "a\xFF"},
  };
  for (const auto& c : cases) EXPECT_EQ(EditedUtf8(c.given, c.edited), c.utf8) << c.name;
}

}  // namespace
}  // namespace txwcmd
