/*
 * Covers the toolkit's small helpers for colours, screen text, delays and drives. Most tests run
 * on a simulated machine whose screen, clock and DOS version can be read or set, so results are
 * exact and no real time passes.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/toolkit/drives.h"
#include "platform/toolkit/screen_ops.h"
#include "platform/toolkit/timing.h"
#include "tests/support/machine_test.h"

namespace tk {
namespace {

using std::chrono::milliseconds;

class ToolkitTest : public txwtest::MachineTest {};

TEST(MakeAttrTest, CombinesColoursAsTheToolkitDoes) {
  struct Case {
    int16_t fore, back, attr;
  };
  // An attribute is the background times 16 plus the foreground: 4 * 16 + 15 = 79. A foreground of
  // 16 or more adds the blink bit, and its own 16 is merged with the background: 14h | 10h | 80h =
  // 94h.
  for (const Case c : {Case{8, 7, 120}, Case{15, 4, 79}, Case{15, 0, 15}, Case{7, 15, 247},
                       Case{20, 1, 0x94}, Case{16 + 15, 0, 0x9F}}) {
    EXPECT_EQ(MakeAttr(c.fore, c.back), c.attr) << c.fore << "," << c.back;
  }
}

TEST_F(ToolkitTest, WriteAtStoresTextAndAttributeWithoutMovingTheCursor) {
  Machine().console().Locate(3, 3);
  Machine().console().SetColours(2, 1);
  WriteAt(12, 78, "abcd", 79);
  EXPECT_EQ(RowText(12, 78, 80), "abc");
  EXPECT_EQ(Char(13, 1), 'd');  // runs on into the next row
  EXPECT_EQ(Attr(13, 1), 79);
  EXPECT_EQ(Machine().console().Cursor().row, 3);
  EXPECT_EQ(Machine().console().Fore(), 2);
}

TEST_F(ToolkitTest, WriteAtClampsTheStartAndStopsAtTheLastCell) {
  WriteAt(0, -5, "x", 7);
  EXPECT_EQ(Char(1, 1), 'x');
  // The start is moved to row 25, column 80, so "y" takes the last cell and "z" is dropped.
  WriteAt(30, 90, "yz", 7);
  EXPECT_EQ(Char(25, 80), 'y');
  // Offset 4000 is the first byte after 25 * 80 cells of two bytes each.
  EXPECT_EQ(Machine().memory().Peek(pc::kColourTextSegment, 4000), 0);
}

TEST_F(ToolkitTest, DelayMsSleepsAndNeverSpins) {
  DelayMs(250);
  DelayMs(0);
  DelayMs(-5);
  // Zero and negative delays do not sleep at all.
  EXPECT_EQ(host_.Sleeps(), (std::vector<std::chrono::nanoseconds>{milliseconds(250)}));
  EXPECT_EQ(host_.Elapsed(), milliseconds(250));
}

TEST_F(ToolkitTest, DriveInfoStatusForExistingMissingAndOldDos) {
  int16_t removable = 5, remote = 5, status = 5;
  DriveInfo("C", removable, remote, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(removable, 0);
  EXPECT_EQ(remote, 0);
  DriveInfo("Q", removable, remote, status);
  EXPECT_EQ(status, -1);
  DriveInfo("", removable, remote, status);  // the current drive
  EXPECT_EQ(status, 0);

  // The low byte is the major version and the high byte the minor one. Versions 3.0, 3.9 and 2.11
  // give -2 and leave the outputs at 5, while 3.10 and later work.
  for (const uint16_t version :
       std::initializer_list<uint16_t>{3 | 0 << 8, 3 | 9 << 8, 2 | 11 << 8}) {
    Machine().dos().SetVersion(version);
    removable = remote = 5;
    DriveInfo("C", removable, remote, status);
    EXPECT_EQ(status, -2) << std::hex << version;
    EXPECT_EQ(removable, 5) << std::hex << version;
    EXPECT_EQ(remote, 5) << std::hex << version;
  }
  for (const uint16_t version : std::initializer_list<uint16_t>{3 | 10 << 8, 4 | 0 << 8}) {
    Machine().dos().SetVersion(version);
    DriveInfo("c", removable, remote, status);
    EXPECT_EQ(status, 0) << std::hex << version;
  }
}

TEST_F(ToolkitTest, SelectDriveChangesToAMappedDriveOnly) {
  SelectDrive(25);  // Z: is not mapped
  // Drives count from 0 for A:, so 2 is C:, and choosing an unmapped drive leaves it current.
  EXPECT_EQ(GetDrive(), 2);
  SelectDrive(0);  // nor is A:
  EXPECT_EQ(GetDrive(), 2);
}

TEST_F(ToolkitTest, GetDirNeedsABufferOf64AndKeepsItsTail) {
  std::string small(63, ' ');
  GetDir(0, small);
  EXPECT_EQ(small, std::string(63, ' '));
  std::string buffer(64, '#');
  GetDir(0, buffer);
  EXPECT_EQ(buffer[0], '\0');  // the root: an empty directory and its NUL
  EXPECT_EQ(buffer.substr(1), std::string(63, '#'));
}

}  // namespace
}  // namespace tk
