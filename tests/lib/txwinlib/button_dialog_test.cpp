#include "lib/txwinlib/button_dialog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "lib/txwinlib/message_window.h"
#include "platform/keyboard/keyboard.h"
#include "tests/lib/txwinlib/dialog_fixture.h"

namespace txw {
namespace {

using txwtest::DialogArgs;

class ButtonDialogTest : public txwtest::DialogTest {
 protected:
  int16_t Ask(DialogArgs& a) { return txwtest::AskButtonDialog(a); }
  int16_t Ask() {
    DialogArgs a;
    return Ask(a);
  }
  // Rows 11 to 13 of the default box hold the buttons: "OK" at columns 12 to 21, "Cancel" at
  // 23 to 32.
  std::string FirstLook() const { return ButtonLook(11, 12, 7); }
  std::string SecondLook() const { return ButtonLook(11, 23, 7); }
  // A click once the dialog is waiting; presses before it count for nothing.
  void ClickLater(int row, int column, int button = 0) {
    host_.UntilWaiting().Click(row, column, button);
  }
};

TEST_F(ButtonDialogTest, DrawsTheWindowTheLinesAndTwoButtons) {
  DialogArgs a;
  // With the box at columns 10 to 34 and rows 5 to 12, text starts at left + 3 = 13 and top + 2 =
  // 7. The buttons take rows bottom - 3 to bottom - 1, that is 9 to 11, from columns left + 2 = 12
  // and left + 13 = 23.
  a.right = 34;
  a.bottom = 12;
  a.lines = {"Delete it?", "For good."};
  a.count = 2;
  host_.Key(13);
  EXPECT_EQ(Ask(a), 1);
  EXPECT_EQ(Picture(5, 10, 12, 34),
            "┌───────────────────────┐\n"
            "│                       │\n"
            "│  Delete it?           │\n"
            "│  For good.            │\n"
            "│ ┌────────┐ ┌────────┐ │\n"
            "│ │   OK   │ │ Cancel │ │\n"
            "│ └────────┘ └────────┘ │\n"
            "└───────────────────────┘");
  EXPECT_EQ(Attr(7, 13), tk::MakeAttr(0, 7));
  EXPECT_EQ(ButtonLook(9, 12, 7), "raised");
  EXPECT_EQ(ButtonLook(9, 23, 7), "raised");
  EXPECT_TRUE(Machine().mouse().CursorShown()) << "the mouse cursor stays shown";
}

TEST_F(ButtonDialogTest, ButtonSetChoosesTheOtherLabels) {
  txw::SharedState.ButtonSet = 1;
  // Esc answers 0 with these labels as well.
  host_.Key(27);
  EXPECT_EQ(Ask(), 0);
  EXPECT_EQ(RowText(12, 11, 33), " │  Exit  │ │ Return │ ");
}

TEST_F(ButtonDialogTest, KeysAnswerWithEitherLabelsAndWithOrWithoutAMouse) {
  struct Case {
    std::vector<pc::KeyStroke> keys;
    int16_t answer;
  };
  // End (scan 79, "O") and F9 (scan 67, "C") are extended keys whose scan codes are letters.
  const pc::KeyStroke end{0, pc::scan::kEnd}, f9{0, 67}, down{0, pc::scan::kDown};
  // The letters of both label sets work whichever set is shown. In the last two cases the final
  // key gives the opposite of what a misread scan code would: End taken for "O" would answer 1
  // where 0 is expected, and F9 taken for "C" would answer 0 where 1 is expected.
  const Case cases[] = {
      {{{'o', 0}}, 1},
      {{{'O', 0}}, 1},
      {{{'e', 0}}, 1},
      {{{'E', 0}}, 1},
      {{{13, pc::scan::kEnter}}, 1},
      {{{'c', 0}}, 0},
      {{{'C', 0}}, 0},
      {{{'r', 0}}, 0},
      {{{'R', 0}}, 0},
      {{{27, pc::scan::kEsc}}, 0},
      {{{'x', 0}, {' ', 0}, end, down, {'c', 0}}, 0},
      {{f9, {'q', 0}, {'1', 0}, {'e', 0}}, 1},
  };
  for (const int16_t mouse : std::initializer_list<int16_t>{0, 1}) {
    for (const int16_t buttonSet : std::initializer_list<int16_t>{0, 1}) {
      for (const Case& c : cases) {
        txw::SharedState.ButtonSet = buttonSet;
        for (const pc::KeyStroke& key : c.keys) host_.Key(key.character, key.scan);
        DialogArgs a;
        a.mouse = mouse;
        EXPECT_EQ(Ask(a), c.answer) << "key " << int{c.keys.back().character} << ", mouse " << mouse
                                    << ", ButtonSet " << buttonSet;
        // An unfinished script means that a key which should have been ignored gave the answer.
        EXPECT_TRUE(host_.ScriptDone()) << "the dialog answered before the last key";
      }
    }
  }
}

TEST_F(ButtonDialogTest, LeftClicksAnswerOnTheButtonsAndAreIgnoredElsewhere) {
  struct Case {
    int row, column;
    int16_t answer;  // -1: ignored, then "o" answers 1
  };
  // The first row tries corners and middles of both buttons. The second tries the gap at column
  // 22, the rows above and below, the columns beside the buttons, and a cell outside the box.
  const Case cases[] = {
      {11, 12, 1},  {13, 21, 1},  {12, 16, 1},  {11, 23, 0},  {13, 32, 0},  {12, 27, 0},
      {12, 22, -1}, {10, 16, -1}, {14, 16, -1}, {12, 11, -1}, {12, 33, -1}, {3, 70, -1},
  };
  for (const Case& c : cases) {
    ClickLater(c.row, c.column);
    if (c.answer < 0) host_.Key('o');
    EXPECT_EQ(Ask(), c.answer < 0 ? 1 : c.answer) << c.row << "," << c.column;
    // An ignored click and a hit on the first button both end in 1. Only the unused "o" left in
    // the script would tell them apart.
    EXPECT_TRUE(host_.ScriptDone()) << c.row << "," << c.column;
    EXPECT_EQ(FirstLook(), "raised");
    EXPECT_EQ(SecondLook(), "raised");
  }
}

TEST_F(ButtonDialogTest, ARightClickAnywhereAnswersTheSecond) {
  // The first place lies on the first button and the second outside the box, yet both answer 0.
  for (const auto& [row, column] : {std::pair{12, 16}, std::pair{1, 1}, std::pair{12, 27}}) {
    ClickLater(row, column, 1);
    EXPECT_EQ(Ask(), 0);
    EXPECT_EQ(FirstLook(), "raised");
  }
}

TEST_F(ButtonDialogTest, AButtonHeldDownShowsSunkenUntilReleased) {
  std::vector<std::string> whileHeld;
  // The second UntilWaiting lets the dialog draw the pressed button before Check looks at it. The
  // release follows only then, since the answer waits for it.
  host_.MouseTo(12, 16).UntilWaiting().MouseDown(0).UntilWaiting().Check([&] {
    whileHeld = {FirstLook(), SecondLook()};
  });
  host_.MouseUp(0);
  EXPECT_EQ(Ask(), 1);
  EXPECT_EQ(whileHeld, (std::vector<std::string>{"sunken", "raised"}));
  EXPECT_EQ(FirstLook(), "raised");
  EXPECT_TRUE(Machine().mouse().CursorShown());
}

TEST_F(ButtonDialogTest, ALeftClickOnTheFirstWithARightPressAnswersTheSecond) {
  // The right press comes one poll before the left one: whichever poll of a pass takes it in,
  // the pass that reads the left press has read the right one too.
  std::string whileHeld;
  host_.MouseTo(12, 16).UntilWaiting().MouseDown(1).MouseDown(0);
  host_.UntilWaiting().Check([&] { whileHeld = FirstLook(); }).MouseUp(0).MouseUp(1);
  EXPECT_EQ(Ask(), 0);
  EXPECT_EQ(whileHeld, "sunken") << "the press animation runs first";
  EXPECT_EQ(FirstLook(), "raised");
}

TEST_F(ButtonDialogTest, AClickWhoseReleaseCameWithThePressDoesNotWaitForAnother) {
  // A terminal's click report can bring the press and the release in one read.
  host_.UntilWaiting().Check([&] {
    // Mouse positions count 8 to a cell from 0, so this is column 16, row 12, on the first button.
    Machine().mouse().Move(8 * 15, 8 * 11);
    Machine().mouse().Button(0, true);
    Machine().mouse().Button(0, false);
  });
  EXPECT_EQ(Ask(), 1);
  ASSERT_FALSE(host_.Frames().empty());
  // The button is raised again when Ask returns, so the sunken state has to be read from the last
  // recorded frame.
  const std::vector<uint8_t>& shown = host_.Frames().back();
  EXPECT_EQ(Attr(shown, 11, 12), tk::MakeAttr(0, 7)) << "the pressed button was shown";
  EXPECT_EQ(FirstLook(), "raised");
}

TEST_F(ButtonDialogTest, PressesBeforeTheDialogCountForNothing) {
  // The left click on "Cancel" is complete and the right button is still down. Either one would
  // answer 0 if it counted, so the 1 must come from the key.
  Machine().mouse().Move(8 * 26, 8 * 11);  // on "Cancel"
  Machine().mouse().Button(0, true);
  Machine().mouse().Button(0, false);
  Machine().mouse().Button(1, true);
  host_.Key('o');
  EXPECT_EQ(Ask(), 1);
}

TEST_F(ButtonDialogTest, WithoutAMouseTheHintFollowsTheWidth) {
  struct Case {
    int16_t width;
    std::string secondLast, last;  // rows bottom - 2 and bottom - 1, inside the frame
  };
  // The width here is right - left, and the cases sit on the limits: one line at 26, two lines at
  // 25 and 14, nothing at 13.
  const Case cases[] = {
      // Texts as long as the room start right after the left frame and cover the right one.
      {26, "", " Enter = OK, Esc = Cancel"},
      {25, "       Enter = OK       ", "      Esc = CANCEL      "},
      {14, "  Enter = OK ", " Esc = CANCEL"},
      {13, "", ""},
  };
  for (const Case& c : cases) {
    Machine().console().Clear();
    DialogArgs a;
    a.mouse = 0;
    a.right = static_cast<int16_t>(a.left + c.width);
    host_.Key(27);
    EXPECT_EQ(Ask(a), 0);
    // An empty expectation stands for a blank row, as wide as the room between the frame's sides.
    const auto pad = [&](const std::string& s) {
      return s.empty() ? std::string(static_cast<std::size_t>(c.width - 1), ' ') : s;
    };
    EXPECT_EQ(RowText(12, 11, a.right - 1), pad(c.secondLast)) << c.width;
    EXPECT_EQ(RowText(13, 11, a.right - 1), pad(c.last)) << c.width;
    EXPECT_FALSE(Machine().mouse().CursorShown());
  }
}

TEST_F(ButtonDialogTest, TheShortHintStartsWhereCentringPutsIt) {
  DialogArgs a;
  a.mouse = 0;
  // The frame leaves columns 11 to 29 free. The 12 characters of the hint leave 7 blanks, 4 on the
  // left and 3 on the right, so it starts at column 15.
  a.right = 30;
  host_.Key(13);
  EXPECT_EQ(Ask(a), 1);
  EXPECT_EQ(RowText(12, 15, 26), " Enter = OK ");
}

TEST_F(ButtonDialogTest, CorrectionsOfPopWindowReachTheCallerAndTheDrawing) {
  DialogArgs a;
  a.fore = 40;
  a.back = 1;
  a.effect = -1;
  a.title = "Ask";
  a.mouse = 0;
  host_.Key(13);
  EXPECT_EQ(Ask(a), 1);
  EXPECT_EQ(a.fore, 7);
  EXPECT_EQ(a.effect, 0);
  // The literal is split because a hex escape takes in all hex digits that follow, and the "A" of
  // "Ask" is one.
  EXPECT_EQ(a.title,
            "\xB4"
            "Ask\xC3");
  EXPECT_EQ(Attr(7, 13), tk::MakeAttr(7, 1)) << "the line in the corrected colour";
  EXPECT_EQ(Attr(13, 20), tk::MakeAttr(7, 1)) << "the hint too";
  EXPECT_EQ(a.left, 10);
  EXPECT_EQ(a.lines, (std::vector<std::string>{"Delete the file?"}));
}

TEST_F(ButtonDialogTest, LinesAndButtonsKeepToTheBoxAsGivenNotAsPopWindowMovesIt) {
  // PopWindow draws this box from column 1, row 1; the dialog still counts from column 0,
  // row 0.
  DialogArgs a;
  // From the box as given, the text starts at column 0 + 3 and row 0 + 2, and the buttons at
  // column 0 + 2 and row 8 - 3. That puts them one column closer to the drawn frame than usual.
  a.left = 0;
  a.top = 0;
  a.right = 30;
  a.bottom = 8;
  a.lines = {"Sure?"};
  host_.Key(13);
  EXPECT_EQ(Ask(a), 1);
  EXPECT_EQ(RowText(1, 1, 31), "┌────────────────────────────┐ ");
  EXPECT_EQ(RowText(2, 1, 9), "│ Sure?  ");
  EXPECT_EQ(RowText(5, 1, 23), "│┌────────┐ ┌────────┐ ");
  EXPECT_EQ(RowText(6, 1, 23), "││   OK   │ │ Cancel │ ");
}

TEST_F(ButtonDialogTest, MessageLinesArePlacedAsJustifySays) {
  struct Case {
    int16_t justify;
    std::vector<std::string> rows;    // columns 11 to 39 of rows 7 and 8
    std::vector<std::string> stored;  // the caller's lines afterwards
  };
  // The box runs from column 10 to 40: right-aligned lines are 25 columns wide.
  const std::vector<std::string> lines{"Short", "A line far too long for the box"};
  // Lines as they are get cut at the right frame, after 27 of the 31 characters. Right alignment
  // keeps the last 25 characters and also rewrites the caller's lines. Centring leaves out a line
  // too long for the 29 free columns, and an unknown value such as 7 acts like kJustifyAsIs.
  const Case cases[] = {
      {kJustifyAsIs, {"  Short                      ", "  A line far too long for the"}, lines},
      {kJustifyRight,
       {"                      Short  ", "   far too long for the box  "},
       {std::string(20, ' ') + "Short", " far too long for the box"}},
      {kJustifyCentre, {"            Short            ", "                             "}, lines},
      {7, {"  Short                      ", "  A line far too long for the"}, lines},
  };
  for (const Case& c : cases) {
    Machine().console().Clear();
    DialogArgs a;
    a.lines = lines;
    a.count = 2;
    a.justify = c.justify;
    host_.Key(13);
    Ask(a);
    EXPECT_EQ(RowText(7, 11, 39), c.rows[0]) << "justify " << c.justify;
    EXPECT_EQ(RowText(8, 11, 39), c.rows[1]) << "justify " << c.justify;
    EXPECT_EQ(a.lines, c.stored) << "justify " << c.justify;
  }
}

TEST_F(ButtonDialogTest, CountZeroWritesNoLine) {
  DialogArgs a;
  // The list still holds one text; the count alone decides what is written.
  a.count = 0;
  host_.Key(13);
  Ask(a);
  for (int row = 6; row <= 10; ++row) EXPECT_EQ(RowText(row, 11, 39), std::string(29, ' '));
}

// Repeats the dialog on a machine without a mouse driver while the arguments still ask for a
// mouse.
class ButtonDialogWithoutDriverTest : public ButtonDialogTest {
 protected:
  pc::MachineConfig MakeConfig() override { return txwtest::NoMouseConfig(); }
};

TEST_F(ButtonDialogWithoutDriverTest, KeysStillAnswerWhenAMouseIsAskedFor) {
  // This click lies on the first button and would answer 1 if it counted. The buttons are drawn
  // all the same, in place of the key hint.
  ClickLater(12, 16);
  host_.Key('r');
  EXPECT_EQ(Ask(), 0);
  EXPECT_EQ(RowText(12, 11, 33), " │   OK   │ │ Cancel │ ");
}

}  // namespace
}  // namespace txw
