/*
 * Keeps a list of state addresses, each with its reset function, and calls them in order of
 * registration.
 */
#include "platform/services/program_state.h"

#include <utility>
#include <vector>

namespace svc {

namespace {

// A local static, so the list exists even when another file's initializer registers first.
std::vector<std::pair<void*, void (*)(void*)>>& Resets() {
  static std::vector<std::pair<void*, void (*)(void*)>> resets;
  return resets;
}

}  // namespace

void detail::AddReset(void* state, void (*reset)(void*)) {
  Resets().emplace_back(state, reset);
}

void ResetProgramState() {
  for (const auto& [state, reset] : Resets()) reset(state);
}

}  // namespace svc
