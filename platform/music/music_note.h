#pragma once

#include <chrono>
#include <ostream>

namespace pc {

// One note of a tune: a frequency, 0 for a rest, that sounds for `sounding` out of the
// note's `duration` and is silent for the remainder.
struct MusicNote {
  double frequency = 0;  // Hz
  std::chrono::nanoseconds duration{};
  std::chrono::nanoseconds sounding{};

  friend bool operator==(const MusicNote&, const MusicNote&) = default;
  friend std::ostream& operator<<(std::ostream& out, const MusicNote& note) {
    return out << note.frequency << " Hz for " << note.sounding.count() << " of "
               << note.duration.count() << " ns";
  }
};

}  // namespace pc
