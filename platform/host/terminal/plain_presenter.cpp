#include "platform/host/terminal/plain_presenter.h"

#include <algorithm>

#include "platform/video/code_page_437.h"

namespace host {

namespace {

// The lines, shades and blocks that frames are made of, and the blank glyphs.
bool IsDecoration(uint8_t character) {
  return (character >= 176 && character <= 223) || character == 0 || character == 255;
}

void AddLine(std::string& out, const std::string& text) {
  if (text.empty()) return;
  out += text;
  out += '\n';
}

}  // namespace

std::string PlainPresenter::Show(const pc::ScreenView& view) {
  pending_.resize(static_cast<std::size_t>(std::max(view.rows, 0)));
  std::string out;
  for (int r = 0; r < view.rows; ++r) {
    std::string text = RowText(view, r);
    std::string& pending = pending_[static_cast<std::size_t>(r)];
    if (text == pending) continue;
    // Text that begins with the held text only replaces it: "Load" then "Loading" prints nothing,
    // and "Done" after that prints "Loading".
    if (text.compare(0, pending.size(), pending) != 0) AddLine(out, pending);
    pending = std::move(text);
  }
  return out;
}

std::string PlainPresenter::Finish() {
  std::string out;
  for (std::string& pending : pending_) {
    AddLine(out, pending);
    pending.clear();
  }
  return out;
}

std::string PlainPresenter::RowText(const pc::ScreenView& view, int row) const {
  std::string text;
  std::size_t end = 0;  // the length without the trailing blanks
  for (int c = 0; c < view.columns; ++c) {
    const std::size_t at = static_cast<std::size_t>(row * view.columns + c) * 2;
    if (at >= view.cells.size()) break;
    const uint8_t character = view.cells[at];
    if (character == ' ' || IsDecoration(character)) {
      if (!text.empty()) text += ' ';
      continue;
    }
    if (glyphs_ == GlyphSet::kAscii) {
      text += pc::GlyphAscii(character);
    } else {
      text += pc::GlyphUtf8(character);
    }
    end = text.size();
  }
  text.resize(end);
  return text;
}

}  // namespace host
