/*
 * Describes the notice command: its arguments are parsed when the command is called, and the
 * Program returned shows the dialog later from its own copy of the options.
 */
#include "app/txw/command.h"
#include "app/txw/commands/dialog.h"

namespace txwcmd {

Command NoticeCommand() {
  return {
      "notice",
      "[OPTION]... LINE...",
      R"(  notice   one answer, "Exit" (a key, or a click on the button); exit status 0, or
           255 for Esc. LINE as for yesno.
)",
      kDialogOptionsHelp,
      [](const std::vector<std::string>& args) {
        const TxwOptions options = ParseDialogOptions(Dialog::kNotice, args);
        return Program{[options] { return RunTxw(options); }, options.mouse.value_or(true)};
      },
  };
}

}  // namespace txwcmd
