// A tiny program on the terminal host for the end-to-end tests: a popup-like box with glyphs,
// runs and colours, the text cursor inside it, and the input it receives logged on row 20, until q.
// With --linger it stays two seconds after giving the terminal back, so that the terminal's
// modes can be read while the process still runs.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "platform/host/terminal/terminal_host.h"
#include "tests/platform/host/terminal/logging_sink.h"
#include "tests/platform/host/terminal/screen_fixture.h"

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

int main(int argc, char** argv) {
  const host::TerminalOptions options = host::TerminalOptionsFromEnvironment(
      [](std::string_view name) { return Environment(std::string(name).c_str()); });
  auto terminal = host::OpenTerminalHost(options);
  host::testing::ScreenFixture screen(25, 80, 0x17);
  screen.Put(5, 10, "\xc9" + std::string(39, '\xcd') + "\xbb", 0x1F);
  for (int row = 6; row < 11; ++row)
    screen.Put(row, 10, "\xba" + std::string(39, ' ') + "\xba", 0x1F);
  screen.Put(11, 10, "\xc8" + std::string(39, '\xcd') + "\xbc", 0x1F);
  screen.Put(5, 26, " Demo ", 0x1E);
  screen.Put(7, 12, "Glyphs: \x01 \x82 \xb0 \xb2 \xdb \x03", 0x1E);
  // Runs of one glyph and of blanks on a background of their own, which a terminal may be sent
  // as repeats and erases.
  screen.Put(8, 12, "Runs: " + std::string(12, '-') + std::string(12, ' ') + "|", 0x70);
  screen.cursor = {9, 12, true};
  host::LoggingSink sink;
  while (!sink.quit) {
    const std::size_t shown = std::min<std::size_t>(sink.log.size(), 78);
    screen.Put(20, 1, sink.log.substr(sink.log.size() - shown) + std::string(80 - shown, ' '),
               0x07);
    terminal->Present(screen.View(), pc::Presentation::kUpdate);
    terminal->PollInput(sink, std::chrono::milliseconds(50));
  }
  terminal.reset();
  if (argc > 1 && std::string_view(argv[1]) == "--linger") {
    std::this_thread::sleep_for(std::chrono::seconds(2));
  }
  return 0;
}
