/*
 * Checks the SVG text that ScreenSvg makes from small hand-built screens. Row builds the cells and
 * Lines picks out the elements of one kind, so a test can state the exact texts or rectangles it
 * expects without the rest of the picture. This works because the drawing puts each element on a
 * line of its own. One test covers how glyphs are cut into runs, the other the title, the size and
 * the backgrounds.
 */
#include "tests/pictures/svg_screen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace pictures {
namespace {

// One row of cells: the characters, and the attribute of each (as many as characters).
std::vector<uint8_t> Row(const std::string& characters, const std::vector<uint8_t>& attributes) {
  std::vector<uint8_t> cells;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    // The cast keeps codes above 7Fh as bytes 128 to 255 where char is signed.
    cells.push_back(static_cast<uint8_t>(characters[i]));
    cells.push_back(attributes[i]);
  }
  return cells;
}

// The lines of the picture that start with the prefix, joined by newlines.
std::string Lines(const std::string& svg, const std::string& prefix) {
  std::istringstream in(svg);
  std::string line, lines;
  while (std::getline(in, line)) {
    // getline drops the newline, so it is put back; a picture with no matching line gives an empty
    // string.
    if (line.starts_with(prefix)) lines += line + '\n';
  }
  return lines;
}

// One screen of a single row and the text elements expected from it. The characters are a
// std::string because one case holds a zero byte, which would end a plain C string.
struct TextCase {
  const char* name;
  std::string characters;
  std::vector<uint8_t> attributes;
  std::string texts;
};

TEST(ScreenSvgTest, GlyphsAreOneTextPerRunOfAColour) {
  const TextCase cases[] = {
      {"blanks inside a run are kept, around it dropped",
       " A B ",
       {7, 7, 7, 7, 7},
       "<text x=\"9\" y=\"14\" textLength=\"27\" fill=\"#aaaaaa\">A B</text>\n"},
      {"a blank takes no colour, so it joins a run",
       "AB C",
       {7, 7, 0x1E, 7},
       "<text x=\"0\" y=\"14\" textLength=\"36\" fill=\"#aaaaaa\">AB C</text>\n"},
      {"another colour starts a run",
       "ABC",
       {7, 0x0E, 0x0E},
       "<text x=\"0\" y=\"14\" textLength=\"9\" fill=\"#aaaaaa\">A</text>\n"
       "<text x=\"9\" y=\"14\" textLength=\"18\" fill=\"#ffff55\">BC</text>\n"},
      {"blink draws the character in its colour",
       "AB",
       {0x86, 0x86},
       "<text x=\"0\" y=\"14\" textLength=\"18\" fill=\"#aa5500\">AB</text>\n"},
      {"code page 437 glyphs as Unicode; NUL and 255 are blanks",
       std::string("\xC9\xCD\0\xFF\x01", 5),
       {7, 7, 7, 7, 7},
       "<text x=\"0\" y=\"14\" textLength=\"45\" fill=\"#aaaaaa\">╔═  ☺</text>\n"},
      {"markup characters are escaped",
       "<&>",
       {7, 7, 7},
       "<text x=\"0\" y=\"14\" textLength=\"27\" fill=\"#aaaaaa\">&lt;&amp;&gt;</text>\n"},
      {"a blank row draws no text", "   ", {0x0F, 0x0F, 0x0F}, ""},
  };
  for (const TextCase& c : cases) {
    const std::vector<uint8_t> cells = Row(c.characters, c.attributes);
    // The column count is the length of the text, so the whole text makes exactly one row and y
    // stays 14.
    EXPECT_EQ(Lines(ScreenSvg(cells, static_cast<int>(c.characters.size()), ""), "<text"), c.texts)
        << c.name;
  }
}

TEST(ScreenSvgTest, TitleAndBackgroundOfTheCommonestColourWithARectPerRunOfAnother) {
  // Two rows of four: mostly blue; red (with blink) in row 1, light grey in row 2.
  std::vector<uint8_t> cells = Row("    ", {0x10, 0xC0, 0x40, 0x10});
  // Blue now holds five of the eight cells. C0h and 40h both have background 4 once blink is
  // dropped, so they share one rectangle 2 * 9 = 18 wide; 70h has background 7 and starts the
  // second row at y = 17.
  const std::vector<uint8_t> second = Row("    ", {0x70, 0x10, 0x10, 0x10});
  cells.insert(cells.end(), second.begin(), second.end());
  // Four columns and two rows give 4 * 9 = 36 by 2 * 17 = 34.
  const std::string svg = ScreenSvg(cells, 4, "Mail & <news>");
  EXPECT_TRUE(
      svg.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"36\" "
                      "height=\"34\" viewBox=\"0 0 36 34\""))
      << svg;
  EXPECT_EQ(Lines(svg, "<title"), "<title>Mail &amp; &lt;news&gt;</title>\n");
  EXPECT_EQ(Lines(svg, "<rect"),
            "<rect width=\"100%\" height=\"100%\" fill=\"#0000aa\"/>\n"
            "<rect x=\"9\" y=\"0\" width=\"18\" height=\"17\" fill=\"#aa0000\"/>\n"
            "<rect x=\"0\" y=\"17\" width=\"9\" height=\"17\" fill=\"#aaaaaa\"/>\n");
  EXPECT_TRUE(svg.ends_with("</svg>\n"));
}

}  // namespace
}  // namespace pictures
