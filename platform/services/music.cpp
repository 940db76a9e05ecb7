#include "platform/services/music.h"

#include "platform/machine/machine.h"

namespace svc {

std::optional<pc::MusicError> PlayMusic(std::string_view tune) {
  return pc::machine().PlayMusic(tune);
}

}  // namespace svc
