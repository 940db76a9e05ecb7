/*
 * Tells whether Esc ended a dialog from the last key taken: call ForgetLastKey before the dialog,
 * EndedByEsc after it.
 */
#include "app/txw/commands/esc_status.h"

#include <optional>

#include "platform/machine/machine.h"
#include "platform/services/key.h"

namespace txwcmd {

void ForgetLastKey() {
  pc::machine().keyboard().ForgetLastTaken();
}

bool EndedByEsc() {
  const std::optional<pc::KeyStroke> key = pc::machine().keyboard().LastTaken();
  // False when no key was taken since ForgetLastKey.
  return key && pc::KeyCode(*key) == svc::keys::kEsc.Code();
}

}  // namespace txwcmd
