/*
 * Checks PrinterReady against made-up printer status registers, handed over by a reader function
 * that replaces the real device.
 */
#include "platform/toolkit/printer_ops.h"

#include <gtest/gtest.h>

#include "tests/support/machine_test.h"

namespace tk {
namespace {

class PrinterOpsTest : public txwtest::MachineTest {};

TEST_F(PrinterOpsTest, ReadyOnlyWithANonZeroStatusFreeOfErrorBits) {
  // The BIOS byte is the register's upper five bits with 48h flipped: D8h gives 90h. Bit 08h or
  // 20h in it means not ready, as 98h and B0h show.
  const struct {
    uint8_t statusRegister;  // BIOS byte in brackets
    int16_t ready;
    const char* printer;
  } cases[] = {
      {0xD8, -1, "not busy and selected (90h)"},
      {0x58, -1, "busy counts as ready (10h)"},
      {0xC8, -1, "off line (80h)"},
      {0xD0, 0, "I/O error (98h)"},
      {0xF8, 0, "out of paper (B0h)"},
      {0x00, 0, "every line low: error set (48h)"},
  };
  for (const auto& c : cases) {
    Machine().printers().SetRegisterReader([&](const auto&) { return c.statusRegister; });
    EXPECT_EQ(PrinterReady(1), c.ready) << c.printer;
  }
}

TEST_F(PrinterOpsTest, PortOneIsTheFirstDeviceAndNoPrinterIsNotReady) {
  Machine().printers().SetRegisterReader([](const std::filesystem::path& device) {
    // Ports count from 1, so port 2 is lp1. Port 0 names no printer.
    return device == "/dev/lp1" ? std::optional<uint8_t>(0xD8) : std::nullopt;
  });
  EXPECT_EQ(PrinterReady(2), -1);
  EXPECT_EQ(PrinterReady(1), 0);
  EXPECT_EQ(PrinterReady(0), 0);
}

}  // namespace
}  // namespace tk
