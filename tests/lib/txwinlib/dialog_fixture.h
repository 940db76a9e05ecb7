#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "lib/txwinlib/shared_state.h"
#include "platform/toolkit/screen_ops.h"
#include "tests/support/dialog_args.h"
#include "tests/support/machine_test.h"

namespace txwtest {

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
