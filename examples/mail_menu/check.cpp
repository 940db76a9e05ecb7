// mail_menu_check: runs the demo on the headless host, answering "yes" and closing the list
// with Enter, and checks what the screen showed. Exit status 0 when all is as expected.
#include <cstdio>
#include <string>

#include "mail_menu.h"
#include "platform/host/headless/headless_host.h"
#include "platform/machine/machine.h"
#include "platform/video/code_page_437.h"

namespace {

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

}  // namespace

int main() {
  host::HeadlessHost host;
  pc::Machine machine(host, pc::MachineConfig{});
  pc::MachineScope scope(machine);
  bool askedFirst = false;
  bool listed = false;
  host.UntilWaiting()
      .Check([&] { askedFirst = Shows(machine, "Read them now?"); })
      .Key(13)
      .UntilWaiting()
      .Check([&] { listed = Shows(machine, "Sysop     Welcome to the board"); })
      .Key(13);
  const int answer = mail::RunMailMenu();
  for (int row = 1; row <= 25; ++row) std::printf("%s\n", Row(machine, row).c_str());
  const bool ok = answer == 0 && askedFirst && listed && Shows(machine, "Mail Centre");
  std::printf("%s: answer %d, question %s, messages %s\n", ok ? "ok" : "FAILED", answer,
              askedFirst ? "shown" : "missing", listed ? "shown" : "missing");
  return ok ? 0 : 1;
}
