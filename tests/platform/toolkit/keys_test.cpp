/*
 * Feeds scripted keys to the toolkit's key calls. WaitKey takes a key, KeyWaiting only reports one
 * as -1, and FlushKeys empties the buffer.
 */
#include "platform/toolkit/keys.h"

#include <gtest/gtest.h>

#include "tests/support/machine_test.h"

namespace tk {
namespace {

class KeysTest : public txwtest::MachineTest {};

TEST_F(KeysTest, WaitKeyGivesTheCharacterOrMinusTheScanCode) {
  struct Case {
    uint8_t character, scan;
    int16_t code;
  };
  const Case cases[] = {
      {'a', 30, 'a'}, {13, 28, 13}, {27, 1, 27}, {0, 72, -72}, {0, 15, -15}, {0xE0, 117, -117},
  };
  for (const Case& c : cases) host_.Key(c.character, c.scan);
  for (const Case& c : cases) EXPECT_EQ(WaitKey(), c.code) << int(c.scan);
}

TEST_F(KeysTest, KeyWaitingLeavesTheKeyAndFlushKeysDropsEveryOne) {
  EXPECT_EQ(KeyWaiting(), 0);
  host_.Type("ab");
  EXPECT_EQ(KeyWaiting(), -1);  // each call takes in one scripted key
  EXPECT_EQ(KeyWaiting(), -1);
  FlushKeys();
  EXPECT_EQ(KeyWaiting(), 0);
  host_.Key('c');
  EXPECT_EQ(WaitKey(), 'c');
}

}  // namespace
}  // namespace tk
