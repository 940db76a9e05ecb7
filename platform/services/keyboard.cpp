/*
 * Forwards to the installed machine; reads and waits use its own calls, which take in arrived
 * input before answering.
 */
#include "platform/services/keyboard.h"

#include "platform/services/pc.h"

namespace svc {

std::optional<pc::KeyStroke> ReadKey() {
  return pc().ReadKey();
}

pc::KeyStroke WaitKey() {
  return pc().WaitKey();
}

bool KeyWaiting() {
  return pc().KeyWaiting();
}

void FlushKeys() {
  pc().keyboard().Flush();
}

std::chrono::nanoseconds AwaitInput(std::chrono::nanoseconds span) {
  return pc().AwaitInput(span);
}

}  // namespace svc
