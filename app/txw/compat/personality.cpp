/*
 * Matches the name the program was started under exactly, so "/usr/bin/dialog" gives dialog's
 * personality but "dialog2" gives txw's own.
 */
#include "app/txw/compat/personality.h"

namespace txwcmd {

Personality PersonalityOf(std::string_view programPath) {
  const std::size_t slash = programPath.rfind('/');
  const std::string_view name =
      slash == std::string_view::npos ? programPath : programPath.substr(slash + 1);
  if (name == "dialog" || name == "txw-dialog") return Personality::kDialog;
  if (name == "whiptail" || name == "txw-whiptail") return Personality::kWhiptail;
  return Personality::kTxw;
}

std::string_view ProgramName(Personality personality) {
  switch (personality) {
    case Personality::kDialog:
      return "dialog";
    case Personality::kWhiptail:
      return "whiptail";
    case Personality::kTxw:
      // Leaves the switch, so that a value outside the enum gets a name too.
      break;
  }
  return "txw";
}

}  // namespace txwcmd
