#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace txw {

// One poll of BlankScreen's loop stands for this slot of time, so that `interval` polls last
// `interval` milliseconds on any machine.
inline constexpr std::chrono::milliseconds kBlankerPollSlot{1};

// Blanks the screen against burn-in until a key is pressed or, with mouse nonzero, a mouse
// button is held down or pressed. Keys typed before the call are discarded. The screen is cleared
// to light grey on black and a two-line notice is written at a random place (column 1 to 38, row 1
// to 24, the column drawn first) with the cursor hidden; it moves to a new place each time more
// than `interval` polls have passed since it was drawn (on every poll for 0 or less). Between polls
// the program sleeps until input arrives or the next move is due. Returns the key text of the key
// that ended it (NUL and the scan code for an extended key), or the empty text for a mouse button.
// The screen, the colours (7 on 0) and the hidden cursor stay as the last notice left them.
std::string BlankScreen(float interval, int16_t mouse);

}  // namespace txw
