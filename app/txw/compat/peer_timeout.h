#pragma once

#include <functional>

namespace txwcmd {

// The status a box gives when dialog's --timeout ran out before it was answered.
inline constexpr int kTimeoutStatus = 5;

// Runs `box` (returning its status) with dialog's --timeout of `seconds`: once that long has
// passed without a key or the mouse, Esc is typed into it, as dialog does, and the box's status
// becomes kTimeoutStatus; every key or mouse event starts the count again. The box sleeps while
// it waits. 0 or less: no timeout.
int RunWithTimeout(int seconds, const std::function<int()>& box);

}  // namespace txwcmd
