#pragma once

namespace tk {

// What the toolkit keeps for the running program; each machine installed starts it afresh.
struct ToolkitState {
  bool pointerShown = false;  // the toolkit has shown the mouse pointer (its own flag)
};

ToolkitState& State();

}  // namespace tk
