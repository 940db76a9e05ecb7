#include "platform/host/terminal/input_decoder.h"

#include <algorithm>
#include <ostream>

#include "platform/host/terminal/pc_keys.h"
#include "platform/video/code_page_437.h"

namespace host {

namespace {

constexpr char kEsc = '\x1b';
constexpr char kBel = '\a';
// The second bytes of Esc forms that open a control string (OSC, DCS, SOS, PM, APC), which
// runs to BEL or ESC \ and carries no keys: a terminal's answer to a query, say.
constexpr std::string_view kControlStringStarts = "]PX^_";
// Longer than any sequence a terminal sends; what grows beyond it is noise.
constexpr std::size_t kLongestSequence = 64;

bool IsParameterByte(char c) {
  return c >= 0x30 && c <= 0x3F;
}
bool IsIntermediateByte(char c) {
  return c >= 0x20 && c <= 0x2F;
}
bool IsFinalByte(char c) {
  return c >= 0x40 && c <= 0x7E;
}
bool IsParameterOrIntermediateByte(char c) {
  return IsParameterByte(c) || IsIntermediateByte(c);
}

// The index of the first byte from `i` on that `belongs` does not take, or of the byte past
// the longest sequence when they run on that far.
std::size_t ScanSequence(std::string_view bytes, std::size_t i, bool (*belongs)(char)) {
  while (i < bytes.size() && i < kLongestSequence && belongs(bytes[i])) ++i;
  return i;
}

// The numbers of a parameter text "1;5": missing ones are -1; sub-parameters after ':' are
// ignored.
std::vector<int> Parameters(std::string_view text) {
  std::vector<int> values;
  int value = -1;
  bool sub = false;
  for (const char c : text) {
    if (c == ';') {
      values.push_back(value);
      value = -1;
      sub = false;
    } else if (c == ':') {
      sub = true;
    } else if (!sub && c >= '0' && c <= '9' && value < 100000) {
      value = (value < 0 ? 0 : value * 10) + (c - '0');
    }
  }
  values.push_back(value);
  return values;
}

int Parameter(const std::vector<int>& parameters, std::size_t index, int absent) {
  return index < parameters.size() && parameters[index] >= 0 ? parameters[index] : absent;
}

// xterm's modifier parameter is 1 + the modifier bits.
int Modifiers(const std::vector<int>& parameters, std::size_t index) {
  return std::max(Parameter(parameters, index, 1) - 1, 0);
}

// The keys of final bytes in CSI and SS3 forms: arrows, Home, End, F1-F4.
constexpr std::string_view kLetterFinals = "ABCDHFPQRS";
constexpr NamedKey kLetterKeys[] = {
    NamedKey::kUp,  NamedKey::kDown, NamedKey::kRight, NamedKey::kLeft, NamedKey::kHome,
    NamedKey::kEnd, NamedKey::kF1,   NamedKey::kF2,    NamedKey::kF3,   NamedKey::kF4};

std::optional<NamedKey> LetterKey(char final) {
  const std::size_t at = kLetterFinals.find(final);
  if (at == std::string_view::npos) return std::nullopt;
  return kLetterKeys[at];
}

// The keys of the numbers in "CSI number ~", where xterm, rxvt and the Linux console agree:
// Home is 1 or 7, End 4 or 8; F1-F12 skip 16 and 22.
std::optional<NamedKey> TildeKey(int number) {
  struct Entry {
    int number;
    NamedKey key;
  };
  static constexpr Entry kKeys[] = {
      {1, NamedKey::kHome}, {2, NamedKey::kIns},  {3, NamedKey::kDel},  {4, NamedKey::kEnd},
      {5, NamedKey::kPgUp}, {6, NamedKey::kPgDn}, {7, NamedKey::kHome}, {8, NamedKey::kEnd},
      {11, NamedKey::kF1},  {12, NamedKey::kF2},  {13, NamedKey::kF3},  {14, NamedKey::kF4},
      {15, NamedKey::kF5},  {17, NamedKey::kF6},  {18, NamedKey::kF7},  {19, NamedKey::kF8},
      {20, NamedKey::kF9},  {21, NamedKey::kF10}, {23, NamedKey::kF11}, {24, NamedKey::kF12},
  };
  for (const Entry& entry : kKeys) {
    if (entry.number == number) return entry.key;
  }
  return std::nullopt;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::kKey:
      return out << "Key(" << int(event.key.character) << ", " << int(event.key.scan) << ")";
    case InputEvent::Kind::kMouseMove:
      return out << "MouseMove(row " << event.row << ", column " << event.column << ")";
    case InputEvent::Kind::kMouseButton:
      return out << "MouseButton(" << event.button << (event.down ? ", down)" : ", up)");
  }
  return out;
}

InputDecoder::InputDecoder(std::chrono::milliseconds escDelay) : escDelay_(escDelay) {}

void InputDecoder::Feed(std::string_view bytes, std::chrono::nanoseconds now) {
  if (bytes.empty()) return;
  Advance(now);  // what waited out the delay ends before these bytes
  pending_.append(bytes);
  lastByteAt_ = now;
  std::size_t start = 0;
  while (start < pending_.size()) {
    const Skipping was = skipping_;
    const std::string_view rest = std::string_view(pending_).substr(start);
    const std::size_t used = was == Skipping::kNothing ? DecodeUnit(rest) : Skip(rest);
    if (used == 0 && skipping_ == was) break;
    start += used;
  }
  pending_.erase(0, start);
}

void InputDecoder::Advance(std::chrono::nanoseconds now) {
  if ((pending_.empty() && skipping_ == Skipping::kNothing) || now - lastByteAt_ < escDelay_) {
    return;
  }
  if (skipping_ == Skipping::kNothing && !pending_.empty() && pending_[0] == kEsc) {
    if (pending_.size() == 1) {
      Key(AsciiKeyStroke(27));
    } else if (pending_.size() == 2) {
      // Alt with a key whose Esc form also starts a longer sequence (Alt+[, Alt+O, Alt+P, ...).
      if (const auto alt = AltKeyStroke(static_cast<uint8_t>(pending_[1]))) Key(*alt);
    }
  }
  pending_.clear();
  skipping_ = Skipping::kNothing;
}

std::optional<std::chrono::nanoseconds> InputDecoder::Deadline() const {
  if (pending_.empty() && skipping_ == Skipping::kNothing) return std::nullopt;
  return lastByteAt_ + escDelay_;
}

std::vector<InputEvent> InputDecoder::TakeEvents() {
  std::vector<InputEvent> events;
  events.swap(events_);
  return events;
}

std::size_t InputDecoder::DecodeUnit(std::string_view bytes) {
  const auto first = static_cast<uint8_t>(bytes[0]);
  if (first >= 0x80) return DecodeUtf8(bytes);
  if (first != kEsc) {
    Key(AsciiKeyStroke(first));
    return 1;
  }
  if (bytes.size() < 2) return 0;
  const char second = bytes[1];
  if (second == '[') return DecodeCsi(bytes);
  if (second == 'O') return DecodeSs3(bytes);
  if (kControlStringStarts.find(second) != std::string_view::npos) {
    // Esc and the letter alone, when nothing follows within the delay, are an Alt key.
    if (bytes.size() < 3) return 0;
    skipping_ = Skipping::kControlString;
    return 2;
  }
  // Esc and a key within the delay is that key with Alt, as a terminal sends it.
  if (const auto alt = AltKeyStroke(static_cast<uint8_t>(second))) {
    Key(*alt);
    return 2;
  }
  // Alt with a character the PC keyboard lacks: the character alone.
  if (static_cast<uint8_t>(second) >= 0x80) return 1;
  // Esc followed by anything else is the Esc key; the next byte is a key of its own.
  Key(AsciiKeyStroke(27));
  return 1;
}

std::size_t InputDecoder::Skip(std::string_view bytes) {
  if (skipping_ == Skipping::kToFinalByte) {
    std::size_t i = 0;
    while (i < bytes.size() && (IsParameterByte(bytes[i]) || IsIntermediateByte(bytes[i]))) ++i;
    if (i == bytes.size()) return i;
    skipping_ = Skipping::kNothing;
    // A final byte ends the sequence; any other byte breaks it off and is decoded anew.
    return IsFinalByte(bytes[i]) ? i + 1 : i;
  }
  // A control string: everything up to BEL or the string terminator ESC \.
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == kBel) {
      skipping_ = Skipping::kNothing;
      return i + 1;
    }
    if (bytes[i] != kEsc) continue;
    if (i + 1 == bytes.size()) return i;  // the Esc waits for its next byte
    skipping_ = Skipping::kNothing;
    // Any other Esc ends the string too and starts a sequence of its own.
    return bytes[i + 1] == '\\' ? i + 2 : i;
  }
  return bytes.size();
}

std::size_t InputDecoder::SkipOverlong(std::size_t used) {
  skipping_ = Skipping::kToFinalByte;
  return used;
}

std::size_t InputDecoder::DecodeCsi(std::string_view bytes) {
  std::size_t i = 2;
  if (i == bytes.size()) return 0;
  if (bytes[i] == '[') {  // the Linux console's F1-F5: CSI [ A to CSI [ E
    if (i + 1 == bytes.size()) return 0;
    const char final = bytes[i + 1];
    if (final < 'A' || final > 'E') return i + 1;  // not one of them: decode the byte anew
    Key(NamedKeyStroke(static_cast<NamedKey>(static_cast<int>(NamedKey::kF1) + final - 'A'), 0));
    return i + 2;
  }
  char prefix = 0;
  if (bytes[i] == '<' || bytes[i] == '>' || bytes[i] == '?' || bytes[i] == '=') prefix = bytes[i++];
  const std::size_t parametersStart = i;
  i = ScanSequence(bytes, i, IsParameterByte);
  if (i == kLongestSequence) return SkipOverlong(i);
  if (i == bytes.size()) return 0;
  const std::string_view parameterText = bytes.substr(parametersStart, i - parametersStart);
  // rxvt ends shifted keys in '$', which would otherwise start the intermediate bytes.
  if (bytes[i] != '$') {
    const std::size_t intermediatesStart = i;
    // Parameter bytes after intermediate ones are malformed, but the sequence still runs to
    // its final byte.
    i = ScanSequence(bytes, i, IsParameterOrIntermediateByte);
    if (i == kLongestSequence) return SkipOverlong(i);
    if (i == bytes.size()) return 0;
    if (!IsFinalByte(bytes[i])) return i;       // broken off: drop it, decode the byte anew
    if (i != intermediatesStart) return i + 1;  // no key has intermediate bytes
  }
  const char final = bytes[i];
  if (final == 'M' && prefix == 0 && parameterText.empty()) {  // X10 mouse: three raw bytes
    if (bytes.size() < i + 4) return 0;
    X10Mouse(static_cast<uint8_t>(bytes[i + 1]), static_cast<uint8_t>(bytes[i + 2]),
             static_cast<uint8_t>(bytes[i + 3]));
    return i + 4;
  }
  CsiKey(prefix, Parameters(parameterText), final);
  return i + 1;
}

void InputDecoder::CsiKey(char prefix, const std::vector<int>& parameters, char final) {
  if (prefix == '<') {
    if (final == 'M' || final == 'm') SgrMouse(parameters, final == 'm');
    return;
  }
  if (prefix != 0) return;
  if (const auto key = LetterKey(final)) {
    Key(NamedKeyStroke(*key, Modifiers(parameters, 1)));
    return;
  }
  switch (final) {
    case 'Z':
      Key({0, pc::scan::kTab});
      return;
    case 'a':
    case 'b':
    case 'c':
    case 'd':  // rxvt: Shift with an arrow
      Key(NamedKeyStroke(*LetterKey(static_cast<char>(final - 'a' + 'A')), 0));
      return;
    default:
      break;
  }
  int modifiers = 0;
  switch (final) {
    case '~':
      modifiers = Modifiers(parameters, 1);
      break;
    case '^':
      modifiers = modifier::kCtrl;
      break;  // rxvt
    case '$':
      modifiers = modifier::kShift;
      break;
    case '@':
      modifiers = modifier::kCtrl | modifier::kShift;
      break;
    default:
      return;
  }
  if (const auto key = TildeKey(Parameter(parameters, 0, 0))) {
    Key(NamedKeyStroke(*key, modifiers));
  }
}

std::size_t InputDecoder::DecodeSs3(std::string_view bytes) {
  std::size_t i = ScanSequence(bytes, 2, IsParameterByte);
  if (i == kLongestSequence) return SkipOverlong(i);
  if (i == bytes.size()) return 0;
  const char final = bytes[i];
  if (!IsFinalByte(final)) return i;
  const std::vector<int> parameters = Parameters(bytes.substr(2, i - 2));
  // Old xterms send the modifier as the only parameter: SS3 5 A.
  const int modifiers = Modifiers(parameters, parameters.size() - 1);
  if (const auto key = LetterKey(final)) {
    Key(NamedKeyStroke(*key, modifiers));
  } else if (final == 'M') {  // Enter on the keypad
    Key(AsciiKeyStroke(13));
  } else if (final >= 'a' && final <= 'd') {  // rxvt: Ctrl with an arrow
    Key(NamedKeyStroke(*LetterKey(static_cast<char>(final - 'a' + 'A')), modifier::kCtrl));
  }
  return i + 1;
}

std::size_t InputDecoder::DecodeUtf8(std::string_view bytes) {
  const auto lead = static_cast<uint8_t>(bytes[0]);
  std::size_t length = 0;
  char32_t codePoint = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    codePoint = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    codePoint = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    codePoint = lead & 0x07;
  } else {
    return 1;  // not a lead byte
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (i == bytes.size()) return 0;
    const auto next = static_cast<uint8_t>(bytes[i]);
    if ((next & 0xC0) != 0x80) return i;  // broken off: drop it, decode the byte anew
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  // Overlong forms and surrogates are not characters: the whole form is dropped.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (codePoint < kSmallest[length] || codePoint > 0x10FFFF ||
      (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
    return length;
  }
  if (const auto character = pc::UnicodeToCp437(codePoint); character && codePoint >= 0x80) {
    Key({*character, 0});
  }
  return length;
}

void InputDecoder::SgrMouse(const std::vector<int>& parameters, bool release) {
  if (parameters.size() < 3) return;
  const int buttons = Parameter(parameters, 0, 0);
  if (buttons & 64) return;  // the wheel
  // Cells count from 1; a report of 0 is taken as the first cell, as in the X10 form.
  events_.push_back(InputEvent::MouseMove(std::max(Parameter(parameters, 2, 1), 1),
                                          std::max(Parameter(parameters, 1, 1), 1)));
  if (buttons & 32) return;  // a move, with or without a button held
  // Terminals number the buttons left, middle, right; the driver left, right, middle.
  static constexpr int kDriverButton[] = {0, 2, 1, -1};
  const int button = kDriverButton[buttons & 3];
  if (button >= 0) events_.push_back(InputEvent::MouseButton(button, !release));
}

void InputDecoder::X10Mouse(uint8_t buttons, uint8_t column, uint8_t row) {
  const int code = buttons - 32;
  if (code < 0 || (code & 64)) return;
  events_.push_back(InputEvent::MouseMove(std::max(row - 32, 1), std::max(column - 32, 1)));
  if (code & 32) return;
  static constexpr int kDriverButton[] = {0, 2, 1};
  if ((code & 3) == 3) {
    events_.push_back(InputEvent::MouseButton(heldButton_, false));
  } else {
    heldButton_ = kDriverButton[code & 3];
    events_.push_back(InputEvent::MouseButton(heldButton_, true));
  }
}

}  // namespace host
