/*
 * Finds the hot letter of a menu text and writes the text without its marker. MarkerAt does the
 * search for the other functions, so they agree on which occurrence counts. ShowHotText writes at
 * the console's current cursor, which the caller must have placed.
 */
#include "lib/txwinlib/hot_text.h"

#include "lib/text/text_case.h"
#include "platform/services/console.h"

namespace txw {

namespace {

constexpr char kLine = static_cast<char>(196);

std::size_t MarkerAt(std::string_view text, std::string_view marker) {
  // Searching for an empty marker would succeed at position 0 and make the first character hot, so
  // it is ruled out first.
  return marker.empty() ? std::string_view::npos : text.find(marker);
}

}  // namespace

bool HasMarker(std::string_view text, std::string_view marker) {
  return MarkerAt(text, marker) != std::string_view::npos;
}

char HotLetter(std::string_view text, std::string_view marker) {
  const std::size_t at = MarkerAt(text, marker);
  // A marker at the very end has no letter after it. With marker "&", "E&xit" has it at 1 and
  // gives 'X', while "Exit&" gives 0.
  if (at == std::string_view::npos || at + marker.size() >= text.size()) return 0;
  return UpperCase(text.substr(at + marker.size(), 1))[0];
}

std::string ShownText(std::string_view text, std::string_view marker) {
  std::string shown(text);
  const std::size_t at = MarkerAt(text, marker);
  if (at != std::string_view::npos) shown.erase(at, marker.size());
  return shown;
}

void ShowHotText(std::string_view text, int16_t hotFore, int16_t hotBack, int16_t hiFore,
                 int16_t hiBack, int16_t fore, int16_t back, std::string_view marker,
                 std::string_view separator, int16_t width, int16_t mode) {
  const MenuColours colours{
      .normal = {fore, back}, .highlight = {hiFore, hiBack}, .hot = {hotFore, hotBack}};
  ShowHotText(text, colours, marker, separator, width, mode);
}

void ShowHotText(std::string_view text, const MenuColours& colours, std::string_view marker,
                 std::string_view separator, int16_t width, int16_t mode) {
  pc::Console& console = svc::Console();
  const bool highlighted = mode != 1;
  const ColourPair plain = highlighted ? colours.highlight : colours.normal;
  console.SetColours(plain.fore, plain.back);
  if (text == separator) {
    console.Locate(console.Cursor().row, console.Cursor().column - 1);
    console.SetCursorVisible(false);
    // The test keeps a negative width from turning into a huge unsigned length. A width of 10
    // draws 12 characters, one beyond the text on either side.
    if (width + 2 > 0) console.Write(std::string(static_cast<std::size_t>(width + 2), kLine));
    return;
  }
  const std::size_t at = MarkerAt(text, marker);
  // A highlighted text has one colour throughout, so it needs no splitting at the hot letter.
  if (at == std::string_view::npos || highlighted) {
    console.Write(ShownText(text, marker));
    return;
  }
  const std::size_t hot = at + marker.size();
  console.Write(text.substr(0, at));
  if (hot < text.size()) {
    console.SetColours(colours.hot.fore, colours.hot.back);
    console.Write(text.substr(hot, 1));
    // Goes back to the plain colours even when the hot letter ends the text, as the caller is
    // promised them on return.
    console.SetColours(plain.fore, plain.back);
    console.Write(text.substr(hot + 1));
  }
}

}  // namespace txw
