/*
 * Converts UTF-8 to the code page 437 text that is edited, and the edited text back to UTF-8 with
 * the given bytes kept wherever the text still matches. EditedUtf8 cuts the given text into
 * characters, matches their shown forms from both ends of the edited text, and converts only what
 * lies between.
 */
#include "app/txw/compat/edited_text.h"

#include <vector>

#include "app/txw/option_parsing.h"
#include "platform/video/code_page_437.h"

namespace txwcmd {

namespace {

// The given text one character at a time, as given and as the screen shows it.
struct Piece {
  std::string_view given;
  std::string shown;
};

bool IsContinuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Code page 437 as UTF-8, glyph by glyph, but for tabs and newlines.
std::string GlyphsUtf8(std::string_view text) {
  std::string utf8;
  for (const char c : text) {
    if (c == '\t' || c == '\n') {
      utf8 += c;
    } else {
      utf8 += pc::GlyphUtf8(static_cast<uint8_t>(c));
    }
  }
  return utf8;
}

}  // namespace

std::string EditableText(std::string_view utf8) {
  std::string text;
  for (std::size_t start = 0;;) {
    const std::size_t end = utf8.find_first_of("\t\n", start);
    text += ScreenText(utf8.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return text;
    text += utf8[end];
    start = end + 1;
  }
}

std::string EditedUtf8(std::string_view given, std::string_view edited) {
  std::vector<Piece> pieces;
  std::string whole;
  for (std::size_t start = 0; start < given.size();) {
    std::size_t end = start + 1;
    while (end < given.size() && IsContinuation(given[end])) ++end;
    pieces.push_back(
        {given.substr(start, end - start), EditableText(given.substr(start, end - start))});
    whole += pieces.back().shown;
    start = end;
  }
  // Pieces that do not add up to the text shown: convert it all.
  if (whole != EditableText(given)) return GlyphsUtf8(edited);

  std::size_t front = 0, frontBytes = 0;
  while (front < pieces.size()) {
    const std::string& shown = pieces[front].shown;
    if (edited.compare(frontBytes, shown.size(), shown) != 0) break;
    frontBytes += shown.size();
    ++front;
  }
  std::size_t back = pieces.size(), backBytes = 0;
  // Bytes matched at the front are not matched again: for "aa" edited to "a", front takes the one
  // byte and this loop stops at once, giving "a". The sum is tested first so that the subtraction
  // after it cannot wrap.
  while (back > front) {
    const std::string& shown = pieces[back - 1].shown;
    if (frontBytes + backBytes + shown.size() > edited.size() ||
        edited.compare(edited.size() - backBytes - shown.size(), shown.size(), shown) != 0) {
      break;
    }
    backBytes += shown.size();
    --back;
  }
  std::string text;
  for (std::size_t i = 0; i < front; ++i) text += pieces[i].given;
  // For "abc" edited to "aXc", a and c are copied from given and only X is converted.
  text += GlyphsUtf8(edited.substr(frontBytes, edited.size() - frontBytes - backBytes));
  for (std::size_t i = back; i < pieces.size(); ++i) text += pieces[i].given;
  return text;
}

}  // namespace txwcmd
