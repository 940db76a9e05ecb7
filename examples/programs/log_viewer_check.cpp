// log_viewer_check: picks the second log, pages down in it, closes it and leaves the list,
// checking each screen on the way. Exit status 0 when all is as expected.
#include "log_viewer.h"
#include "script_check.h"

using namespace examples;

int main() {
  std::vector<Step> steps{
      {"Pick", [](auto& script) { script.ExtendedKey(kDownScan).UntilWaiting().Key(kEnter); }},
      {"Network 1: all is well", [](auto& script) { script.ExtendedKey(kPgDnScan); }},
      {"Network 19: all is well", [](auto& script) { script.Key(kEsc); }},  // a page on
      {"Pick", [](auto& script) { script.Key(kEsc); }},                     // the list again
  };
  host::HeadlessHost host;
  pc::Machine machine(host, pc::MachineConfig{});
  pc::MachineScope scope(machine);
  return RunSteps(host, machine, steps, [] { return logs::RunLogViewer() == 1; }) ? 0 : 1;
}
