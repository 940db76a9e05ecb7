// Short examples of the screen routines, shown on their routines' pages in the reference.
#include <cstdint>
#include <vector>

#include <txw/lib/screen/draw_box.h>
#include <txw/lib/txwinlib/reveal_text.h>
#include <txw/lib/txwinlib/screen_block.h>

namespace examples {

void SaveBlockExample() {
  // [SaveBlock] [RestoreBlock] [VideoSegment]
  // Columns 20 to 60, rows 8 to 17: what a dialog there covers.
  std::vector<int16_t> saved;
  txw::SaveBlock(20, 60, 8, 17, saved, txw::VideoSegment());
  // ... the dialog ...
  txw::RestoreBlock(20, 60, 8, 17, saved, txw::VideoSegment());
  // [SaveBlock] [RestoreBlock] [VideoSegment]
}

void DrawBoxExample() {
  // [DrawBox]
  txw::DrawBox(5, 10, 6, 30, 6, 0x70);  // style 6: a double frame, raised; black on light grey
  // [DrawBox]
}

void RevealTextExample() {
  // [RevealText]
  txw::RevealText("Welcome to the board", 12, 30, 20, 0x0F, 0x07, 1);  // bright, then grey
  // [RevealText]
}

}  // namespace examples
