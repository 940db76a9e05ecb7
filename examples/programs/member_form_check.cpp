// member_form_check: types a name and a date into the form and checks the notice that shows
// them. Exit status 0 when all is as expected.
#include "member_form.h"
#include "script_check.h"

using namespace examples;

int main() {
  std::vector<Step> steps{
      {"The member's name:", [](auto& script) { script.Type("Ada King").Key(kEnter); }},
      {"DD/MM/YYYY", [](auto& script) { script.Type("05031994").Key(kEnter); }},
      {"Welcome, Ada King.", [](auto& script) { script.Key(kEnter); }},
  };
  host::HeadlessHost host;
  pc::Machine machine(host, pc::MachineConfig{});
  pc::MachineScope scope(machine);
  return RunSteps(host, machine, steps,
                  [] { return members::RunMemberForm() == "Joined Saturday, 5th March 1994"; })
             ? 0
             : 1;
}
