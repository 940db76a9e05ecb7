/*
 * Checks that bringing a second machine into scope clears the library's shared state and the
 * toolkit's pointer flag.
 */
#include "lib/txwinlib/shared_state.h"

#include <gtest/gtest.h>

#include "platform/toolkit/pointer_ops.h"
#include "platform/toolkit/toolkit_state.h"
#include "tests/support/machine_test.h"

namespace txw {
namespace {

class SharedStateTest : public txwtest::MachineTest {};

TEST_F(SharedStateTest, InstallingAMachineStartsTheProgramStateAfresh) {
  // These start out nonzero so that the zeros below can only come from the new scope.
  SharedState = {1, 1, 1};
  tk::PointerShow();
  host::HeadlessHost otherHost;
  pc::Machine other(otherHost, {});
  pc::MachineScope scope(other);
  EXPECT_EQ(SharedState.MessageAttr, 0);
  EXPECT_EQ(SharedState.MouseShown, 0);
  EXPECT_EQ(SharedState.ButtonSet, 0);
  EXPECT_FALSE(tk::State().pointerShown);
}

}  // namespace
}  // namespace txw
