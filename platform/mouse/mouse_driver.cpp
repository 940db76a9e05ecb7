#include "platform/mouse/mouse_driver.h"

#include <algorithm>

namespace pc {

// The buttons held stay held: a reset clears the driver's counts, not the hardware's state.
void MouseDriver::Reset() {
  showCounter_ = -1;
  x_ = kWidth / 2;
  y_ = (kHeight / 2) / 8 * 8;
  records_ = {};
}

uint16_t MouseDriver::ButtonBits() const {
  uint16_t bits = 0;
  for (int b = 0; b < kButtons; ++b) {
    if (down_[static_cast<std::size_t>(b)]) bits = static_cast<uint16_t>(bits | 1u << b);
  }
  return bits;
}

void MouseDriver::Call(uint16_t& ax, uint16_t& bx, uint16_t& cx, uint16_t& dx) {
  if (!installed_) {
    // No driver: AX comes back as loaded (0 for a reset, "no mouse") and nothing is reported.
    bx = cx = dx = 0;
    return;
  }
  switch (ax) {
    case 0:  // reset: AX = FFFFh when installed, BX = number of buttons
      Reset();
      ax = 0xFFFF;
      bx = kButtons;
      break;
    case 1:  // show cursor
      if (showCounter_ < 0) ++showCounter_;
      break;
    case 2:  // hide cursor
      --showCounter_;
      break;
    case 3:  // buttons and position
      bx = ButtonBits();
      cx = static_cast<uint16_t>(x_);
      dx = static_cast<uint16_t>(y_);
      break;
    case 5:    // press information, counter reset on read
    case 6: {  // release information
      const bool presses = ax == 5;
      const uint16_t button = bx;
      ax = ButtonBits();
      if (button >= kButtons) {
        bx = cx = dx = 0;
        break;
      }
      ButtonRecord& record = records_[button];
      uint16_t& count = presses ? record.presses : record.releases;
      bx = count;
      count = 0;
      cx = static_cast<uint16_t>(presses ? record.pressX : record.releaseX);
      dx = static_cast<uint16_t>(presses ? record.pressY : record.releaseY);
      break;
    }
    default:
      break;
  }
}

void MouseDriver::Move(int x, int y) {
  x_ = std::clamp(x, 0, kWidth - 1) / 8 * 8;
  y_ = std::clamp(y, 0, kHeight - 1) / 8 * 8;
}

void MouseDriver::Button(int button, bool down) {
  if (button < 0 || button >= kButtons) return;
  const auto index = static_cast<std::size_t>(button);
  if (down_[index] == down) return;
  down_[index] = down;
  ++buttonChanges_;
  ButtonRecord& record = records_[index];
  if (down) {
    ++record.presses;
    record.pressX = x_;
    record.pressY = y_;
  } else {
    ++record.releases;
    record.releaseX = x_;
    record.releaseY = y_;
  }
}

}  // namespace pc
