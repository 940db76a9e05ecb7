/*
 * Filters a batch of input events by erasing key strokes and button presses, keeping the rest in
 * their order.
 */
#include "platform/host/terminal/unseen_input.h"

#include <algorithm>

namespace host {

std::vector<InputEvent> InputWhileUnseen(std::vector<InputEvent> events) {
  std::erase_if(events, [](const InputEvent& event) {
    return event.kind == InputEvent::Kind::kKey ||
           (event.kind == InputEvent::Kind::kMouseButton && event.down);
  });
  return events;
}

}  // namespace host
