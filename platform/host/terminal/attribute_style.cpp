#include "platform/host/terminal/attribute_style.h"

namespace host {

namespace {

void AddParameter(std::string& sgr, int value) {
  sgr += ';';
  sgr += std::to_string(value);
}

void AddRgb(std::string& sgr, int selector, const Rgb& colour) {
  AddParameter(sgr, selector);
  AddParameter(sgr, 2);
  AddParameter(sgr, colour.red);
  AddParameter(sgr, colour.green);
  AddParameter(sgr, colour.blue);
}

// The monochrome adapter's reading of an attribute: black on black (00h, 08h, 80h, 88h) is
// invisible, black on light grey (70h) reverse, blue on black (01h) underlined, any other
// combination light on black. Bit 3 adds intensity and bit 7 blink to each of them. Invisible
// cells are concealed (SGR 8) rather than coloured, since there are no colours here.
void AddMonochrome(std::string& sgr, uint8_t attribute) {
  const int foreground = attribute & 7;
  const int background = (attribute >> 4) & 7;
  if (attribute & 0x08) AddParameter(sgr, 1);
  if (foreground == 0 && background == 0) {
    AddParameter(sgr, 8);
  } else if (foreground == 0 && background == 7) {
    AddParameter(sgr, 7);
  } else if (foreground == 1 && background == 0) {
    AddParameter(sgr, 4);
  }
}

}  // namespace

int AnsiColour(int dosColour) {
  return ((dosColour & 1) << 2) | (dosColour & 2) | ((dosColour & 4) >> 2);
}

std::string AttributeSgr(uint8_t attribute, ColourDepth depth) {
  std::string sgr = "\x1b[0";
  const int foreground = attribute & 0x0F;
  const int background = (attribute >> 4) & 7;
  switch (depth) {
    case ColourDepth::kMonochrome:
      AddMonochrome(sgr, attribute);
      break;
    case ColourDepth::kAnsi16:
      AddParameter(sgr, (foreground & 8 ? 90 : 30) + AnsiColour(foreground & 7));
      AddParameter(sgr, 40 + AnsiColour(background));
      break;
    case ColourDepth::kTrueColour:
      AddRgb(sgr, 38, kVgaPalette[foreground]);
      AddRgb(sgr, 48, kVgaPalette[background]);
      break;
  }
  if (attribute & 0x80) AddParameter(sgr, 5);
  sgr += 'm';
  return sgr;
}

}  // namespace host
