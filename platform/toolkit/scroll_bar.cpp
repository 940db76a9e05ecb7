/*
 * Maps a screen cell to a part of a vertical scroll bar and draws the bar through a caller's
 * function, which does the actual output. Both sides place the thumb at top + thumb, so drawing
 * and hit testing agree if given the same value.
 */
#include "platform/toolkit/scroll_bar.h"

namespace tk {

// The ends are tested first, so an arrow wins over the thumb. With top 4 and thumb 8 the thumb is
// on row 12, and row 11 pages up.
ScrollHit HitScrollBar(const ScrollBar& bar, int16_t thumb, int row, int column) {
  if (column != bar.column || row < bar.top || row > bar.bottom) return ScrollHit::kNone;
  if (row == bar.top) return ScrollHit::kUp;
  if (row == bar.bottom) return ScrollHit::kDown;
  const int thumbRow = bar.top + thumb;
  if (row < thumbRow) return ScrollHit::kPageUp;
  if (row > thumbRow) return ScrollHit::kPageDown;
  return ScrollHit::kThumb;
}

void PutUpArrow(const ScrollBar& bar, const ScrollGlyphs& glyphs, const PutBarCell& put) {
  put(ScrollPart::kArrow, bar.top, bar.column, glyphs.up);
}

void PutDownArrow(const ScrollBar& bar, const ScrollGlyphs& glyphs, const PutBarCell& put) {
  put(ScrollPart::kArrow, bar.bottom, bar.column, glyphs.down);
}

void PutTrack(const ScrollBar& bar, const ScrollGlyphs& glyphs, const PutBarCell& put,
              int16_t except) {
  for (int16_t place = 1; place <= bar.TrackLen(); ++place) {
    if (place == except) continue;
    put(ScrollPart::kTrack, static_cast<int16_t>(bar.top + place), bar.column, glyphs.track);
  }
}

void PutThumb(const ScrollBar& bar, int16_t thumb, const ScrollGlyphs& glyphs,
              const PutBarCell& put) {
  // Without a track the thumb would land on an arrow.
  if (bar.TrackLen() < 1) return;
  put(ScrollPart::kThumb, static_cast<int16_t>(bar.top + thumb), bar.column, glyphs.thumb);
}

void PutScrollBar(const ScrollBar& bar, int16_t thumb, const ScrollGlyphs& glyphs,
                  const PutBarCell& put) {
  PutTrack(bar, glyphs, put);
  PutUpArrow(bar, glyphs, put);
  PutDownArrow(bar, glyphs, put);
  // Last, so that it overwrites the track.
  PutThumb(bar, thumb, glyphs, put);
}

}  // namespace tk
