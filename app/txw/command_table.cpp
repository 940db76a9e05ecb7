#include "app/txw/command.h"

namespace txwcmd {

// Each subcommand lives in its own file under commands/; add it here and in CMakeLists.txt.
Command YesNoCommand();
Command NoticeCommand();
Command FileCommand();
Command MenuCommand();
Command MenuBarCommand();
Command DateCommand();
Command HelpCommand();
Command BlankCommand();
Command PickCommand();
Command CheckCommand();
Command RadioCommand();
Command ViewCommand();
Command PlayCommand();
Command InputCommand();
Command GaugeCommand();
Command InfoCommand();

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands{
      YesNoCommand(),   NoticeCommand(), InputCommand(), GaugeCommand(),
      InfoCommand(),    FileCommand(),   PickCommand(),  CheckCommand(),
      RadioCommand(),   ViewCommand(),   PlayCommand(),  MenuCommand(),
      MenuBarCommand(), DateCommand(),   HelpCommand(),  BlankCommand(),
  };
  return commands;
}

}  // namespace txwcmd
