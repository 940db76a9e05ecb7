#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/host/headless/headless_host.h"
#include "platform/machine/machine.h"
#include "tests/support/box_check.h"

namespace txwtest {

// Machine configurations that several tests use: a monochrome adapter (text at B000h), and a
// machine without a mouse driver.
pc::MachineConfig MonochromeConfig();
pc::MachineConfig NoMouseConfig();

// A test with a machine on the headless host, installed for the library. Override
// MakeConfig to change the machine; read the screen as text and attributes.
class MachineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  virtual pc::MachineConfig MakeConfig() { return {}; }

  pc::Machine& Machine() { return *machine_; }
  host::HeadlessHost host_;

  // The cells of a row from one column to another, as UTF-8.
  std::string RowText(int row, int from = 1, int to = 80) const;
  // The characters of the whole screen, row by row, in code page 437.
  ScreenRows TextRows() const;
  // A rectangle of the screen as UTF-8 rows joined by newlines.
  std::string Picture(int top, int left, int bottom, int right) const;
  uint8_t Attr(int row, int column) const;
  // The current directory of a drive as DOS reports it ("?" when DOS refuses the drive).
  std::string DirectoryOf(char letter);
  // The same for a screen recorded by the headless host.
  static std::string RowText(const std::vector<uint8_t>& cells, int row, int from = 1, int to = 80);
  static uint8_t Attr(const std::vector<uint8_t>& cells, int row, int column);
  uint8_t Char(int row, int column) const;

 private:
  std::unique_ptr<pc::Machine> machine_;
  std::unique_ptr<pc::MachineScope> scope_;
};

}  // namespace txwtest
