#include "platform/host/terminal/attribute_style.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(AttributeStyleTest, DosColoursInAnsiOrder) {
  // DOS: black, blue, green, cyan, red, magenta, brown, light grey.
  const int ansi[] = {0, 4, 2, 6, 1, 5, 3, 7};
  for (int dos = 0; dos < 8; ++dos) EXPECT_EQ(AnsiColour(dos), ansi[dos]) << dos;
}

TEST(AttributeStyleTest, VgaColoursAsTheirNearestEntriesOfThe256ColourTable) {
  // Entries of the cube (16-231) and the grey ramp (232-255), never of the first 16, which each
  // terminal sets as it likes.
  const int entries[16] = {16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231};
  for (std::size_t c = 0; c < 16; ++c) EXPECT_EQ(Nearest256(kVgaPalette[c]), entries[c]) << c;
  EXPECT_EQ(Nearest256({0x80, 0x80, 0x80}), 244);  // a grey between two cube levels
}

TEST(AttributeStyleTest, SgrOfAttributes) {
  struct Case {
    uint8_t attribute;
    ColourDepth depth;
    std::string_view sgr;
  };
  const Case cases[] = {
      {0x07, ColourDepth::kAnsi16, "\x1b[0;37;40m"},
      {0x1E, ColourDepth::kAnsi16, "\x1b[0;93;44m"},    // yellow on blue
      {0x4F, ColourDepth::kAnsi16, "\x1b[0;97;41m"},    // bright white on red
      {0x36, ColourDepth::kAnsi16, "\x1b[0;33;46m"},    // brown on cyan
      {0x9C, ColourDepth::kAnsi16, "\x1b[0;91;44;5m"},  // blinking: bit 7 is not a background
      {0x7F, ColourDepth::kAnsi256, "\x1b[0;38;5;231;48;5;248m"},  // bright white on grey
      {0x9C, ColourDepth::kAnsi256, "\x1b[0;38;5;203;48;5;19;5m"},
      {0x1E, ColourDepth::kTrueColour, "\x1b[0;38;2;255;255;85;48;2;0;0;170m"},
      {0x06, ColourDepth::kTrueColour, "\x1b[0;38;2;170;85;0;48;2;0;0;0m"},  // VGA brown
      {0xF8, ColourDepth::kTrueColour, "\x1b[0;38;2;85;85;85;48;2;170;170;170;5m"},
      // Without colours a window on light grey is one reverse box, and what stands out of it
      // is plain: normal, bright, underline, reverse, invisible, blink.
      {0x07, ColourDepth::kMonochrome, "\x1b[0m"},      // a focused button's label
      {0x70, ColourDepth::kMonochrome, "\x1b[0;7m"},    // a window's text, a dark edge
      {0x7F, ColourDepth::kMonochrome, "\x1b[0;1;7m"},  // the lit edge of a raised frame
      {0x78, ColourDepth::kMonochrome, "\x1b[0;7m"},
      {0x77, ColourDepth::kMonochrome, "\x1b[0;8;7m"},
      {0x0F, ColourDepth::kMonochrome, "\x1b[0;1m"},
      {0x08, ColourDepth::kMonochrome, "\x1b[0m"},    // a shadow
      {0x1F, ColourDepth::kMonochrome, "\x1b[0;1m"},  // a list's bar
      {0x01, ColourDepth::kMonochrome, "\x1b[0;4m"},
      {0x09, ColourDepth::kMonochrome, "\x1b[0;1;4m"},
      {0x00, ColourDepth::kMonochrome, "\x1b[0;8m"},
      {0x11, ColourDepth::kMonochrome, "\x1b[0;8m"},
      {0x88, ColourDepth::kMonochrome, "\x1b[0;5m"},
      {0xF0, ColourDepth::kMonochrome, "\x1b[0;7;5m"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AttributeSgr(c.attribute, c.depth), c.sgr)
        << std::hex << int(c.attribute) << " depth " << int(c.depth);
  }
}

TEST(AttributeStyleTest, ChangesSetOnlyWhatDiffers) {
  struct Case {
    int from;
    uint8_t to;
    ColourDepth depth;
    std::string_view sgr;
  };
  const Case cases[] = {
      {-1, 0x1E, ColourDepth::kAnsi16, "\x1b[0;93;44m"},  // nothing known: from a reset
      {0x1E, 0x1E, ColourDepth::kAnsi16, ""},
      {0x1E, 0x4E, ColourDepth::kAnsi16, "\x1b[41m"},
      {0x1E, 0x17, ColourDepth::kAnsi16, "\x1b[37m"},  // intensity is in the colour here
      {0x1E, 0x9E, ColourDepth::kAnsi16, "\x1b[5m"},
      {0x9E, 0x1E, ColourDepth::kAnsi16, "\x1b[0;93;44m"},  // blink off: a reset
      {0x1E, 0x1F, ColourDepth::kTrueColour, "\x1b[38;2;255;255;255m"},
      {0x1E, 0x4E, ColourDepth::kAnsi256, "\x1b[48;5;124m"},
      {0x07, 0x0F, ColourDepth::kMonochrome, "\x1b[1m"},
      {0x0F, 0x07, ColourDepth::kMonochrome, "\x1b[0m"},  // intensity off: a reset
      {0x07, 0x70, ColourDepth::kMonochrome, "\x1b[7m"},
      {0x70, 0x7F, ColourDepth::kMonochrome, "\x1b[1m"},
      {0x70, 0x01, ColourDepth::kMonochrome, "\x1b[0;4m"},  // reverse off, underline on
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AttributeChangeSgr(c.from, c.to, c.depth), c.sgr)
        << std::hex << c.from << " to " << int(c.to) << " depth " << int(c.depth);
  }
}

}  // namespace
}  // namespace host
