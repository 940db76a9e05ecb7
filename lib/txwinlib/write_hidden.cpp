/*
 * Places the cursor, hides it and then writes, leaving it hidden for the caller.
 */
#include "lib/txwinlib/write_hidden.h"

#include "platform/services/console.h"

namespace txw {

void WriteHidden(int row, int column, std::string_view text) {
  pc::Console& console = svc::Console();
  console.Locate(row, column);
  console.SetCursorVisible(false);
  console.Write(text);
}

}  // namespace txw
