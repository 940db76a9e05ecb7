#include "lib/txwinlib/shared_state.h"

namespace txw {

SharedStateBlock SharedState;

}  // namespace txw
