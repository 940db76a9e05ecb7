#include "platform/dos/dos_names.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/video/code_page_437.h"

namespace pc {

namespace {

constexpr int kLargestAliasNumber = 999999;

bool LegalPart(std::string_view part, std::size_t longest) {
  if (part.empty() || part.size() > longest) return false;
  return std::all_of(part.begin(), part.end(),
                     [](char c) { return LegalNameByte(static_cast<uint8_t>(c)); });
}

// The parts an alias is built from: the name without blanks and leading points, its last
// point splitting it into name and extension, further points dropped, bytes that DOS does not
// allow turned into '_', upper-cased, the extension cut to three characters.
struct AliasBasis {
  std::string name;
  std::string extension;
};

std::string LegalUpper(std::string_view part) {
  std::string text;
  for (const char c : part) {
    if (c == '.') continue;
    text.push_back(LegalNameByte(static_cast<uint8_t>(c)) ? c : '_');
  }
  return AsciiUpper(text);
}

AliasBasis BasisOf(std::string_view hostName) {
  bool exact = true;
  std::string text = Utf8ToCp437(hostName, '_', exact);
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  text.erase(0, text.find_first_not_of('.') == std::string::npos ? text.size()
                                                                 : text.find_first_not_of('.'));
  AliasBasis basis;
  const std::size_t point = text.rfind('.');
  if (point == std::string::npos) {
    basis.name = LegalUpper(text);
  } else {
    basis.name = LegalUpper(std::string_view(text).substr(0, point));
    basis.extension = LegalUpper(std::string_view(text).substr(point + 1)).substr(0, 3);
  }
  if (basis.name.empty()) basis.name.assign(1, '_');
  return basis;
}

std::string Alias(const AliasBasis& basis, int number) {
  std::string tail(1, '~');
  tail += std::to_string(number);
  std::string alias = basis.name.substr(0, 8 - tail.size()) + tail;
  if (!basis.extension.empty()) alias += "." + basis.extension;
  return alias;
}

}  // namespace

std::string AsciiUpper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

bool LegalNameByte(uint8_t byte) {
  if (byte >= 0x80) return byte != 0xFF;
  if (byte <= 0x20 || byte == 0x7F) return false;
  constexpr std::string_view kForbidden = "\"*+,./:;<=>?[\\]|";
  return kForbidden.find(static_cast<char>(byte)) == std::string_view::npos;
}

std::optional<std::string> ShortName(std::string_view hostName) {
  bool exact = true;
  const std::string text = Utf8ToCp437(hostName, '_', exact);
  if (!exact) return std::nullopt;
  const std::size_t point = text.find('.');
  if (point == std::string::npos) {
    if (!LegalPart(text, 8)) return std::nullopt;
  } else {
    const std::string_view name = std::string_view(text).substr(0, point);
    const std::string_view extension = std::string_view(text).substr(point + 1);
    if (!LegalPart(name, 8) || !LegalPart(extension, 3)) return std::nullopt;
  }
  return AsciiUpper(text);
}

std::vector<std::string> AssignDosNames(const std::vector<std::string>& hostNames) {
  std::vector<std::size_t> order(hostNames.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return hostNames[a] < hostNames[b]; });

  std::vector<std::string> dosNames(hostNames.size());
  std::unordered_set<std::string> taken;
  std::vector<std::size_t> needAlias;
  for (const std::size_t i : order) {
    std::optional<std::string> shortName = ShortName(hostNames[i]);
    if (shortName && taken.insert(*shortName).second) {
      dosNames[i] = std::move(*shortName);
    } else {
      needAlias.push_back(i);
    }
  }

  // The next number worth trying for each start of an alias, so that many names alike stay
  // linear: numbers below it are taken already.
  std::unordered_map<std::string, int> nextNumber;
  for (const std::size_t i : needAlias) {
    const AliasBasis basis = BasisOf(hostNames[i]);
    const std::string start = basis.name.substr(0, 6) + "." + basis.extension;
    int& number = nextNumber.try_emplace(start, 1).first->second;
    for (; number <= kLargestAliasNumber; ++number) {
      std::string alias = Alias(basis, number);
      if (taken.insert(alias).second) {
        dosNames[i] = std::move(alias);
        ++number;
        break;
      }
    }
  }
  return dosNames;
}

}  // namespace pc
