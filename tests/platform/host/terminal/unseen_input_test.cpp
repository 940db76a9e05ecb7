/*
 * Feeds InputWhileUnseen a mix of keys and mouse events and checks which survive, and in what
 * order.
 */
#include "platform/host/terminal/unseen_input.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(InputWhileUnseenTest, OnlyMovesAndReleasesPass) {
  const pc::KeyStroke enter{13, 28};
  const std::vector<InputEvent> typed{
      InputEvent::Key(enter),           InputEvent::MouseMove(3, 4),
      InputEvent::MouseButton(0, true), InputEvent::MouseButton(0, false),
      InputEvent::MouseButton(1, true), InputEvent::Key({0, 80}),
  };
  // Two of the six remain: the move and button 0's release. Both keys and both presses are
  // dropped.
  EXPECT_EQ(InputWhileUnseen(typed), (std::vector<InputEvent>{InputEvent::MouseMove(3, 4),
                                                              InputEvent::MouseButton(0, false)}));
  EXPECT_TRUE(InputWhileUnseen({}).empty());
}

}  // namespace
}  // namespace host
