#pragma once

#include <memory>
#include <span>

#include "platform/music/music_note.h"

namespace host {

// Square-wave tones through the default audio device, played on a thread of their own so that
// the program never waits for the device: Play queues a tune after what is still sounding and
// returns at once. Destroying the player cuts off what is left.
class TonePlayer {
 public:
  virtual ~TonePlayer() = default;
  virtual void Play(std::span<const pc::MusicNote> notes) = 0;
};

// The player of the default audio device, or nothing when the build has no audio support, no
// device opens or no thread can be started for it.
std::unique_ptr<TonePlayer> OpenTonePlayer();

}  // namespace host
