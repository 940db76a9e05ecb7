#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "lib/txwinlib/shared_state.h"
#include "platform/toolkit/screen_ops.h"
#include "tests/support/machine_test.h"

namespace txwtest {

// The sixteen arguments of the dialogs as a caller's own variables: a box from column 10,
// row 5 to column 40, row 14, so that with a mouse the buttons lie on rows 11 to 13 at
// columns 12 to 21 and 23 to 32.
struct DialogArgs {
  int16_t left = 10, top = 5, right = 40, bottom = 14;
  std::vector<std::string> lines{"Delete the file?"};
  int16_t count = 1, justify = 0;
  int16_t fore = 0, back = 7, frame = 0, shadow = -1, effect = 0;
  std::string title;
  int16_t mouse = 1, btnStyle = 0, btnLook = 0;
};

// A machine test for the dialogs; SharedState starts from its defaults in every test.
class DialogTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    txw::SharedState = {};
  }
  void TearDown() override {
    txw::SharedState = {};
    MachineTest::TearDown();
  }

  // How the shaded frame of the button whose top-left cell is (row, column), 10 columns by
  // 3 rows, is drawn on `back`: "raised", "sunken" or "neither".
  std::string ButtonLook(int row, int column, int16_t back) const {
    const uint8_t bright = static_cast<uint8_t>(tk::MakeAttr(15, back));
    const uint8_t black = static_cast<uint8_t>(tk::MakeAttr(0, back));
    const uint8_t topLeft = Attr(row, column), bottomRight = Attr(row + 2, column + 9);
    if (topLeft == bright && bottomRight == black) return "raised";
    if (topLeft == black && bottomRight == bright) return "sunken";
    return "neither";
  }
};

}  // namespace txwtest
