/*
 * Fills the variable map from a host's environment array and looks names up in it; of two entries
 * with the same name the later wins.
 */
#include "platform/dos/environment.h"

#include <cstring>

namespace pc {

Environment Environment::FromBlock(const char* const* entries) {
  Environment environment;
  for (; entries != nullptr && *entries != nullptr; ++entries) {
    // The first '=' splits the entry, so a value may itself contain '='.
    const char* equals = std::strchr(*entries, '=');
    if (equals == nullptr) continue;
    environment.Set(std::string(*entries, equals), std::string(equals + 1));
  }
  return environment;
}

std::string Environment::Get(std::string_view name) const {
  const auto found = values_.find(name);
  return found == values_.end() ? std::string() : found->second;
}

}  // namespace pc
