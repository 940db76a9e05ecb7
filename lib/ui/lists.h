#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "../txwinlib/list_texts.h"
#include "../txwinlib/list_view.h"
#include "windows.h"

namespace txw::ui {

// The library's own addition: txw::PickList and txw::ViewList called with one options struct
// (the txw command's colours by default) and answering with a result, as in windows.h.

// txw::PickList's arguments by name. The count of entries is the size of `items`; the list
// shows rows top to bottom (at least as many entries as rows) from column left. Its box is as
// wide as the longest entry, as PickList makes it; `width`, what the entries and the bar are
// cut or padded to, is that length too when it is 0. `start` (1 to the count) is current at
// the start, and letterCase says how a letter is compared with the entries' first characters.
struct PickListOptions {
  std::vector<std::string> items{};
  int16_t top = 5, bottom = 15, left = 10, width = 0;
  int16_t fore = 0, back = 7, hiFore = 15, hiBack = 1;
  int16_t frame = 8, effect = 0, shadow = -1;
  std::string title{};
  bool mouse = true;
  int16_t start = 1;
  LetterCase letterCase = LetterCase::kAsStored;
};

// What a pick list answered: the chosen entry (empty when the user gave up) and the look after
// PopWindow's corrections.
struct PickListResult {
  std::string choice{};
  WindowLook look;
};

// Runs the pick list (txw::PickListFrom, which is txw::PickList when start is 1).
PickListResult PickList(PickListOptions options);

// txw::ViewList's arguments by name: all of `lines` in rows top to bottom (at least as many
// lines as rows) from column left, each `width` columns.
struct ViewListOptions {
  std::vector<std::string> lines{};
  int16_t width = 60, top = 5, bottom = 20, left = 10;
  int16_t fore = 0, back = 7, frame = 8, effect = 0, shadow = -1;
  std::string title{};
  bool mouse = true;
};

// Shows the lines with txw::ViewList until the user closes it; returns the look after
// PopWindow's corrections.
WindowLook ViewList(ViewListOptions options);

// The same for lines made when the list asks for them (a file's lines): entries 1 to count.
WindowLook ViewList(const ListTexts::Entry& entry, int count, ViewListOptions options);

}  // namespace txw::ui
