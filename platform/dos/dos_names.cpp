#include "platform/dos/dos_names.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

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

uint64_t HashOf(const DosName& name) {
  uint64_t low = 0;
  uint64_t high = 0;
  std::memcpy(&low, name.data(), 8);
  std::memcpy(&high, name.data() + 8, 4);
  return Mix(low ^ Mix(high));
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
  const DosName& Bytes() const { return bytes_; }
  uint64_t Hash() const { return HashOf(bytes_); }
  bool operator==(const ShortText& other) const {
    return std::memcmp(bytes_.data(), other.bytes_.data(), kLongest) == 0;
  }

 private:
  DosName bytes_{};
  uint8_t size_ = 0;
};

// The DOS names given out so far in a directory, as a hash table of the entries that hold
// them: four bytes a slot, the names themselves staying where they are given.
class TakenNames {
 public:
  TakenNames(std::size_t most, std::span<const DosName> dosNames)
      : slots_(std::bit_ceil(2 * most + 2), kFree), dosNames_(dosNames) {}

  // Takes the name that entry `index` holds for it, unless another entry holds it already.
  bool Take(std::size_t index) {
    const DosName& name = dosNames_[index];
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = HashOf(name) & mask;; i = (i + 1) & mask) {
      if (slots_[i] == kFree) {
        slots_[i] = static_cast<uint32_t>(index);
        return true;
      }
      if (dosNames_[slots_[i]] == name) return false;
    }
  }

 private:
  static constexpr uint32_t kFree = UINT32_MAX;
  std::vector<uint32_t> slots_;
  std::span<const DosName> dosNames_;
};

// The next alias number worth trying for each start of an alias. Names alike share a start, so
// the table is grown as starts come rather than sized for every name.
class AliasNumbers {
 public:
  // The number kept for `start`, 1 when it is new. It stays where it is until the next call.
  int& For(const ShortText& start) {
    if (2 * (used_ + 1) > slots_.size()) Grow();
    Slot& slot = Find(slots_, start);
    if (slot.start.Size() == 0) {
      slot = {start, 1};
      ++used_;
    }
    return slot.number;
  }

 private:
  struct Slot {
    ShortText start;  // empty in a free slot
    int number = 0;
  };

  static Slot& Find(std::vector<Slot>& slots, const ShortText& start) {
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = start.Hash() & mask;; i = (i + 1) & mask) {
      if (slots[i].start.Size() == 0 || slots[i].start == start) return slots[i];
    }
  }
  void Grow() {
    std::vector<Slot> grown(std::max<std::size_t>(16, 2 * slots_.size()));
    for (const Slot& slot : slots_) {
      if (slot.start.Size() != 0) Find(grown, slot.start) = slot;
    }
    slots_ = std::move(grown);
  }

  std::vector<Slot> slots_;
  std::size_t used_ = 0;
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

std::string_view NameText(const DosName& name) {
  return {name.data(), strnlen(name.data(), name.size())};
}

void AssignDosNames(const HostNameOf& hostNameOf, std::span<DosName> dosNames) {
  const std::size_t count = dosNames.size();
  // Names are taken in byte order; a directory listing hands them over sorted already.
  std::vector<uint32_t> order;
  for (std::size_t i = 1; i < count && order.empty(); ++i) {
    if (hostNameOf(i) < hostNameOf(i - 1)) {
      order.resize(count);
      std::iota(order.begin(), order.end(), uint32_t{0});
      std::sort(order.begin(), order.end(),
                [&](uint32_t a, uint32_t b) { return hostNameOf(a) < hostNameOf(b); });
    }
  }
  const auto inOrder = [&](std::size_t k) -> std::size_t { return order.empty() ? k : order[k]; };

  std::fill(dosNames.begin(), dosNames.end(), DosName{});
  TakenNames taken(count, dosNames);
  std::vector<uint32_t> needAlias;
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t i = inOrder(k);
    if (const std::optional<ShortText> shortName = ShortNameOf(hostNameOf(i))) {
      dosNames[i] = shortName->Bytes();
      if (taken.Take(i)) continue;
      dosNames[i] = {};
    }
    needAlias.push_back(static_cast<uint32_t>(i));
  }

  // Numbers below the one kept for a start are taken already, so that many names alike stay
  // linear.
  AliasNumbers nextNumber;
  for (const uint32_t i : needAlias) {
    const AliasBasis basis = BasisOf(Converted(hostNameOf(i)).Text());
    int& number = nextNumber.For(StartOf(basis));
    for (; number <= kLargestAliasNumber; ++number) {
      dosNames[i] = Alias(basis, number).Bytes();
      if (taken.Take(i)) break;
    }
    if (number > kLargestAliasNumber) {
      dosNames[i] = {};
    } else {
      ++number;
    }
  }
}

}  // namespace pc
