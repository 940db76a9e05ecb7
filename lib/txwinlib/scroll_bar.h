#pragma once

#include <cstdint>

#include "../../platform/toolkit/scroll_bar.h"

namespace txw {

// A list window's scroll bar, standing in one column over its right frame: the toolkit's bar
// drawn with triangles over a medium-shade track (characters 30, 31, 177 and the thumb 219).
using ScrollBar = tk::ScrollBar;
using ScrollHit = tk::ScrollHit;
using tk::HitScrollBar;

// Draws the whole bar in fore on back with the thumb at `thumb`: the track at the cursor
// (hidden) in those colours, made current, then the arrows and the thumb straight into video
// memory.
void DrawScrollBar(const ScrollBar& bar, int16_t thumb, int16_t fore, int16_t back);

// Rewrites the track in the current colours and puts the thumb at `thumb` in fore on back.
void MoveThumb(const ScrollBar& bar, int16_t thumb, int16_t fore, int16_t back);

}  // namespace txw
