/*
 * Writes each character twice to the same cell and shows a frame after each write, so the pause in
 * between is what keeps the first attribute visible. Only the page from VideoState is used; the
 * mode and column count are not.
 */
#include "lib/txwinlib/reveal_text.h"

#include "platform/services/video_memory.h"
#include "platform/toolkit/display_ops.h"
#include "platform/toolkit/timing.h"

namespace txw {

void RevealText(const std::string& text, int16_t row, int16_t column, int16_t pause,
                int16_t firstAttr, int16_t secondAttr, int16_t fast) {
  int16_t mode = 0;
  int16_t columns = 0;
  int16_t page = 0;
  tk::VideoState(mode, columns, page);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::string character = text.substr(i, 1);
    // In 16 bits, wrapping as the column would for a text of 32768 characters and more.
    const auto at = static_cast<int16_t>(column + static_cast<int>(i & 0xFFFF));
    tk::WritePage(character, row, at, firstAttr, page, fast);
    svc::ShowFrame();
    tk::WaitRetrace(pause);
    tk::WritePage(character, row, at, secondAttr, page, fast);
    svc::ShowFrame();
  }
}

}  // namespace txw
