/*
 * Drives the screens of the search from the GTPATH check to the goodbye. Run sets the shared
 * message attribute, shows a window and passes control to ScanDrives, which comes back here
 * through ReportNotFound or Farewell. Each path ends in Farewell, whose exit unwinds the stack
 * instead of returning.
 */
#include "app/dirhunt/main_flow.h"

#include <string>

#include "app/dirhunt/drive_scan.h"
#include "lib/txwinlib/pop_window.h"
#include "lib/txwinlib/shared_state.h"
#include "platform/services/console.h"
#include "platform/services/dos.h"
#include "platform/toolkit/console_ops.h"
#include "platform/toolkit/screen_ops.h"
#include "platform/toolkit/timing.h"

namespace dirhunt {

namespace {

// Background 4 times 16 plus foreground 15 gives 79.
constexpr int16_t kWarningAttr = 79;  // bright white on red

void BeepThreeTimes() {
  for (int i = 0; i < 3; ++i) tk::Beep();
}

}  // namespace

void ResetScreen() {
  pc::Console& console = svc::Console();
  console.SetColours(15, 0);
  console.Clear();
  console.SetColours(15, 0);
}

void ShowCentered(int16_t row, std::string_view text, int16_t attr) {
  // The 27 characters of the thank-you text give 40 - 13 = column 27, so it ends at column 53,
  // inside the window from 18 to 62.
  const auto column = static_cast<int16_t>(40 - static_cast<int>(text.size()) / 2);
  tk::WriteAt(row, column, text, attr);
}

void OpenMessageWindow(float top, float left, float bottom, float right) {
  int16_t fore = 8, back = 7, layout = 0, frame = 8, shadow = -1, effect = -1;
  std::string title;
  txw::PopWindow(top, left, bottom, right, fore, back, layout, frame, shadow, effect, title);
}

void Run() {
  // Set before any window opens, because the message texts in this flow and in ReportSwitched read
  // it.
  txw::SharedState.MessageAttr = tk::MakeAttr(8, 7);
  ResetScreen();
  svc::Console().SetCursorVisible(false);

  // Only whether GTPATH is empty matters; the search does not use its value.
  if (svc::GetEnv("GTPATH").empty()) {
    BeepThreeTimes();
    tk::WriteAt(12, 19, "  The GTPATH Evironment variable is not SET", kWarningAttr);
    tk::WriteAt(14, 11, "  Place 'SET GTPATH=drive:\\path' in your AUTOEXEC.BAT file",
                kWarningAttr);
    tk::DelayMs(5000);
    // Does not return, so the search never starts without GTPATH.
    Farewell();
  }

  OpenMessageWindow(12, 23, 14, 57);
  ShowCentered(13, "Searching for \\Mailin Directory", txw::SharedState.MessageAttr);
  tk::DelayMs(2000);
  ScanDrives();
}

void ReportNotFound() {
  OpenMessageWindow(12, 19, 14, 60);
  BeepThreeTimes();
  ShowCentered(13, "Warning \\Mailin NOT FOUND on any Drive", txw::SharedState.MessageAttr);
  tk::DelayMs(2000);
  Farewell();
}

void Farewell() {
  // Clears the earlier message window so that the thank-you stands alone.
  ResetScreen();
  OpenMessageWindow(12, 18, 14, 62);
  ShowCentered(13, "Thank You For Using Dirhunt", txw::SharedState.MessageAttr);
  tk::DelayMs(4000);
  ResetScreen();
  svc::Exit(0);
}

}  // namespace dirhunt
