#include "platform/machine/config_from_environment.h"

namespace pc {

MachineConfig ConfigFromEnvironment(const Environment& hostEnvironment,
                                    const std::filesystem::path& workingDirectory) {
  MachineConfig config;
  const std::string drives = hostEnvironment.Get("TXW_DRIVES");
  config.drives = drives.empty() ? DriveTable::Default() : DriveTable::Parse(drives);
  if (!hostEnvironment.Get("NO_COLOR").empty()) config.adapter = Adapter::kMonochrome;
  const std::string mouse = hostEnvironment.Get("TXW_MOUSE");
  if (mouse == "0") {
    config.mouseDriver = false;
  } else if (!mouse.empty() && mouse != "1") {
    throw ConfigError("TXW_MOUSE: expected 0 or 1, got \"" + mouse + "\"");
  }
  config.environment = hostEnvironment;
  config.startDirectory = workingDirectory;
  return config;
}

}  // namespace pc
