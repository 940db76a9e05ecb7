/*
 * Turns the options into a list's rules, runs a menu's list by them and translates its result into
 * an exit status and answer text. RunPeerMenuList ties this together for menus: ButtonList reports
 * an answer, a row and an exit key, PeerListStatus maps them, and the row picks the request's
 * entry. An empty label stands for a button that is left out.
 */
#include "app/txw/compat/peer_lists.h"

#include "app/txw/commands/esc_status.h"
#include "app/txw/compat/peer_buttons.h"
#include "app/txw/option_parsing.h"
#include "lib/txwinlib/mouse_layer.h"
#include "platform/services/key.h"

namespace txwcmd {

txw::ButtonListRules PeerListRules(Personality p, const PeerOptions& o) {
  txw::ButtonListRules rules;
  rules.tabs = p == Personality::kDialog ? txw::ListTabs::kButtonsOnly : txw::ListTabs::kRound;
  rules.letterCase = txw::LetterCase::kAnyCase;
  rules.wrap = false;
  rules.okLabel = ScreenText(o.okLabel.value_or(p == Personality::kWhiptail ? "Ok" : "OK"));
  rules.cancelLabel = o.noCancel ? "" : ScreenText(o.cancelLabel.value_or("Cancel"));
  if (o.extraButton) rules.extraLabel = ScreenText(o.extraLabel.value_or("Extra"));
  if (o.helpButton) rules.helpLabel = ScreenText(o.helpLabel.value_or("Help"));
  // Comes after the labels, because the focus is worked out from the same OK and Cancel labels
  // that the list shows.
  rules.focus = MakePeerButtons(o, rules.okLabel, rules.cancelLabel).focus;
  return rules;
}

int PeerListButtons(const txw::ButtonListRules& rules) {
  return 1 + (rules.extraLabel.empty() ? 0 : 1) + (rules.cancelLabel.empty() ? 0 : 1) +
         (rules.helpLabel.empty() ? 0 : 1);
}

std::vector<std::string> MenuRows(const std::vector<std::string>& tags,
                                  const std::vector<std::string>& items, std::size_t tagWidth) {
  std::vector<std::string> rows;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (tagWidth == 0) {
      rows.push_back(items[i]);
      continue;
    }
    // An item without a tag gets a blank tag column, and a tag longer than tagWidth is cut, so the
    // items stay aligned.
    std::string row = i < tags.size() ? tags[i] : std::string();
    row.resize(tagWidth, ' ');
    rows.push_back(row + "  " + items[i]);
  }
  return rows;
}

int PeerListStatus(int16_t answer, int16_t exitKey) {
  // Esc is told by the key alone, so it is tested before the answer, which would otherwise fall to
  // Cancel's 1.
  if (exitKey == svc::keys::kEsc.Code()) return kEscStatus;
  switch (answer) {
    case 1:
      return 0;
    case txw::kExtraAnswer:
      return 3;
    case txw::kHelpAnswer:
      return 2;
    default:
      return 1;
  }
}

int PeerHelpStatus(const PeerOptions& o) {
  return o.itemHelp ? 4 : 2;
}

std::string PeerHelpAnswer(const PeerOptions& o, const ListEntry& entry,
                           const std::string& listAnswer) {
  // For tag "a" with help "Text", --item-help gives "HELP Text", and --help-tags beside it "HELP
  // a"; a list answer "b" under --help-status makes that "HELP a b".
  std::string text = "HELP " + (o.itemHelp && !o.helpTags ? entry.help : entry.tag);
  if (o.helpStatus && !listAnswer.empty()) text += " " + listAnswer;
  return text;
}

// The rows must stand in the order of request.entries, since the row number is used to look up the
// entry.
int RunPeerMenuList(const txw::ButtonListRules& rules, const std::vector<std::string>& rows,
                    const BoxRequest& request, const ListPlace& place, std::string& answer) {
  const int16_t mouse = txw::MouseReset() != 0 ? 1 : 0;
  int16_t fore = 0, back = 7, frame = 0, effect = 0, shadow = -1;
  std::string title;
  std::vector<int16_t> noMarks;
  int16_t current = 0, exitKey = 0;
  ForgetLastKey();
  const int16_t chosen = txw::ButtonList(
      rows, static_cast<int16_t>(rows.size()), noMarks, place.top, place.bottom, place.left,
      place.width, fore, back, 15, 1, frame, effect, shadow, title, mouse, rules, current, exitKey);
  const int status = PeerListStatus(chosen, exitKey);
  const std::vector<ListEntry>& entries = request.entries;
  // Cancel and Esc leave the answer untouched, and the row is checked against the entries before
  // it is used as an index.
  if ((status == 0 || status == 2 || status == 3) && current >= 1 &&
      static_cast<std::size_t>(current) <= entries.size()) {
    const ListEntry& entry = entries[static_cast<std::size_t>(current) - 1];
    answer += status == 2 ? PeerHelpAnswer(request.options, entry, "") : entry.tag;
  }
  // Help stays 2 up to this point because the tests above rely on it; only the returned status may
  // become 4.
  return status == 2 ? PeerHelpStatus(request.options) : status;
}

}  // namespace txwcmd
