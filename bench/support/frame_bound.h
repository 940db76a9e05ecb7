#pragma once

#include <cstddef>
#include <string_view>

namespace bench {

// A floor under the bytes of a frame: what any frame that takes a 25 x 80 terminal from what
// `before` left on it (from a blank terminal) to what `before` and `frame` leave on it must
// send, with the sequences an xterm takes. Both are replayed on the test terminal model; a cell
// changes when its glyph or look differs (a blank only by what it shows). The floor counts:
// - each run of changed cells alike on a row once: a blank run 3 bytes at most (an erase), a
//   glyph run its glyph and 3 bytes at most (a repeat);
// - for each look the changed cells are drawn in but one, the shortest SGR that sets it from
//   another of them (the parts that differ, or a reset and its parts);
// - for each row segment of changed cells, the shortest way to it (addressed, or by relative
//   moves, or by writing cells again at a byte each) from where the cursor starts or from the
//   end of another segment, each of them starting the way to one segment at most: the cheapest
//   such assignment;
// - when `before` is empty (the terminal's contents are not known), 4 bytes for a clear, which
//   shows the commonest look of blanks; and the mode sequences of the frame (CSI ? ... h or l:
//   the alternate screen, the mouse, the cursor) as they are.
std::size_t FrameFloor(std::string_view before, std::string_view frame);

}  // namespace bench
