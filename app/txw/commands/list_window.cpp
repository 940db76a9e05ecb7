/*
 * Holds what list windows share: their options, the place of the list on the screen and the
 * fitting of texts to it. The lines are meant to go through ScreenLine first, because PlaceList
 * takes the longest length in characters and the cutting works on bytes, which agree only in code
 * page 437. CutTo and FitTo can then bring the texts to the width PlaceList chose.
 */
#include "app/txw/commands/list_window.h"

#include <algorithm>

namespace txwcmd {

namespace {

constexpr int kScreenRows = 25, kScreenColumns = 80;

// Expands tabs to stops every 8 characters, counting a UTF-8 sequence as one character.
std::string ExpandTabs(std::string_view line) {
  std::string out;
  int column = 0;
  for (const char c : line) {
    if (c == '\t') {
      // Writes at least one blank, so a tab already on a stop moves to the next. In "ab\tc" the
      // column is 2, six blanks follow and c lands in column 8.
      do {
        out += ' ';
        ++column;
      } while (column % 8 != 0);
      continue;
    }
    out += c;
    // Bytes of the form 10xxxxxx continue a UTF-8 sequence and take no column of their own.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++column;
  }
  return out;
}

}  // namespace

void AddListOptions(OptionTable& table, ListOptions& o, bool highlight) {
  table.AddWindowOptions(o);
  // The limits here and for --width are the room at corner 1,1: 23 rows and 76 columns. PlaceList
  // checks again for the real corner.
  table.AddValue("--rows", [&o](auto n, auto v) { o.rows = Number(n, v, 1, kScreenRows - 2); });
  table.AddValue(
      "--at", [&o](auto n, auto v) { o.at = AtValue(n, v, kScreenColumns - 3, kScreenRows - 2); });
  table.AddValue("--width",
                 [&o](auto n, auto v) { o.width = Number(n, v, 1, kScreenColumns - 4); });
  if (highlight) {
    table.AddValue("--highlight", [&o](auto n, auto v) {
      const auto [fore, back] = ColourPair(n, v);
      o.hiFore = fore;
      o.hiBack = back;
    });
  }
}

ListPlace PlaceList(const ListOptions& options, std::size_t count, std::size_t longest,
                    int16_t maxRows) {
  if (options.box) throw UsageError{"--box: give --at, --rows and --width for a list"};
  const int corner = options.at ? options.at->top : 1;
  const int cornerLeft = options.at ? options.at->left : 1;
  // The window is rows + 2 high and width + 4 wide, and its last row and column must stay on the
  // screen. At corner 1,1 that leaves 25 - 1 - 1 = 23 rows and 80 - 1 - 3 = 76 columns.
  const int roomRows = kScreenRows - corner - 1;
  const int roomWidth = kScreenColumns - cornerLeft - 3;

  ListPlace place;
  int rows = options.rows.value_or(static_cast<int16_t>(std::min<int>(maxRows, roomRows)));
  // Applies to --rows as well: --rows 10 with 4 items gives 4. The count is capped before the cast
  // so that a huge one cannot overflow int.
  rows = std::min<int>(rows, static_cast<int>(std::min<std::size_t>(count, INT16_MAX)));
  // The window's frame takes a title of up to width - 1 characters (PopWindow drops a longer
  // one): without --width the list widens for its title.
  const std::size_t forTitle = options.title.empty() ? 1 : options.title.size() + 1;
  int width = options.width.value_or(static_cast<int16_t>(std::clamp<std::size_t>(
      std::max(longest, forTitle), 1, static_cast<std::size_t>(roomWidth))));
  // Catches both a --width too small for the title and a title too long for the room: 10
  // characters need 11 columns.
  if (static_cast<std::size_t>(width) < forTitle) {
    throw UsageError{"--title: " + std::to_string(options.title.size()) +
                     " characters need a list of " + std::to_string(forTitle) +
                     " columns or more, and " + std::to_string(width) + " fit"};
  }
  // A size asked for is refused here, not shrunk. The rows were already cut to the item count, so
  // a large --rows with few items can still pass.
  if (rows > roomRows || width > roomWidth) {
    throw UsageError{"the list of " + std::to_string(rows) + " rows of " + std::to_string(width) +
                     " columns does not fit on the screen at " + std::to_string(cornerLeft) + "," +
                     std::to_string(corner)};
  }
  // 10 rows make a window of 12, which starts at (25 - 12) / 2 + 1 = 7 and ends at 18, with the
  // list in rows 8 to 17. A width of 20 makes 24 columns, from 29 to 52.
  const int boxTop = options.at ? corner : (kScreenRows - (rows + 2)) / 2 + 1;
  const int boxLeft = options.at ? cornerLeft : (kScreenColumns - (width + 4)) / 2 + 1;
  place.top = static_cast<int16_t>(boxTop + 1);
  place.bottom = static_cast<int16_t>(boxTop + rows);
  place.left = static_cast<int16_t>(boxLeft + 1);
  place.width = static_cast<int16_t>(width);
  return place;
}

std::string ScreenLine(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // Tabs are expanded before the conversion because ExpandTabs counts columns in UTF-8. A line
  // without tabs skips that copy.
  if (line.find('\t') == std::string_view::npos) return ScreenText(line);
  return ScreenText(ExpandTabs(line));
}

// Cutting by bytes splits no character as long as the texts are in code page 437. The width must
// not be negative, since the cast would make it huge.
std::vector<std::string> CutTo(std::vector<std::string> texts, int16_t width) {
  for (std::string& text : texts) {
    if (text.size() > static_cast<std::size_t>(width)) text.resize(static_cast<std::size_t>(width));
  }
  return texts;
}

std::vector<std::string> FitTo(std::vector<std::string> texts, int16_t width) {
  for (std::string& text : texts) text.resize(static_cast<std::size_t>(width), ' ');
  return texts;
}

// The header's extern declaration gives this constant external linkage; without it, const would
// keep the name inside this source file.
const std::string_view kListOptionsHelp =
    R"(  --rows N           rows of the list (default: as many as fit, at most 18 for pick
                     and 23 for view, never more than the items)
  --at LEFT,TOP      the window's top-left corner, column first (default: centred)
  --width N          columns of the list and its window; longer items and lines are
                     cut (default: the longest, or the title's length + 1 when longer,
                     at most what fits)
  --colors FORE,BACK text colour 0-31 (16-31 blink) on background 0-7 (default 0,7)
  --highlight FORE,BACK  pick only: the bar on the current item (default 15,1)
  --frame N          frame style 0-9, as for yesno (default 0)
  --shadow N         -1 none, 0-15 solid, 16 grey, 17 darkened (default -1)
  --effect N         opening animation 0-3, 0 none (default 0)
  --title TEXT       title in the top line of the frame; refused when the list
                     cannot be one column wider than it
  --mouse, --no-mouse  a scroll bar and the mouse, or keys only (default: the mouse
                     when one is present)
  --tags             pick only: items are TAG ITEM pairs, and the tag is printed
)";

}  // namespace txwcmd
