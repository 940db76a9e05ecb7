#include "platform/dos/dos_names.h"

#include <algorithm>
#include <array>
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
// allow turned into '_', upper-cased, the name cut to the six characters an alias can hold
// and the extension to three.
struct AliasBasis {
  std::string name;
  std::string extension;
};

std::string LegalUpper(std::string_view part, std::size_t longest) {
  std::string text;
  for (const char c : part) {
    if (text.size() == longest) break;
    if (c == '.') continue;
    if (c >= 'a' && c <= 'z') {
      text.push_back(static_cast<char>(c - 'a' + 'A'));
    } else {
      text.push_back(LegalNameByte(static_cast<uint8_t>(c)) ? c : '_');
    }
  }
  return text;
}

// A host name in code page 437, converted once for both the short name and the alias.
struct Converted {
  std::string text;
  bool exact = true;
};

Converted Convert(std::string_view hostName) {
  Converted converted;
  converted.text = Utf8ToCp437(hostName, '_', converted.exact);
  return converted;
}

std::optional<std::string> ShortNameOf(const Converted& converted) {
  if (!converted.exact) return std::nullopt;
  const std::string_view text = converted.text;
  const std::size_t point = text.find('.');
  if (point == std::string_view::npos) {
    if (!LegalPart(text, 8)) return std::nullopt;
  } else if (!LegalPart(text.substr(0, point), 8) || !LegalPart(text.substr(point + 1), 3)) {
    return std::nullopt;
  }
  return AsciiUpper(text);
}

AliasBasis BasisOf(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  text.erase(0, text.find_first_not_of('.') == std::string::npos ? text.size()
                                                                 : text.find_first_not_of('.'));
  AliasBasis basis;
  const std::size_t point = text.rfind('.');
  if (point == std::string::npos) {
    basis.name = LegalUpper(text, 6);
  } else {
    basis.name = LegalUpper(std::string_view(text).substr(0, point), 6);
    basis.extension = LegalUpper(std::string_view(text).substr(point + 1), 3);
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
  static constexpr std::array<bool, 256> kLegal = [] {
    std::array<bool, 256> legal{};
    for (std::size_t b = 0x21; b < 0xFF; ++b) legal[b] = b != 0x7F;
    for (const char c : std::string_view("\"*+,./:;<=>?[\\]|")) {
      legal[static_cast<uint8_t>(c)] = false;
    }
    return legal;
  }();
  return kLegal[byte];
}

std::optional<std::string> ShortName(std::string_view hostName) {
  return ShortNameOf(Convert(hostName));
}

std::vector<std::string> AssignDosNames(const std::vector<std::string>& hostNames) {
  std::vector<std::size_t> order(hostNames.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // A directory listing hands its names over sorted already.
  if (!std::is_sorted(hostNames.begin(), hostNames.end())) {
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return hostNames[a] < hostNames[b]; });
  }

  std::vector<std::string> dosNames(hostNames.size());
  std::unordered_set<std::string> taken;
  taken.reserve(hostNames.size());
  struct Pending {
    std::size_t index;
    std::string text;
  };
  std::vector<Pending> needAlias;
  for (const std::size_t i : order) {
    Converted converted = Convert(hostNames[i]);
    std::optional<std::string> shortName = ShortNameOf(converted);
    if (shortName && taken.insert(*shortName).second) {
      dosNames[i] = std::move(*shortName);
    } else {
      needAlias.push_back({i, std::move(converted.text)});
    }
  }

  // The next number worth trying for each start of an alias, so that many names alike stay
  // linear: numbers below it are taken already.
  std::unordered_map<std::string, int> nextNumber;
  for (Pending& pending : needAlias) {
    const std::size_t i = pending.index;
    const AliasBasis basis = BasisOf(std::move(pending.text));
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
