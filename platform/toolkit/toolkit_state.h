#pragma once

#include <vector>

#include "platform/services/saved_rectangle.h"

namespace tk {

// What the toolkit keeps for the running program; each machine installed starts it afresh.
struct ToolkitState {
  bool pointerShown = false;  // the toolkit has shown the mouse pointer (its own flag)
  // The screen under each open window and its shadow, the most recent window last.
  std::vector<svc::SavedRectangle> windows;
};

ToolkitState& State();

}  // namespace tk
