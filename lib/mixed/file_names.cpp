/*
 * Checks and cuts DOS file names purely as text, without looking at a disk; the two functions do
 * not depend on each other.
 */
#include "lib/mixed/file_names.h"

#include <string_view>

#include "lib/text/text_case.h"

namespace txw {

namespace {

constexpr std::size_t kLongestName = 8;
constexpr std::size_t kLongestExtension = 3;

bool IsIllegal(char c) {
  // The cast keeps character codes from 128 up positive; as signed chars they would compare below
  // 32 and be refused.
  return static_cast<unsigned char>(c) <= 32 ||
         std::string_view("/\\[]:|<>+=;,\"").find(c) != std::string_view::npos;
}

}  // namespace

int16_t LegalFileName(const std::string& name) {
  constexpr int16_t kLegal = -1;
  constexpr int16_t kIllegal = 0;
  if (name.empty()) return kIllegal;
  for (const char c : name) {
    if (IsIllegal(c)) return kIllegal;
  }
  const std::size_t point = name.find('.');
  if (point == std::string::npos) return name.size() <= kLongestName ? kLegal : kIllegal;
  // "A.B.C" has its first point at 1, which leaves 5 - 1 - 1 = 3 characters, so a later point
  // counts as part of the extension.
  const bool fits = point <= kLongestName && name.size() - point - 1 <= kLongestExtension;
  return fits ? kLegal : kIllegal;
}

std::string FileNamePart(const std::string& path, int16_t keepExt) {
  std::string name = Trim(path);
  const std::size_t colon = name.find(':');
  if (colon != std::string::npos) name.erase(0, colon + 1);
  const std::size_t backslash = name.rfind('\\');
  if (backslash != std::string::npos) name.erase(0, backslash + 1);
  if (keepExt != -1) {
    const std::size_t point = name.find('.');
    if (point != std::string::npos) name.erase(point);
  }
  return name;
}

}  // namespace txw
