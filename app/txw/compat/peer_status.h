#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/txw/compat/personality.h"

namespace txwcmd {

// The exit status the personality's program gives for a box's answer (0 OK, 1 Cancel, 2 Help,
// 3 Extra, 5 timeout, 255 Esc or an error): dialog's settings DIALOG_OK, DIALOG_CANCEL,
// DIALOG_HELP, DIALOG_EXTRA, DIALOG_TIMEOUT, DIALOG_ESC and DIALOG_ERROR (for `error`) give
// another status for each, when they hold a whole number from 0 to 255. A timeout counts as Esc
// unless DIALOG_TIMEOUT holds such a number, and a list's Help with --item-help (4) gives
// DIALOG_ITEM_HELP's number when that is set and else counts as Help, as in dialog. `setting`
// reads the environment.
int PeerExitStatus(Personality personality, int answer, bool error,
                   const std::function<std::string(std::string_view)>& setting);

// What dialog writes on standard error after the answers when a timeout (5) ended it with its
// DIALOG_TIMEOUT status: "\ntimeout\n"; otherwise nothing.
std::string PeerTimeoutNotice(Personality personality, int answer,
                              const std::function<std::string(std::string_view)>& setting);

}  // namespace txwcmd
