#pragma once

#include <vector>

#include "platform/host/terminal/input_decoder.h"

namespace host {

// What of the input may reach the program while the terminal is too small to show the screen
// (it shows which size it needs instead): mouse moves and button releases, so that the
// driver knows where the mouse is and holds no button that was let go. Keys and button
// presses are dropped: an answer given to a window that cannot be seen is no answer, not even
// once the window shows.
std::vector<InputEvent> InputWhileUnseen(std::vector<InputEvent> events);

}  // namespace host
