#include "lib/mixed/text_cleanup.h"

#include <algorithm>
#include <cstdint>

#include "lib/text/text_case.h"

namespace txw {

void SpaceOut(std::string& text) {
  std::string spaced;
  for (const char c : text) {
    if (c == ' ') continue;
    spaced += c;
    spaced += ' ';
  }
  // Restores the old length either way: "TOTAL" spaces out to 10 characters and is cut to 5, "A
  // " gives 2 and is padded to 4.
  spaced.resize(text.size(), ' ');
  text = spaced;
}

std::string CommaSafe(const std::string& text) {
  std::string safe = Trim(text);
  for (char& c : safe) {
    if (c == '"') c = '\'';
    if (c == ',') c = ' ';
  }
  return safe;
}

std::string CollapseBlanks(std::string& text, int16_t& newLength) {
  text = Trim(text);
  std::string collapsed;
  for (const char c : text) {
    if (c == ' ' && !collapsed.empty() && collapsed.back() == ' ') continue;
    collapsed += c;
  }
  newLength = static_cast<int16_t>(std::min<std::size_t>(collapsed.size(), INT16_MAX));
  return collapsed;
}

}  // namespace txw
