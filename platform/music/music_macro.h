#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "music_note.h"

namespace pc {

// How notes are played; a tune starts from what the previous one left.
struct MusicSettings {
  enum class Style { kNormal, kLegato, kStaccato };  // sounding 7/8, all, 3/4 of each note

  int octave = 4;   // 0 to 6; octave 3 starts at middle C
  int length = 4;   // notes are 1/length of a whole note: 4 is a quarter
  int tempo = 120;  // quarter notes a minute
  Style style = Style::kNormal;
  bool background = false;  // MB: the program goes on while the tune plays

  friend bool operator==(const MusicSettings&, const MusicSettings&) = default;
};

// Why a tune was refused, and the 1-based position of the character at fault.
struct MusicError {
  std::size_t position = 0;
  std::string message;
};

struct ParsedTune {
  std::vector<MusicNote> notes;
  MusicSettings settings;  // as the tune leaves them
  std::optional<MusicError> error;
};

// Reads a tune in the music macro language:
//   A to G    a note of the current octave, then # or + (sharp) or - (flat), a length 1-64
//             and dots, each dot making it half as long again
//   N0-N84    a note by number, 1 being the C of octave 0; N0 is a rest of the current length
//   O0-O6, <, >        the octave, one down, one up (staying within 0 to 6)
//   L1-L64    the length of the notes that follow
//   P1-P64, R1-R64     a pause of that length, dots allowed
//   T32-T255  the tempo in quarter notes a minute
//   MN, ML, MS         normal, legato, staccato; MF, MB foreground, background
// Blanks and semicolons may stand between commands and their numbers; lower case works. A
// string with anything else, or a number out of its range, is refused as a whole: the error
// is set and no note comes back. Note boundaries are rounded to the nanosecond from the start
// of the tune, so the lengths add up to the tune's exact length.
ParsedTune ParseMusic(std::string_view text, const MusicSettings& settings);

}  // namespace pc
