/*
 * Passes keyboard requests on to the svc functions and turns their answers into 16-bit values.
 */
#include "platform/toolkit/keys.h"

#include "platform/services/keyboard.h"

namespace tk {

int16_t KeyWaiting() {
  return svc::KeyWaiting() ? -1 : 0;
}

int16_t WaitKey() {
  return pc::KeyCode(svc::WaitKey());
}

void FlushKeys() {
  svc::FlushKeys();
}

}  // namespace tk
