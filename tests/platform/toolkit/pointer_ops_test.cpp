/*
 * Checks that PointerShow and PointerHide go by a flag in the toolkit's state, so repeated calls
 * do not pile up in the mouse driver.
 */
#include "platform/toolkit/pointer_ops.h"

#include <gtest/gtest.h>

#include "platform/toolkit/toolkit_state.h"
#include "tests/support/machine_test.h"

namespace tk {
namespace {

class PointerOpsTest : public txwtest::MachineTest {
 protected:
  bool CursorShown() { return Machine().mouse().CursorShown(); }
};

TEST_F(PointerOpsTest, CallsTheDriverOnlyWhenItsOwnFlagChanges) {
  EXPECT_FALSE(State().pointerShown);
  // A hide the driver was given would keep its cursor hidden after one show.
  PointerHide();
  PointerShow();
  EXPECT_TRUE(CursorShown());
  EXPECT_TRUE(State().pointerShown);
  PointerShow();
  PointerHide();
  EXPECT_FALSE(CursorShown());
  PointerHide();
  PointerShow();
  EXPECT_TRUE(CursorShown());
}

TEST_F(PointerOpsTest, ANewMachineStartsWithThePointerHidden) {
  PointerShow();
  host::HeadlessHost otherHost;
  pc::Machine other(otherHost, {});
  // The scope makes the second machine the current one, and State() then gives its own flag,
  // untouched by the PointerShow on the first.
  pc::MachineScope scope(other);
  EXPECT_FALSE(State().pointerShown);
  PointerShow();
  EXPECT_TRUE(other.mouse().CursorShown());
}

}  // namespace
}  // namespace tk
