#pragma once

namespace txw {

// Waits for the number of seconds in BIOS clock ticks: the largest whole number not above
// seconds * 18.2 (as a 32-bit float), so 1 s waits 18 ticks and 0.1 s one. Values of 0 or less,
// and of 3600 or more, return at once. Up to 65519 ticks are counted as unsigned.
void PauseSeconds(float seconds);

}  // namespace txw
