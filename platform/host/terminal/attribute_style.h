#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace host {

// How a terminal shows colours.
enum class ColourDepth {
  kMonochrome,  // no colours: light grey backgrounds in reverse, bold, underline
  kAnsi16,      // the terminal's 16 colours
  kAnsi256,     // the 256-colour table: its nearest fixed entries to the VGA palette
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

// The entry of the 256-colour table nearest to the colour: of its colour cube and grey ramp
// (16-255), whose colours are fixed, not of the first 16, which each terminal sets as it likes.
int Nearest256(const Rgb& colour);

// The complete SGR sequence that makes the terminal draw in a cell attribute (background * 16 +
// foreground, bit 7 blink). It starts from a reset, so it does not depend on what was set before.
std::string AttributeSgr(uint8_t attribute, ColourDepth depth);

// The shortest SGR sequence that takes a terminal drawing in attribute `from` (-1: not known)
// to drawing in `to`: only the parts that differ, and the full AttributeSgr only where a part
// must be turned off (blink, or a look of the monochrome screen). Empty when nothing differs.
std::string AttributeChangeSgr(int from, uint8_t to, ColourDepth depth);

// What a blank cell drawn in the attribute shows: its background, or without colours plain,
// reverse or underlined, with their intensity. Blank cells of one look show alike.
int BlankLook(uint8_t attribute, ColourDepth depth);

}  // namespace host
