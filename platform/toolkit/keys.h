#pragma once

#include <cstdint>

namespace tk {

// -1 when a key is waiting in the keyboard buffer (it stays there), else 0.
int16_t KeyWaiting();

// Waits for a key and returns its code: the character code of an ordinary key, or minus the
// scan code of an extended key (character code 0, or 224 from the enhanced keyboard).
int16_t WaitKey();

// Discards every key waiting in the keyboard buffer.
void FlushKeys();

}  // namespace tk
