/*
 * Checks the message shown on the bottom row, which rings the bell once, waits for a key and then
 * puts back the row, the cursor and the mouse pointer. MessageLine blocks, so the look of the row
 * is checked by a step scripted before the key that ends it.
 */
#include "platform/toolkit/message_line.h"

#include <gtest/gtest.h>

#include "tests/support/machine_test.h"

namespace tk {
namespace {

class MessageLineTest : public txwtest::MachineTest {
 protected:
  // The bottom row filled with a pattern, the cursor and the mouse pointer showing.
  void PrepareScreen() {
    for (int column = 1; column <= 80; ++column) Machine().video().Store(25, column, '#', 0x17);
    Machine().console().SetCursorVisible(true);
    // Function 1 of the mouse driver shows the pointer.
    uint16_t ax = 1, bx = 0, cx = 0, dx = 0;
    Machine().mouse().Call(ax, bx, cx, dx);
  }
  bool PointerShown() { return Machine().View().mouse.visible; }
};

TEST_F(MessageLineTest, ShowsTheTextAndABlinkingPromptThenRestoresTheRow) {
  PrepareScreen();
  Machine().keyboard().Push({'q', 16});  // typed before: dropped
  // Only 65 of the 70 characters fit: a blank and the text fill columns 1 to 66, and the prompt's
  // words stand in 69 to 79.
  std::string text(70, 'T');
  text.replace(0, 5, "Hello");
  host_.Check([&] {
    EXPECT_EQ(RowText(25), " Hello" + std::string(60, 'T') + "  Press a key ");
    EXPECT_EQ(Attr(25, 1), 0x5E);
    EXPECT_EQ(Attr(25, 66), 0x5E);
    EXPECT_EQ(Attr(25, 68), 0x5E);
    // The prompt uses the message's attribute with the blink bit set: 0x5E + 0x80 = 0xDE.
    EXPECT_EQ(Attr(25, 69), 0xDE);
    EXPECT_EQ(Attr(25, 79), 0xDE);
    EXPECT_EQ(Attr(25, 80), 0x5E);
    EXPECT_FALSE(Machine().console().Cursor().visible);
    EXPECT_FALSE(PointerShown());
    EXPECT_EQ(host_.Bells(), 1);
  });
  host_.Key('a', 30);
  EXPECT_EQ(MessageLine(text), 'a');
  EXPECT_EQ(RowText(25), std::string(80, '#'));
  EXPECT_EQ(Attr(25, 40), 0x17);
  EXPECT_TRUE(Machine().console().Cursor().visible);
  EXPECT_TRUE(PointerShown());
  EXPECT_TRUE(host_.ScriptDone());
}

TEST_F(MessageLineTest, ExtendedKeyGivesZero) {
  std::string text = "Printer NOT Ready";
  host_.ExtendedKey(59);
  EXPECT_EQ(MessageLine(text), 0);
}

class MonochromeMessageLineTest : public MessageLineTest {
 protected:
  pc::MachineConfig MakeConfig() override { return txwtest::MonochromeConfig(); }
};

TEST_F(MonochromeMessageLineTest, UsesBlackOnWhite) {
  std::string text = "x";
  host_.Check([&] {
    EXPECT_EQ(Attr(25, 2), 0x70);
    EXPECT_EQ(Attr(25, 69), 0xF0);
  });
  host_.Key(27, 1);
  EXPECT_EQ(MessageLine(text), 27);
}

}  // namespace
}  // namespace tk
