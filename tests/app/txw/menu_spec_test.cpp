/*
 * Splits the text of a --menu option into a title and items, and checks whether a bar of such
 * menus fits the screen. The splitter gives no value when the text has no equals sign; the fit
 * check gives an empty string for a fit and otherwise a message that names the first obstacle.
 * Both work on plain values, so no screen is needed.
 */
#include "app/txw/commands/menu_spec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace txwcmd {
namespace {

TEST(ParseMenuSpecTest, SplitsTheTitleAndTheItems) {
  struct Case {
    std::string text;
    std::optional<MenuSpec> menu;
  };
  // The first "=" ends the title, so "1+1=2" stays whole as an item. Nothing after it means no
  // items, yet a comma at the end adds an empty one. Markers are kept.
  const Case cases[] = {
      {"~File=~Open,-,~Close", MenuSpec{"~File", {"~Open", "-", "~Close"}}},
      {"~Quit=", MenuSpec{"~Quit", {}}},
      {"=a", MenuSpec{"", {"a"}}},
      {"Sums=1+1=2,a,,b", MenuSpec{"Sums", {"1+1=2", "a", "", "b"}}},
      {"Tail=a,", MenuSpec{"Tail", {"a", ""}}},
      {"no equals sign", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseMenuSpec(c.text), c.menu) << c.text;
}

TEST(BarMisfitTest, NamesWhatDoesNotFit) {
  const MenuSpec file{"~File", {"~Open", "~Close"}};
  const MenuSpec wide{"~Wide", {std::string(40, 'x')}};
  struct Case {
    const char* what;
    std::vector<MenuSpec> menus;
    int16_t row, left, right;
    std::string misfit;
  };
  // With n items the box covers rows row + 1 to row + n + 2: 22 items below row 1 end on row 25. A
  // box may move left, but not past the bar's left column. The 19 columns of "~Far" fit a bar from
  // 50 to 80, not the 12 from 69 to 80. Each title starts after the one before, counted with its
  // marker, plus a blank: columns 2, 8 and 14, so the last "File" ends on 17.
  const Case cases[] = {
      {"fits", {file, {"~Quit", {}}}, 1, 1, 80, ""},
      {"26 items",
       {{"Big", std::vector<std::string>(26, "x")}},
       1,
       1,
       80,
       "menu \"Big\" has 26 items, at most 25"},
      {"25 items below row 1",
       {{"Big", std::vector<std::string>(25, "x")}},
       1,
       1,
       80,
       "menu \"Big\" needs rows 2 to 28, past row 25"},
      {"22 items fit below row 1", {{"Big", std::vector<std::string>(22, "x")}}, 1, 1, 80, ""},
      {"a box moved left to end at the bar's right fits",
       {{std::string(18, 't'), {}}, {"~Far", {std::string(15, 'x')}}},
       1,
       50,
       80,
       ""},
      {"a box moved left past the bar's left",
       {{"~Far", {std::string(15, 'x')}}},
       1,
       69,
       80,
       "menu \"~Far\" needs a box 19 columns wide, wider than the bar's 12"},
      {"a box wider than the bar",
       {wide},
       1,
       1,
       30,
       "menu \"~Wide\" needs a box 44 columns wide, wider than the bar's 30"},
      {"a box down to row 25 fits", {file}, 21, 1, 80, ""},
      {"a box past row 25", {file}, 22, 1, 80, "menu \"~File\" needs rows 23 to 26, past row 25"},
      {"titles up to the bar's end, markers not shown", {file, file, file}, 1, 1, 17, ""},
      {"titles past the bar",
       {file, file, file},
       1,
       1,
       16,
       "the titles run to column 17, past the bar's last column 16"},
      {"a command title on the last row", {{"~Quit", {}}}, 25, 1, 80, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BarMisfit(c.menus, c.row, c.left, c.right, "~"), c.misfit) << c.what;
  }
}

}  // namespace
}  // namespace txwcmd
