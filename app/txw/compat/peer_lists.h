#pragma once

#include <string>
#include <vector>

#include "app/txw/commands/list_window.h"
#include "app/txw/compat/peer_command_line.h"
#include "lib/txwinlib/button_list.h"

namespace txwcmd {

// How each program's menus, check lists and radio lists take the keys and label their
// buttons: dialog's Tab goes between OK and Cancel while the list keeps its keys, whiptail's
// goes round the list and the buttons; both find an entry by its first letter in either case,
// and neither goes round from one end of the list to the other.
// The labels are OK (whiptail: Ok) and Cancel, or --ok-label / --ok-button and --cancel-label /
// --cancel-button, in code page 437; --nocancel / --no-cancel leaves Cancel out. Entries
// start at 1.
txw::ButtonListRules PeerListRules(Personality personality, const PeerOptions& options);

// The number of buttons the rules show: OK and those of Extra, Cancel and Help labelled.
int PeerListButtons(const txw::ButtonListRules& rules);

// A menu's rows as the list shows them, in code page 437: each tag padded to tagWidth, two
// blanks and its item; the items alone when tagWidth is 0.
std::vector<std::string> MenuRows(const std::vector<std::string>& tags,
                                  const std::vector<std::string>& items, std::size_t tagWidth);

// The status of a list's answer (ButtonList's, and exitKey): 0 OK, 3 Extra, 2 Help, 1 Cancel or
// a right click, 255 Esc.
int PeerListStatus(int16_t answer, int16_t exitKey);

// dialog's answer for the Help button of a list: "HELP" and the entry it was asked about (its
// tag, or with --item-help its help text unless --help-tags), and with --help-status the list's
// own answer after it (`listAnswer`, when not empty).
std::string PeerHelpAnswer(const PeerOptions& options, const ListEntry& entry,
                           const std::string& listAnswer);

// The status of a list's Help button: 2, or with --item-help 4, which dialog turns into
// DIALOG_ITEM_HELP's status when that is set and else into Help's (PeerExitStatus).
int PeerHelpStatus(const PeerOptions& options);

// Runs a menu's list with its buttons at `place`, on the installed machine: OK (Enter, or a
// click on OK) and dialog's Extra append the tag of the current row to `answer`, Help appends
// PeerHelpAnswer's text; the status is PeerListStatus's, PeerHelpStatus's for Help.
int RunPeerMenuList(const txw::ButtonListRules& rules, const std::vector<std::string>& rows,
                    const BoxRequest& request, const ListPlace& place, std::string& answer);

}  // namespace txwcmd
