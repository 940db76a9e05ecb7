/*
 * Runs LineInput against a scripted headless machine and checks the edited text, the key that
 * ended the edit and what the screen and cursor look like. Keys and clicks are queued on host_
 * before Edit is called, because LineInput returns only once some input has ended it. UntilWaiting
 * and Check put a look at the screen between two queued inputs, while the field is still open.
 * Edit passes on a test's FieldArgs, and the text is read back from the same struct afterwards.
 */
#include "lib/txwinlib/line_input.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/keyboard/keyboard.h"
#include "platform/toolkit/screen_ops.h"
#include "tests/lib/txwinlib/dialog_fixture.h"

namespace txw {
namespace {

// A field of 8 cells on row 5 from column 10, taking up to 12 characters, in white on blue.
struct FieldArgs {
  int16_t row = 5, column = 10, width = 8;
  std::string text;
  int16_t maxLength = 12, fore = 15, back = 1, password = kFieldPlain, mouse = 1;
};

class LineInputTest : public txwtest::DialogTest {
 protected:
  int16_t Edit(FieldArgs& a) {
    return LineInput(a.row, a.column, a.width, a.text, a.maxLength, a.fore, a.back, a.password,
                     a.mouse);
  }
  // Fits the default field only: 8 cells from column 10 end at column 17.
  std::string FieldText() const { return RowText(5, 10, 17); }
  const pc::TextCursor& Cursor() { return Machine().console().Cursor(); }
};

// A key with a character is returned as that character's code, and one without as its scan code
// made negative: Up has scan code 72 and gives -72.
TEST_F(LineInputTest, TypedTextAndTheKeyThatLeftIt) {
  struct Case {
    const char* name;
    std::function<void(host::HeadlessHost&)> keys;
    const char* text;
    int16_t exitKey;
  };
  const Case cases[] = {
      {"Enter", [](auto& h) { h.Type("Hello").Key(13, pc::scan::kEnter); }, "Hello", 13},
      {"Esc keeps the text", [](auto& h) { h.Type("ab").Key(27, pc::scan::kEsc); }, "ab", 27},
      {"Tab", [](auto& h) { h.Type("a").Key(9, pc::scan::kTab); }, "a", 9},
      {"Shift-Tab", [](auto& h) { h.Type("a").ExtendedKey(pc::scan::kTab); }, "a", -15},
      {"Up", [](auto& h) { h.ExtendedKey(pc::scan::kUp); }, "", -72},
      {"Down", [](auto& h) { h.ExtendedKey(pc::scan::kDown); }, "", -80},
      {"case is kept and Home inserts at the start",
       [](auto& h) { h.Type("Bc").ExtendedKey(pc::scan::kHome).Type("a").Key(13); }, "aBc", 13},
      {"Ins overwrites",
       [](auto& h) {
         h.Type("abc").ExtendedKey(pc::scan::kHome).ExtendedKey(pc::scan::kIns).Type("X").Key(13);
       },
       "Xbc", 13},
      {"Ctrl-U clears", [](auto& h) { h.Type("abc").Key(21).Type("d").Key(13); }, "d", 13},
  };
  for (const Case& c : cases) {
    FieldArgs a;
    c.keys(host_);
    EXPECT_EQ(Edit(a), c.exitKey) << c.name;
    EXPECT_EQ(a.text, c.text) << c.name;
    // A key left in the script would be played into the next case's field, so each case must use
    // up its own.
    EXPECT_TRUE(host_.ScriptDone()) << c.name;
  }
}

TEST_F(LineInputTest, ALongTextScrollsSidewaysAndStaysDrawn) {
  FieldArgs a;
  a.text = "0123456789";
  host_.UntilWaiting().Check([&] {
    // Ten characters and the cursor's cell need 11 cells. The field has 8, so the first 3
    // characters are scrolled out and the cursor stands in the last cell, column 17.
    EXPECT_EQ(FieldText(), "3456789 ") << "the cursor's cell after the text is in view";
    EXPECT_TRUE(Cursor().visible);
    EXPECT_EQ(Cursor().column, 17);
    EXPECT_EQ(Attr(5, 10), tk::MakeAttr(15, 1));
  });
  host_.Type("ab").Key(13);
  EXPECT_EQ(Edit(a), 13);
  EXPECT_EQ(a.text, "0123456789ab");
  // Twelve characters and the cell after them are 13, so 5 are scrolled out and the row starts at
  // "5".
  EXPECT_EQ(FieldText(), "56789ab ");
  EXPECT_FALSE(Cursor().visible);
}

TEST_F(LineInputTest, AFullFieldBeepsAndTakesNoMore) {
  FieldArgs a;
  a.maxLength = 3;
  // Filling the field exactly is silent. The beep comes with the first character beyond maxLength,
  // which is dropped.
  host_.Type("abc").UntilWaiting().Check([&] { EXPECT_TRUE(host_.Notes().empty()); });
  host_.Type("d").UntilWaiting().Check([&] { EXPECT_FALSE(host_.Notes().empty()); });
  host_.Key(13);
  EXPECT_EQ(Edit(a), 13);
  EXPECT_EQ(a.text, "abc");
}

TEST_F(LineInputTest, TheCursorIsABlockInOverwriteMode) {
  FieldArgs a;
  std::vector<pc::CursorShape> shapes;
  const auto look = [&] { shapes.push_back(Cursor().shape); };
  // The shape is sampled three times: at the start, after one Ins and after a second, which turns
  // inserting back on.
  host_.UntilWaiting().Check(look).ExtendedKey(pc::scan::kIns).UntilWaiting().Check(look);
  host_.ExtendedKey(pc::scan::kIns).UntilWaiting().Check(look).Key(13);
  Edit(a);
  EXPECT_EQ(shapes,
            (std::vector<pc::CursorShape>{pc::CursorShape::kUnderline, pc::CursorShape::kBlock,
                                          pc::CursorShape::kUnderline}));
  EXPECT_EQ(Cursor().shape, pc::CursorShape::kUnderline) << "left as the PC's usual cursor";
}

TEST_F(LineInputTest, AClickPutsTheCursorAndARightClickLeavesAsEsc) {
  FieldArgs a;
  a.text = "abcdef";
  // Column 10 holds "a", so column 12 holds "c". After "X" the cursor stands behind it, and as the
  // second click is ignored, "Y" lands right there.
  host_.UntilWaiting().Click(5, 12).UntilWaiting().Type("X");  // before "c"
  host_.UntilWaiting().Click(9, 12).UntilWaiting().Type("Y");  // off the field: nothing
  host_.UntilWaiting().Click(5, 30, 1);
  EXPECT_EQ(Edit(a), 27);
  EXPECT_EQ(a.text, "abXYcdef");
}

TEST_F(LineInputTest, WithoutAMouseClicksAreNotLookedAt) {
  FieldArgs a;
  a.mouse = 0;
  a.text = "abc";
  // If the click counted, the cursor would go to "a" and the text would become "dabc".
  host_.UntilWaiting().Click(5, 10).UntilWaiting().Type("d").Key(13);
  EXPECT_EQ(Edit(a), 13);
  EXPECT_EQ(a.text, "abcd");
}

TEST_F(LineInputTest, KeysThatCameInOneBurstAreAllTaken) {
  // A terminal hands over what was typed quickly in one read. Typing into a hidden field draws
  // nothing, so the loop must not take the mouse question it asks first for an idle wait while
  // keys are still waiting.
  FieldArgs a;
  a.password = kFieldHidden;
  int waitsBefore = 0;
  host_.UntilWaiting().Check([&] {
    // Pushed straight into the keyboard, past the script, so that all seven keys are there at
    // once. The "\r" is the Enter that ends the edit.
    for (const char c : std::string("s3cret\r")) Machine().keyboard().Push({uint8_t(c), 0});
    // Counted after the keys are in, so that a wait made while taking them shows up as a
    // difference.
    waitsBefore = host_.WaitsUntilInput();
  });
  EXPECT_EQ(Edit(a), 13);
  EXPECT_EQ(a.text, "s3cret");
  EXPECT_EQ(host_.WaitsUntilInput(), waitsBefore) << "a wait for input that would never come";
}

TEST_F(LineInputTest, APasswordNeverReachesTheScreen) {
  struct Case {
    int16_t password;
    const char* whileTyping;
    int cursorColumn;
  };
  // Behind stars the six characters, the space included, move the cursor from column 10 to 16. A
  // hidden field keeps it at 10, so that not even the length shows.
  const Case cases[] = {{kFieldStars, "******  ", 16}, {kFieldHidden, "        ", 10}};
  for (const Case& c : cases) {
    FieldArgs a;
    a.password = c.password;
    std::string shown;
    int column = 0;
    host_.Type("s3cr t").UntilWaiting().Check([&] {
      shown = FieldText();
      column = Cursor().column;
    });
    host_.Key(13);
    EXPECT_EQ(Edit(a), 13);
    EXPECT_EQ(a.text, "s3cr t");
    EXPECT_EQ(shown, c.whileTyping);
    EXPECT_EQ(column, c.cursorColumn);
    EXPECT_EQ(FieldText(), "        ") << "the cells are blanked on leaving";
  }
}

}  // namespace
}  // namespace txw
