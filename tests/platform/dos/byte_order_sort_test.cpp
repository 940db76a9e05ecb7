/*
 * Compares SortInByteOrder with std::sort on the same texts. The table mixes small cases, each
 * with one rule of the order, with sets of thousands of texts: shuffled, sorted, reversed, random,
 * and with long shared beginnings. The helpers build the large sets from fixed seeds or plain
 * counting, so that a failure can be repeated.
 */
#include "platform/dos/byte_order_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace pc {
namespace {

// Texts in a scrambled order, as a directory read gives them.
std::vector<std::string> Scrambled(std::vector<std::string> texts) {
  // The fixed seed gives the same order on each run.
  std::mt19937 random(7);
  std::shuffle(texts.begin(), texts.end(), random);
  return texts;
}

std::vector<std::string> SharingLongBeginnings(int count) {
  std::vector<std::string> texts;
  for (int i = 0; i < count; ++i) {
    // Each pair holds a text and its own prefix, the longer one first. "part 1" is also a prefix
    // of "part 10", so many comparisons are settled only at the very end of a text.
    texts.push_back("Quarterly report of the mail hub, part " + std::to_string(i) + ".text");
    texts.push_back("Quarterly report of the mail hub, part " + std::to_string(i));
  }
  return texts;
}

// Texts of up to 12 bytes from a few bytes on both sides of 80h, with many repeats.
std::vector<std::string> RandomBytes(int count) {
  // The zero byte is added apart, which leaves twelve different bytes to draw from.
  const std::string bytes = std::string("aAb.~ \x7F\x80\x81\xE9\xFF", 11) + '\0';
  std::mt19937 random(11);
  std::vector<std::string> texts;
  for (int i = 0; i < count; ++i) {
    // Lengths run from 0 to 12, so empty texts occur too.
    std::string text(random() % 13, ' ');
    for (char& c : text) c = bytes[random() % bytes.size()];
    texts.push_back(text);
  }
  return texts;
}

TEST(ByteOrderSortTest, GivesTheOrderOfStringComparison) {
  const struct {
    const char* what;
    std::vector<std::string> texts;
  } cases[] = {
      {"nothing", {}},
      {"one", {"only"}},
      {"a prefix before the longer text", {"abc", "ab", "", "abcd", "a", "b"}},
      {"bytes above 7Fh after ASCII", {"\xFF", "z", "\x80", "\x7F", "\xE9t\xE9", "A"}},
      {"a zero byte before every other byte", {std::string("a\0b", 3), "a", "ab", "a\x01"}},
      {"equal texts", {"same", "same", "other", "same", "other", "same"}},
      {"many sharing long beginnings", Scrambled(SharingLongBeginnings(1500))},
      {"many sorted already", SharingLongBeginnings(1500)},
      {"many in reverse",
       [] {
         std::vector<std::string> texts = SharingLongBeginnings(1500);
         // Sorting through reverse iterators leaves the texts in descending order.
         std::sort(texts.rbegin(), texts.rend());
         return texts;
       }()},
      {"many random bytes", RandomBytes(5000)},
      {"long beginnings and one other",
       [] {
         std::vector<std::string> texts = Scrambled(SharingLongBeginnings(1500));
         // This one text leaves the whole set without a common beginning, although all the others
         // still share a long one.
         texts.push_back("README");
         return texts;
       }()},
      {"groups with long beginnings of their own",
       [] {
         std::vector<std::string> texts;
         for (int i = 0; i < 2000; ++i) {
           // Two of the three beginnings share "IMG_202" and part after it. 7 and 2000 have no
           // common factor, so i * 7 % 2000 gives each number once; 0 to 3 zero bytes at the end
           // check that length is taken from the text and not from a terminator.
           texts.push_back((i % 3 == 0   ? "IMG_2024_"
                            : i % 3 == 1 ? "IMG_2023_"
                                         : "DSC") +
                           std::to_string(i * 7 % 2000) +
                           std::string(static_cast<std::size_t>(i % 4), '\0'));
         }
         return Scrambled(texts);
       }()},
  };
  for (const auto& c : cases) {
    std::vector<std::string> expected = c.texts;
    // std::string compares its chars as unsigned bytes, so this is byte order even where char is
    // signed.
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> sorted = c.texts;
    SortInByteOrder(std::span(sorted),
                    [](const std::string& text) -> std::string_view { return text; });
    EXPECT_EQ(sorted, expected) << c.what;
  }
}

}  // namespace
}  // namespace pc
