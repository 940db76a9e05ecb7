#pragma once

namespace tk {

// Shows the mouse pointer. The toolkit keeps its own shown flag, hidden when the machine
// starts, and calls the driver (function 1) only when the flag changes.
void PointerShow();

// Hides the mouse pointer: driver function 2, only when the toolkit's flag says shown.
void PointerHide();

}  // namespace tk
