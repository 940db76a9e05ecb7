#include "platform/bios/printer_ports.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace pc {

namespace {

constexpr uint8_t kActiveLow = 0x48;  // acknowledge and error
constexpr uint8_t kStatusLines = 0xF8;

}  // namespace

uint8_t BiosPrinterStatus(uint8_t statusRegister) {
  return static_cast<uint8_t>((statusRegister & kStatusLines) ^ kActiveLow);
}

std::optional<uint8_t> ReadPrinterRegister(const std::filesystem::path& device) {
  // Only a character device is opened for writing: a FIFO's reader would see the close as the
  // end of its input, and a regular file is no printer.
  struct stat info {};
  if (stat(device.c_str(), &info) != 0 || !S_ISCHR(info.st_mode)) return std::nullopt;
  const int fd = open(device.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  int status = 0;
  // Checked again on the open file, in case the name was replaced in between.
  const bool answered =
      fstat(fd, &info) == 0 && S_ISCHR(info.st_mode) && ioctl(fd, LPGETSTATUS, &status) == 0;
  close(fd);
  if (!answered) return std::nullopt;
  return static_cast<uint8_t>(status & 0xFF);
}

std::array<std::filesystem::path, PrinterPorts::kPorts> PrinterPorts::DefaultDevices() {
  std::array<std::filesystem::path, kPorts> devices;
  for (int port = 0; port < kPorts; ++port) {
    devices[static_cast<std::size_t>(port)] = "/dev/lp" + std::to_string(port);
  }
  return devices;
}

uint8_t PrinterPorts::Status(int port) const {
  if (port < 0 || port >= kPorts) return 0;
  const std::filesystem::path& device = devices_[static_cast<std::size_t>(port)];
  if (device.empty()) return 0;
  const std::optional<uint8_t> statusRegister = reader_(device);
  return statusRegister ? BiosPrinterStatus(*statusRegister) : 0;
}

}  // namespace pc
