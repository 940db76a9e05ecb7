/*
 * Replays output bytes onto a grid of cells, so that a test can look up what each cell ended up
 * showing. Apply walks the bytes once: an ESC goes to Sequence, which changes the drawing state
 * and returns how many bytes to skip, while text lands at the cursor in the current SGR. State
 * carries over between calls but unfinished input does not, so a sequence or character must arrive
 * whole.
 */
#include "tests/platform/host/terminal/terminal_model.h"

namespace host::testing {

TerminalModel::TerminalModel(int rows, int columns)
    : rows_(rows), columns_(columns), cells_(static_cast<std::size_t>(rows * columns)) {}

const TerminalModel::Cell& TerminalModel::At(int row, int column) const {
  return cells_.at(static_cast<std::size_t>((row - 1) * columns_ + (column - 1)));
}

void TerminalModel::Apply(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte == 0x1b) {
      i += Sequence(bytes.substr(i));
      continue;
    }
    if (byte < 0x20 || byte == 0x7f) {
      ++faults_;
      ++i;
      continue;
    }
    // The lead byte gives the length: 0xE2 takes three bytes as one glyph.
    std::size_t length = 1;
    if (byte >= 0xF0) {
      length = 4;
    } else if (byte >= 0xE0) {
      length = 3;
    } else if (byte >= 0xC0) {
      length = 2;
    }
    if (row_ < 1 || row_ > rows_ || column_ < 1 || column_ > columns_) {
      ++faults_;
    } else {
      Cell& cell = cells_[static_cast<std::size_t>((row_ - 1) * columns_ + (column_ - 1))];
      cell.glyph = std::string(bytes.substr(i, length));
      cell.sgr = sgr_;
    }
    // Moves on even after a fault and does not wrap, so each glyph past the right edge is a fault
    // of its own.
    ++column_;
    ++glyphsWritten_;
    i += length;
  }
}

std::size_t TerminalModel::Sequence(std::string_view bytes) {
  if (bytes.size() < 3 || bytes[1] != '[') {
    ++faults_;
    return 1;
  }
  // Starts past the '[', which itself lies in the range of final bytes.
  std::size_t end = 2;
  while (end < bytes.size() && !(bytes[end] >= 0x40 && bytes[end] <= 0x7e)) ++end;
  if (end == bytes.size()) {
    ++faults_;
    return bytes.size();
  }
  const std::string_view parameters = bytes.substr(2, end - 2);
  const char final = bytes[end];
  const std::size_t length = end + 1;
  if (final == 'm') {
    sgr_ = std::string(bytes.substr(0, length));
  } else if (final == 'H') {
    // "5;12" gives row 5, column 12. The home position must be written out as 1;1, since stoi
    // throws on an empty string.
    const std::size_t semicolon = parameters.find(';');
    row_ = std::stoi(std::string(parameters.substr(0, semicolon)));
    column_ = std::stoi(std::string(parameters.substr(semicolon + 1)));
  } else if (final == 'J' && parameters == "2") {
    for (Cell& cell : cells_) cell = Cell{" ", sgr_};
    ++clears_;
  } else if ((final == 'h' || final == 'l') && parameters == "?25") {
    cursorVisible_ = final == 'h';
  } else if ((final == 'h' || final == 'l') && parameters == "?2026") {
    synchronized_ = final == 'h';
  } else {
    ++faults_;
  }
  return length;
}

}  // namespace host::testing
