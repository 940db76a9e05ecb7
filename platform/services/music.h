#pragma once

#include <optional>
#include <string_view>

#include "../music/music_macro.h"

namespace svc {

// The music service of the installed machine: plays a tune in the music macro language
// (pc::ParseMusic), in the foreground until it has played, in the background at once. A
// malformed tune plays nothing and comes back as the error.
std::optional<pc::MusicError> PlayMusic(std::string_view tune);

}  // namespace svc
