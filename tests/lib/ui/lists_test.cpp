/*
 * Compares the pick list and view list of the ui layer with the txwinlib routines below them, cell
 * by cell, and checks the entry a choice returns and the corrected look. A list returns only on a
 * closing key, so the keys are queued before the call. Where ScriptDone follows, it shows that the
 * list took them all and did not end early.
 */
#include "lib/ui/lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/txwinlib/pick_list.h"
#include "lib/txwinlib/view_list.h"
#include "platform/keyboard/keyboard.h"
#include "tests/lib/ui/ui_fixture.h"

namespace txw {
namespace {

// "Line 1" to "Line n".
std::vector<std::string> Lines(int n) {
  std::vector<std::string> lines;
  for (int i = 1; i <= n; ++i) lines.push_back("Line " + std::to_string(i));
  return lines;
}

class UiListsTest : public txwtest::UiTest {};

TEST_F(UiListsTest, PickListDefaultsDrawWhatTheRoutineDraws) {
  const std::vector<std::string> items = Lines(14);
  Blank();
  host_.Key(27);
  EXPECT_EQ(ui::PickList({.items = items, .title = "Areas"}).choice, "");
  const std::vector<uint8_t> drawn = Screen();
  Blank();
  host_.Key(27);
  int16_t fore = 0, back = 7, frame = 8, effect = 0, shadow = -1;
  std::string title = "Areas";
  PickList(items, 14, 5, 15, 10, 7, fore, back, 15, 1, frame, effect, shadow, title, 1);
  EXPECT_EQ(drawn, Screen()) << "the entries and the bar as wide as the longest entry";
}

TEST_F(UiListsTest, PickListAnswersWithTheChosenEntry) {
  struct Case {
    const char* name;
    int16_t start;
    std::vector<uint8_t> scans;  // extended keys before Enter
    std::string choice;
  };
  const std::vector<std::string> items{"Apple", "Banana", "Cherry", "Damson"};
  for (const Case& c :
       {Case{"the first at once", 1, {}, "Apple"}, Case{"one down", 1, {pc::scan::kDown}, "Banana"},
        Case{"from the third", 3, {}, "Cherry"},
        Case{"up wraps from the first", 1, {pc::scan::kUp}, "Damson"}}) {
    SCOPED_TRACE(c.name);
    // The bar starts on the entry numbered c.start, counted from 1, and these keys move it before
    // Enter. Up from Apple wraps round to Damson.
    for (const uint8_t scan : c.scans) host_.ExtendedKey(scan);
    host_.Key(13);
    const ui::PickListResult result =
        ui::PickList({.items = items, .top = 5, .bottom = 7, .width = 8, .start = c.start});
    EXPECT_EQ(result.choice, c.choice);
    EXPECT_TRUE(host_.ScriptDone());
  }
}

TEST_F(UiListsTest, PickListReturnsTheLookAsTheRoutineCorrectedIt) {
  host_.Key(27);
  const ui::PickListResult result =
      ui::PickList({.items = Lines(12), .fore = 50, .title = "Areas"});
  EXPECT_EQ(result.look.fore, 7);
  EXPECT_EQ(result.look.back, 7);
  EXPECT_NE(result.look.title, "Areas") << "a drawn title comes back flanked by its tees";
  EXPECT_NE(result.look.title.find("Areas"), std::string::npos);
}

TEST_F(UiListsTest, ViewListDefaultsDrawWhatTheRoutineDraws) {
  const std::vector<std::string> lines = Lines(30);
  Blank();
  host_.ExtendedKey(pc::scan::kPgDn).Key(27);
  ui::ViewList({.lines = lines, .title = "Log"});
  EXPECT_TRUE(host_.ScriptDone());
  const std::vector<uint8_t> drawn = Screen();
  Blank();
  host_.ExtendedKey(pc::scan::kPgDn).Key(27);
  int16_t fore = 0, back = 7, frame = 8, effect = 0, shadow = -1;
  std::string title = "Log";
  ViewList(lines, 30, 60, 5, 20, 10, fore, back, frame, effect, shadow, title, 1);
  EXPECT_EQ(drawn, Screen());
  EXPECT_EQ(RowText(5, 11, 17), "Line 15") << "PgDn moved the view";
}

TEST_F(UiListsTest, ViewListOfLinesMadeOnDemandShowsTheSameAsAListOfTexts) {
  const std::vector<std::string> lines = Lines(20);
  Blank();
  // End makes the lists show their last lines, so the callback is asked for entries well past the
  // first screen.
  host_.ExtendedKey(pc::scan::kEnd).Key(27);
  const ui::WindowLook look = ui::ViewList({.lines = lines, .fore = 99});
  const std::vector<uint8_t> drawn = Screen();
  Blank();
  host_.ExtendedKey(pc::scan::kEnd).Key(27);
  // The list asks for lines from 1 up while the vector counts from 0. The lambda refers to lines,
  // which has to outlive the ViewList call.
  const ListTexts::Entry entry = [&](int i) { return lines[static_cast<std::size_t>(i - 1)]; };
  ui::ViewList(entry, 20, {.fore = 99});
  EXPECT_EQ(drawn, Screen());
  EXPECT_EQ(look.fore, 7);
}

}  // namespace
}  // namespace txw
