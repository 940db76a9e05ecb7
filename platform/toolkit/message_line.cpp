/*
 * Puts a one-line message over the bottom screen row and blocks until a key is pressed. The row's
 * characters and attributes are copied before anything is written and stored back after the key,
 * so the caller needn't redraw.
 */
#include "platform/toolkit/message_line.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/console/console.h"
#include "platform/keyboard/keyboard.h"
#include "platform/mouse/mouse_driver.h"
#include "platform/services/console.h"
#include "platform/services/keyboard.h"
#include "platform/services/mouse.h"
#include "platform/services/video_memory.h"
#include "platform/toolkit/console_ops.h"
#include "platform/video/video.h"

namespace tk {

namespace {

constexpr uint8_t kColourAttr = 0x5E;
constexpr uint8_t kMonoAttr = 0x70;
// Bit 7 of the attribute, added to either colour for the prompt.
constexpr uint8_t kBlink = 0x80;
constexpr uint8_t kMonoMode = 7;
constexpr std::string_view kPrompt = "Press a key";

// Columns count from 1; text that would run past the right edge is dropped, not wrapped.
void Write(pc::Video& video, int row, int column, std::string_view text, uint8_t attr) {
  for (const char c : text) {
    if (column > video.Columns()) break;
    video.Store(row, column++, static_cast<uint8_t>(c), attr);
  }
}

// Mouse driver function 1 (show the pointer) or 2 (hide it), without taking in input.
void MousePointer(uint16_t function) {
  uint16_t ax = function, bx = 0, cx = 0, dx = 0;
  svc::CallMouseDriver(ax, bx, cx, dx);
}

}  // namespace

int16_t MessageLine(std::string& text) {
  pc::Video& video = svc::Video();
  pc::Console& console = svc::Console();
  const int row = video.Rows();
  const int columns = video.Columns();
  const uint8_t attr = video.Mode() == kMonoMode ? kMonoAttr : kColourAttr;

  std::vector<std::pair<uint8_t, uint8_t>> saved;
  for (int column = 1; column <= columns; ++column) {
    saved.emplace_back(video.Character(row, column), video.Attribute(row, column));
  }
  const bool cursorVisible = console.Cursor().visible;
  console.SetCursorVisible(false);
  MousePointer(2);

  for (int column = 1; column <= columns; ++column) video.Store(row, column, ' ', attr);
  // At 80 columns the text has 65 places (columns 2 to 66) and the prompt takes 69 to 79. The max
  // stops a very narrow screen from turning a negative number into a huge size.
  const std::size_t room = static_cast<std::size_t>(std::max(columns - 15, 0));
  Write(video, row, 2, std::string_view(text).substr(0, room), attr);
  Write(video, row, columns - 11, kPrompt, attr | kBlink);

  Beep();
  // Keys typed before the message appeared must not dismiss it unseen.
  svc::FlushKeys();
  const pc::KeyStroke key = svc::WaitKey();

  for (int column = 1; column <= columns; ++column) {
    const auto& [character, attribute] = saved[static_cast<std::size_t>(column - 1)];
    video.Store(row, column, character, attribute);
  }
  // Shown again only once the row is back.
  MousePointer(1);
  console.SetCursorVisible(cursorVisible);
  return key.Extended() ? 0 : key.character;
}

}  // namespace tk
