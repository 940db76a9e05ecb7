#include "platform/mouse/button_repeat.h"

#include <gtest/gtest.h>

namespace pc {
namespace {

using std::chrono::milliseconds;

constexpr uint16_t kLeft = 1, kNone = 0;

TEST(ButtonRepeatTest, AHoldIsReportedAtOnceThenAfterTheDelayThenAtTheRepeatRate) {
  ButtonRepeat repeat;
  EXPECT_EQ(repeat.Due(kLeft, 1), std::nullopt) << "the first look at a hold";
  repeat.Reported(milliseconds(1000), kLeft, 1);
  EXPECT_EQ(repeat.Due(kLeft, 1), milliseconds(1400));
  repeat.Reported(milliseconds(1400), kLeft, 1);
  EXPECT_EQ(repeat.Due(kLeft, 1), milliseconds(1450));
  // A program slower than the rate is not made to catch up: the interval runs from the report.
  repeat.Reported(milliseconds(1600), kLeft, 1);
  EXPECT_EQ(repeat.Due(kLeft, 1), milliseconds(1650));
}

TEST(ButtonRepeatTest, ReleasesAndNewPressesAreReportedAtOnce) {
  ButtonRepeat repeat;
  repeat.Reported(milliseconds(0), kLeft, 1);
  EXPECT_EQ(repeat.Due(kNone, 2), std::nullopt) << "released";
  EXPECT_EQ(repeat.Due(kLeft, 3), std::nullopt) << "released and pressed again";
  EXPECT_EQ(repeat.Due(kLeft | 2, 2), std::nullopt) << "another button pressed too";

  // After a report with nothing held, the same button bits start a new hold.
  repeat.Reported(milliseconds(10), kNone, 1);
  EXPECT_EQ(repeat.Due(kLeft, 1), std::nullopt);
  repeat.Reported(milliseconds(20), kLeft, 1);
  EXPECT_EQ(repeat.Due(kLeft, 1), milliseconds(420));
}

}  // namespace
}  // namespace pc
