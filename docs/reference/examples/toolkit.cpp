// Short examples of the toolkit's interactive operations, shown on their pages in the
// reference.
#include <cstdint>

#include <txw/platform/toolkit/error_box.h>
#include <txw/platform/toolkit/help_viewer.h>
#include <txw/platform/toolkit/windows.h>

namespace examples {

void ErrorBoxExample() {
  // [tk::ErrorBox]
  tk::ErrorBox(10, "No match found!", 0, 1);  // yellow on red; "Okay" takes a click too
  // [tk::ErrorBox]
}

void ShowHelpExample() {
  // [tk::ShowHelp]
  tk::ShowHelp(0, "Dates", 1, "DATES");  // DATES.HLP, here or along TXW_HELP_PATH
  tk::ShowHelp(0, "", 0, "");            // the list of the help files found
  // [tk::ShowHelp]
}

void OpenWindowExample() {
  // [tk::OpenWindow] [tk::CloseWindow]
  // A double frame, black on light grey, shadowed below left; opened in steps of 16 ms.
  if (tk::OpenWindow(8, 20, 8, 40, 0x70, 2, 1, tk::kDefaultWindowSpeed) == 0) {
    // ... draw inside it ...
    tk::CloseWindow(0);  // the screen under it and its shadow come back
  }
  // [tk::OpenWindow] [tk::CloseWindow]
}

}  // namespace examples
