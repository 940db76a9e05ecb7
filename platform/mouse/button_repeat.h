#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace pc {

// Paces the driver's reports of buttons held down like key repeat. A program that acts once
// per look at a held button (scrolling a list while an arrow is held) would otherwise race
// through the list on a fast machine, or stall until the mouse moves on a host that waits for
// input. The first report of a hold is given at once, the second kDelay after it, every
// further one kInterval after the one before. Any press or release starts a new hold.
class ButtonRepeat {
 public:
  static constexpr std::chrono::milliseconds kDelay{400};
  static constexpr std::chrono::milliseconds kInterval{50};  // 20 reports a second

  // When the next report of a held button is due: `buttons` are the bits of the buttons down,
  // `changes` the driver's count of presses and releases so far. Nothing when the report may
  // come at once: no button down, or a hold not reported yet.
  std::optional<std::chrono::nanoseconds> Due(uint16_t buttons, uint32_t changes) const;

  // Records a report given at `now`.
  void Reported(std::chrono::nanoseconds now, uint16_t buttons, uint32_t changes);

 private:
  bool holding_ = false;
  uint32_t changes_ = 0;
  std::chrono::nanoseconds due_{};
};

}  // namespace pc
