/*
 * Checks what is reported about the display: colour, best screen mode and memory. The decoding of
 * an adapter code is tested on plain numbers, then the query itself on an emulated colour VGA and
 * on a monochrome adapter. The current screen mode is derived from the BIOS mode.
 */
#include "lib/screen/display_info.h"

#include <gtest/gtest.h>

#include "tests/support/machine_test.h"

namespace txw {
namespace {

TEST(ReadAdapterCodeTest, ColourModeAndMemoryByAdapter) {
  constexpr int16_t kUnknown = 99;  // the caller's mode, left alone for an unknown kind
  struct Case {
    uint16_t code;
    int16_t colour, mode, memory;
  };
  // The low byte is the adapter kind. The high byte holds the memory in units of 16 KB, with its
  // bit 7 set for monochrome: FFh gives 7Fh * 16 = 2032 KB without colour. Colour and memory are
  // set even for an unknown kind.
  for (const Case& c : {
           Case{0x1008, -1, 13, 256},  // colour VGA, 256 KB
           Case{0x9008, 0, 13, 256},   // monochrome VGA
           Case{0x8001, 0, 0, 0},      // MDA
           Case{0x0102, -1, 2, 16},    // CGA
           Case{0x0403, 0, 3, 64},     // Hercules: monochrome whatever bit 7 says
           Case{0x0405, 0, 3, 64},
           Case{0x0806, -1, 9, 128},  // EGA, colour display
           Case{0x8806, 0, 10, 128},  // EGA, monochrome display
           Case{0x0107, -1, 13, 16},  // PGA
           Case{0x0409, -1, 13, 64},  // MCGA
           Case{0xFF08, 0, 13, 2032},
           Case{0x1000, -1, kUnknown, 256},
           Case{0x100A, -1, kUnknown, 256},
       }) {
    // Preset anew for each case, or a mode left alone would show the one of the case before.
    int16_t colour = 5, mode = kUnknown, memory = 5;
    ReadAdapterCode(c.code, colour, mode, memory);
    EXPECT_EQ(colour, c.colour) << std::hex << c.code;
    EXPECT_EQ(mode, c.mode) << std::hex << c.code;
    EXPECT_EQ(memory, c.memory) << std::hex << c.code;
  }
}

class DisplayInfoTest : public txwtest::MachineTest {};

TEST_F(DisplayInfoTest, TheEmulatedColourVga) {
  int16_t colour = 0, mode = 0, memory = 0;
  GetDisplayInfo(colour, mode, memory);
  EXPECT_EQ(colour, -1);
  EXPECT_EQ(mode, 13);
  EXPECT_EQ(memory, 256);
}

TEST_F(DisplayInfoTest, ScreenModeNumberOfTheBiosMode) {
  struct Case {
    uint8_t biosMode;
    int16_t number;
  };
  for (const Case& c : {
           Case{0, 0},   Case{3, 0},   Case{4, 1},    Case{5, 1},   Case{6, 2},   Case{7, 0},
           Case{8, 3},   Case{9, 5},   Case{10, 6},   Case{11, 4},  Case{12, -1}, Case{13, 7},
           Case{14, 8},  Case{15, 10}, Case{16, 9},   Case{17, 11}, Case{18, 12}, Case{19, 13},
           Case{20, -1}, Case{66, 4},  Case{255, -1},
       }) {
    // Address 40h:49h is where the BIOS keeps the current video mode, so writing the byte is
    // enough and no mode has to be switched. Modes without a number give -1, since 0 already
    // stands for text.
    Machine().Poke(0x40, 0x49, c.biosMode);
    EXPECT_EQ(CurrentScreenMode(), c.number) << int(c.biosMode);
  }
}

class MonochromeDisplayInfoTest : public txwtest::MachineTest {
 protected:
  pc::MachineConfig MakeConfig() override { return txwtest::MonochromeConfig(); }
};

TEST_F(MonochromeDisplayInfoTest, TheEmulatedMonochromeAdapter) {
  int16_t colour = -1, mode = 5, memory = 5;
  GetDisplayInfo(colour, mode, memory);
  EXPECT_EQ(colour, 0);
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(memory, 0);
  EXPECT_EQ(CurrentScreenMode(), 0);  // text mode 7
}

}  // namespace
}  // namespace txw
