#pragma once

#include <string>

#include "app/txw/commands/view_text.h"
#include "app/txw/compat/peer_buttons.h"
#include "app/txw/compat/peer_command_line.h"
#include "app/txw/compat/peer_layout.h"

namespace txwcmd {

// dialog's and whiptail's text box: the file's lines in a box sized to them (or as asked),
// scrolled with the keys and the scroll bar, and sideways with Left and Right where they are
// wider than the box, above the button each program shows (dialog's EXIT, whiptail's Ok). Enter,
// Space or a click on the button closes it with 0, Esc with 255. dialog's Extra and Help stand
// beside it as dialog shows them (its EXIT then labelled OK), giving 3 and, as dialog's text
// box gives it, 1.
int RunPeerTextBox(Personality personality, const BoxRequest& request, const ViewText& file);

// A message or a yes/no question longer than its box holds (whiptail's --scrolltext, and
// dialog, which scrolls it): in the box and with the title laid out for it, its lines wrapped to
// the box and scrolled above the buttons, so that nothing is left out. It answers as a short one
// does: each button's status (0 Yes or OK, 1 No, 3 Extra, 2 Help), 255 for Esc.
int RunLongPeerMessage(Personality personality, const BoxRequest& request,
                       const MessageLayout& layout, const PeerButtons& buttons);

}  // namespace txwcmd
