#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "answer_button_row.h"

namespace txw {

// The library's own addition: a message box that waits some seconds for the user, with a bar
// of the seconds left and the answer buttons.

// The countdown bar at a moment: the seconds shown (the time left rounded up) and the cells
// of a bar `width` wide still filled (the share of the time left, rounded up, so that the bar
// empties only at the end).
struct PauseMeter {
  int32_t seconds = 0;
  int16_t filled = 0;
  friend bool operator==(const PauseMeter&, const PauseMeter&) = default;
};
PauseMeter PauseMeterAt(std::chrono::milliseconds left, std::chrono::milliseconds total,
                        int16_t width);

// How long the box sleeps before it must draw the bar again: to the next whole second of the
// time left (a whole second when it stands on one), never past the end.
std::chrono::milliseconds PauseWait(std::chrono::milliseconds left);

// What ended a pause box.
inline constexpr int16_t kPauseTimedOut = -1;

// A window like ButtonDialog's, from (left, top) to (right, bottom), shows the message
// lines[0] to lines[count - 1] placed as `justify` says, the countdown bar on row bottom - 5
// from column left + 3 to right - 3 (filled cells in hiFore on hiBack, the rest light shade,
// the seconds left in its middle) and the answer buttons (answer_buttons.h) on rows
// bottom - 3 to bottom - 1, the first with the focus. The bar is drawn again each second; the
// box sleeps between, waking for input.
//
// Tab, Shift-Tab, Left and Right move the focus between the buttons; Enter and Space press the
// one that has it; Esc answers Cancel. With mouse nonzero a click on a button presses it and a
// right click answers Cancel; presses made before the call count for nothing, and the box
// returns once no button is held.
//
// Returns 1 for OK, 0 for Cancel and kPauseTimedOut when `seconds` (at least 1; less counts as
// 1) have passed without an answer; exitKey is the key code that answered (13, 32, 27), or 0.
// fore, back, frame, shadow, effect and title go to PopWindow and carry back its corrections.
// No geometry is checked: the caller picks a box that holds the lines above row bottom - 5
// and the buttons (right >= left + 23).
int16_t PauseBox(int16_t left, int16_t top, int16_t right, int16_t bottom,
                 std::vector<std::string>& lines, int16_t count, int16_t justify, int16_t& fore,
                 int16_t& back, int16_t& frame, int16_t& shadow, int16_t& effect,
                 std::string& title, int16_t seconds, int16_t hiFore, int16_t hiBack, int16_t mouse,
                 int16_t btnStyle, int16_t btnLook, int16_t& exitKey);

// The library's own addition: PauseBox with a row of up to four buttons, as scripts' pauses
// offer OK, Extra, Cancel and Help: labels[0] to labels[n - 1] (1 <= n <= 4, each at most 8
// characters) from column left + 2, 11 columns apart, on rows bottom - 3 to bottom - 1, the
// first with the focus. Tab and Right move the focus to the next button, Shift-Tab and Left to
// the one before, round the row; Enter and Space press the one that has it; a click presses a
// button; Esc and a right click answer `cancel` (kNoButton when no button stands for them,
// which is kPauseTimedOut's value too: exitKey 27 tells Esc apart). Returns the index of the
// button answered, `cancel`, or kPauseTimedOut; the rest is
// PauseBox's. The caller picks a box with right >= left + 11n + 1.
int16_t PauseRowBox(int16_t left, int16_t top, int16_t right, int16_t bottom,
                    std::vector<std::string>& lines, int16_t count, int16_t justify, int16_t& fore,
                    int16_t& back, int16_t& frame, int16_t& shadow, int16_t& effect,
                    std::string& title, int16_t seconds, int16_t hiFore, int16_t hiBack,
                    int16_t mouse, int16_t btnStyle, int16_t btnLook,
                    const std::vector<std::string>& labels, int16_t cancel, int16_t& exitKey);

}  // namespace txw
