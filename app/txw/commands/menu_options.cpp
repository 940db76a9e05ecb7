/*
 * Holds what the menu commands share: reading the options for look and mouse, converting texts for
 * the screen and forming the line printed for a choice. The marker is stored twice, in code page
 * 437 for drawing and in UTF-8 for ChoiceLine, which works on the text as the user gave it.
 */
#include "app/txw/commands/menu_options.h"

#include <tuple>

#include "lib/txwinlib/hot_text.h"
#include "lib/txwinlib/mouse_layer.h"

namespace txwcmd {

void AddMenuOptions(OptionTable& table, MenuOptions& m) {
  table.AddValue("--align", [&m](auto n, auto v) {
    // Either case is accepted and stored as typed, so code that reads align has to handle both.
    if (v != "L" && v != "C" && v != "R" && v != "l" && v != "c" && v != "r") {
      throw UsageError{std::string(n) + ": expected L, C or R, got " + Quoted(v)};
    }
    m.align = std::string(v);
  });
  table.AddValue("--marker", [&m](auto n, auto v) {
    m.marker = ScreenText(v);
    // Counted after the conversion: a marker such as "é" is two bytes in UTF-8 but one in code
    // page 437.
    if (m.marker.size() != 1) {
      throw UsageError{std::string(n) + ": expected one character, got " + Quoted(v)};
    }
    m.markerUtf8 = std::string(v);
  });
  // Converted as the items are in ScreenTexts, so that separator and items are in the same
  // encoding when compared.
  table.AddValue("--separator", [&m](auto, auto v) { m.separator = ScreenText(v); });
  table.AddValue("--frame", [&m](auto n, auto v) { m.frame = Number(n, v, 0, 9); });
  table.AddValue("--shadow", [&m](auto n, auto v) { m.shadow = Number(n, v, -1, 17); });
  table.AddValue("--colors", [&m](auto n, auto v) { std::tie(m.fore, m.back) = ColourPair(n, v); });
  table.AddValue("--highlight",
                 [&m](auto n, auto v) { std::tie(m.hiFore, m.hiBack) = ColourPair(n, v); });
  table.AddValue("--hot",
                 [&m](auto n, auto v) { std::tie(m.hotFore, m.hotBack) = ColourPair(n, v); });
  table.AddFlag("--mouse", [&m] { m.mouse = true; });
  table.AddFlag("--no-mouse", [&m] { m.mouse = false; });
}

const std::string_view kMenuOptionsHelp =
    R"(  --align L|C|R      items at the left, centred or at the right of the box (default L)
  --marker C         the character before a hot letter (default ~)
  --separator TEXT   the item drawn as a line across the box (default -)
  --frame N          the boxes' frame style 0-9 (default 0)
  --shadow N         -1 none, 0-15 solid in that colour, 16 grey, 17 darkened (default -1)
  --colors FORE,BACK  text 0-31 on background 0-7 (default 0,7)
  --highlight FORE,BACK  the current title and item (default 15,1)
  --hot FORE,BACK    hot letters (default 4,7)
  --mouse, --no-mouse  the mouse too, or keys only (default: the mouse when one is present)
)";

std::vector<std::string> ScreenTexts(const std::vector<std::string>& utf8) {
  std::vector<std::string> texts;
  for (const std::string& text : utf8) texts.push_back(ScreenText(text));
  return texts;
}

int16_t MenuMouse(const MenuOptions& menu) {
  // The reset runs even when an option decides the answer. --mouse gives 1 even if the reset finds
  // no driver.
  const bool driver = txw::MouseReset() != 0;
  return menu.mouse.value_or(driver) ? 1 : 0;
}

std::string ChoiceLine(const std::vector<int>& numbers, std::string_view utf8Text,
                       const MenuOptions& menu) {
  std::string line;
  // Each number brings its own tab, so numbers 2 and 3 with the text "~Open" and the marker ~ give
  // "2", "3" and "Open" with a tab between them.
  for (const int number : numbers) line += std::to_string(number) + "\t";
  return line + txw::ShownText(utf8Text, menu.markerUtf8) + "\n";
}

}  // namespace txwcmd
