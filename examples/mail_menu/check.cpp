// mail_menu_check: runs the demo on the headless host with scripted keys (open Mail, read the
// second message, then Quit) and checks what the screen showed at each step, printing a digest
// of each step's screen (the same for both forms of the demo). Exit status 0 when all is as
// expected.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <txw/platform/host/headless/headless_host.h>
#include <txw/platform/machine/machine.h>
#include <txw/platform/video/code_page_437.h>

#include "mail_menu.h"

namespace {

constexpr uint8_t kEnter = 13;
constexpr uint8_t kDownScan = 80;

std::string Row(const pc::Machine& machine, int row) {
  std::string bytes;
  for (int column = 1; column <= 80; ++column) {
    bytes.push_back(static_cast<char>(
        machine.View().cells[static_cast<std::size_t>(((row - 1) * 80 + column - 1) * 2)]));
  }
  return pc::Cp437ToUtf8(bytes);
}

bool Shows(const pc::Machine& machine, const std::string& text) {
  for (int row = 1; row <= 25; ++row) {
    if (Row(machine, row).find(text) != std::string::npos) return true;
  }
  return false;
}

// A digest of every cell (character and attribute) on the screen.
uint64_t ScreenDigest(const pc::Machine& machine) {
  uint64_t digest = 14695981039346656037u;  // FNV-1a
  for (const uint8_t byte : machine.View().cells) digest = (digest ^ byte) * 1099511628211u;
  return digest;
}

// What the screen must show while the demo waits, and the keys the user gives it then.
struct Step {
  std::string shows;
  std::function<void(host::HeadlessHost&)> keys;
  bool seen = false;
  uint64_t digest = 0;
};

}  // namespace

int main() {
  std::vector<Step> steps{
      {"Mail  Help", [](auto& script) { script.Key(kEnter); }},     // the bar: open Mail
      {"Read messages", [](auto& script) { script.Key(kEnter); }},  // Mail: choose the first
      {"Sysop     Welcome to the board",                            // the list: the second
       [](auto& script) { script.ExtendedKey(kDownScan).UntilWaiting().Key(kEnter); }},
      {"The echo areas are linked again.", [](auto& script) { script.Key(kEnter); }},
      {"Mail  Help", [](auto& script) { script.Key(kEnter); }},  // the bar again: open Mail
      {"Quit", [](auto& script) { script.Key('q'); }},           // its hot letter
      {"Leave the mail centre?", [](auto& script) { script.Key(kEnter); }},  // OK
  };
  host::HeadlessHost host;
  pc::Machine machine(host, pc::MachineConfig{});
  pc::MachineScope scope(machine);
  for (Step& step : steps) {
    host.UntilWaiting().Check([&] {
      step.seen = Shows(machine, step.shows);
      step.digest = ScreenDigest(machine);
    });
    step.keys(host);
  }

  int opened = -1;
  try {
    opened = mail::RunMailMenu();
  } catch (const host::ScriptExhausted& error) {  // the demo wanted more keys than the script has
    std::printf("%s\n", error.what());
  }
  for (int row = 1; row <= 25; ++row) std::printf("%s\n", Row(machine, row).c_str());
  bool ok = opened == 1;
  for (const Step& step : steps) {
    std::printf("screen at \"%s\": %016llx\n", step.shows.c_str(),
                static_cast<unsigned long long>(step.digest));
    if (!step.seen) std::printf("not shown: \"%s\"\n", step.shows.c_str());
    ok = ok && step.seen;
  }
  std::printf("%s: %d message(s) opened, %zu steps\n", ok ? "ok" : "FAILED", opened, steps.size());
  return ok ? 0 : 1;
}
