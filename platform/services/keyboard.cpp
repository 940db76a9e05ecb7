#include "platform/services/keyboard.h"

#include "platform/machine/machine.h"

namespace svc {

std::optional<pc::KeyStroke> ReadKey() {
  return pc::machine().ReadKey();
}

pc::KeyStroke WaitKey() {
  return pc::machine().WaitKey();
}

bool KeyWaiting() {
  return pc::machine().KeyWaiting();
}

void FlushKeys() {
  pc::machine().keyboard().Flush();
}

std::chrono::nanoseconds AwaitInput(std::chrono::nanoseconds span) {
  return pc::machine().AwaitInput(span);
}

}  // namespace svc
