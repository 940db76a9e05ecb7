#pragma once

#include <cstdint>
#include <functional>

namespace tk {

// The toolkit's own addition: the one scroll bar that the library's lists, the file finder
// and the help viewer draw, each with its own characters and attributes. It stands in one
// column: the up arrow on row top, the down arrow on row bottom, the track on the rows between,
// and the thumb on row top + thumb, thumb being 1 to TrackLen(). A bar of two rows has no track
// and shows no thumb.
struct ScrollBar {
  int16_t top = 0, bottom = 0, column = 0;

  int16_t TrackLen() const { return static_cast<int16_t>(bottom - top - 1); }
};

// The characters a bar is drawn with, in code page 437.
struct ScrollGlyphs {
  char up, down, track, thumb;
};
// Triangles over a medium-shade track: ▲ ▼ ▒ █.
inline constexpr ScrollGlyphs kTriangleBar{30, 31, static_cast<char>(177), static_cast<char>(219)};

// What a cell is on the bar with its thumb at `thumb`; the arrows win over the thumb.
enum class ScrollHit { kNone, kUp, kDown, kPageUp, kPageDown, kThumb };
ScrollHit HitScrollBar(const ScrollBar& bar, int16_t thumb, int row, int column);

// Writes one cell of a bar: which part it belongs to, where it is and its character. The
// caller decides how (straight into video memory, or at the cursor) and in which attribute.
enum class ScrollPart { kArrow, kTrack, kThumb };
using PutBarCell = std::function<void(ScrollPart part, int16_t row, int16_t column, char glyph)>;

// The parts of a bar, each put from the top down.
void PutUpArrow(const ScrollBar& bar, const ScrollGlyphs& glyphs, const PutBarCell& put);
void PutDownArrow(const ScrollBar& bar, const ScrollGlyphs& glyphs, const PutBarCell& put);
// The track's rows, all of them or all but the row of the thumb place `except` (0: none).
void PutTrack(const ScrollBar& bar, const ScrollGlyphs& glyphs, const PutBarCell& put,
              int16_t except = 0);
// The thumb at `thumb`; nothing on a bar without a track.
void PutThumb(const ScrollBar& bar, int16_t thumb, const ScrollGlyphs& glyphs,
              const PutBarCell& put);
// The whole bar: the track, the arrows, then the thumb.
void PutScrollBar(const ScrollBar& bar, int16_t thumb, const ScrollGlyphs& glyphs,
                  const PutBarCell& put);

}  // namespace tk
