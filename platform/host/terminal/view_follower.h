#pragma once

#include <optional>
#include <vector>

#include "platform/host/host.h"
#include "platform/host/terminal/screen_placement.h"

namespace host {

// Which part of a screen larger than the terminal is in view: the part the program is busy
// with. The active area is the box of the cells that the last screen changed to something
// other than a blank (clearing draws nothing to look at), or the one before when nothing was
// drawn. The view keeps its place while the active area and the visible text cursor lie in
// it, and otherwise moves as little as it must to take them in, the active area first: a
// window drawn in view stays put when a button in it is pressed.
class ViewFollower {
 public:
  struct View {
    int firstRow = 0;  // screen rows above the view
    int firstColumn = 0;
    // The size the active area needs, when the terminal is smaller than that.
    std::optional<TerminalSize> needed;
  };

  // Takes in the screen about to be drawn on a terminal of the given size.
  View Follow(const pc::ScreenView& screen, TerminalSize terminal);

 private:
  struct Box {
    int top = 0, left = 0, bottom = -1, right = -1;  // 0-based, inclusive; empty when inverted
    bool Empty() const { return bottom < top || right < left; }
  };

  // The box of the cells that changed to something other than a blank since the last screen.
  Box Changes(const pc::ScreenView& screen) const;

  std::vector<uint8_t> previous_;  // the last screen's cells
  int previousColumns_ = 0;
  Box area_;
  View view_;
};

}  // namespace host
