/*
 * Describes the check subcommand: parses its arguments when the command line is read and hands
 * back a Program whose run step shows the list later.
 */
#include <unistd.h>

#include "app/txw/command.h"
#include "app/txw/commands/mark_items.h"

namespace txwcmd {

Command CheckCommand() {
  return {
      "check",
      "[OPTION]... [TAG TEXT on|off]...",
      R"(  check    a list to mark items in: TAG TEXT on|off triples, or lines
           TAG<TAB>TEXT<TAB>on|off of standard input when none is given. Space marks or
           clears the current item, Tab moves to the OK and Cancel buttons, Enter answers
           OK. Prints the tags of the marked items, one a line, and exits 0 for OK; 1 for
           Cancel or a right click, 255 for Esc, printing nothing. Up, Down, PgUp, PgDn,
           Home and End move; a letter or digit jumps to the next item whose tag starts
           with it.
)",
      kMarkOptionsHelp,
      [](const std::vector<std::string>& args) {
        const MarkRequest request = ParseMarkItems("check", args, STDIN_FILENO);
        Program program;
        // The request and the output pointer are captured by value, since both locals are gone
        // when run is called.
        program.run = [request, output = program.output] {
          return RunMarkItems(request, txw::MarkRule::kCheck, *output);
        };
        // Undecided counts as wanting the mouse; --no-mouse alone turns it off.
        program.mouse = request.options.mouse.value_or(true);
        return program;
      },
  };
}

}  // namespace txwcmd
