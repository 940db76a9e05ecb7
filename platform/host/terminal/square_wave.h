#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/music/music_note.h"

namespace host {

// The samples of a tune as a square wave: mono, signed 16-bit, `rate` samples a second, each
// note at its frequency and +/- amplitude for its sounding part, then silence for the rest of
// its length (a rest is all silence). Note boundaries are counted from the start of the tune,
// so the tune lasts its exact length to the sample.
std::vector<int16_t> SquareWave(std::span<const pc::MusicNote> notes, int rate, int16_t amplitude);

}  // namespace host
