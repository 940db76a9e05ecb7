#pragma once

#include <array>
#include <cstdint>

namespace pc {

// The mouse driver behind interrupt 33h, functions 0, 1, 2, 3, 5 and 6, in 80 x 25 text mode:
// positions are pixels of a 640 x 200 screen, 8 per cell, always a cell's top-left pixel.
// Without a driver every function answers zeros and changes nothing.
class MouseDriver {
 public:
  static constexpr int kButtons = 3;
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 200;

  explicit MouseDriver(bool installed) : installed_(installed) { Reset(); }

  bool Installed() const { return installed_; }

  // Interrupt 33h: the registers as the program loads them, and as the driver leaves them.
  void Call(uint16_t& ax, uint16_t& bx, uint16_t& cx, uint16_t& dx);

  // Events from the host.
  void Move(int x, int y);
  void Button(int button, bool down);

  // The driver's cursor shows while its show counter is 0.
  bool CursorShown() const { return installed_ && showCounter_ == 0; }
  int X() const { return x_; }
  int Y() const { return y_; }
  // Bits 0, 1 and 2 for the left, right and middle buttons down now.
  uint16_t ButtonBits() const;
  // Presses and releases since the driver was made, for pacing reports of held buttons.
  uint32_t ButtonChanges() const { return buttonChanges_; }

 private:
  struct ButtonRecord {
    uint16_t presses = 0;
    uint16_t releases = 0;
    int pressX = 0, pressY = 0;
    int releaseX = 0, releaseY = 0;
  };

  void Reset();

  bool installed_;
  int showCounter_ = -1;
  int x_ = 0, y_ = 0;
  std::array<bool, kButtons> down_{};
  std::array<ButtonRecord, kButtons> records_{};
  uint32_t buttonChanges_ = 0;
};

}  // namespace pc
