#pragma once

#include <filesystem>

#include "../dos/environment.h"
#include "machine.h"

namespace pc {

// Builds a machine's configuration from the host's environment and working directory:
// TXW_DRIVES (the drive table), NO_COLOR (a monochrome adapter), TXW_MOUSE=0 (no mouse
// driver), TXW_PRINTER1 to TXW_PRINTER4 (printer devices), TXW_DOS_VERSION (the version DOS
// reports); the communication area's file under XDG_RUNTIME_DIR (else a private folder of
// TMPDIR, or of /tmp when TMPDIR is unset, empty or relative) and the media ID records under
// XDG_STATE_HOME (else ~/.local/state). The environment itself becomes the program's DOS
// environment. Throws ConfigError for a setting that cannot be used.
MachineConfig ConfigFromEnvironment(const Environment& hostEnvironment,
                                    const std::filesystem::path& workingDirectory);

}  // namespace pc
