/*
 * Describes the radio subcommand: its usage and help text, and a function that parses the
 * arguments with ParseMarkItems and returns a Program whose run step shows the list through
 * RunMarkItems under the one-mark rule.
 */
#include <unistd.h>

#include "app/txw/command.h"
#include "app/txw/commands/mark_items.h"

namespace txwcmd {

Command RadioCommand() {
  return {
      "radio",
      "[OPTION]... [TAG TEXT on|off]...",
      R"(  radio    a list with one mark: TAG TEXT on|off triples, or lines
           TAG<TAB>TEXT<TAB>on|off of standard input when none is given (the first item
           on is marked). Space moves the mark to the current item, Tab moves to the OK
           and Cancel buttons, Enter answers OK. Prints the marked item's tag (nothing
           when none is marked) and exits 0 for OK; 1 for Cancel or a right click, 255
           for Esc, printing nothing. Keys as for check.
)",
      kMarkOptionsHelp,
      [](const std::vector<std::string>& args) {
        const MarkRequest request = ParseMarkItems("radio", args, STDIN_FILENO);
        Program program;
        // The closure copies the request and the output handle, since it runs after this
        // function's locals are gone.
        program.run = [request, output = program.output] {
          return RunMarkItems(request, txw::MarkRule::kRadio, *output);
        };
        program.mouse = request.options.mouse.value_or(true);
        return program;
      },
  };
}

}  // namespace txwcmd
