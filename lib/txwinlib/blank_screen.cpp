#include "lib/txwinlib/blank_screen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "lib/txwinlib/mouse_layer.h"
#include "lib/txwinlib/write_hidden.h"
#include "platform/services/console.h"
#include "platform/services/keyboard.h"
#include "platform/services/random.h"

namespace txw {

namespace {

constexpr std::string_view kLine1 = "Screen has been blanked to prevent burn-in.";
constexpr std::string_view kLine2Mouse = "  Hit any key or mouse button to return...";
constexpr std::string_view kLine2Keys = "         Hit any key to return...";
// Longer waits are taken in pieces of this many slots.
constexpr int64_t kLongestWaitSlots = 3'600'000;
// From here on (and for NaN) the count never passes `interval` in any run.
constexpr float kNeverMoves = 1e15f;

void ShowNotice(int16_t mouse) {
  svc::Console().Clear();
  const int column = static_cast<int>(std::floor(svc::Random() * 38.0f)) + 1;
  const int row = static_cast<int>(std::floor(svc::Random() * 24.0f)) + 1;
  WriteHidden(row, column, kLine1);
  WriteHidden(row + 1, column, mouse != 0 ? kLine2Mouse : kLine2Keys);
}

// Whether a button is down, or went down since the last look: a click whose press and release
// came in one burst of input ends the blanking too.
bool AnyButtonPressed() {
  int16_t left = 0, right = 0, middle = 0;
  MouseButtons(left, right, middle);
  bool pressed = left != 0 || right != 0 || middle != 0;
  for (int16_t button = 0; button < 3; ++button) {
    int16_t presses = 0, x = 0, y = 0;
    MousePressInfo(button, presses, x, y);
    pressed = pressed || presses > 0;
  }
  return pressed;
}

// The poll count at which the notice moves: the first whole count above `interval`.
int64_t MovingCount(float interval) {
  if (interval < 0.0f) return 0;
  if (!(interval < kNeverMoves)) return std::numeric_limits<int64_t>::max();
  return static_cast<int64_t>(std::floor(interval)) + 1;
}

}  // namespace

std::string BlankScreen(float interval, int16_t mouse) {
  while (svc::ReadKey()) {
  }
  if (mouse != 0) AnyButtonPressed();  // forgets the presses made before
  svc::Randomize();
  svc::Console().SetColours(7, 0);
  svc::Console().Clear();
  ShowNotice(mouse);

  const int64_t movingCount = MovingCount(interval);
  std::chrono::nanoseconds sinceMove{};
  for (;;) {
    const auto key = svc::ReadKey();
    const bool button = mouse != 0 && AnyButtonPressed();
    if (sinceMove / kBlankerPollSlot >= movingCount) {
      sinceMove = {};
      ShowNotice(mouse);
    }
    if (key) return pc::KeyText(*key);
    if (button) return {};
    const int64_t polls = sinceMove / kBlankerPollSlot;
    const int64_t slotsLeft = std::clamp<int64_t>(movingCount - polls, 1, kLongestWaitSlots);
    sinceMove += svc::AwaitInput(slotsLeft * kBlankerPollSlot - sinceMove % kBlankerPollSlot);
  }
}

}  // namespace txw
