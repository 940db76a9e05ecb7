#pragma once

#include <string_view>

namespace txwcmd {

// Whose command line txw reads: its own, or that of one of the two dialog programs that shell
// scripts and installers call.
enum class Personality { kTxw, kDialog, kWhiptail };

// The personality that the name txw was started under gives: "dialog" or "txw-dialog" for
// dialog's, "whiptail" or "txw-whiptail" for whiptail's, anything else txw's own. Only the
// last component of a path counts.
Personality PersonalityOf(std::string_view programPath);

// The name a personality's messages begin with.
std::string_view ProgramName(Personality personality);

}  // namespace txwcmd
