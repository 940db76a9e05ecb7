#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

namespace pc {

// The BIOS status byte (interrupt 17h) of a parallel port's status register. The register's
// error (08h) and acknowledge (40h) lines read 0 when active, the BIOS byte's read 1; bit 7
// reads 1 when the printer is not busy in both; the low three bits, unused in the register,
// are cleared (the BIOS's time-out bit 01h is never set).
uint8_t BiosPrinterStatus(uint8_t statusRegister);

// Reads the status register of a Linux printer device with the LPGETSTATUS ioctl, opening it
// without blocking; nothing when the device is missing, not accessible, no character device
// (then it is not even opened) or not a printer.
std::optional<uint8_t> ReadPrinterRegister(const std::filesystem::path& device);

// The BIOS printer service over the host's printer devices, one per port (0 = LPT1).
class PrinterPorts {
 public:
  static constexpr int kPorts = 4;
  using RegisterReader = std::function<std::optional<uint8_t>(const std::filesystem::path&)>;

  // Port n is /dev/lp(n) unless `devices` names another device for it.
  static std::array<std::filesystem::path, kPorts> DefaultDevices();

  explicit PrinterPorts(std::array<std::filesystem::path, kPorts> devices,
                        RegisterReader reader = ReadPrinterRegister)
      : devices_(std::move(devices)), reader_(std::move(reader)) {}

  // Status of a port (function 2). A port without a device, or one that does not answer,
  // gives 0, the BIOS's answer for no printer.
  uint8_t Status(int port) const;

  // Where status registers are read from; tests stand in a printer here.
  void SetRegisterReader(RegisterReader reader) { reader_ = std::move(reader); }

 private:
  std::array<std::filesystem::path, kPorts> devices_;
  RegisterReader reader_;
};

}  // namespace pc
