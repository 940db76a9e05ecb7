// Short examples of the printer and disk services, shown on their routines' pages in the
// reference.
#include <cstdint>
#include <string>

#include <txw/lib/mixed/printer_check.h>
#include <txw/lib/mixed/volume_info.h>

namespace examples {

bool PrinterCheckExample() {
  // [PrinterCheck]
  int16_t ready = 0;
  txw::PrinterCheck(1, ready);  // LPT1; asks on the bottom row until it is ready or Esc
  return ready != 0;            // -1 ready, 0 the user gave up
  // [PrinterCheck]
}

std::string VolumeInfoExample() {
  // [VolumeInfo]
  std::string label, serial, fsType;
  txw::VolumeInfo(0, "D", label, serial, fsType);  // setFlag 0: only read
  // label: the 11 label bytes; serial: hexadecimal, such as "1A2B3C4D"; fsType: 8 bytes
  label = "BBS";  // to set: the label, and the serial in hexadecimal
  serial = "2027";
  txw::VolumeInfo(-1, "D", label, serial, fsType);  // label now "BBS        ", serial "2027"
  return serial;
  // [VolumeInfo]
}

}  // namespace examples
