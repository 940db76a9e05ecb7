/*
 * Checks MixedGauge in two steps: first the text MixedGaugeStatus makes of a job's status, then a
 * whole box drawn on the test machine and read back as text and attributes.
 */
#include "lib/txwinlib/mixed_gauge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/toolkit/screen_ops.h"
#include "tests/lib/txwinlib/dialog_fixture.h"

namespace txw {
namespace {

TEST(MixedGaugeStatusTest, NamesTheStatesAndPercentages) {
  // A single digit is a code for a word, and a minus sign followed by 0 to 100 is a percentage.
  // Text outside these forms is shown as it stands, which is why "10" and "-101" come back
  // unchanged.
  const struct {
    const char* status;
    const char* shown;
  } cases[] = {
      {"0", "Succeeded"}, {"1", "Failed"},        {"2", "Passed"},
      {"3", "Completed"}, {"4", "Checked"},       {"5", "Done"},
      {"6", "Skipped"},   {"7", "In Progress"},   {"8", " "},
      {"9", "N/A"},       {"-40", "40%"},         {"-0", "0%"},
      {"-100", "100%"},   {"-101", "-101"},       {"-x", "-x"},
      {"10", "10"},       {"Waiting", "Waiting"}, {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(MixedGaugeStatus(c.status), c.shown) << c.status;
}

class MixedGaugeTest : public txwtest::DialogTest {};

TEST_F(MixedGaugeTest, ListsTheJobsAboveTheCaptionAndTheBar) {
  const std::vector<std::string> tags{"Download", "A very long tag name", "Install"};
  const std::vector<std::string> statuses{"0", "-40", "8"};
  const std::vector<std::string> lines{"Setting up"};
  int16_t fore = 0, back = 7, frame = 0, shadow = -1, effect = 0;
  std::string title;
  // The box takes left, top, right, bottom, while Picture below takes top, left, bottom, right. No
  // input is scripted, so the call must return by itself once it has drawn.
  MixedGauge(10, 5, 45, 14, tags, statuses, 3, lines, 1, fore, back, frame, shadow, effect, title,
             50, 15, 1);
  EXPECT_EQ(Picture(5, 10, 14, 45),
            "┌──────────────────────────────────┐\n"
            "│                                  │\n"
            "│  Download       [  Succeeded  ]  │\n"
            "│  A very long ta [     40%     ]  │\n"
            "│  Install        [             ]  │\n"
            "│                                  │\n"
            "│  Setting up                      │\n"
            "│               50%░░░░░░░░░░░░░░  │\n"
            "│                                  │\n"
            "└──────────────────────────────────┘");
  // The filled cells are blanks, so the picture can't tell them from empty space; only the
  // attribute can. The bar has 30 cells from column 13, and 50% fills 15 of them, up to column 27.
  EXPECT_EQ(Attr(12, 13), tk::MakeAttr(15, 1)) << "the bar's filled half";
  EXPECT_FALSE(Machine().console().Cursor().visible);
}

}  // namespace
}  // namespace txw
