/*
 * Runs the two-column menu of tags and items with scripted keys and checks the tag it returns and
 * the box it draws. The keys are queued before the call, which returns when Enter or Esc is read.
 * The box is still on the screen afterwards, so a picture can be taken once the menu has returned.
 */
#include "lib/txwinlib/tag_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keyboard/keyboard.h"
#include "tests/lib/txwinlib/dialog_fixture.h"

namespace txw {
namespace {

// Three entries on rows 5 to 7 from column 10: tags 4 wide, rows 16 wide, so the box spans
// columns 9 to 28.
struct TagArgs {
  // There are four entries but n is 3, so "mail" is not in the menu until a test raises n. Of the
  // 16 columns the tag takes 4 and the gap 2, which leaves 10 for the item: "Network settings" is
  // shown as "Network se".
  std::vector<std::string> tags{"1", "Net", "2", "mail"};
  std::vector<std::string> items{"Read mail", "Network settings", "Write", "Mail setup"};
  int16_t n = 3, top = 5, bottom = 7, left = 10, tagWidth = 4, width = 16;
  int16_t fore = 0, back = 7, hiFore = 15, hiBack = 1;
  int16_t frame = 0, effect = 0, shadow = -1;
  std::string title;
  int16_t mouse = 1;
};

class TagMenuTest : public txwtest::DialogTest {
 protected:
  std::string Menu(TagArgs& a) {
    return TagMenu(a.tags, a.items, a.n, a.top, a.bottom, a.left, a.tagWidth, a.width, a.fore,
                   a.back, a.hiFore, a.hiBack, a.frame, a.effect, a.shadow, a.title, a.mouse);
  }
};

TEST_F(TagMenuTest, ShowsTwoColumnsInAWholeBox) {
  TagArgs a;
  host_.UntilWaiting().ExtendedKey(pc::scan::kDown).ExtendedKey(pc::scan::kDown).Key(13);
  EXPECT_EQ(Menu(a), "2");
  EXPECT_EQ(Picture(4, 9, 8, 28),
            "┌──────────────────┐\n"
            "│ 1     Read mail  ▲\n"
            "│ Net   Network se █\n"
            "│ 2     Write      ▼\n"
            "└──────────────────┘");
}

// Letters are looked up in the tags, in either case, and move the bar without answering; Enter
// answers. The w occurs in the items alone, so the bar stays on the first entry and the tag is
// "1". Esc gives an empty tag.
TEST_F(TagMenuTest, AnswersWithTheTag) {
  struct Case {
    const char* name;
    const char* typed;
    const char* tag;
  };
  const Case cases[] = {
      {"Enter on the first", "\r", "1"},
      {"a letter of a tag", "n\r", "Net"},
      {"a digit of a tag", "2\r", "2"},
      {"a lower-case tag by its letter", "m\r", "mail"},
      {"an upper-case letter typed", "N\r", "Net"},
      {"a letter of an item only", "w\r", "1"},
      {"Esc", "\x1B", ""},
  };
  for (const Case& c : cases) {
    TagArgs a;
    // Brings in the fourth entry, "mail", which lies below the three rows and has to be scrolled
    // into view.
    a.n = 4;
    host_.UntilWaiting().Type(c.typed);
    EXPECT_EQ(Menu(a), c.tag) << c.name;
  }
}

TEST_F(TagMenuTest, StartsOnTheEntryAskedFor) {
  std::vector<std::string> tags, items;
  for (int i = 1; i <= 10; ++i) {
    tags.push_back(std::to_string(i));
    items.push_back("item " + std::to_string(i));
  }
  TagArgs a;
  int16_t top = 5, bottom = 7;
  host_.UntilWaiting()
      .Check([&] {
        // Entries 8 to 10 in the rows, the bar on 9.
        EXPECT_EQ(Picture(4, 9, 8, 24),
                  "┌──────────────┐\n"
                  "│ 8   item 8   ▲\n"
                  "│ 9   item 9   █\n"
                  "│ 10  item 10  ▼\n"
                  "└──────────────┘");
        // 0x1F is the bar's colours, 15 on 1: 1 * 16 + 15. Row 6 holds entry 9.
        EXPECT_EQ(Attr(6, 11), 0x1F);
      })
      .ExtendedKey(pc::scan::kDown)
      .Key(13);
  // The last argument is the entry to start on, counted from 1. Down from 9 reaches 10, whose tag
  // is the answer.
  EXPECT_EQ(TagMenu(tags, items, 10, top, bottom, a.left, 2, 12, a.fore, a.back, a.hiFore, a.hiBack,
                    a.frame, a.effect, a.shadow, a.title, a.mouse, 9),
            "10");
}

TEST_F(TagMenuTest, ASecondEntryReadingLikeTheFirstGivesTheFirstTag) {
  TagArgs a;
  a.tags = {"x", "x", "y"};
  a.items = {"same", "same", "other"};
  host_.UntilWaiting().ExtendedKey(pc::scan::kDown).Key(13);
  EXPECT_EQ(Menu(a), "x");
}

}  // namespace
}  // namespace txw
