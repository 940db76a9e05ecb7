// The frame renderer over random screens, terminal sizes, colour depths, the sequences a
// terminal takes and frame sequences, its output replayed on a terminal model. No frame may send
// a byte the model does not expect (a raw control byte, an unknown sequence, a write past the
// right edge, a repeat that follows no glyph), and on a terminal that holds the whole screen every
// cell must show the glyph of its screen cell, in its colours (a blank in its look).
#include <vector>

#include "fuzz/fuzz_input.h"
#include "platform/host/terminal/attribute_style.h"
#include "platform/host/terminal/frame_renderer.h"
#include "platform/video/code_page_437.h"
#include "tests/support/terminal_model.h"

namespace {

using txwfuzz::Require;

constexpr int kRows = 25;
constexpr int kColumns = 80;

void CheckCells(const txwtest::TerminalModel& model, const host::ScreenPlacement& placement,
                const pc::ScreenView& view, host::GlyphSet glyphs, host::ColourDepth depth) {
  // The text-mode mouse cursor inverts its cell's colours.
  constexpr uint8_t kMouseCursorMask = 0x77;
  for (int row = 1; row <= placement.rows; ++row) {
    for (int column = 1; column <= placement.columns; ++column) {
      const auto at = static_cast<std::size_t>(((row - 1) * kColumns + column - 1) * 2);
      const uint8_t character = view.cells[at];
      uint8_t attribute = view.cells[at + 1];
      if (view.mouse.visible && view.mouse.row == row && view.mouse.column == column) {
        attribute ^= kMouseCursorMask;
      }
      const std::string expected = glyphs == host::GlyphSet::kUtf8
                                       ? std::string(pc::GlyphUtf8(character))
                                       : std::string(1, pc::GlyphAscii(character));
      const txwtest::TerminalModel::Cell& cell =
          model.At(placement.top + row, placement.left + column);
      Require(cell.glyph == expected, "a terminal cell shows another glyph than its screen cell");
      const std::string sgr = host::AttributeSgr(attribute, depth);
      Require(expected == " "
                  ? cell.style.BlankLook() == txwtest::TerminalModel::StyleOf(sgr).BlankLook()
                  : cell.sgr == sgr,
              "a terminal cell shows other colours than its screen cell");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  txwfuzz::FuzzInput input(data, size);
  const uint8_t setup = input.Byte();
  const host::GlyphSet glyphs = setup & 1 ? host::GlyphSet::kAscii : host::GlyphSet::kUtf8;
  const auto colours = static_cast<host::ColourDepth>((setup >> 1) % 4);
  const host::TerminalSequences sequences{
      static_cast<host::TerminalSequences::Repeat>((setup >> 4) % 3), (setup & 0x40) != 0,
      (setup & 0x80) == 0};
  const host::TerminalSize terminal{1 + input.Byte() % 40, 1 + input.Byte() % 120};
  host::FrameRenderer renderer(glyphs, colours, terminal, sequences);
  txwtest::TerminalModel model(terminal.rows, terminal.columns);

  std::vector<uint8_t> cells(kRows * kColumns * 2);
  for (uint8_t& byte : cells) byte = input.Byte();
  pc::ScreenView view;
  view.rows = kRows;
  view.columns = kColumns;
  view.monochrome = setup & 4;
  const host::ColourDepth depth = view.monochrome ? host::ColourDepth::kMonochrome : colours;
  for (int frame = 0; frame < 4; ++frame) {
    view.cells = cells;
    view.cursor = {1 + input.Byte() % kRows, 1 + input.Byte() % kColumns, (input.Byte() & 1) != 0};
    view.mouse.visible = (input.Byte() & 1) != 0;
    view.mouse.row = 1 + input.Byte() % kRows;
    view.mouse.column = 1 + input.Byte() % kColumns;
    model.Apply(renderer.Render(view));
    Require(model.faults() == 0, "the renderer sent bytes a terminal does not expect");
    Require(!model.inSynchronizedUpdate(), "a frame left the synchronized update open");
    if (terminal.rows >= kRows && terminal.columns >= kColumns) {
      CheckCells(model, renderer.placement(), view, glyphs, depth);
    }
    // The next frame changes a run of cells.
    std::size_t at = input.Word() % cells.size();
    for (const char byte : input.Bytes(input.Byte())) {
      cells[at] = static_cast<uint8_t>(byte);
      at = (at + 1) % cells.size();
    }
  }
  return 0;
}
