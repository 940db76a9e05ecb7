/*
 * Checks the read-only line viewer by running it on a headless machine with queued keys and
 * clicks. ViewList returns when Esc or the right button closes it, so the script is queued first;
 * the window stays on the screen and can be read after the return. Because the viewer has no
 * answer, the tests judge it by its first line, the thumb, the beeps and the lines it asks for.
 */
#include "lib/txwinlib/view_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/txwinlib/mouse_layer.h"
#include "platform/keyboard/keyboard.h"
#include "tests/lib/txwinlib/dialog_fixture.h"

namespace txw {
namespace {

// ViewList's arguments as a caller's own variables: "Line 1" to "Line 10" in rows 5 to 8 from
// column 10, 8 columns wide, so the box spans rows 4 to 9 and columns 9 to 20, and the scroll
// bar stands in column 20.
struct ViewArgs {
  std::vector<std::string> lines;
  int16_t n = 10, width = 8, top = 5, bottom = 8, left = 10;
  int16_t fore = 7, back = 1, frame = 0, effect = 0, shadow = -1;
  std::string title;
  int16_t mouse = 1;

  // The initialisers have run by now, so this makes ten lines. Setting n afterwards changes the
  // count passed to ViewList but adds no lines.
  ViewArgs() {
    for (int i = 1; i <= n; ++i) lines.push_back("Line " + std::to_string(i));
  }
};

class ViewListTest : public txwtest::DialogTest {
 protected:
  void View(ViewArgs& a) {
    ViewList(a.lines, a.n, a.width, a.top, a.bottom, a.left, a.fore, a.back, a.frame, a.effect,
             a.shadow, a.title, a.mouse);
  }
  // Queues a wait for the viewer to ask for input again, so that what follows sees the effect of
  // the step before.
  host::HeadlessHost& Then() { return host_.UntilWaiting(); }
  // The line shown on the window's first row.
  std::string TopLine() const { return RowText(5, 11, 17); }
};

TEST_F(ViewListTest, DrawsTheLinesAndTheScrollBar) {
  ViewArgs a;
  host_.Key(27);
  View(a);
  EXPECT_EQ(Picture(4, 9, 9, 20),
            "┌──────────┐\n"
            "│ Line 1   ▲\n"
            "│ Line 2   █\n"
            "│ Line 3   ▒\n"
            "│ Line 4   ▼\n"
            "└──────────┘");
  EXPECT_EQ(Attr(5, 11), 0x17);
  EXPECT_TRUE(host_.Notes().empty());
}

// With 30000 lines the list of calls shows the cost: four for the first window and four after End,
// numbered from 1, and nothing between. Making the texts on demand depends on this.
TEST_F(ViewListTest, LinesMadeWhenAskedForAreAskedForOnlyWhenShown) {
  ViewArgs a;
  a.n = 30000;
  std::vector<int> asked;
  const ListTexts::Entry entry = [&asked](int index) {
    asked.push_back(index);
    return "Line " + std::to_string(index);
  };
  // The wait makes the viewer show the last page before Esc closes it.
  host_.ExtendedKey(pc::scan::kEnd).UntilWaiting().Key(27);
  ViewList(ListTexts(entry, a.n), a.n, a.width, a.top, a.bottom, a.left, a.fore, a.back, a.frame,
           a.effect, a.shadow, a.title, a.mouse);
  EXPECT_EQ(asked, (std::vector<int>{1, 2, 3, 4, 29997, 29998, 29999, 30000}));
  EXPECT_EQ(TopLine(), "Line 29");
  EXPECT_EQ(ListTexts(entry, 3)(4), "") << "none past the count";
}

TEST_F(ViewListTest, KeysPageWithOneLineOfOverlapAndNeverWrap) {
  const pc::KeyStroke up{0, pc::scan::kUp}, down{0, pc::scan::kDown};
  const pc::KeyStroke pgDn{0, pc::scan::kPgDn}, pgUp{0, pc::scan::kPgUp};
  const pc::KeyStroke home{0, pc::scan::kHome}, end{0, pc::scan::kEnd}, enter{13, 28};
  struct Case {
    const char* name;
    std::vector<pc::KeyStroke> keys;
    const char* topLine;
    const char* thumbColumn;  // rows 6 and 7 of column 20
  };
  const Case cases[] = {
      {"PgDn from the top", {pgDn}, "Line 4 ", "█\n▒"},
      {"PgDn twice", {pgDn, pgDn}, "Line 7 ", "▒\n█"},
      {"PgDn three times", {pgDn, pgDn, pgDn}, "Line 7 ", "▒\n█"},
      {"Enter pages like PgDn", {enter, enter}, "Line 7 ", "▒\n█"},
      {"Down at the end does nothing", {end, down}, "Line 7 ", "▒\n█"},
      {"Up at the top does nothing", {up}, "Line 1 ", "█\n▒"},
      {"PgUp back from the end", {end, pgUp}, "Line 4 ", "█\n▒"},
      {"Home", {down, down, home}, "Line 1 ", "█\n▒"},
  };
  for (const Case& c : cases) {
    ViewArgs a;
    for (const pc::KeyStroke& k : c.keys) host_.Key(k.character, k.scan);
    host_.Key(27);
    View(a);
    EXPECT_EQ(TopLine(), c.topLine) << c.name;
    EXPECT_EQ(Picture(6, 20, 7, 20), c.thumbColumn) << c.name << ": the thumb follows the top line";
  }
  EXPECT_TRUE(host_.Notes().empty()) << "no key beeped";
  // The check above found no notes so far, so the three counted below all belong to the x.
  host_.Key('x').Key(27);
  ViewArgs a;
  View(a);
  EXPECT_EQ(host_.Notes().size(), 3u) << "any other key beeps";
}

TEST_F(ViewListTest, TheMouseScrollsOnTheBarAndTheRightButtonCloses) {
  ViewArgs a;
  // Row 8 is the down arrow, which moves one line; row 7 is the track under the thumb, which moves
  // a page, 2 + 3 = 5.
  Then().Click(8, 20);
  Then().Check([&] { EXPECT_EQ(TopLine(), "Line 2 ") << "the down arrow"; });
  Then().Click(7, 20);
  Then().Check([&] { EXPECT_EQ(TopLine(), "Line 5 ") << "the track below the thumb"; });
  Then().Click(6, 15);
  Then().Check([&] { EXPECT_EQ(TopLine(), "Line 5 ") << "the lines choose nothing"; });
  Then().Click(20, 70, 1);
  View(a);
  EXPECT_FALSE(host_.ScriptDone()) << "it closes at the press, not waiting for the release";
  // The -1 makes sure that the 0 checked below was stored by the call.
  int16_t presses = -1, x = 0, y = 0;
  MousePressInfo(1, presses, x, y);
  EXPECT_EQ(presses, 0) << "the right press was read and discarded";
}

TEST_F(ViewListTest, LongLinesAreCutOnceTheViewMoves) {
  ViewArgs a;
  a.lines[1] = "Line two is long";
  // Down and Up come back to the first line but have the rows drawn again on the way, and the long
  // line is then cut to the width of 8, "Line two".
  host_.ExtendedKey(pc::scan::kDown).ExtendedKey(pc::scan::kUp).Key(27);
  View(a);
  EXPECT_EQ(RowText(6, 10, 20), " Line two █");
}

}  // namespace
}  // namespace txw
