/*
 * Drives the scrolling message box and the button-row box on a headless machine with scripted keys
 * and clicks. A box call returns after a key or click has answered it, so a test queues its whole
 * script on host_ first and makes the call last. A Check queued behind UntilWaiting runs while the
 * box is still up, which is how the screen is read in mid-dialogue. After the return come the
 * answer and the exit key. The tables run their cases through one fixture, so a script must end
 * with an input that answers the box and be used up before the next case.
 */
#include "lib/txwinlib/scroll_choice_box.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/keyboard/keyboard.h"
#include "tests/lib/txwinlib/dialog_fixture.h"

namespace txw {
namespace {

using Script = std::function<void(host::HeadlessHost&)>;

class ScrollChoiceBoxTest : public txwtest::DialogTest {
 protected:
  // A box from column 10, row 5 to column 40, row 15: the message on rows 7 to 10 (four rows)
  // from column 13, the scroll bar in column 40, the buttons on rows 12 to 14 at columns 12 to
  // 21 and 23 to 32.
  int16_t Ask(int lineCount, const std::string& second, int16_t& exitKey, int16_t mouse = 1) {
    std::vector<std::string> lines;
    for (int i = 1; i <= lineCount; ++i) lines.push_back("Line " + std::to_string(i));
    int16_t fore = 0, back = 7, frame = 0, shadow = -1, effect = 0;
    std::string title;
    // The count is passed beside the vector and both come from lineCount, so they agree. The
    // answer is 1 for the first button and 0 for the second; an empty second label leaves one
    // button.
    return ScrollChoiceBox(lines, static_cast<int16_t>(lineCount), 10, 5, 40, 15, fore, back, frame,
                           shadow, effect, title, "Yes", second, 0, mouse, 0, 0, exitKey);
  }
  // The line on the message's first row.
  std::string TopLine() const { return RowText(7, 13, 19); }
};

// Both Checks run inside the call to Ask at the end: one on the first page, the other after End
// has been handled. Without the second UntilWaiting the screen could be read before the box had
// acted on End.
TEST_F(ScrollChoiceBoxTest, ShowsThePageWithTheScrollBarOverTheFrame) {
  host_.UntilWaiting()
      .Check([&] {
        EXPECT_EQ(Picture(5, 10, 15, 40),
                  "┌─────────────────────────────┐\n"
                  "│                             │\n"
                  "│  Line 1                     ▲\n"
                  "│  Line 2                     █\n"
                  "│  Line 3                     ▒\n"
                  "│  Line 4                     ▼\n"
                  "│                             │\n"
                  "│ ┌────────┐ ┌────────┐       │\n"
                  "│ │   Yes  │ │   No   │       │\n"
                  "│ └────────┘ └────────┘       │\n"
                  "└─────────────────────────────┘");
        // The window is 0 on 7, which is 0x70; the button with the focus has the two swapped.
        EXPECT_EQ(Attr(13, 16), 0x07) << "the first has the focus";
      })
      .ExtendedKey(pc::scan::kEnd)
      .UntilWaiting()
      .Check([&] {
        EXPECT_EQ(RowText(10, 13, 19), "Line 10");
        EXPECT_EQ(Char(9, 40), 219) << "the thumb at the end of the track";
      })
      .Key(13);
  int16_t exitKey = 0;
  EXPECT_EQ(Ask(10, "No", exitKey), 1);
}

// PgDn moves by the four rows less one: 1, 4, 7, and a third press stays at 7. A click on row 9 is
// below the thumb on row 8 and pages the same way. The expected texts are seven columns wide, as
// TopLine reads them, hence the blank after a one-digit number.
TEST_F(ScrollChoiceBoxTest, TheKeysAndTheBarScrollWithoutAnswering) {
  const struct {
    const char* name;
    Script script;
    std::string top;
  } cases[] = {
      {"PgDn overlaps by one line", [](auto& h) { h.ExtendedKey(pc::scan::kPgDn); }, "Line 4 "},
      {"PgDn stops at the last page",
       [](auto& h) {
         h.ExtendedKey(pc::scan::kPgDn).ExtendedKey(pc::scan::kPgDn).ExtendedKey(pc::scan::kPgDn);
       },
       "Line 7 "},
      {"Up on the first line does not wrap", [](auto& h) { h.ExtendedKey(pc::scan::kUp); },
       "Line 1 "},
      {"Down, then Home",
       [](auto& h) { h.ExtendedKey(pc::scan::kDown).ExtendedKey(pc::scan::kHome); }, "Line 1 "},
      {"Down twice", [](auto& h) { h.ExtendedKey(pc::scan::kDown).ExtendedKey(pc::scan::kDown); },
       "Line 3 "},
      {"a click on the down arrow", [](auto& h) { h.Click(10, 40); }, "Line 2 "},
      {"a click on the track below the thumb", [](auto& h) { h.Click(9, 40); }, "Line 4 "},
      {"other keys do nothing", [](auto& h) { h.Type("x"); }, "Line 1 "},
  };
  for (const auto& c : cases) {
    host_.UntilWaiting();
    c.script(host_);
    // The second wait lets the box finish the script's last input before the line is read; Enter
    // then closes it. An answer of 1 with exit key 13 shows that the scrolling input had not
    // already answered.
    host_.UntilWaiting().Check([&] { EXPECT_EQ(TopLine(), c.top) << c.name; }).Key(13);
    int16_t exitKey = 0;
    EXPECT_EQ(Ask(10, "No", exitKey), 1) << c.name;
    EXPECT_EQ(exitKey, 13) << c.name;
  }
}

// The exit key is the character code of the key that answered, with a label's letter given as a
// capital ('N' for a typed n), and 0 when the mouse answered. The right click is at row 3, column
// 3, outside the box, and still answers the second button.
TEST_F(ScrollChoiceBoxTest, TheButtonsAnswerAsInTheChoiceBox) {
  const struct {
    const char* name;
    std::string second;
    Script script;
    int16_t answer, exitKey;
  } cases[] = {
      {"Enter on the first", "No", [](auto& h) { h.Key(13); }, 1, 13},
      {"Tab, then Space", "No", [](auto& h) { h.Key(9).Key(' '); }, 0, 32},
      {"Right moves the focus", "No", [](auto& h) { h.ExtendedKey(pc::scan::kRight).Key(13); }, 0,
       13},
      {"a label's letter", "No", [](auto& h) { h.Type("n"); }, 0, 'N'},
      {"Esc answers the second", "No", [](auto& h) { h.Key(27, pc::scan::kEsc); }, 0, 27},
      {"Esc with one button answers it", "", [](auto& h) { h.Key(27, pc::scan::kEsc); }, 1, 27},
      {"Tab keeps one button", "", [](auto& h) { h.Key(9).Key(13); }, 1, 13},
      {"a click on the second", "No", [](auto& h) { h.Click(13, 25); }, 0, 0},
      {"a right click", "No", [](auto& h) { h.Click(3, 3, 1); }, 0, 0},
  };
  for (const auto& c : cases) {
    host_.UntilWaiting();
    c.script(host_);
    // Starts at -1, a value no case expects, so that the 0 expected after a click must have been
    // stored by the box.
    int16_t exitKey = -1;
    EXPECT_EQ(Ask(10, c.second, exitKey), c.answer) << c.name;
    EXPECT_EQ(exitKey, c.exitKey) << c.name;
    EXPECT_TRUE(host_.ScriptDone()) << c.name;
  }
}

// The text can move by 30 - 25 = 5 columns. Nine presses of Right therefore stop with "f" in the
// first column, and "short", five characters long, has then gone from view altogether. Both lines
// fit in the four rows, so nothing scrolls up or down here.
TEST_F(ScrollChoiceBoxTest, WithOneButtonLeftAndRightMoveWideLinesSideways) {
  // Rows of 25 columns (13 to 37); the widest line is 30 characters long.
  std::vector<std::string> lines{"abcdefghijklmnopqrstuvwxyz0123", "short"};
  // Makes a script of that many presses. The count is captured by value because the script runs
  // after this call has returned.
  const auto right = [](int times) {
    return [times](host::HeadlessHost& h) {
      for (int i = 0; i < times; ++i) h.ExtendedKey(pc::scan::kRight);
    };
  };
  const struct {
    const char* name;
    std::string second;
    Script script;
    std::string first, other;  // the two rows as shown then
  } cases[] = {
      {"Right twice", "", right(2), "cdefghijklmnopqrstuvwxyz0", "ort                      "},
      {"as far as the widest line reaches", "", right(9), "fghijklmnopqrstuvwxyz0123",
       "                         "},
      {"Left comes back", "",
       [&](auto& h) {
         // Three to the right and one back leave the text two columns along, the same picture as
         // Right twice.
         right(3)(h);
         h.ExtendedKey(pc::scan::kLeft);
       },
       "cdefghijklmnopqrstuvwxyz0", "ort                      "},
      {"Left at the first column", "", [](auto& h) { h.ExtendedKey(pc::scan::kLeft); },
       "abcdefghijklmnopqrstuvwxy", "short                    "},
      {"with two buttons Right moves the focus instead", "No", right(1),
       "abcdefghijklmnopqrstuvwxy", "short                    "},
  };
  for (const auto& c : cases) {
    host_.UntilWaiting();
    c.script(host_);
    // Esc ends the box with one button as well as with two, so one ending serves all the cases.
    host_.UntilWaiting()
        .Check([&] {
          EXPECT_EQ(RowText(7, 13, 37), c.first) << c.name;
          EXPECT_EQ(RowText(8, 13, 37), c.other) << c.name;
        })
        .Key(27, pc::scan::kEsc);
    int16_t fore = 0, back = 7, frame = 0, shadow = -1, effect = 0, exitKey = 0;
    std::string title;
    ScrollChoiceBox(lines, 2, 10, 5, 40, 15, fore, back, frame, shadow, effect, title, "OK",
                    c.second, 0, 1, 0, 0, exitKey);
    EXPECT_TRUE(host_.ScriptDone()) << c.name;
  }
}

// Two lines fit in the four rows, so End has nowhere to go and the rows below the text stay blank.
// The mouse argument is 0 here, and column 40 keeps the frame's vertical line, character 179,
// where the other tests find the bar.
TEST_F(ScrollChoiceBoxTest, AShortMessageLeavesBlankRowsAndDoesNotScroll) {
  host_.UntilWaiting()
      .ExtendedKey(pc::scan::kEnd)
      .UntilWaiting()
      .Check([&] {
        EXPECT_EQ(RowText(7, 11, 39), "  Line 1                     ");
        EXPECT_EQ(RowText(8, 11, 39), "  Line 2                     ");
        EXPECT_EQ(RowText(9, 11, 39), std::string(29, ' '));
        EXPECT_EQ(Char(9, 40), 179) << "no mouse, no scroll bar";
      })
      .Key(13);
  int16_t exitKey = 0;
  EXPECT_EQ(Ask(2, "No", exitKey, 0), 1);
}

// Four buttons under a long message in a box from column 5 to 55, row 5 to 15: on rows 12 to 14
// at columns 7, 18, 29 and 40; the message still scrolls.
TEST_F(ScrollChoiceBoxTest, ARowOfFourButtonsUnderTheScrollingLines) {
  // Twenty lines are far more than the message rows hold, so Down in the second case scrolls the
  // text while Left still moves between the buttons.
  std::vector<std::string> lines;
  for (int i = 1; i <= 20; ++i) lines.push_back("Line " + std::to_string(i));
  const std::vector<std::string> labels{"Yes", "Extra", "No", "Help"};
  // The answer is the button's position counted from 0, unlike the 1 and 0 of the two-button box.
  // Left from button 0 goes round to 3. The letter e gives "Extra", though "Yes" and "Help"
  // contain an e too.
  const struct {
    const char* name;
    Script script;
    int16_t answer;
  } cases[] = {
      {"Tab to the second", [](auto& h) { h.Key(9).Key(13); }, 1},
      {"Left round to the last, after scrolling",
       [](auto& h) { h.ExtendedKey(pc::scan::kDown).ExtendedKey(pc::scan::kLeft).Key(13); }, 3},
      {"a letter", [](auto& h) { h.Type("e"); }, 1},
      {"a click on the fourth", [](auto& h) { h.Click(13, 43); }, 3},
      {"Esc answers the cancel button", [](auto& h) { h.Key(27, pc::scan::kEsc); }, 2},
  };
  for (const auto& c : cases) {
    host_.UntilWaiting().Check([&] {
      EXPECT_EQ(RowText(13, 7, 49), "│   Yes  │ │  Extra │ │   No   │ │  Help  │") << c.name;
    });
    host_.UntilWaiting();
    c.script(host_);
    int16_t fore = 0, back = 7, frame = 0, shadow = -1, effect = 0, exitKey = 0;
    std::string title;
    // After the labels come the button that starts with the focus, 0, and the one Esc answers, 2,
    // which is "No".
    EXPECT_EQ(ScrollRowBox(lines, 20, 5, 5, 55, 15, fore, back, frame, shadow, effect, title,
                           labels, 0, 2, 1, 0, 0, exitKey),
              c.answer)
        << c.name;
  }
}

}  // namespace
}  // namespace txw
