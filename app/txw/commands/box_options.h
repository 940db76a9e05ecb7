#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/txw/option_parsing.h"

namespace txwcmd {

// What the boxes with a message (input, gauge, info) are given besides their own options.
// Texts are in code page 437.
struct BoxOptions : WindowOptions {
  int16_t justify = 0;
  std::vector<std::string> lines;  // line 1 of the message is element 0
};

// The --help lines on the options AddBoxOptions adds.
extern const std::string_view kBoxOptionsHelp;

// Adds the window options and --justify, into `box`, which must outlive the table.
void AddBoxOptions(OptionTable& table, BoxOptions& box);

// Takes the LINE arguments that the table left into box.lines: at least one is needed; a
// newline starts a line, and without --box a line longer than the default box holds is
// wrapped. Without --box the lines and the title must fit the default box, whose frame and
// other contents take rowsBesideLines rows of the screen's 25 besides the lines (bottom - top
// is the lines' count plus rowsBesideLines). Throws UsageError.
void TakeMessageLines(const std::vector<std::string>& lineArgs, BoxOptions& box,
                      int rowsBesideLines);

// The most columns a message line takes inside a box of that width (right - left) as `justify`
// places it.
int MostLineColumns(int width, int16_t justify);

// With --box: refuses a box whose frame cannot hold the lines within `rowsForLines` rows from
// the second row inside it, or a line that the frame cannot hold. Throws UsageError.
void CheckLinesFitTheBox(const BoxOptions& box, int rowsForLines);

// A box of that width (right - left) and height (bottom - top) centred on the 80 x 25 screen,
// an odd column or row left over going to the right or bottom.
Box CentredBox(int width, int height);

// right - left of the default box for the lines and the title, at least `least`: two blank
// columns either side of the widest line, one either side of the title.
int DefaultWidth(const BoxOptions& box, int least);

}  // namespace txwcmd
