#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace txw::ui {

// The library's own addition: calls for today's C++ beside the windows and dialogs of txw.
// Each takes one options struct whose members have the txw command's defaults, so that a
// caller names only what differs (txw::ui::KeyNotice({.lines = {"Saved."}})), and returns what
// the routine below it answers and corrects instead of writing into the caller's variables.
// Each is a thin layer: the drawing, keys and corrections are those of the routine of the
// same name in namespace txw.

// A window's look as PopWindow draws it; in a result, the values after its corrections (fore
// outside 0-31 became 7, a title drawn is flanked by the frame's title characters, one too
// long for the box is emptied).
struct WindowLook {
  int16_t fore = 0, back = 7, frame = 8, shadow = -1, effect = 0;
  std::string title{};
  friend bool operator==(const WindowLook&, const WindowLook&) = default;
};

// txw::PopWindow's arguments by name.
struct PopWindowOptions {
  float top = 1, left = 1, bottom = 25, right = 80;
  int16_t fore = 0, back = 7, layout = 0, frame = 8, shadow = -1, effect = 0;
  std::string title{};
  friend bool operator==(const PopWindowOptions&, const PopWindowOptions&) = default;
};

// Draws the window as txw::PopWindow does and returns its arguments as PopWindow corrected
// them: the box clamped to the screen, the colours, layout, frame, shadow and effect brought
// into range, the title flanked or emptied.
PopWindowOptions PopWindow(PopWindowOptions options);

// The arguments of txw::ButtonDialog and txw::KeyNotice by name. The count of lines is the
// size of `lines`; the default box is 40 columns by 9 rows, centred.
struct DialogOptions {
  int16_t left = 20, top = 8, right = 60, bottom = 17;
  std::vector<std::string> lines{};
  int16_t justify = 0;
  int16_t fore = 0, back = 7, frame = 8, shadow = -1, effect = 0;
  std::string title{};
  bool mouse = true;
  int16_t btnStyle = 0, btnLook = 0;
};

// What a dialog answered and the look it drew with.
struct DialogAnswer {
  bool first = false;  // "OK" (or "Exit"); false for "Cancel" (or "Return")
  WindowLook look;
};

// Runs txw::ButtonDialog: the answer, and the look after PopWindow's corrections.
DialogAnswer ButtonDialog(DialogOptions options);

// Runs txw::KeyNotice until it is acknowledged and returns the look it drew with.
WindowLook KeyNotice(DialogOptions options);

// txw::BlankScreen's arguments by name: milliseconds between moves of the notice, and whether
// a mouse button ends it too.
struct BlankScreenOptions {
  float interval = 5000;
  bool mouse = true;
};

// Runs txw::BlankScreen: the key text of the key that ended it, the empty text for a mouse
// button.
std::string BlankScreen(BlankScreenOptions options = {});

}  // namespace txw::ui
