#include "app/txw/command.h"

namespace txwcmd {

// Each subcommand lives in its own file under commands/; add it here and in CMakeLists.txt.
Command YesNoCommand();
Command NoticeCommand();

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands{
      YesNoCommand(),
      NoticeCommand(),
  };
  return commands;
}

}  // namespace txwcmd
