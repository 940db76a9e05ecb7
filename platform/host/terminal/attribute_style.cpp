#include "platform/host/terminal/attribute_style.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace host {

namespace {

// An attribute as SGR parameters: the colours (empty without colours) and the flags that the
// look turns on, in the order they are written.
struct SgrParts {
  std::string foreground;
  std::string background;
  std::vector<int> flags;
};

std::string Rgb24(int selector, const Rgb& colour) {
  return std::to_string(selector) + ";2;" + std::to_string(colour.red) + ';' +
         std::to_string(colour.green) + ';' + std::to_string(colour.blue);
}

// An attribute without colours, as the monochrome adapter reads it but for one thing: every
// cell on light grey is reverse, whatever its colour, so that a window in black on light grey
// shows as one reverse box, its lit frame edges and buttons included, rather than in patches of
// reverse and plain. Any other background is plain: the desktop, shadows, and the cells that
// stand out of a light grey window (a field, a list's bar, a focused button's label). Bright
// colours but dark grey are bold; a colour on itself is concealed, blue on black underlined.
struct MonochromeLook {
  bool bold, concealed, reverse, underline;
};

MonochromeLook MonochromeOf(uint8_t attribute) {
  const int foreground = attribute & 0x0F;
  const int background = (attribute >> 4) & 7;
  return {foreground >= 9, foreground == background, background == 7,
          background == 0 && (foreground & 7) == 1};
}

void AddMonochrome(std::vector<int>& flags, uint8_t attribute) {
  const MonochromeLook look = MonochromeOf(attribute);
  if (look.bold) flags.push_back(1);
  if (look.concealed) flags.push_back(8);
  if (look.reverse) flags.push_back(7);
  if (look.underline) flags.push_back(4);
}

// The table entry of a VGA colour, worked out at its first use.
int VgaEntry256(int colour) {
  static std::array<int, 16> entries{};  // 0: not worked out yet (the entries start at 16)
  int& entry = entries[static_cast<std::size_t>(colour)];
  if (entry == 0) entry = Nearest256(kVgaPalette[static_cast<std::size_t>(colour)]);
  return entry;
}

SgrParts MakeParts(uint8_t attribute, ColourDepth depth) {
  SgrParts parts;
  const int foreground = attribute & 0x0F;
  const int background = (attribute >> 4) & 7;
  switch (depth) {
    case ColourDepth::kMonochrome:
      AddMonochrome(parts.flags, attribute);
      break;
    case ColourDepth::kAnsi16:
      parts.foreground = std::to_string((foreground & 8 ? 90 : 30) + AnsiColour(foreground & 7));
      parts.background = std::to_string(40 + AnsiColour(background));
      break;
    case ColourDepth::kAnsi256:
      parts.foreground = "38;5;" + std::to_string(VgaEntry256(foreground));
      parts.background = "48;5;" + std::to_string(VgaEntry256(background));
      break;
    case ColourDepth::kTrueColour:
      parts.foreground = Rgb24(38, kVgaPalette[static_cast<std::size_t>(foreground)]);
      parts.background = Rgb24(48, kVgaPalette[static_cast<std::size_t>(background)]);
      break;
  }
  if (attribute & 0x80) parts.flags.push_back(5);
  return parts;
}

// The parts of an attribute in a depth, worked out at its first use: a frame asks for them at
// each colour change it weighs, and a run uses a few attributes in one depth.
const SgrParts& PartsOf(uint8_t attribute, ColourDepth depth) {
  static std::array<std::array<std::optional<SgrParts>, 256>, 4> made;
  std::optional<SgrParts>& parts = made[static_cast<std::size_t>(depth)][attribute];
  if (!parts) parts = MakeParts(attribute, depth);
  return *parts;
}

// A parameter after those of the sequence so far, which starts with the CSI.
void Add(std::string& sgr, std::string_view parameter) {
  if (sgr.size() > 2) sgr += ';';
  sgr += parameter;
}

void AddFlag(std::string& sgr, int flag) {
  if (sgr.size() > 2) sgr += ';';
  sgr += static_cast<char>('0' + flag);
}

}  // namespace

int Nearest256(const Rgb& colour) {
  // Entries 16-231: a 6 x 6 x 6 cube of these levels; 232-255: greys from 8 in steps of 10.
  constexpr std::array<int, 6> kLevels = {0x00, 0x5F, 0x87, 0xAF, 0xD7, 0xFF};
  const auto distance = [&](int red, int green, int blue) {
    const int r = red - colour.red, g = green - colour.green, b = blue - colour.blue;
    return r * r + g * g + b * b;
  };
  int best = 16, fewest = -1;
  for (int entry = 16; entry < 256; ++entry) {
    int red, green, blue;
    if (entry < 232) {
      const int cube = entry - 16;
      red = kLevels[static_cast<std::size_t>(cube / 36)];
      green = kLevels[static_cast<std::size_t>(cube / 6 % 6)];
      blue = kLevels[static_cast<std::size_t>(cube % 6)];
    } else {
      red = green = blue = 8 + 10 * (entry - 232);
    }
    const int d = distance(red, green, blue);
    if (fewest < 0 || d < fewest) {
      best = entry;
      fewest = d;
    }
  }
  return best;
}

int AnsiColour(int dosColour) {
  return ((dosColour & 1) << 2) | (dosColour & 2) | ((dosColour & 4) >> 2);
}

std::string AttributeSgr(uint8_t attribute, ColourDepth depth) {
  const SgrParts& parts = PartsOf(attribute, depth);
  std::string sgr = "\x1b[0";
  for (const int flag : parts.flags) {
    if (flag == 1) AddFlag(sgr, flag);
  }
  if (!parts.foreground.empty()) Add(sgr, parts.foreground);
  if (!parts.background.empty()) Add(sgr, parts.background);
  for (const int flag : parts.flags) {
    if (flag != 1) AddFlag(sgr, flag);
  }
  sgr += 'm';
  return sgr;
}

std::string AttributeChangeSgr(int from, uint8_t to, ColourDepth depth) {
  if (from < 0) return AttributeSgr(to, depth);
  const SgrParts& was = PartsOf(static_cast<uint8_t>(from), depth);
  const SgrParts& next = PartsOf(to, depth);
  for (const int flag : was.flags) {
    if (std::ranges::find(next.flags, flag) == next.flags.end()) return AttributeSgr(to, depth);
  }
  std::string sgr = "\x1b[";
  if (next.foreground != was.foreground) Add(sgr, next.foreground);
  if (next.background != was.background) Add(sgr, next.background);
  for (const int flag : next.flags) {
    if (std::ranges::find(was.flags, flag) == was.flags.end()) AddFlag(sgr, flag);
  }
  if (sgr.size() == 2) return {};
  sgr += 'm';
  return sgr;
}

int BlankLook(uint8_t attribute, ColourDepth depth) {
  if (depth != ColourDepth::kMonochrome) return (attribute >> 4) & 7;
  const MonochromeLook look = MonochromeOf(attribute);
  const int bold = look.bold ? 0x08 : 0;
  if (look.reverse) return 0x10 | bold;
  if (look.underline) return 0x20 | bold;
  return 0;
}

}  // namespace host
