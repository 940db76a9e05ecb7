#include "lib/txwinlib/scroll_bar.h"

#include <string_view>

#include "lib/txwinlib/poke_text.h"
#include "lib/txwinlib/write_hidden.h"
#include "platform/services/console.h"

namespace txw {

namespace {

// The track goes at the cursor in the current colours; the arrows and the thumb straight into
// video memory in fore on back.
tk::PutBarCell ListBarCell(int16_t fore, int16_t back) {
  return [fore, back](tk::ScrollPart part, int16_t row, int16_t column, char glyph) {
    const std::string_view text(&glyph, 1);
    if (part == tk::ScrollPart::kTrack) {
      WriteHidden(row, column, text);
    } else {
      PokeText(text, row, column, fore, back);
    }
  };
}

}  // namespace

void DrawScrollBar(const ScrollBar& bar, int16_t thumb, int16_t fore, int16_t back) {
  svc::Console().SetColours(fore, back);
  tk::PutScrollBar(bar, thumb, tk::kTriangleBar, ListBarCell(fore, back));
}

void MoveThumb(const ScrollBar& bar, int16_t thumb, int16_t fore, int16_t back) {
  const tk::PutBarCell put = ListBarCell(fore, back);
  tk::PutTrack(bar, tk::kTriangleBar, put);
  tk::PutThumb(bar, thumb, tk::kTriangleBar, put);
}

}  // namespace txw
