/*
 * Reduces words to fixed four-character keys, so that a title can be looked up by a plain
 * substring search in a packed table.
 */
#include "lib/mixed/title_key.h"

#include "lib/text/text_case.h"

namespace txw {

namespace {
constexpr std::size_t kKeyLength = 4;
}  // namespace

std::string TitleKey(std::string_view word) {
  std::string key = UpperCase(word.substr(0, kKeyLength));
  key.resize(kKeyLength, ' ');
  return key;
}

bool IsTitle(std::string_view word, std::string_view table) {
  return table.find(TitleKey(word)) != std::string_view::npos;
}

}  // namespace txw
