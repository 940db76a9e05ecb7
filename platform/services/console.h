#pragma once

#include <cstdint>

#include "../console/console.h"

namespace svc {

// The text console of the installed machine: colours, the cursor, writing at the cursor.
pc::Console& Console();

// DOS direct console output (function 06h): the bell for character 7, else the glyph at the
// cursor.
void DirectConsoleOutput(uint8_t character);

}  // namespace svc
