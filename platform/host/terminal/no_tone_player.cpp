#include "platform/host/terminal/tone_player.h"

namespace host {

// Built without ALSA: no audio device is ever opened, and the host rings the bell instead.
std::unique_ptr<TonePlayer> OpenTonePlayer() {
  return nullptr;
}

}  // namespace host
