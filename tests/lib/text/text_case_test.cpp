#include "lib/text/text_case.h"

#include <gtest/gtest.h>

namespace txw {
namespace {

TEST(TextCaseTest, OnlyTheLettersAToZChangeCase) {
  // The bytes next to the letters ('@', '[', '`', '{') and code page 437 letters (0x84, 0x8E)
  // pass unchanged.
  const std::string mixed = "@AZ[`az{\x84\x8E 9";
  EXPECT_EQ(UpperCase(mixed), "@AZ[`AZ{\x84\x8E 9");
  EXPECT_EQ(LowerCase(mixed), "@az[`az{\x84\x8E 9");
  for (const char c : mixed) EXPECT_EQ(UpperCase(c), UpperCase(std::string(1, c))[0]) << c;
}

TEST(TextCaseTest, TrimRemovesOnlyBlanks) {
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(Trim("\ta\t"), "\ta\t");
  EXPECT_EQ(Trim("   "), "");
}

}  // namespace
}  // namespace txw
