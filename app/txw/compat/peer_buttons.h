#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/txw/compat/peer_command_line.h"

namespace txwcmd {

// The statuses of dialog's buttons.
inline constexpr int kOkStatus = 0, kCancelStatus = 1, kHelpStatus = 2, kExtraStatus = 3;

// The buttons under a box, in dialog's order: OK (or Yes), Extra, Cancel (or No), Help, each
// where the box and the options have it (--extra-button, --help-button); labels in code page
// 437.
struct PeerButtons {
  std::vector<std::string> labels;
  std::vector<int> statuses;  // each button's: kOkStatus, kExtraStatus, ...
  int16_t focus = 0;          // the button that has the focus first
  int16_t cancel = 0;         // the button Esc and a right click answer: Cancel, else OK

  // The status of the button at `index`.
  int StatusOf(int index) const { return statuses.at(static_cast<std::size_t>(index)); }
  // The index of the button with that status, or -1.
  int IndexOf(int status) const;
  // The columns a box needs for the row, its frame and margins included.
  int LeastColumns() const;
};

// The buttons of a box whose first two are labelled `first` and `second` (already chosen from
// the options, in code page 437; an empty `second` leaves that button out, as a message box or
// --nocancel does), with the Extra and Help buttons the options ask for. The focus starts on
// the button --default-button names (ok and yes the first, cancel and no the second), or on
// the second with `secondFirst`, else on the first.
PeerButtons MakePeerButtons(const PeerOptions& options, const std::string& first,
                            const std::string& second, bool secondFirst = false);

}  // namespace txwcmd
