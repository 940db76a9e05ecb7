#include "app/txw/compat/peer_lists.h"

#include "app/txw/commands/esc_status.h"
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
  return rules;
}

std::vector<std::string> MenuRows(const std::vector<std::string>& tags,
                                  const std::vector<std::string>& items, std::size_t tagWidth) {
  std::vector<std::string> rows;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (tagWidth == 0) {
      rows.push_back(items[i]);
      continue;
    }
    std::string row = i < tags.size() ? tags[i] : std::string();
    row.resize(tagWidth, ' ');
    rows.push_back(row + "  " + items[i]);
  }
  return rows;
}

int RunPeerMenuList(const txw::ButtonListRules& rules, const std::vector<std::string>& rows,
                    const std::vector<std::string>& tags, const ListPlace& place,
                    std::string& answer) {
  const int16_t mouse = txw::MouseReset() != 0 ? 1 : 0;
  int16_t fore = 0, back = 7, frame = 0, effect = 0, shadow = -1;
  std::string title;
  std::vector<int16_t> noMarks;
  int16_t current = 0, exitKey = 0;
  ForgetLastKey();
  const int16_t ok = txw::ButtonList(rows, static_cast<int16_t>(rows.size()), noMarks, place.top,
                                     place.bottom, place.left, place.width, fore, back, 15, 1,
                                     frame, effect, shadow, title, mouse, rules, current, exitKey);
  if (ok != 1) return exitKey == svc::keys::kEsc.Code() ? kEscStatus : 1;
  if (current >= 1 && static_cast<std::size_t>(current) <= tags.size())
    answer += tags[static_cast<std::size_t>(current) - 1];
  return 0;
}

}  // namespace txwcmd
