// The settings parsers over arbitrary values: the machine's variables, the terminal's and the
// txw command line. A bad value may only be refused with the parser's own error (nothing else
// may escape), and its message, as printed, must not reach the terminal as control bytes.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/txw/command_line.h"
#include "fuzz/fuzz_input.h"
#include "platform/host/terminal/terminal_options.h"
#include "platform/host/terminal/visible_text.h"
#include "platform/machine/config_from_environment.h"

namespace {

using txwfuzz::Require;

constexpr std::array<const char*, 17> kVariables = {
    "TXW_DRIVES",     "TXW_MOUSE", "TXW_DOS_VERSION", "TMPDIR",   "XDG_RUNTIME_DIR",
    "XDG_STATE_HOME", "HOME",      "TXW_PRINTER1",    "NO_COLOR", "ESCDELAY",
    "TERM",           "COLORTERM", "LC_ALL",          "LANG",     "TXW_CWD_FILE",
    "TEMP",           "GTPATH",
};

// The message as the programs print it must be one line with no control byte in it, whatever
// bytes the values held: none that could move the cursor, end the line or start a sequence.
void CheckPrintable(std::string_view message) {
  const std::string shown = host::VisibleText(message);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const auto byte = static_cast<uint8_t>(shown[i]);
    Require(byte >= 0x20 && byte != 0x7F, "a control byte in a printed message");
    if (byte == 0xC2 && i + 1 < shown.size()) {
      const auto next = static_cast<uint8_t>(shown[i + 1]);
      Require(next < 0x80 || next > 0x9F, "a C1 control in a printed message");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  txwfuzz::FuzzInput input(data, size);
  pc::Environment environment;
  for (const char* name : kVariables) {
    if (input.Byte() & 1) environment.Set(name, input.Text());
  }
  try {
    pc::ConfigFromEnvironment(environment, "/");
  } catch (const pc::ConfigError& error) {
    CheckPrintable(error.what());
  }
  try {
    const host::TerminalOptions options = host::TerminalOptionsFromEnvironment(
        [&](std::string_view name) { return environment.Get(name); });
    Require(options.escDelay.count() >= 0, "a negative Esc delay");
  } catch (const host::TerminalOptionsError& error) {
    CheckPrintable(error.what());
  }

  std::vector<std::string> args;
  while (!input.empty()) args.push_back(input.Text());
  const txwcmd::CommandLine line = txwcmd::ParseCommandLine(args);
  if (line.outcome == txwcmd::CommandLine::Outcome::kError) CheckPrintable(line.error);
  return 0;
}
