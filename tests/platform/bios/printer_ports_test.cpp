#include "platform/bios/printer_ports.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/temp_tree.h"

namespace pc {
namespace {

TEST(PrinterPortsTest, StatusRegisterBecomesTheBiosStatusByte) {
  // Register: 80h not busy, 40h acknowledge (0 = active), 20h paper out, 10h selected,
  // 08h error (0 = active). BIOS byte: 80h not busy, 40h acknowledge, 20h out of paper,
  // 10h selected, 08h I/O error, all active when 1.
  const struct {
    uint8_t statusRegister;
    uint8_t bios;
    const char* printer;
  } cases[] = {
      {0xD8, 0x90, "ready: not busy, selected, no acknowledge, no error"},
      {0x98, 0xD0, "ready and acknowledging"},
      {0x58, 0x10, "busy"},
      {0xD0, 0x98, "error"},
      {0xF8, 0xB0, "out of paper"},
      {0xC8, 0x80, "off line"},
      {0x00, 0x48, "every line low"},
      {0xFF, 0xB0, "every line high; the unused low bits are dropped"},
      {0x07, 0x48, "only the unused bits"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BiosPrinterStatus(c.statusRegister), c.bios) << c.printer;
  }
}

TEST(PrinterPortsTest, MissingOrUnfitDeviceIsNoPrinter) {
  txwtest::TempTree tree;
  const std::filesystem::path file = tree.File("not-a-printer", "x");
  for (const std::filesystem::path& device :
       {tree.Root() / "absent", file, tree.Root(), std::filesystem::path("/dev/null")}) {
    EXPECT_FALSE(ReadPrinterRegister(device)) << device;
    PrinterPorts ports({device, {}, {}, {}});
    EXPECT_EQ(ports.Status(0), 0) << device;
  }
}

TEST(PrinterPortsTest, AFifoIsNotOpened) {
  txwtest::TempTree tree;
  const std::filesystem::path fifo = tree.Root() / "lp";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_FALSE(ReadPrinterRegister(fifo));
  // A writer that came and went would have ended the reader's input: it would see a hang-up.
  pollfd events{reader, POLLIN, 0};
  ASSERT_EQ(poll(&events, 1, 0) >= 0, true);
  EXPECT_EQ(events.revents & POLLHUP, 0);
  close(reader);
}

TEST(PrinterPortsTest, PortsBeyondTheTableOrWithoutDeviceAreNoPrinter) {
  int reads = 0;
  PrinterPorts ports({"/dev/lp7", {}, {}, {}}, [&](const std::filesystem::path& device) {
    ++reads;
    return device == "/dev/lp7" ? std::optional<uint8_t>(0xD8) : std::nullopt;
  });
  EXPECT_EQ(ports.Status(0), 0x90);
  EXPECT_EQ(ports.Status(1), 0);
  EXPECT_EQ(ports.Status(-1), 0);
  EXPECT_EQ(ports.Status(PrinterPorts::kPorts), 0);
  EXPECT_EQ(reads, 1);
}

TEST(PrinterPortsTest, PortNUsesDevLpNMinusOneByDefault) {
  const auto devices = PrinterPorts::DefaultDevices();
  EXPECT_EQ(devices[0], "/dev/lp0");
  EXPECT_EQ(devices[3], "/dev/lp3");
}

}  // namespace
}  // namespace pc
