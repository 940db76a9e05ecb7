/*
 * Lowers the whole text first, then walks it once with a flag that tells whether the next
 * character begins a word.
 */
#include "lib/mixed/proper_case.h"

#include <string_view>

#include "lib/text/text_case.h"

namespace txw {

namespace {

bool IsWordBreak(char c) {
  return std::string_view(" -'.(\"").find(c) != std::string_view::npos;
}

void Capitalise(char& c) {
  c = UpperCase(std::string_view(&c, 1))[0];
}

}  // namespace

std::string ProperCase(const std::string& text) {
  std::string result = LowerCase(Trim(text));
  bool capitalNext = true;
  for (char& c : result) {
    if (IsWordBreak(c)) {
      capitalNext = true;
    } else {
      if (capitalNext) Capitalise(c);
      capitalNext = false;
    }
  }
  // Comes after the loop, which has already turned "mc" into "Mc"; the size test keeps index 2
  // inside the text.
  if (result.size() > 2 && result.starts_with("Mc")) Capitalise(result[2]);
  return result;
}

}  // namespace txw
