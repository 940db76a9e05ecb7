/*
 * Describes the yesno command: the arguments are parsed for the two-answer dialog when the command
 * is called, and what RunTxw returns is the result of the run.
 */
#include "app/txw/command.h"
#include "app/txw/commands/dialog.h"

namespace txwcmd {

Command YesNoCommand() {
  return {
      "yesno",
      "[OPTION]... LINE...",
      R"(  yesno    two answers, "OK" and "Cancel": exit status 0 for OK (Enter, O, E or a click
           on the first button), 1 for Cancel (C, R, the second button or a right click),
           255 for Esc. Each LINE is a line of the message, in UTF-8; a newline in it starts
           a new line, and without --box long lines are wrapped at blanks. Typographic
           quotes and dashes become their nearest PC characters, others the PC screen
           cannot show become "?".
)",
      kDialogOptionsHelp,
      [](const std::vector<std::string>& args) {
        const TxwOptions options = ParseDialogOptions(Dialog::kYesNo, args);
        // Without a mouse option the Program asks for the mouse; main still leaves it off when the
        // configuration has no driver.
        return Program{[options] { return RunTxw(options); }, options.mouse.value_or(true)};
      },
  };
}

}  // namespace txwcmd
