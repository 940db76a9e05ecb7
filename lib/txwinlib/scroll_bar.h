#pragma once

#include <cstdint>

namespace txw {

// A scroll bar standing in one column over a list window's right frame: the up arrow
// (character 30) on row top, the down arrow (31) on row bottom, the track (177) on the rows
// between, and the thumb (219) on row top + thumb, thumb being 1 to TrackLen(). A bar of two
// rows has no track and shows no thumb.
struct ScrollBar {
  int16_t top = 0, bottom = 0, column = 0;

  int16_t TrackLen() const { return static_cast<int16_t>(bottom - top - 1); }
};

inline constexpr char kBarUpArrow = 30, kBarDownArrow = 31;
inline constexpr char kBarTrack = static_cast<char>(177), kBarThumb = static_cast<char>(219);

// What a cell is on the bar with its thumb at `thumb`; the arrows win over the thumb.
enum class ScrollHit { kNone, kUp, kDown, kPageUp, kPageDown, kThumb };
ScrollHit HitScrollBar(const ScrollBar& bar, int16_t thumb, int row, int column);

// Draws the whole bar in fore on back with the thumb at `thumb`: the track at the cursor
// (hidden) in those colours, made current, then the arrows and the thumb straight into video
// memory.
void DrawScrollBar(const ScrollBar& bar, int16_t thumb, int16_t fore, int16_t back);

// Rewrites the track in the current colours and puts the thumb at `thumb` in fore on back.
void MoveThumb(const ScrollBar& bar, int16_t thumb, int16_t fore, int16_t back);

}  // namespace txw
