/*
 * Turns a box's answer into the exit status a script sees. The answer is first narrowed (a timeout
 * may become Esc, an item's help may become Help), then picks the setting whose number may replace
 * it. Both public functions ask the same question about the timeout setting, so the notice goes
 * with a timeout that kept its own status. They expect the box's own answer, not a status already
 * replaced.
 */
#include "app/txw/compat/peer_status.h"

#include <charconv>
#include <optional>

namespace txwcmd {

namespace {

constexpr int kHelp = 2, kItemHelp = 4, kTimeout = 5, kEsc = 255;

// The status a setting holds: a whole number from 0 to 255.
std::optional<int> SettingStatus(const std::string& value) {
  int status = 0;
  const char* end = value.data() + value.size();
  const auto [stop, failure] = std::from_chars(value.data(), end, status);
  // The whole text must be digits in range: "12" gives 12, while "", "3x" and "256" count as not
  // set.
  if (value.empty() || failure != std::errc() || stop != end || status < 0 || status > 255) {
    return std::nullopt;
  }
  return status;
}

bool TimeoutSet(Personality personality,
                const std::function<std::string(std::string_view)>& setting) {
  return personality == Personality::kDialog && SettingStatus(setting("DIALOG_TIMEOUT"));
}

}  // namespace

int PeerExitStatus(Personality personality, int answer, bool error,
                   const std::function<std::string(std::string_view)>& setting) {
  if (personality != Personality::kDialog) return answer;
  // This has to come before the name is chosen: with DIALOG_TIMEOUT unset, 5 becomes 255 here, and
  // DIALOG_ESC=9 then makes it 9.
  if (!error && answer == kTimeout && !TimeoutSet(personality, setting)) answer = kEsc;
  // A Help asked about an item: DIALOG_ITEM_HELP's status when that is set, else Help's.
  if (!error && answer == kItemHelp) {
    if (const std::optional<int> status = SettingStatus(setting("DIALOG_ITEM_HELP")))
      return *status;
    answer = kHelp;
  }
  std::string_view name;
  if (error) {
    name = "DIALOG_ERROR";
  } else {
    switch (answer) {
      case 0:
        name = "DIALOG_OK";
        break;
      case 1:
        name = "DIALOG_CANCEL";
        break;
      case 2:
        name = "DIALOG_HELP";
        break;
      case 3:
        name = "DIALOG_EXTRA";
        break;
      case 5:
        name = "DIALOG_TIMEOUT";
        break;
      case 255:
        name = "DIALOG_ESC";
        break;
      default:
        return answer;
    }
  }
  return SettingStatus(setting(name)).value_or(answer);
}

std::string PeerTimeoutNotice(Personality personality, int answer,
                              const std::function<std::string(std::string_view)>& setting) {
  return answer == kTimeout && TimeoutSet(personality, setting) ? "\ntimeout\n" : "";
}

}  // namespace txwcmd
