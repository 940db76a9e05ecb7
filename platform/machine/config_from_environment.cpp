/*
 * Turns environment variables into a MachineConfig. Unset or empty settings keep the defaults the
 * struct starts with, and a malformed mouse or version setting throws ConfigError before any
 * configuration is returned. Paths are handled more leniently: a directory variable that is not
 * absolute is treated as unset and the next fallback is tried.
 */
#include "platform/machine/config_from_environment.h"

#include <unistd.h>

#include <charconv>
#include <string>
#include <system_error>

namespace pc {

namespace {

// "MAJOR.MINOR", each 0 to 255: the version word, major in the low byte.
uint16_t ParseDosVersion(const std::string& text) {
  const auto fail = [&]() -> uint16_t {
    throw ConfigError("TXW_DOS_VERSION: expected MAJOR.MINOR such as 6.22, got \"" + text + "\"");
  };
  const std::size_t point = text.find('.');
  if (point == std::string::npos || point == 0 || point + 1 == text.size()) return fail();
  unsigned major = 0, minor = 0;
  const char* end = text.data() + text.size();
  const auto first = std::from_chars(text.data(), text.data() + point, major);
  const auto second = std::from_chars(text.data() + point + 1, end, minor);
  // The end pointers must match as well, because from_chars stops quietly at the first character
  // it cannot use: "6.22a" would otherwise pass as 6.22.
  if (first.ec != std::errc() || second.ec != std::errc() || first.ptr != text.data() + point ||
      second.ptr != end || major > 255 || minor > 255) {
    return fail();
  }
  // "6.22" gives 6 + 22 * 256 = 5638. The minor part is a whole number, not a fraction, so "6.2"
  // means minor version 2, not 20.
  return static_cast<uint16_t>(major | minor << 8);
}

// A directory named by a variable counts only when absolute, as the XDG directories do.
std::filesystem::path AbsoluteOrEmpty(const std::string& value) {
  const std::filesystem::path path(value);
  return path.is_absolute() ? path : std::filesystem::path();
}

}  // namespace

MachineConfig ConfigFromEnvironment(const Environment& hostEnvironment,
                                    const std::filesystem::path& workingDirectory) {
  MachineConfig config;
  const std::string drives = hostEnvironment.Get("TXW_DRIVES");
  config.drives = drives.empty() ? DriveTable::Default() : DriveTable::Parse(drives);
  // The value itself does not matter: even NO_COLOR=0 selects monochrome.
  if (!hostEnvironment.Get("NO_COLOR").empty()) config.adapter = Adapter::kMonochrome;
  const std::string mouse = hostEnvironment.Get("TXW_MOUSE");
  if (mouse == "0") {
    config.mouseDriver = false;
  } else if (!mouse.empty() && mouse != "1") {
    throw ConfigError("TXW_MOUSE: expected 0 or 1, got \"" + mouse + "\"");
  }

  for (int port = 1; port <= PrinterPorts::kPorts; ++port) {
    const std::string device = hostEnvironment.Get("TXW_PRINTER" + std::to_string(port));
    // Port 1 fills slot 0; a port without a variable keeps its default device.
    if (!device.empty()) config.printers[static_cast<std::size_t>(port - 1)] = device;
  }
  const std::string version = hostEnvironment.Get("TXW_DOS_VERSION");
  if (!version.empty()) config.dosVersion = ParseDosVersion(version);

  // The fallback directory may be shared between users, so the effective user ID goes into the
  // folder name: with neither variable set, user 1000 gets /tmp/txw-1000/comm-area.
  const std::filesystem::path runtime = AbsoluteOrEmpty(hostEnvironment.Get("XDG_RUNTIME_DIR"));
  std::filesystem::path temporary = AbsoluteOrEmpty(hostEnvironment.Get("TMPDIR"));
  if (temporary.empty()) temporary = "/tmp";
  // A temporary directory that is missing or no directory leaves the area in memory only.
  config.commAreaFile = runtime.empty()
                            ? temporary / ("txw-" + std::to_string(geteuid())) / "comm-area"
                            : runtime / "txw" / "comm-area";
  std::filesystem::path state = AbsoluteOrEmpty(hostEnvironment.Get("XDG_STATE_HOME"));
  const std::filesystem::path home = AbsoluteOrEmpty(hostEnvironment.Get("HOME"));
  if (state.empty() && !home.empty()) state = home / ".local" / "state";
  // Without a state or home directory the path stays empty, and media IDs last only for the run.
  if (!state.empty()) config.mediaIdDirectory = state / "txw" / "media-id";

  config.environment = hostEnvironment;
  config.startDirectory = workingDirectory;
  return config;
}

}  // namespace pc
