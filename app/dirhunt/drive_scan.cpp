/*
 * Walks the drive letters in order and stops at the first that holds the directory. Control leaves
 * through ReportSwitched or ReportNotFound, neither of which returns, so the loop needs no break
 * and no result.
 */
#include "app/dirhunt/drive_scan.h"

#include <cstdint>
#include <string_view>

#include "app/dirhunt/main_flow.h"
#include "lib/findfile/change_to_dir.h"
#include "lib/findfile/dir_exists.h"
#include "lib/text/text_case.h"
#include "lib/txwinlib/shared_state.h"
#include "platform/toolkit/drives.h"
#include "platform/toolkit/timing.h"

namespace dirhunt {

namespace {
constexpr std::string_view kDrives = "CDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int32_t kPauseAfterDrive = 50;  // ms after each drive that does not succeed
}  // namespace

void ScanDrives() {
  for (const char letter : kDrives) {
    int16_t removable = 0, remote = 0, status = 0;
    tk::DriveInfo(std::string(1, letter), removable, remote, status);
    if (status != -1) {
      std::string path = std::string(1, letter) + ":\\mailin";
      // -1 is the "found" answer here, whereas a status of -1 above means the drive is to be
      // skipped.
      if (txw::DirExists(path) == -1) ReportSwitched(path);
    }
    // Reached for rejected drives as well as for those without the directory.
    tk::DelayMs(kPauseAfterDrive);
  }
  ReportNotFound();
}

void ReportSwitched(const std::string& path) {
  txw::ChangeToDir(path);
  OpenMessageWindow(12, 22, 14, 58);
  ShowCentered(13, "Successfully Changed To " + txw::UpperCase(path), txw::SharedState.MessageAttr);
  tk::DelayMs(2000);
  Farewell();
}

}  // namespace dirhunt
