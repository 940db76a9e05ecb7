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
  pc::Machine& machine = pc::machine();
  machine.KeyWaiting();  // takes in what the host has typed
  machine.keyboard().Flush();
}

}  // namespace svc
