#pragma once

#include <string>

namespace dirhunt {

// Tests \mailin on the drives C: to Z: in order, skipping those DOS rejects, and switches to
// the first one that has it. Never returns: ends in ReportSwitched or ReportNotFound.
[[noreturn]] void ScanDrives();

// Makes the drive and directory current, reports the switch and ends through Farewell.
[[noreturn]] void ReportSwitched(const std::string& path);

}  // namespace dirhunt
