#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace pictures {

// A text screen as an SVG picture titled `title`: the cells (character, attribute) row by row,
// `columns` to a row, drawn in the VGA palette with the code page 437 glyphs in a monospace font.
// The background is one rectangle in the commonest colour and one more per run of another colour in
// a row; the glyphs are one text per run of a row in one colour, blanks inside a run kept. Blinking
// cells are drawn as they look while shown. The same cells always give the same text.
std::string ScreenSvg(std::span<const uint8_t> cells, int columns, std::string_view title);

}  // namespace pictures
