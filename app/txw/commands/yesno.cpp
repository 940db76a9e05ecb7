#include "app/txw/command.h"
#include "app/txw/commands/dialog.h"

namespace txwcmd {

Command YesNoCommand() {
  return {
      "yesno",
      "[OPTION]... LINE...",
      R"(  yesno    two answers, "OK" and "Cancel": exit status 0 for OK (Enter, O, E or a click
           on the first button), 1 for Cancel (Esc, C, R, the second button or a right
           click). Each LINE is one line of the message, in UTF-8; characters the PC
           screen cannot show become "?".
)",
      kDialogOptionsHelp,
      [](const std::vector<std::string>& args) {
        const TxwOptions options = ParseDialogOptions(Dialog::kYesNo, args);
        return Program{[options] { return RunTxw(options); }, options.mouse.value_or(true)};
      },
  };
}

}  // namespace txwcmd
