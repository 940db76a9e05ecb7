/*
 * Shows a message box that waits to be acknowledged and checks which keys and clicks close it.
 * With a mouse there is an "Exit" button, and only certain keys, a click on it or a right click
 * count; without one there is a hint and any key will do. Input is queued on host_ before the
 * notice is called. An event still unread afterwards shows that the notice closed too early, which
 * is what the ScriptDone checks look for.
 */
#include "lib/txwinlib/key_notice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/keyboard/keyboard.h"
#include "tests/lib/txwinlib/dialog_fixture.h"

namespace txw {
namespace {

using txwtest::DialogArgs;

class KeyNoticeTest : public txwtest::DialogTest {
 protected:
  // Changes the notice makes to the arguments stay visible in the caller's a.
  void Notice(DialogArgs& a) { txwtest::ShowKeyNotice(a); }
  // For tests that need the default box and nothing back from it.
  void Notice(int16_t mouse) {
    DialogArgs a;
    a.mouse = mouse;
    Notice(a);
  }
  // The "Exit" button of the default box: columns 12 to 21, rows 11 to 13.
  std::string ExitLook() const { return ButtonLook(11, 12, 7); }
  // A click once the notice is waiting; presses before it count for nothing.
  void ClickLater(int row, int column, int button = 0) {
    host_.UntilWaiting().Click(row, column, button);
  }
};

TEST_F(KeyNoticeTest, WithAMouseShowsTheExitButtonAlone) {
  host_.Key(13);
  Notice(1);
  // The picture goes on to column 33 to show that no second button stands beside "Exit".
  EXPECT_EQ(Picture(11, 11, 13, 33),
            " ┌────────┐            \n"
            " │  Exit  │            \n"
            " └────────┘            ");
  EXPECT_EQ(RowText(7, 11, 39), "  Delete the file?           ");
  EXPECT_EQ(ExitLook(), "raised");
  EXPECT_TRUE(Machine().mouse().CursorShown());
}

TEST_F(KeyNoticeTest, WithAMouseOnlyEscEnterAndEAcknowledge) {
  const pc::KeyStroke end{0, pc::scan::kEnd}, f5{0, 63};  // scan codes 79 "O" and 63 "?"
  for (const pc::KeyStroke key :
       {pc::KeyStroke{27, pc::scan::kEsc}, pc::KeyStroke{13, pc::scan::kEnter},
        pc::KeyStroke{'e', 18}, pc::KeyStroke{'E', 18}}) {
    // Keys the notice has to pass over. End and F5 have character 0, so a notice that took their
    // scan codes for characters would see "O" and "?".
    host_.Type("x o").Key(end.character, end.scan).Key(f5.character, f5.scan);
    host_.Key(key.character, key.scan);
    Notice(1);
    EXPECT_TRUE(host_.ScriptDone()) << "closed before " << int{key.character};
  }
}

TEST_F(KeyNoticeTest, WithoutAMouseAnyKeyAcknowledges) {
  const pc::KeyStroke keys[] = {{'x', 45},
                                {' ', pc::scan::kSpace},
                                {0, pc::scan::kUp},
                                {27, pc::scan::kEsc},
                                {13, pc::scan::kEnter}};
  for (const pc::KeyStroke key : keys) {
    // The "z" must still be there afterwards: the notice takes exactly one key and leaves the rest
    // to the program.
    host_.Key(key.character, key.scan).Key('z');
    Notice(0);
    EXPECT_EQ(Machine().ReadKey(), (pc::KeyStroke{'z', 0})) << "after " << int{key.scan};
  }
}

TEST_F(KeyNoticeTest, TheHintIsCentredOnTheLastInnerRowWhenItFits) {
  struct Case {
    int16_t left, right;
    int column;  // 0: no hint
  };
  // The box from 20 to 40 has 19 cells inside. The hint is 13 wide, which leaves 3 on each side,
  // so it starts at column 21 + 3 = 24. With right at 22 there are only 11 cells inside, and the
  // row stays blank.
  for (const Case c : {Case{20, 40, 24}, Case{10, 23, 11}, Case{10, 22, 0}}) {
    // Boxes of the earlier cases stay on the screen and would otherwise be read along with this
    // one.
    Machine().console().Clear();
    DialogArgs a;
    a.mouse = 0;
    a.left = c.left;
    a.right = c.right;
    host_.Key('q');
    Notice(a);
    const std::string inside = RowText(13, c.left + 1, c.right - 1);
    if (c.column == 0) {
      EXPECT_EQ(inside, std::string(static_cast<std::size_t>(c.right - c.left - 1), ' '));
    } else {
      EXPECT_EQ(RowText(13, c.column, c.column + 12), " Hit any key ") << c.left;
    }
  }
}

TEST_F(KeyNoticeTest, ClicksThatAcknowledge) {
  // A right click anywhere, a left click on "Exit" (its corners included).
  for (const auto& [row, column, button] :
       {std::tuple{1, 1, 1}, std::tuple{12, 16, 1}, std::tuple{11, 12, 0}, std::tuple{13, 21, 0}}) {
    // Row 1, column 1 is outside the box, where the right button still counts. The left clicks hit
    // the upper left and lower right corners of "Exit".
    ClickLater(row, column, button);
    Notice(1);
    EXPECT_EQ(ExitLook(), "raised");
  }
}

TEST_F(KeyNoticeTest, LeftClicksBesideExitAreIgnored) {
  // A place well to the right of the button, the column just after its last and the row just above
  // its first.
  for (const auto& [row, column] : {std::pair{12, 27}, std::pair{12, 22}, std::pair{10, 16}}) {
    ClickLater(row, column);
    // This key has to do the closing; had the click closed the notice, the "e" would be left in
    // the script.
    host_.Key('e');
    Notice(1);
    EXPECT_TRUE(host_.ScriptDone()) << row << "," << column;
  }
}

TEST_F(KeyNoticeTest, ExitHeldDownShowsSunkenUntilReleased) {
  std::string whileHeld;
  // The look is copied while the button is down, as it is raised again when the notice returns.
  // That the Check runs at all shows the press alone does not close the notice.
  host_.MouseTo(12, 16).UntilWaiting().MouseDown(0).UntilWaiting().Check(
      [&] { whileHeld = ExitLook(); });
  host_.MouseUp(0);
  Notice(1);
  EXPECT_EQ(whileHeld, "sunken");
  EXPECT_EQ(ExitLook(), "raised");
  EXPECT_TRUE(host_.ScriptDone());
}

TEST_F(KeyNoticeTest, CorrectionsReachTheCaller) {
  DialogArgs a;
  a.fore = 40;
  a.frame = 12;
  a.mouse = 0;
  host_.Key(' ');
  Notice(a);
  EXPECT_EQ(a.fore, 7);
  EXPECT_EQ(a.frame, 0);
  // The corrected colour is also the one drawn with: fore 7 on the box's background 7.
  EXPECT_EQ(Attr(7, 13), tk::MakeAttr(7, 7));
}

}  // namespace
}  // namespace txw
