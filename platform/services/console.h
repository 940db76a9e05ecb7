#pragma once

#include "../console/console.h"

namespace svc {

// The text console of the installed machine: colours, the cursor, writing at the cursor.
pc::Console& Console();

}  // namespace svc
