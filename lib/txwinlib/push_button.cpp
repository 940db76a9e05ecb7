#include "lib/txwinlib/push_button.h"

#include <algorithm>
#include <string>

#include "lib/txwinlib/mouse_layer.h"
#include "lib/txwinlib/write_hidden.h"
#include "platform/services/console.h"
#include "platform/services/video_memory.h"
#include "platform/toolkit/pointer_ops.h"

namespace txw {

namespace {

constexpr int16_t kFlat = 1;
constexpr int kBright = 15, kBlack = 0;

struct ButtonChars {
  char topLeft, topRight, vertical, horizontal, bottomLeft, bottomRight;
};

const ButtonChars& ButtonStyle(int16_t btnStyle) {
  static constexpr ButtonChars kSingle{'\xDA', '\xBF', '\xB3', '\xC4', '\xC0', '\xD9'};
  static constexpr ButtonChars kDouble{'\xC9', '\xBB', '\xBA', '\xCD', '\xC8', '\xBC'};
  return btnStyle == 1 ? kDouble : kSingle;
}

// `lit` colours the top-left half of the frame, `shade` the bottom-right half.
void Frame(int16_t btnStyle, int x1, int y1, int x2, int y2, int back, int lit, int shade) {
  pc::Console& console = svc::Console();
  const ButtonChars& chars = ButtonStyle(btnStyle);
  const std::string run(static_cast<std::size_t>(std::max(x2 - x1 - 1, 0)), chars.horizontal);

  console.SetColours(lit, back);
  WriteHidden(y1, x1, std::string(1, chars.topLeft) + run);
  console.SetColours(shade, back);
  WriteHidden(y1, x2, std::string(1, chars.topRight));
  for (int row = y1 + 1; row <= y2 - 1; ++row) {
    console.SetColours(lit, back);
    WriteHidden(row, x1, std::string(1, chars.vertical));
    console.SetColours(shade, back);
    WriteHidden(row, x2, std::string(1, chars.vertical));
  }
  console.SetColours(lit, back);
  WriteHidden(y2, x1, std::string(1, chars.bottomLeft));
  console.SetColours(shade, back);
  WriteHidden(y2, x1 + 1, run + chars.bottomRight);
}

void Label(int16_t x1, int16_t y1, int16_t x2, int16_t fore, int16_t back, std::string_view label) {
  svc::Console().SetColours(fore, back);
  const int length = static_cast<int>(label.size());
  WriteHidden(y1 + 1, x1 + ((x2 - x1) - length) / 2 + 1, label);
}

// The frame in its raised or sunken look; the flat look draws both alike.
void LookedFrame(int16_t btnStyle, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t fore,
                 int16_t back, int16_t btnLook, bool raised) {
  if (btnLook == kFlat) {
    Frame(btnStyle, x1, y1, x2, y2, back, fore, fore);
  } else {
    Frame(btnStyle, x1, y1, x2, y2, back, raised ? kBright : kBlack, raised ? kBlack : kBright);
  }
}

}  // namespace

void ButtonFrame(int16_t btnStyle, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t fore,
                 int16_t back, int16_t btnLook) {
  LookedFrame(btnStyle, x1, y1, x2, y2, fore, back, btnLook, true);
}

void ButtonFrameDown(int16_t btnStyle, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t fore,
                     int16_t back, int16_t btnLook) {
  LookedFrame(btnStyle, x1, y1, x2, y2, fore, back, btnLook, false);
}

void DrawButton(int16_t btnStyle, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t fore,
                int16_t back, std::string_view label, int16_t btnLook) {
  ButtonFrame(btnStyle, x1, y1, x2, y2, fore, back, btnLook);
  Label(x1, y1, x2, fore, back, label);
}

void DrawButtonDown(int16_t btnStyle, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t fore,
                    int16_t back, std::string_view label, int16_t btnLook) {
  ButtonFrameDown(btnStyle, x1, y1, x2, y2, fore, back, btnLook);
  Label(x1, y1, x2, fore, back, label);
}

void PressButton(int16_t btnStyle, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t fore,
                 int16_t back, std::string_view label, int16_t btnLook) {
  tk::PointerHide();
  DrawButtonDown(btnStyle, x1, y1, x2, y2, fore, back, label, btnLook);
  tk::PointerShow();
  // A click that comes and goes between two polls still shows the button pressed.
  svc::ShowFrame();

  // Releases from before the press count for nothing. A release that came with the press, as
  // a terminal's click report may bring both at once, leaves the button up: then there is no
  // release to wait for.
  int16_t releases = 0, x = 0, y = 0, leftDown = 0, rightDown = 0, middleDown = 0;
  MouseReleaseInfo(0, releases, x, y);
  for (;;) {
    MouseReleaseInfo(0, releases, x, y);
    if (releases != 0) break;
    MouseButtons(leftDown, rightDown, middleDown);
    if (leftDown == 0) break;
  }

  tk::PointerHide();
  DrawButton(btnStyle, x1, y1, x2, y2, fore, back, label, btnLook);
  tk::PointerShow();
}

}  // namespace txw
