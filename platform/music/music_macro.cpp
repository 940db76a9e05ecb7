/*
 * Turns the text of a tune into notes with frequencies and times in nanoseconds. ParseMusic builds
 * a TuneReader for one reading, whose Read runs Command until the text ends or an error is set.
 * Letters, note numbers and rests all end in Note, which appends a note and moves the running time
 * on, while the other commands change a working copy of the settings. An error drops the notes and
 * hands back the settings the tune began with.
 */
#include "platform/music/music_macro.h"

#include <cctype>
#include <cmath>

namespace pc {

namespace {

constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A to G from C
constexpr double kLongestTune = 24 * 3600e9;          // nanoseconds
// The equal-tempered steps within an octave: 2^(k/12) for k = 0 to 11.
constexpr double kStepRatios[] = {1.0,
                                  1.0594630943592953,
                                  1.122462048309373,
                                  1.189207115002721,
                                  1.2599210498948732,
                                  1.3348398541700344,
                                  1.4142135623730951,
                                  1.4983070768766815,
                                  1.5874010519681994,
                                  1.681792830507429,
                                  1.7817974362806785,
                                  1.8877486253633868};

// The frequency of note number `number` (1 to 84), number 46 being the A of 440 Hz.
double NoteFrequency(int number) {
  const int fromA = number - 46;
  // The remainder of a negative number is negative in C++, so 12 is added to bring the step into 0
  // to 11. Number 45 gives fromA -1 and step 11, one octave down: 440 * 1.8877 / 2, about 415.3
  // Hz.
  const int step = ((fromA % 12) + 12) % 12;
  double frequency = 440.0 * kStepRatios[step];
  for (int octave = (fromA - step) / 12; octave > 0; --octave) frequency *= 2;
  for (int octave = (fromA - step) / 12; octave < 0; ++octave) frequency /= 2;
  return frequency;
}

// A time in nanoseconds to the nearest whole one (the times are never negative).
std::chrono::nanoseconds WholeNanoseconds(double ns) {
  const double whole = std::floor(ns);
  return std::chrono::nanoseconds(static_cast<int64_t>(whole) + (ns - whole >= 0.5 ? 1 : 0));
}

// Reads a tune, keeping the time from its start exactly so rounding never accumulates.
class TuneReader {
 public:
  TuneReader(std::string_view text, const MusicSettings& settings)
      : text_(text), original_(settings), settings_(settings) {}

  ParsedTune Read() {
    ParsedTune tune;
    while (!error_ && More()) Command();
    if (error_) {
      tune.error = error_;
      tune.settings = original_;
      return tune;
    }
    tune.notes = std::move(notes_);
    tune.settings = settings_;
    return tune;
  }

 private:
  void SkipBlanks() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == ';')) ++at_;
  }
  bool More() {
    SkipBlanks();
    return at_ < text_.size();
  }
  char Peek() {
    return More() ? static_cast<char>(std::toupper(static_cast<unsigned char>(text_[at_]))) : '\0';
  }

  // Only the first error is kept. `at` counts from 0, the reported position from 1.
  void Fail(std::size_t at, std::string message) {
    if (!error_) error_ = MusicError{at + 1, std::move(message)};
  }

  // A number of up to five digits, or none.
  std::optional<int> Number() {
    SkipBlanks();
    const std::size_t start = at_;
    int value = 0;
    while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
      // Further digits are consumed but pin the value at 99999, which no caller's range admits, so
      // a long number is refused without overflowing the int. Leading zeros count as digits:
      // L0000004 is refused too.
      if (at_ - start < 5)
        value = value * 10 + (text_[at_] - '0');
      else
        value = 99999;
      ++at_;
    }
    if (at_ == start) return std::nullopt;
    return value;
  }

  // A number that must be there and lie within [low, high].
  std::optional<int> Required(std::size_t command, const char* what, int low, int high) {
    if (Peek() == '=') {
      Fail(at_, "substrings and variables are not supported");
      return std::nullopt;
    }
    // Peek has already skipped the blanks, so an out-of-range error points at the number's first
    // digit; a missing number is blamed on the command letter instead.
    const std::size_t at = at_;
    const auto n = Number();
    if (!n) {
      Fail(command, std::string(what) + " needs a number");
      return std::nullopt;
    }
    if (*n < low || *n > high) {
      Fail(at,
           std::string(what) + " must be " + std::to_string(low) + " to " + std::to_string(high));
      return std::nullopt;
    }
    return n;
  }

  int Dots() {
    int dots = 0;
    while (Peek() == '.') {
      ++dots;
      ++at_;
    }
    return dots;
  }

  // Read calls this only after More has skipped blanks, so `start` is the command's own character,
  // where most errors point.
  void Command() {
    const std::size_t start = at_;
    const char c = Peek();
    ++at_;
    if (c >= 'A' && c <= 'G') return Letter(start, c);
    switch (c) {
      case 'N': {
        const auto n = Required(start, "N", 0, 84);
        if (n) Note(start, *n, settings_.length, Dots());
        return;
      }
      case 'O':
        if (const auto n = Required(start, "O", 0, 6)) settings_.octave = *n;
        return;
      case '<':
        // At the ends of the range < and > do nothing, whereas O with a number out of range is an
        // error.
        if (settings_.octave > 0) --settings_.octave;
        return;
      case '>':
        if (settings_.octave < 6) ++settings_.octave;
        return;
      case 'L':
        if (const auto n = Required(start, "L", 1, 64)) settings_.length = *n;
        return;
      case 'P':
      case 'R': {
        const auto n = Required(start, c == 'P' ? "P" : "R", 1, 64);
        // The pause's length goes straight to Note and leaves the length set by L alone.
        if (n) Note(start, 0, *n, Dots());
        return;
      }
      case 'T':
        if (const auto n = Required(start, "T", 32, 255)) settings_.tempo = *n;
        return;
      case 'M':
        return Mode(start);
      case 'X':
      case '=':
        return Fail(start, "substrings and variables are not supported");
      default:
        // Quotes the character as typed, since `c` is in upper case.
        return Fail(start, std::string("unknown command '") + text_[start] + "'");
    }
  }

  void Letter(std::size_t start, char letter) {
    // In octave 3, A gives 36 + 9 + 1 = 46, the 440 Hz note.
    int number = settings_.octave * 12 + kSemitones[letter - 'A'] + 1;
    const char accidental = Peek();
    if (accidental == '#' || accidental == '+') {
      ++number;
      ++at_;
    } else if (accidental == '-') {
      --number;
      ++at_;
    }
    int length = settings_.length;
    const std::size_t lengthAt = at_;
    if (const auto n = Number()) {
      if (*n < 1 || *n > 64) return Fail(lengthAt, "a note's length must be 1 to 64");
      length = *n;
    }
    const int dots = Dots();
    // Checked after the accidental, which may cross into the next octave but not leave the range:
    // C- in octave 0 gives 0, which Note would take for a rest, and B# in octave 6 gives 85.
    if (number < 1 || number > 84) return Fail(start, "the note is outside octaves 0 to 6");
    Note(start, number, length, dots);
  }

  void Mode(std::size_t start) {
    switch (Peek()) {
      case 'N':
        settings_.style = MusicSettings::Style::kNormal;
        break;
      case 'L':
        settings_.style = MusicSettings::Style::kLegato;
        break;
      case 'S':
        settings_.style = MusicSettings::Style::kStaccato;
        break;
      case 'F':
        settings_.background = false;
        break;
      case 'B':
        settings_.background = true;
        break;
      default:
        return Fail(start, "M must be followed by N, L, S, F or B");
    }
    ++at_;
  }

  void Note(std::size_t start, int number, int length, int dots) {
    // Four quarters of 60e9 / tempo each: at tempo 120 a whole note lasts 2 s, a quarter 0.5 s and
    // a dotted quarter 0.75 s.
    const double whole = 240.0e9 / settings_.tempo;  // a whole note in nanoseconds
    double span = whole / length;
    for (int dot = 0; dot < dots; ++dot) span *= 1.5;
    // Enough dots would take the time past what a clock can count.
    if (time_ + span > kLongestTune) return Fail(start, "the tune would last over a day");
    double part = 7.0 / 8.0;
    if (settings_.style == MusicSettings::Style::kLegato) part = 1.0;
    if (settings_.style == MusicSettings::Style::kStaccato) part = 3.0 / 4.0;
    const auto at = WholeNanoseconds;
    MusicNote note;
    note.frequency = number == 0 ? 0.0 : NoteFrequency(number);
    // The difference of two rounded boundaries, not a rounded span. At tempo 120, three notes of
    // length 3 last 666666667, 666666666 and 666666667 ns, exactly 2 s together.
    note.duration = at(time_ + span) - at(time_);
    note.sounding =
        number == 0 ? std::chrono::nanoseconds::zero() : at(time_ + span * part) - at(time_);
    time_ += span;
    notes_.push_back(note);
  }

  std::string_view text_;
  const MusicSettings original_;
  MusicSettings settings_;
  std::size_t at_ = 0;
  double time_ = 0;  // nanoseconds from the start of the tune
  std::vector<MusicNote> notes_;
  std::optional<MusicError> error_;
};

}  // namespace

// The reader only views `text`, and nothing in the result refers to it afterwards.
ParsedTune ParseMusic(std::string_view text, const MusicSettings& settings) {
  return TuneReader(text, settings).Read();
}

}  // namespace pc
