#include "platform/mouse/button_repeat.h"

#include <gtest/gtest.h>

namespace pc {
namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

constexpr uint16_t kLeft = 1, kNone = 0;

TEST(ButtonRepeatTest, AHoldIsReportedAtOnceThenAfterTheDelayThenAtTheRepeatRate) {
  ButtonRepeat repeat;
  EXPECT_LE(repeat.Due(kLeft, 1), nanoseconds::zero()) << "the first look at a hold";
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
  EXPECT_LE(repeat.Due(kNone, 2), nanoseconds::zero()) << "released";
  EXPECT_LE(repeat.Due(kLeft, 3), nanoseconds::zero()) << "released and pressed again";
  EXPECT_LE(repeat.Due(kLeft | 2, 2), nanoseconds::zero()) << "another button pressed too";

  // After a report with nothing held, the same button bits start a new hold.
  repeat.Reported(milliseconds(10), kNone, 1);
  EXPECT_LE(repeat.Due(kLeft, 1), nanoseconds::zero());
  repeat.Reported(milliseconds(20), kLeft, 1);
  EXPECT_EQ(repeat.Due(kLeft, 1), milliseconds(420));
}

}  // namespace
}  // namespace pc
