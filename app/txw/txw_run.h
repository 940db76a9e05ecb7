#pragma once

#include "app/txw/txw_options.h"

namespace txwcmd {

// Runs the dialog the options ask for on the installed machine and returns txw's exit status:
// 0 for yesno's first answer and for notice, 1 for yesno's second answer. The mouse is used
// when the options say so, or else when the driver's reset finds one.
int RunTxw(const TxwOptions& options);

}  // namespace txwcmd
