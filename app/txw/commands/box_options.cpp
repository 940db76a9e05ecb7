/*
 * Handles the window options and message lines that several subcommands share, and works out the
 * size and place of a default box. The options must be parsed before TakeMessageLines, whose
 * limits depend on whether --box was given. With --box, CheckLinesFitTheBox measures the lines
 * against the given corners; without it, DefaultWidth and CentredBox make a box that suits them.
 */
#include "app/txw/commands/box_options.h"

#include <algorithm>

#include "app/txw/commands/dialog.h"
#include "app/txw/commands/message_lines.h"

namespace txwcmd {

namespace {
constexpr int kScreenColumns = 80, kScreenRows = 25;
}

const std::string_view kBoxOptionsHelp =
    R"(  --box LEFT,TOP,RIGHT,BOTTOM  the window's corners, as for yesno (default: centred,
                     holding the lines)
  --colors FORE,BACK text colour 0-31 on background 0-7 (default 0,7)
  --frame N          frame style 0-9, as for yesno (default 8)
  --shadow N         -1 none, 0-15 solid, 16 grey, 17 darkened (default -1)
  --effect N         opening animation 0-3, 0 none (default 0)
  --title TEXT       title in the top line of the frame
  --justify N        0 lines as given, 1 right-aligned, 2 centred (default 0)
)";

// The handlers write through a reference to box, so it must live until the table has parsed the
// arguments.
void AddBoxOptions(OptionTable& table, BoxOptions& box) {
  table.AddWindowOptions(box);
  table.AddValue("--justify", [&box](auto n, auto v) { box.justify = Number(n, v, 0, 2); });
}

void TakeMessageLines(const std::vector<std::string>& lineArgs, BoxOptions& box,
                      int rowsBesideLines) {
  if (lineArgs.empty()) throw UsageError{"expected at least one LINE of message"};
  // kMaxLineLength applies only to the default box; for a given one the limit follows from its
  // width, in CheckLinesFitTheBox.
  box.lines = MessageLines(lineArgs, box.box ? 0 : kMaxLineLength);
  if (box.lines.size() > kMostLines) {
    throw UsageError{std::to_string(box.lines.size()) + " lines are too many (at most " +
                     std::to_string(kMostLines) + ")"};
  }
  if (box.box) return;
  // With 4 rows beside the lines, 25 - 1 - 4 leaves 20, or kMaxLines if that is less. A negative
  // result is raised to 0 before the cast, which would otherwise make it a huge limit.
  const auto most =
      std::min(kMaxLines, static_cast<std::size_t>(std::max(kScreenRows - 1 - rowsBesideLines, 0)));
  if (box.lines.size() > most) {
    throw UsageError{std::to_string(box.lines.size()) +
                     " lines are too many for the default box (at most " + std::to_string(most) +
                     "); give --box"};
  }
  if (box.title.size() > kMaxTitleLength) {
    throw UsageError{"--title: at most " + std::to_string(kMaxTitleLength) +
                     " characters in the default box; give --box"};
  }
}

// The width is right minus left, one less than the columns the window covers. A width of 40 leaves
// 39 columns inside the frame: centred lines may fill them all, lines as given may take 37 and
// right-aligned ones 35.
int MostLineColumns(int width, int16_t justify) {
  if (justify == 1) return width - 5;
  return justify == 2 ? width - 1 : width - 3;
}

// Needs box.box to be set. In a very small box either limit can be negative, so the sizes are cast
// to int for a signed comparison, and the messages show such a limit as 0.
void CheckLinesFitTheBox(const BoxOptions& box, int rowsForLines) {
  const std::size_t count = box.lines.size();
  if (static_cast<int>(count) > rowsForLines) {
    throw UsageError{"--box: " + std::to_string(count) + (count == 1 ? " line does" : " lines do") +
                     " not fit inside the frame (at most " +
                     std::to_string(std::max(rowsForLines, 0)) + ")"};
  }
  const int mostColumns = MostLineColumns(box.box->right - box.box->left, box.justify);
  for (const std::string& line : box.lines) {
    if (static_cast<int>(line.size()) > mostColumns) {
      throw UsageError{"--box: a line of " + std::to_string(line.size()) +
                       " characters does not fit inside the frame (at most " +
                       std::to_string(std::max(mostColumns, 0)) + ")"};
    }
  }
}

// Width and height are differences between corners, so the window covers one more column and row.
// Width 41 and height 6 give left 1 + 38 / 2 = 20 and top 1 + 18 / 2 = 10, thus right 61 and
// bottom 16. An odd column or row left over goes to the right or below.
Box CentredBox(int width, int height) {
  const int left = 1 + (kScreenColumns - (width + 1)) / 2;
  const int top = 1 + (kScreenRows - (height + 1)) / 2;
  return Box{static_cast<int16_t>(left), static_cast<int16_t>(top),
             static_cast<int16_t>(left + width), static_cast<int16_t>(top + height)};
}

int DefaultWidth(const BoxOptions& box, int least) {
  std::size_t widest = 0;
  for (const std::string& line : box.lines) widest = std::max(widest, line.size());
  // The 5 matches the strictest case of MostLineColumns, so the widest line fits whatever the
  // justification. A longest line of 30, a title of 10 and a least width of 20 give max(35, 14,
  // 20) = 35.
  return std::max({static_cast<int>(widest) + 5, static_cast<int>(box.title.size()) + 4, least});
}

}  // namespace txwcmd
