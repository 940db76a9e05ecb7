/*
 * Sounds two short equal notes with a rest between them.
 */
#include "lib/txwinlib/error_beep.h"

#include "platform/services/music.h"

namespace txw {

void ErrorBeep() {
  svc::PlayMusic("L60 N1 N0 N1");
}

}  // namespace txw
