#pragma once

#include <string>
#include <vector>

#include "platform/host/host.h"
#include "platform/host/terminal/frame_renderer.h"

namespace host {

// Shows a run as plain lines, for an output that is not a terminal: no escape sequences, only
// the texts of the screen. A row's text is its glyphs with the lines, shades and blocks of the
// frames blanked and the blanks at both ends trimmed. It is printed once the row stops growing
// into it: when the row changes to something that does not extend it, or at the end, so that
// a message appears once however it was drawn.
class PlainPresenter {
 public:
  explicit PlainPresenter(GlyphSet glyphs) : glyphs_(glyphs) {}

  // The lines that this screen completes, each ending in a newline.
  std::string Show(const pc::ScreenView& view);
  // The lines still showing at the end of the run, top to bottom.
  std::string Finish();

 private:
  std::string RowText(const pc::ScreenView& view, int row) const;

  GlyphSet glyphs_;
  std::vector<std::string> pending_;  // per row: the text not printed yet
};

}  // namespace host
