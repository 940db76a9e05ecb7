// file_picker_check: in a temporary folder made drive C: with three letters and a note, asks
// for the letters and picks the second one. Exit status 0 when all is as expected.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "file_picker.h"
#include "script_check.h"

using namespace examples;

int main() {
  char folder[] = "/tmp/file_picker_check.XXXXXX";
  if (mkdtemp(folder) == nullptr) return 2;
  const std::filesystem::path root(folder);
  std::filesystem::create_directories(root / "LETTERS");
  for (const char* name :
       {"LETTERS/TO_ANN.TXT", "LETTERS/TO_BOB.TXT", "LETTERS/TO_CY.TXT", "LETTERS/NOTE.DOC"})
    std::ofstream(root / name) << "text\n";

  pc::MachineConfig config;
  config.drives.roots.at(2) = root;  // C:
  config.startDirectory = root;
  std::vector<Step> steps{
      {"Which files?", [](auto& script) { script.Type("LETTERS\\*.TXT").Key(kEnter); }},
      {"TO_ANN.TXT",
       [](auto& script) { script.ExtendedKey(kDownScan).UntilWaiting().Key(kEnter); }},
      {"TO_BOB.TXT", [](auto& script) { script.Key(kEnter); }},  // the notice
  };
  bool ok = false;
  {
    host::HeadlessHost host;
    pc::Machine machine(host, config);
    pc::MachineScope scope(machine);
    ok = RunSteps(host, machine, steps,
                  [] { return files::RunFilePicker() == "LETTERS\\TO_BOB.TXT"; });
  }
  std::filesystem::remove_all(root);
  return ok ? 0 : 1;
}
