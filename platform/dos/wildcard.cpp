/*
 * Reduces both the search name and the candidate to the same eleven-byte form and compares them
 * position by position.
 */
#include "platform/dos/wildcard.h"

namespace pc {

namespace {

// Copies one part into `out`, up to `width` characters or the first point.
std::string_view FillPart(std::string_view text, char* out, std::size_t width) {
  std::size_t i = 0;
  // Runs on to the point even when the part is full: "LONGFILENAME.TXT" gives LONGFILE and still
  // finds its TXT.
  for (; !text.empty() && text.front() != '.'; text.remove_prefix(1)) {
    if (text.front() == '*') {
      for (; i < width; ++i) out[i] = '?';
    } else if (i < width) {
      out[i++] = text.front();
    }
  }
  return text;
}

}  // namespace

SearchTemplate MakeSearchTemplate(std::string_view name) {
  SearchTemplate result;
  result.fill(' ');
  // FillPart stops at a point, so without this case both names would come out all blank.
  if (name == "." || name == "..") {
    for (std::size_t i = 0; i < name.size(); ++i) result[i] = '.';
    return result;
  }
  std::string_view rest = FillPart(name, result.data(), 8);
  if (!rest.empty()) FillPart(rest.substr(1), result.data() + 8, 3);
  return result;
}

bool Matches(const SearchTemplate& searchTemplate, std::string_view dosName) {
  const SearchTemplate name = MakeSearchTemplate(dosName);
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (searchTemplate[i] != '?' && searchTemplate[i] != name[i]) return false;
  }
  return true;
}

}  // namespace pc
