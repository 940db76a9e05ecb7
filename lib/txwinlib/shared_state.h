#pragma once

#include <cstdint>

namespace txw {

// The program-wide block shared by the main module and the library modules.
struct SharedStateBlock {
  int16_t MessageAttr = 0;  // attribute of the main flow's centred messages
  int16_t MouseShown = 0;   // the library's record of a shown mouse cursor: 0 hidden, 1 shown
  int16_t ButtonSet = 0;    // 0: "OK"/"Cancel" buttons, else "Exit"/"Return"
};

extern SharedStateBlock SharedState;

}  // namespace txw
