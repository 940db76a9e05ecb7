/*
 * Hands the tune to the installed machine and returns its error, if any.
 */
#include "platform/services/music.h"

#include "platform/services/pc.h"

namespace svc {

std::optional<pc::MusicError> PlayMusic(std::string_view tune) {
  return pc().PlayMusic(tune);
}

}  // namespace svc
