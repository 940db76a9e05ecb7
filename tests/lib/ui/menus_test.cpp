/*
 * Checks the pull-down menu and the menu bar of the ui layer: that they draw what the txwinlib
 * routines draw, and which item number or code they answer for keys, clicks and bad arguments. The
 * keys are queued first and the menu consumes them. Items and menus count from 1, and 0 in a bar's
 * answer stands for no item or no menu.
 */
#include "lib/ui/menus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/txwinlib/menu_bar.h"
#include "lib/txwinlib/pull_down_menu.h"
#include "platform/keyboard/keyboard.h"
#include "tests/lib/ui/ui_fixture.h"

namespace txw {
namespace {

// A tilde stands before the hot letter, so x picks E~xit. The separator "-" counts as an item,
// which makes E~xit number 4.
const std::vector<std::string> kFileItems{"~Open", "~Save", "-", "E~xit"};

class UiMenusTest : public txwtest::UiTest {};

TEST_F(UiMenusTest, PullDownMenuDefaultsDrawWhatTheRoutineDraws) {
  Blank();
  host_.Key(27);
  EXPECT_EQ(ui::PullDownMenu({.items = kFileItems, .align = "c"}).item, kMenuEscape)
      << "align is taken in either case";
  const std::vector<uint8_t> drawn = Screen();
  Blank();
  host_.Key(27);
  std::string align = "C";
  int16_t mouseCol = 0, mouseRow = 0;
  PullDownMenu(MenuItems{kFileItems}, 1, 4, align, 2, 20, 3, "~", "-", 0, 7, 15, 1, 4, 7, 1,
               mouseCol, mouseRow);
  EXPECT_EQ(drawn, Screen());
}

TEST_F(UiMenusTest, PullDownMenuAnswersWithTheItemOrTheCodeThatEndedIt) {
  struct Case {
    const char* name;
    std::vector<uint8_t> scans;  // extended keys
    uint8_t key;                 // then this key, 0 for none
    int16_t item;
  };
  for (const Case& c :
       {Case{"Enter on the first", {}, 13, 1},
        Case{"past the separator", {pc::scan::kDown, pc::scan::kDown}, 13, 4},
        Case{"a hot letter", {}, 'x', 4}, Case{"Right", {pc::scan::kRight}, 0, kMenuToRight}}) {
    SCOPED_TRACE(c.name);
    for (const uint8_t scan : c.scans) host_.ExtendedKey(scan);
    if (c.key != 0) host_.Key(c.key);
    EXPECT_EQ(ui::PullDownMenu({.items = kFileItems}), (ui::PullDownResult{c.item, 0, 0}));
    EXPECT_TRUE(host_.ScriptDone());
  }
}

TEST_F(UiMenusTest, PullDownMenuReturnsTheClickedCellAndRefusesABadMenu) {
  // The click is on row 4, column 6. The first item is on row 3, so this is item 2, and the answer
  // gives the column before the row.
  host_.UntilWaiting().Click(4, 6);
  EXPECT_EQ(ui::PullDownMenu({.items = kFileItems}), (ui::PullDownResult{2, 6, 4}));

  // No keys are queued for these two calls: a refused menu has to return without waiting.
  EXPECT_EQ(ui::PullDownMenu({.items = kFileItems, .align = "X"}).item, kMenuRejected);
  EXPECT_EQ(ui::PullDownMenu({.items = std::vector<std::string>(26, "Item")}).item, kMenuRejected);
}

TEST_F(UiMenusTest, MenuBarDrawsWhatTheRoutineDrawsAndAnswersWithMenuAndItem) {
  Blank();
  // Right goes from File to Edit, Enter opens it, Down reaches C~opy and Enter takes it: menu 2,
  // item 2.
  host_.ExtendedKey(pc::scan::kRight).Key(13).ExtendedKey(pc::scan::kDown).Key(13);
  const ui::MenuBarChoice choice = ui::MenuBar(
      {.menus = {{"~File", kFileItems}, {"~Edit", {"~Cut", "C~opy"}}, {"~Quit", {}}}, .fore = 45});
  const std::vector<uint8_t> drawn = Screen();
  EXPECT_EQ(choice, (ui::MenuBarChoice{2, 2, 8, -1, 7, 7})) << "fore 45 is corrected to 7";

  Blank();
  host_.ExtendedKey(pc::scan::kRight).Key(13).ExtendedKey(pc::scan::kDown).Key(13);
  std::string align = "L";
  int16_t frame = 8, shadow = -1, fore = 45, back = 7, menu = 0, item = 0;
  MenuBar(MenuItems{kFileItems, {"~Cut", "C~opy"}, {}}, {4, 2, 0}, {"~File", "~Edit", "~Quit"}, 1,
          1, 80, align, "~", "-", frame, shadow, fore, back, 15, 1, 4, 7, menu, item, 1);
  EXPECT_EQ(drawn, Screen());
  EXPECT_EQ((ui::MenuBarChoice{menu, item, frame, shadow, fore, back}), choice);
}

TEST_F(UiMenusTest, MenuBarTitleWithoutItemsIsACommandAndEscAnswersNothing) {
  const std::vector<ui::BarMenu> menus{{"~File", kFileItems}, {"~Quit", {}}};
  host_.Key('q');
  const ui::MenuBarChoice quit = ui::MenuBar({.menus = menus});
  EXPECT_EQ(quit.menu, 2);
  EXPECT_EQ(quit.item, 0);
  // Enter opens File and a single Esc then ends the whole bar.
  host_.Key(13).Key(27);
  const ui::MenuBarChoice escape = ui::MenuBar({.menus = menus});
  EXPECT_EQ(escape.menu, 0);
  EXPECT_EQ(escape.item, 0);
  EXPECT_TRUE(host_.ScriptDone());
}

}  // namespace
}  // namespace txw
