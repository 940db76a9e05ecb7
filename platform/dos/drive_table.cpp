/*
 * Builds the table that maps drive letters to host directories, either the fixed default or one
 * read from a setting of LETTER=HOSTDIR entries separated by semicolons. A bad entry ends the
 * parse with a ConfigError that quotes it, so a caller gets a complete table or none.
 */
#include <string>

#include "platform/dos/dos.h"

namespace pc {

namespace {

[[noreturn]] void Reject(std::string_view entry, std::string_view why) {
  throw ConfigError("TXW_DRIVES: " + std::string(why) + " in \"" + std::string(entry) + "\"");
}

}  // namespace

DriveTable DriveTable::Default() {
  DriveTable table;
  table.roots[2] = "/";
  return table;
}

DriveTable DriveTable::Parse(std::string_view setting) {
  DriveTable table;
  const std::string_view whole = setting;
  bool anyDrive = false;
  while (!setting.empty()) {
    const std::size_t end = setting.find(';');
    const std::string_view entry = setting.substr(0, end);
    setting = end == std::string_view::npos ? std::string_view() : setting.substr(end + 1);
    if (entry.empty()) continue;

    const std::size_t equals = entry.find('=');
    // An entry without '=' fails here too, since npos is not 1.
    if (equals != 1) Reject(entry, "expected LETTER=HOSTDIR");
    const char letter = entry[0];
    const bool upper = letter >= 'A' && letter <= 'Z';
    const bool lower = letter >= 'a' && letter <= 'z';
    if (!upper && !lower) Reject(entry, "the drive must be a letter A to Z");
    const std::filesystem::path root(entry.substr(2));
    if (root.empty()) Reject(entry, "the directory is empty");
    if (!root.is_absolute()) Reject(entry, "the directory must be absolute");
    // The low five bits of a letter ignore its case: 'C' (0x43) and 'c' (0x63) both give 3, hence
    // slot 2.
    std::filesystem::path& slot = table.roots[(letter & 31) - 1];
    if (!slot.empty()) Reject(entry, "the drive is given twice");
    slot = root;
    anyDrive = true;
  }
  // The program needs a drive to start on.
  if (!anyDrive) Reject(whole, "no drive given");
  return table;
}

}  // namespace pc
