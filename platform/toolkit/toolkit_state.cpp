/*
 * Holds the single ToolkitState that State() hands out by reference, registering it during static
 * initialisation.
 */
#include "platform/toolkit/toolkit_state.h"

#include "platform/services/program_state.h"

namespace tk {

namespace {
ToolkitState state;
[[maybe_unused]] const bool kResetWithEachMachine = svc::ResetWithEachMachine(state);
}  // namespace

ToolkitState& State() {
  return state;
}

}  // namespace tk
