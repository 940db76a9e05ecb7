#include "lib/txwinlib/write_hidden.h"

#include "platform/machine/machine.h"

namespace txw {

void WriteHidden(int row, int column, std::string_view text) {
  pc::Console& console = pc::machine().console();
  console.Locate(row, column);
  console.SetCursorVisible(false);
  console.Write(text);
}

}  // namespace txw
