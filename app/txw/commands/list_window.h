#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/txw/option_parsing.h"

namespace txwcmd {

// What txw pick and txw view take besides their items. Texts are in code page 437.
struct ListOptions : WindowOptions {
  std::optional<int16_t> rows;   // unset: as many as fit, at most the command's own limit
  std::optional<Cell> at;        // the window's top-left corner
  std::optional<int16_t> width;  // unset: the longest item
  int16_t hiFore = 15, hiBack = 1;

  friend bool operator==(const ListOptions&, const ListOptions&) = default;
};

// Adds --rows, --at, --width, --colors, --frame, --shadow, --effect, --title, --mouse and
// --no-mouse, and --highlight when `highlight`, into `options`, which must outlive the table.
void AddListOptions(OptionTable& table, ListOptions& options, bool highlight);

// Where the list goes: the rows top to bottom and the columns from left, `width` wide, as
// PickList and ViewList take them; the window is one cell larger all round, with the right
// frame at left + width + 2.
struct ListPlace {
  int16_t top = 0, bottom = 0, left = 0, width = 0;
  friend bool operator==(const ListPlace&, const ListPlace&) = default;
};

// The place for `count` items of at most `longest` characters: the rows and width asked for,
// or as many rows as fit (at most maxRows, never more than the items) and the longest item's
// width, widened for the title (at most what fits); at the corner asked for, or centred.
// Throws UsageError when what was asked for does not fit on the 80 x 25 screen, or when the
// frame could not hold the title (it takes one character less than the width).
ListPlace PlaceList(const ListOptions& options, std::size_t count, std::size_t longest,
                    int16_t maxRows);

// A line of UTF-8 as the screen shows it: a carriage return at its end dropped, tabs expanded
// to stops every 8 columns, then code page 437 as ScreenText says.
std::string ScreenLine(std::string_view line);

// The --help lines on the options of pick and view.
extern const std::string_view kListOptionsHelp;

// Each text cut to `width` characters.
std::vector<std::string> CutTo(std::vector<std::string> texts, int16_t width);

// Each text cut or padded with blanks to exactly `width` characters: a pick list is as wide as
// its longest entry, so entries of the list's width make its window that wide.
std::vector<std::string> FitTo(std::vector<std::string> texts, int16_t width);

}  // namespace txwcmd
