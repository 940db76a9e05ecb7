/*
 * Defines the shared block and passes it to ResetWithEachMachine once, during static
 * initialisation.
 */
#include "lib/txwinlib/shared_state.h"

#include "platform/services/program_state.h"

namespace txw {

SharedStateBlock SharedState;

namespace {
[[maybe_unused]] const bool kResetWithEachMachine = svc::ResetWithEachMachine(SharedState);
}

}  // namespace txw
