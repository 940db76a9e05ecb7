#include "lib/mixed/find_pattern.h"

#include <algorithm>

namespace txw {

namespace {

bool MatchesCode(char code, char c) {
  switch (code) {
    case '?':
      return true;
    case '#':
      return c >= '0' && c <= '9';
    case '!':
      return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    default:
      return code == c;
  }
}

// Whether the pattern matches the text from position pos (1-based). k receives the offset into
// the text where the comparison ended.
bool MatchesAt(const std::string& text, std::size_t pos, const std::string& pattern,
               std::size_t& k) {
  k = 0;
  for (std::size_t j = 0;; ++j, ++k) {
    if (pos + k > text.size()) return false;
    const char c = text[pos + k - 1];
    if (pattern[j] == '\\') {
      if (j + 1 == pattern.size()) return false;
      if (pattern[++j] != c) return false;
    } else if (!MatchesCode(pattern[j], c)) {
      return false;
    }
    if (j + 1 == pattern.size()) return true;
  }
}

}  // namespace

int16_t FindPattern(int16_t start, const std::string& text, const std::string& pattern) {
  std::size_t pos = static_cast<std::size_t>(std::max<int>(start, 1));
  if (text.empty() || pattern.empty() || pos > text.size()) return 0;
  // A position past 32,767 cannot be given in 16 bits: matches start within the first 32,767.
  for (; pos <= static_cast<std::size_t>(INT16_MAX); ++pos) {
    std::size_t k = 0;
    if (MatchesAt(text, pos, pattern, k)) return static_cast<int16_t>(pos);
    // The text ran out: no later position can match.
    if (pos + k > text.size()) return 0;
  }
  return 0;
}

}  // namespace txw
