/*
 * Cuts the leading word off a text in place, so repeated calls walk through its words.
 */
#include "platform/toolkit/words.h"

#include <algorithm>

namespace tk {

std::string FirstWord(std::string& text) {
  constexpr std::size_t kLongestWord = 255;
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) return {};
  const std::size_t blank = std::min(text.find(' ', start), text.size());
  // A run of 300 non-blanks yields 255 characters; the other 45 start the next call's word.
  const std::size_t end = std::min(blank, start + kLongestWord);
  std::string word = text.substr(start, end - start);
  const std::size_t length = text.size();
  text.erase(0, end);
  text.resize(length, ' ');
  return word;
}

}  // namespace tk
