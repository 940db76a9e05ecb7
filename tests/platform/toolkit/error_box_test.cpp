/*
 * Runs ErrorBox on a scripted host and checks its look, its place on the screen and what closes
 * it. ErrorBox returns only once it is closed, so each test queues its checks, keys and clicks on
 * host_ first and then makes the call. Whatever is checked after the call concerns the state the
 * box leaves behind.
 */
#include "platform/toolkit/error_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keyboard/keyboard.h"
#include "platform/toolkit/pointer_ops.h"
#include "platform/toolkit/screen_ops.h"
#include "tests/support/machine_test.h"

namespace tk {
namespace {

class ErrorBoxTest : public txwtest::MachineTest {
 protected:
  // "═" takes several bytes in UTF-8, so it is appended as a string; the fill constructor of
  // std::string repeats a single char.
  static std::string Lines(int n) {
    std::string lines;
    for (int i = 0; i < n; ++i) lines += "═";
    return lines;
  }
  // Copies the whole screen: 25 rows of 80 cells, each a character byte and an attribute byte.
  std::vector<uint8_t> Cells() {
    const uint8_t* cells = Machine().video().ActiveCells();
    return {cells, cells + 25 * 160};
  }
  // Checks what the box shows once it waits, with its top on `top`.
  void ExpectBoxAt(int top) {
    // This only queues the check, so it has to come before the call of ErrorBox.
    host_.UntilWaiting().Check([this, top] {
      EXPECT_EQ(RowText(top, 15, 64), "╔" + Lines(20) + " Error " + Lines(21) + "╗");
      EXPECT_EQ(RowText(top + 2, 20, 60), "Illegal drive or directory!" + std::string(14, ' '));
      EXPECT_EQ(RowText(top + 5, 37, 42), " Okay ");
      EXPECT_EQ(RowText(top + 7, 15, 15), "╚");
      EXPECT_EQ(Attr(top + 1, 16), MakeAttr(14, 4));
      EXPECT_EQ(Attr(top + 8, 16), 8) << "the shadow";
    });
  }
};

TEST_F(ErrorBoxTest, ShowsTheMessageBeepsAndClosesOnEnterOrEscIgnoringOtherKeys) {
  WriteAt(10, 1, std::string(80, 'x'), 0x07);
  const std::vector<uint8_t> before = Cells();
  for (const uint8_t closing : {uint8_t{13}, uint8_t{27}}) {
    ExpectBoxAt(9);
    host_.UntilWaiting().Key('y').Key(' ').ExtendedKey(pc::scan::kDown);
    host_.UntilWaiting().Check(
        [this] { EXPECT_EQ(RowText(9, 36, 42), " Error ") << "still open"; });
    host_.UntilWaiting().Key(closing);
    ErrorBox(9, "Illegal drive or directory!", 0, 0);
    // A box closed too early, by one of the other keys, would leave steps of the script unused.
    EXPECT_TRUE(host_.ScriptDone()) << int{closing};
    EXPECT_EQ(Cells(), before) << int{closing};
  }
  EXPECT_EQ(host_.Bells(), 2);
}

TEST_F(ErrorBoxTest, KeysTypedBeforeTheBoxAreThrownAway) {
  Machine().keyboard().Push({13, pc::scan::kEnter});
  ExpectBoxAt(9);
  host_.UntilWaiting().Key(13);
  ErrorBox(9, "Illegal drive or directory!", 0, 0);
  EXPECT_TRUE(host_.ScriptDone()) << "the Enter typed before did not close the box";
}

TEST_F(ErrorBoxTest, MovesUpToFitAndCutsTheMessage) {
  // The frame and its shadow reach down to top + 8, so on 25 rows the top can be 17 at most, and
  // the 22 asked for is moved up. Of the 45 letters, 40 are shown.
  host_.UntilWaiting().Check([this] {
    EXPECT_EQ(RowText(17, 15, 15), "╔");
    EXPECT_EQ(RowText(19, 20, 61), std::string(40, 'm') + "  ");
    EXPECT_EQ(Attr(25, 20), 8);
  });
  host_.UntilWaiting().Key(13);
  ErrorBox(22, std::string(45, 'm'), 0, 0);
}

TEST_F(ErrorBoxTest, ALeftClickOnOkayClosesItAndOthersDoNot) {
  PointerShow();
  ExpectBoxAt(9);
  // The button covers columns 37 to 42. The first two clicks miss it, and the third hits it with
  // another mouse button.
  host_.UntilWaiting().Click(14, 36).Click(14, 44).Click(14, 38, 1);
  host_.UntilWaiting().Check([this] { EXPECT_EQ(RowText(14, 37, 42), " Okay ") << "still open"; });
  host_.UntilWaiting().Click(14, 42);
  ErrorBox(9, "Illegal drive or directory!", 0, -1);
  EXPECT_TRUE(host_.ScriptDone());
  EXPECT_NE(RowText(14, 37, 42), " Okay ");
  EXPECT_TRUE(Machine().mouse().CursorShown()) << "a pointer shown before stays shown";
}

class MonochromeErrorBoxTest : public ErrorBoxTest {
 protected:
  pc::MachineConfig MakeConfig() override {
    pc::MachineConfig config;
    config.adapter = pc::Adapter::kMonochrome;
    return config;
  }
};

TEST_F(MonochromeErrorBoxTest, IsBlackOnLightGreyAndTakesAGivenColour) {
  // A third argument of 0 leaves the colour to the box; another value, such as 0x1F, is used as
  // given.
  host_.UntilWaiting().Check([this] { EXPECT_EQ(Attr(10, 16), 0x70); }).Key(13);
  ErrorBox(9, "No match found!", 0, 0);
  host_.UntilWaiting().Check([this] { EXPECT_EQ(Attr(10, 16), 0x1F); }).Key(13);
  ErrorBox(9, "No match found!", 0x1F, 0);
}

}  // namespace
}  // namespace tk
