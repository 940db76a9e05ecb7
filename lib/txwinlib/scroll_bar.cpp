/*
 * Draws a one-column scroll bar and tells which part of it a cell belongs to. The track is written
 * in the console's current colours, while the arrows and thumb are poked in the colours passed in,
 * so a caller of MoveThumb sets the console colours first.
 */
#include "lib/txwinlib/scroll_bar.h"

#include <string_view>

#include "lib/txwinlib/poke_text.h"
#include "lib/txwinlib/write_hidden.h"
#include "platform/services/console.h"

namespace txw {

namespace {

void WriteTrack(const ScrollBar& bar) {
  for (int row = bar.top + 1; row <= bar.bottom - 1; ++row)
    WriteHidden(row, bar.column, std::string_view(&kBarTrack, 1));
}

void PokeThumb(const ScrollBar& bar, int16_t thumb, int16_t fore, int16_t back) {
  // Without a track, a thumb at top + 1 would overwrite the down arrow.
  if (bar.TrackLen() < 1) return;
  PokeText(std::string_view(&kBarThumb, 1), static_cast<int16_t>(bar.top + thumb), bar.column, fore,
           back);
}

}  // namespace

ScrollHit HitScrollBar(const ScrollBar& bar, int16_t thumb, int row, int column) {
  if (column != bar.column || row < bar.top || row > bar.bottom) return ScrollHit::kNone;
  if (row == bar.top) return ScrollHit::kUp;
  if (row == bar.bottom) return ScrollHit::kDown;
  // With top 5, bottom 15 and thumb 4 the thumb is on row 9.
  const int thumbRow = bar.top + thumb;
  if (row < thumbRow) return ScrollHit::kPageUp;
  if (row > thumbRow) return ScrollHit::kPageDown;
  return ScrollHit::kThumb;
}

void DrawScrollBar(const ScrollBar& bar, int16_t thumb, int16_t fore, int16_t back) {
  svc::Console().SetColours(fore, back);
  WriteTrack(bar);
  PokeText(std::string_view(&kBarUpArrow, 1), bar.top, bar.column, fore, back);
  PokeText(std::string_view(&kBarDownArrow, 1), bar.bottom, bar.column, fore, back);
  PokeThumb(bar, thumb, fore, back);
}

void MoveThumb(const ScrollBar& bar, int16_t thumb, int16_t fore, int16_t back) {
  // The old thumb's place is not known here, so rewriting the whole track erases it.
  WriteTrack(bar);
  PokeThumb(bar, thumb, fore, back);
}

}  // namespace txw
