#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace host {

// How a terminal shows colours.
enum class ColourDepth {
  kMonochrome,  // no colours: the monochrome adapter's look from intensity, underline, reverse
  kAnsi16,      // the terminal's 16 colours
  kTrueColour,  // 24-bit colour: the exact VGA palette
};

struct Rgb {
  uint8_t red, green, blue;
};

// The 16 colours of the VGA text palette, in DOS order.
inline constexpr std::array<Rgb, 16> kVgaPalette = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

// The ANSI colour number (0-7) of a DOS colour (0-7): DOS counts blue, green, red as bits
// 0, 1, 2; ANSI counts red, green, blue.
int AnsiColour(int dosColour);

// The complete SGR sequence that makes the terminal draw in a cell attribute (background * 16 +
// foreground, bit 7 blink). It starts from a reset, so it does not depend on what was set before.
std::string AttributeSgr(uint8_t attribute, ColourDepth depth);

}  // namespace host
