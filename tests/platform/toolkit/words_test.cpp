/*
 * Checks FirstWord, which skips leading blanks, returns the first word and removes it from the
 * text. The rest moves to the front and is padded with blanks to the old length.
 */
#include "platform/toolkit/words.h"

#include <gtest/gtest.h>

namespace tk {
namespace {

TEST(FirstWordTest, TakesTheWordOutAndKeepsTheLength) {
  struct Case {
    std::string text, word, rest;
  };
  for (const Case& c : {
           Case{"  HELLO WORLD", "HELLO", " WORLD       "},
           Case{"J QUILL", "J", " QUILL "},
           Case{" QUILL ", "QUILL", "       "},
           Case{"QUILL", "QUILL", "     "},
           Case{"", "", ""},
           Case{"   ", "", "   "},
       }) {
    std::string text = c.text;
    EXPECT_EQ(FirstWord(text), c.word) << '"' << c.text << '"';
    EXPECT_EQ(text, c.rest) << '"' << c.text << '"';
  }
}

TEST(FirstWordTest, AWordStopsAfter255Characters) {
  std::string text(300, 'A');
  EXPECT_EQ(FirstWord(text), std::string(255, 'A'));
  // Of 300 letters 255 are taken, the other 45 stay as the next word, and 255 blanks fill up the
  // length.
  EXPECT_EQ(text, std::string(45, 'A') + std::string(255, ' '));
}

}  // namespace
}  // namespace tk
