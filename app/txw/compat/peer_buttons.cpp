/*
 * Works out which buttons stand under a box, in what order, where the focus starts and how wide
 * the row is. MakePeerButtons fills two parallel lists, labels and statuses, and the queries
 * search or count them, so an index means the same button in both.
 */
#include "app/txw/compat/peer_buttons.h"

#include <algorithm>

#include "app/txw/option_parsing.h"

namespace txwcmd {

namespace {

// Columns of a box besides its row of buttons: the frame and the margins.
constexpr int kColumnsBesideButtons = 3;
constexpr int kButtonStep = 11;  // a button's 10 columns and the gap after it

}  // namespace

int PeerButtons::IndexOf(int status) const {
  const auto found = std::find(statuses.begin(), statuses.end(), status);
  return found == statuses.end() ? -1 : static_cast<int>(found - statuses.begin());
}

// Counts a gap after each button but takes the last one's off again: two buttons give 2 * 11 - 1 +
// 3 = 24 columns.
int PeerButtons::LeastColumns() const {
  return static_cast<int>(labels.size()) * kButtonStep - 1 + kColumnsBesideButtons;
}

PeerButtons MakePeerButtons(const PeerOptions& options, const std::string& first,
                            const std::string& second, bool secondFirst) {
  PeerButtons b;
  const auto add = [&b](std::string label, int status) {
    b.labels.push_back(std::move(label));
    b.statuses.push_back(status);
  };
  add(first, kOkStatus);
  if (options.extraButton) add(ScreenText(options.extraLabel.value_or("Extra")), kExtraStatus);
  if (!second.empty()) add(second, kCancelStatus);
  if (options.helpButton) add(ScreenText(options.helpLabel.value_or("Help")), kHelpStatus);
  b.cancel = static_cast<int16_t>(std::max(b.IndexOf(kCancelStatus), 0));
  int focus = secondFirst ? b.IndexOf(kCancelStatus) : 0;
  if (const std::optional<std::string>& named = options.defaultButton) {
    const int status = *named == "extra"                      ? kExtraStatus
                       : *named == "help"                     ? kHelpStatus
                       : *named == "cancel" || *named == "no" ? kCancelStatus
                                                              : kOkStatus;
    focus = b.IndexOf(status);
  }
  // A named button the box lacks gives -1, as help does without --help-button, and the focus falls
  // back to the first.
  b.focus = static_cast<int16_t>(std::max(focus, 0));
  return b;
}

}  // namespace txwcmd
