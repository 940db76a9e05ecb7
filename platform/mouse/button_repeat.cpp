/*
 * Works out when a held button may next be reported, from the hold that Reported last recorded.
 */
#include "platform/mouse/button_repeat.h"

namespace pc {

std::optional<std::chrono::nanoseconds> ButtonRepeat::Due(uint16_t buttons,
                                                          uint32_t changes) const {
  if (buttons == 0 || !holding_ || changes != changes_) return std::nullopt;
  return due_;
}

void ButtonRepeat::Reported(std::chrono::nanoseconds now, uint16_t buttons, uint32_t changes) {
  if (buttons == 0) {
    holding_ = false;
    return;
  }
  // A changed count means a release and new press went by between reports, so the long delay
  // applies again.
  const bool sameHold = holding_ && changes == changes_;
  holding_ = true;
  changes_ = changes;
  due_ = now + (sameHold ? std::chrono::nanoseconds(kInterval) : std::chrono::nanoseconds(kDelay));
}

}  // namespace pc
