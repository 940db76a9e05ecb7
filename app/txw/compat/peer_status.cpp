#include "app/txw/compat/peer_status.h"

#include <charconv>

namespace txwcmd {

int PeerExitStatus(Personality personality, int answer, bool error,
                   const std::function<std::string(std::string_view)>& setting) {
  if (personality != Personality::kDialog) return answer;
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
  const std::string value = setting(name);
  int status = 0;
  const char* end = value.data() + value.size();
  const auto [stop, failure] = std::from_chars(value.data(), end, status);
  if (value.empty() || failure != std::errc() || stop != end || status < 0 || status > 255) {
    return answer;
  }
  return status;
}

}  // namespace txwcmd
