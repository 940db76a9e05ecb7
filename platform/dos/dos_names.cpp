#include "platform/dos/dos_names.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <numeric>
#include <string>
#include <utility>

#include "platform/video/code_page_437.h"

namespace pc {

namespace {

constexpr int kLargestAliasNumber = 999999;

// Spreads every bit of a word over all the bits of the result: aliases alike differ in a few
// bytes only.
uint64_t Mix(uint64_t word) {
  word ^= word >> 33;
  word *= 0xFF51AFD7ED558CCDULL;
  word ^= word >> 33;
  word *= 0xC4CEB9FE1A85EC53ULL;
  return word ^ word >> 33;
}

// Whether every byte of a text is printable ASCII (20h to 7Eh), eight bytes at a time.
bool PrintableAscii(std::string_view text) {
  constexpr uint64_t kEach = 0x0101010101010101ULL;
  constexpr uint64_t kHighBits = 0x8080808080808080ULL;
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    uint64_t word = 0;
    std::memcpy(&word, text.data() + i, 8);
    // A byte below 20h sets its high bit in the first term, one above 7Eh in the second; a
    // borrow or carry only starts at such a byte.
    if ((((word - kEach * 0x20) & ~word) | (word + kEach) | word) & kHighBits) return false;
  }
  for (; i < text.size(); ++i) {
    if (static_cast<uint8_t>(text[i] - 0x20) >= 0x5F) return false;
  }
  return true;
}

bool LegalPart(std::string_view part, std::size_t longest) {
  if (part.empty() || part.size() > longest) return false;
  return std::all_of(part.begin(), part.end(),
                     [](char c) { return LegalNameByte(static_cast<uint8_t>(c)); });
}

// A DOS name, or the start of an alias, in place: at most 12 bytes, the rest zero. No DOS
// name holds a zero byte, so the bytes alone tell names apart and the empty name marks a free
// slot of a NameTable.
class ShortText {
 public:
  static constexpr std::size_t kLongest = 12;

  void Append(char c) { bytes_[size_++] = c; }
  void Append(std::string_view text) {
    for (const char c : text) Append(c);
  }
  std::size_t Size() const { return size_; }
  std::string_view View() const { return {bytes_.data(), size_}; }
  uint64_t Hash() const {
    uint64_t low = 0;
    uint64_t high = 0;
    std::memcpy(&low, bytes_.data(), 8);
    std::memcpy(&high, bytes_.data() + 8, 4);
    return Mix(low ^ Mix(high));
  }
  bool operator==(const ShortText& other) const {
    return std::memcmp(bytes_.data(), other.bytes_.data(), kLongest) == 0;
  }

 private:
  std::array<char, kLongest> bytes_{};
  uint8_t size_ = 0;
};

// A hash table from ShortText to a number, sized once for the names of a directory: no
// allocation per name.
class NameTable {
 public:
  explicit NameTable(std::size_t most) : slots_(std::bit_ceil(2 * most + 2)) {}

  // The number kept for `key`, after putting it in with `initial` if it was not there; and
  // whether it was put in now.
  std::pair<int&, bool> Emplace(const ShortText& key, int initial) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = key.Hash() & mask;; i = (i + 1) & mask) {
      Slot& slot = slots_[i];
      if (slot.key == key) return {slot.number, false};
      if (slot.key.Size() == 0) {
        slot.key = key;
        slot.number = initial;
        return {slot.number, true};
      }
    }
  }
  bool Insert(const ShortText& key) { return Emplace(key, 0).second; }

 private:
  struct Slot {
    ShortText key;
    int number = 0;
  };
  std::vector<Slot> slots_;
};

// A host name in code page 437. Printable ASCII is its own code page 437 text and needs no
// conversion, nor a copy.
class Converted {
 public:
  explicit Converted(std::string_view hostName) : text_(hostName) {
    if (!PrintableAscii(hostName)) {
      converted_ = Utf8ToCp437(hostName, '_', exact_);
      text_ = converted_;
    }
  }
  Converted(const Converted&) = delete;
  Converted& operator=(const Converted&) = delete;

  std::string_view Text() const { return text_; }
  // Whether every character of the host name has its own code page 437 byte.
  bool Exact() const { return exact_; }

 private:
  std::string converted_;
  std::string_view text_;
  bool exact_ = true;
};

// The upper-cased name when the host name is a valid 8.3 name in code page 437.
std::optional<ShortText> ShortNameOf(std::string_view hostName) {
  // Twelve characters of code page 437 take at most three bytes each in UTF-8.
  if (hostName.size() > 3 * ShortText::kLongest) return std::nullopt;
  const Converted converted(hostName);
  if (!converted.Exact()) return std::nullopt;
  const std::string_view text = converted.Text();
  const std::size_t point = text.find('.');
  if (point == std::string_view::npos) {
    if (!LegalPart(text, 8)) return std::nullopt;
  } else if (!LegalPart(text.substr(0, point), 8) || !LegalPart(text.substr(point + 1), 3)) {
    return std::nullopt;
  }
  ShortText name;
  for (const char c : text)
    name.Append(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
  return name;
}

// The parts an alias is built from: the name without blanks and leading points, its last
// point splitting it into name and extension, further points dropped, bytes that DOS does not
// allow turned into '_', upper-cased, the name cut to the six characters an alias can hold
// and the extension to three.
struct AliasBasis {
  ShortText name;
  ShortText extension;
};

// `part` upper-cased as an alias holds it, blanks and points left out, up to `longest`.
ShortText LegalUpper(std::string_view part, std::size_t longest) {
  ShortText text;
  for (const char c : part) {
    if (text.Size() == longest) break;
    if (c == '.' || c == ' ') continue;
    if (c >= 'a' && c <= 'z') {
      text.Append(static_cast<char>(c - 'a' + 'A'));
    } else {
      text.Append(LegalNameByte(static_cast<uint8_t>(c)) ? c : '_');
    }
  }
  return text;
}

AliasBasis BasisOf(std::string_view text) {
  // Blanks go first, then the points that lead what is left.
  const std::size_t first = text.find_first_not_of(". ");
  text.remove_prefix(first == std::string_view::npos ? text.size() : first);
  AliasBasis basis;
  const std::size_t point = text.rfind('.');
  if (point == std::string_view::npos) {
    basis.name = LegalUpper(text, 6);
  } else {
    basis.name = LegalUpper(text.substr(0, point), 6);
    basis.extension = LegalUpper(text.substr(point + 1), 3);
  }
  if (basis.name.Size() == 0) basis.name.Append('_');
  return basis;
}

// The start that aliases with the same numbering share: the name, a point, the extension.
ShortText StartOf(const AliasBasis& basis) {
  ShortText start = basis.name;
  start.Append('.');
  start.Append(basis.extension.View());
  return start;
}

ShortText Alias(const AliasBasis& basis, int number) {
  std::array<char, 8> digits{};
  const std::to_chars_result written =
      std::to_chars(digits.data(), digits.data() + digits.size(), number);
  const std::string_view numberText(digits.data(),
                                    static_cast<std::size_t>(written.ptr - digits.data()));
  ShortText alias;
  alias.Append(basis.name.View().substr(0, 8 - 1 - numberText.size()));
  alias.Append('~');
  alias.Append(numberText);
  if (basis.extension.Size() != 0) {
    alias.Append('.');
    alias.Append(basis.extension.View());
  }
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
  const std::optional<ShortText> name = ShortNameOf(hostName);
  if (!name) return std::nullopt;
  return std::string(name->View());
}

std::vector<std::string> AssignDosNames(const std::vector<std::string>& hostNames) {
  const std::vector<std::string_view> views(hostNames.begin(), hostNames.end());
  return AssignDosNames(views);
}

std::vector<std::string> AssignDosNames(std::span<const std::string_view> hostNames) {
  std::vector<std::size_t> order(hostNames.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // A directory listing hands its names over sorted already.
  if (!std::is_sorted(hostNames.begin(), hostNames.end())) {
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return hostNames[a] < hostNames[b]; });
  }

  std::vector<std::string> dosNames(hostNames.size());
  NameTable taken(hostNames.size());
  std::vector<std::size_t> needAlias;
  for (const std::size_t i : order) {
    const std::optional<ShortText> shortName = ShortNameOf(hostNames[i]);
    if (shortName && taken.Insert(*shortName)) {
      dosNames[i] = shortName->View();
    } else {
      needAlias.push_back(i);
    }
  }

  // The next number worth trying for each start of an alias, so that many names alike stay
  // linear: numbers below it are taken already.
  NameTable nextNumber(needAlias.size());
  for (const std::size_t i : needAlias) {
    const AliasBasis basis = BasisOf(Converted(hostNames[i]).Text());
    int& number = nextNumber.Emplace(StartOf(basis), 1).first;
    for (; number <= kLargestAliasNumber; ++number) {
      const ShortText alias = Alias(basis, number);
      if (taken.Insert(alias)) {
        dosNames[i] = alias.View();
        ++number;
        break;
      }
    }
  }
  return dosNames;
}

}  // namespace pc
