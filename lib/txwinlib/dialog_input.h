#pragma once

#include <cstdint>
#include <string>

namespace txw {

// A key without waiting, as its key text upper-cased: empty when no key is waiting, one
// character for an ordinary key, NUL and the scan code for an extended key.
std::string ReadKeyUpper();

// The same, waiting until a key arrives.
std::string WaitKeyUpper();

// What one pass of a dialog's wait takes in.
struct DialogInput {
  int16_t leftPresses = 0;
  int16_t rightPresses = 0;
  int16_t row = 0, column = 0;  // the cell of the last left press
  std::string key;              // upper-cased key text; empty when none was read
};

// Forgets the presses of the left and right buttons made so far.
void DiscardPresses();

// One pass of a dialog's wait. With mouse nonzero: shows the toolkit's pointer, reads the right
// and then the left button's presses, and only when there were none reads a key without
// waiting. With mouse 0: waits for a key.
DialogInput PollDialogInput(int16_t mouse);

}  // namespace txw
