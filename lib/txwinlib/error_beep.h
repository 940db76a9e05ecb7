#pragma once

namespace txw {

// The library's error beep: the music string "L60 N1 N0 N1", played in the foreground, a tenth
// of a second at the music service's default tempo.
void ErrorBeep();

}  // namespace txw
