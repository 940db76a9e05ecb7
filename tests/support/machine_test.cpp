/*
 * Sets up a simulated machine for each test and reads its screen back as text and attributes. The
 * readers take rows and columns from 1, and work either on the live video memory or on a saved
 * copy of the cells.
 */
#include "tests/support/machine_test.h"

#include "platform/video/code_page_437.h"

namespace txwtest {

pc::MachineConfig MonochromeConfig() {
  pc::MachineConfig config;
  config.adapter = pc::Adapter::kMonochrome;
  return config;
}

pc::MachineConfig NoMouseConfig() {
  pc::MachineConfig config;
  config.mouseDriver = false;
  return config;
}

void MachineTest::SetUp() {
  // MakeConfig is called here and not in a constructor, where the override of a derived test would
  // not be reached.
  machine_ = std::make_unique<pc::Machine>(host_, MakeConfig());
  scope_ = std::make_unique<pc::MachineScope>(*machine_);
}

void MachineTest::TearDown() {
  // The scope refers to the machine, so it goes first.
  scope_.reset();
  machine_.reset();
}

std::string MachineTest::RowText(int row, int from, int to) const {
  std::string bytes;
  for (int column = from; column <= to; ++column)
    bytes.push_back(static_cast<char>(Char(row, column)));
  return pc::Cp437ToUtf8(bytes);
}

std::string MachineTest::RowText(const std::vector<uint8_t>& cells, int row, int from, int to) {
  std::string bytes;
  for (int column = from; column <= to; ++column) {
    // A cell is two bytes, the character and then the attribute: row 2, column 3 has its character
    // at (80 + 2) * 2 = 164 and its attribute at 165.
    bytes.push_back(
        static_cast<char>(cells[static_cast<std::size_t>(((row - 1) * 80 + column - 1) * 2)]));
  }
  return pc::Cp437ToUtf8(bytes);
}

uint8_t MachineTest::Attr(const std::vector<uint8_t>& cells, int row, int column) {
  return cells[static_cast<std::size_t>(((row - 1) * 80 + column - 1) * 2 + 1)];
}

ScreenRows MachineTest::TextRows() const {
  ScreenRows rows;
  for (int row = 1; row <= 25; ++row) {
    std::string text;
    // Stays one byte for each cell, so that an index into the row is still a column.
    for (int column = 1; column <= 80; ++column)
      text.push_back(static_cast<char>(Char(row, column)));
    rows.push_back(std::move(text));
  }
  return rows;
}

std::string MachineTest::Picture(int top, int left, int bottom, int right) const {
  std::string picture;
  for (int row = top; row <= bottom; ++row) {
    if (row > top) picture += '\n';
    picture += RowText(row, left, right);
  }
  return picture;
}

uint8_t MachineTest::Attr(int row, int column) const {
  return machine_->video().Attribute(row, column);
}

uint8_t MachineTest::Char(int row, int column) const {
  return machine_->video().Character(row, column);
}

std::string MachineTest::DirectoryOf(char letter) {
  std::string directory = "?";
  // Drives count from 1, so 'C' gives 3; the letter must be a capital.
  machine_->dos().CurrentDirectory(static_cast<uint8_t>(letter - 'A' + 1), directory);
  return directory;
}

}  // namespace txwtest
