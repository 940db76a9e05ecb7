/*
 * Parses tune strings with ParseMusic and checks pitch, timing, carried settings and errors. Hear
 * turns the parsed notes into note numbers and milliseconds, so that the tables can state a tune's
 * expected sound directly. Settings go in with a tune and come back in its result, which is how
 * one tune influences the next. A refused tune yields no notes and hands back the settings it was
 * given.
 */
#include "platform/music/music_macro.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace pc {
namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

// The notes of a tune as (note number, sounding ms, whole ms), number 0 for a rest; note
// numbers are recovered from the frequency, 46 being 440 Hz.
struct Heard {
  int number;
  double sounding, duration;
  // Comparing doubles exactly works here because the expected times, such as 218.75 or 984.375,
  // have exact binary values.
  friend bool operator==(const Heard&, const Heard&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Heard& h) {
    return out << "N" << h.number << " " << h.sounding << "/" << h.duration << " ms";
  }
};

std::vector<Heard> Hear(std::string_view tune, MusicSettings settings = {}) {
  const ParsedTune parsed = ParseMusic(tune, settings);
  // The message is streamed only when the expectation fails, that is when an error is present, so
  // an empty error is not dereferenced.
  EXPECT_FALSE(parsed.error) << tune << ": " << parsed.error->message;
  std::vector<Heard> heard;
  for (const MusicNote& n : parsed.notes) {
    // A rest has frequency 0, whose logarithm is not finite, so it is handled apart. Otherwise
    // twelve numbers make an octave: 261.63 Hz gives 46 - 9 = 37, with lround absorbing the small
    // error of the frequency.
    const int number = n.frequency == 0
                           ? 0
                           : static_cast<int>(std::lround(46 + 12 * std::log2(n.frequency / 440)));
    heard.push_back({number, static_cast<double>(n.sounding.count()) / 1e6,
                     static_cast<double>(n.duration.count()) / 1e6});
  }
  return heard;
}

TEST(ParseMusicTest, NotesAndTheirLengths) {
  // At the default tempo of 120 a whole note lasts 2 s; notes sound 7/8 of their length.
  struct Case {
    const char* tune;
    std::vector<Heard> heard;
  };
  // Lengths divide the whole note: L8 gives 2000 / 8 = 250 ms, sounding for 218.75. Each dot
  // multiplies the length by 1.5, so A4.. lasts 500 * 1.5 * 1.5 = 1125 ms and not the 875 of usual
  // notation. A length written on a note, as in A2, holds for that note alone. At the ends of the
  // range > and < have no effect: O6 > C is still N73 and O0 < C still N1.
  const Case cases[] = {
      {"C", {{49, 437.5, 500}}},  // octave 4 by default; octave 3 starts at middle C, N37
      {"O3 C D E F G A B",
       {{37, 437.5, 500},
        {39, 437.5, 500},
        {41, 437.5, 500},
        {42, 437.5, 500},
        {44, 437.5, 500},
        {46, 437.5, 500},
        {48, 437.5, 500}}},
      {"o3c#d+e-", {{38, 437.5, 500}, {40, 437.5, 500}, {40, 437.5, 500}}},
      {"O3 C- B#", {{36, 437.5, 500}, {49, 437.5, 500}}},  // across the octave's ends
      {"L8 A A2 A.", {{58, 218.75, 250}, {58, 875, 1000}, {58, 328.125, 375}}},
      {"A4..", {{58, 984.375, 1125}}},
      {"N1 N84 N0", {{1, 437.5, 500}, {84, 437.5, 500}, {0, 0, 500}}},
      {"P2 R8.", {{0, 0, 1000}, {0, 0, 375}}},
      {"T240 C T60 C", {{49, 218.75, 250}, {49, 875, 1000}}},
      {"ML C MS C MN C", {{49, 500, 500}, {49, 375, 500}, {49, 437.5, 500}}},
      {"O6 > C O0 < C O2 > C", {{73, 437.5, 500}, {1, 437.5, 500}, {37, 437.5, 500}}},
      {" l 16 ; c ", {{49, 109.375, 125}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Hear(c.tune), c.heard) << c.tune;
}

TEST(ParseMusicTest, TheErrorBeepLastsATenthOfASecondExactly) {
  // A sixtieth note lasts 2 s / 60, which is no whole number of nanoseconds. Three lengths cut to
  // 33,333,333 ns would total 99,999,999, so the exact sum needs the rounding balanced across the
  // notes.
  const ParsedTune beep = ParseMusic("L60 N1 N0 N1", {});
  ASSERT_EQ(beep.notes.size(), 3u);
  nanoseconds total{};
  for (const MusicNote& n : beep.notes) total += n.duration;
  EXPECT_EQ(total, milliseconds(100));
  EXPECT_NEAR(beep.notes[0].frequency, 32.703, 0.001);
  EXPECT_EQ(beep.notes[1].frequency, 0);
}

TEST(ParseMusicTest, SettingsCarryFromTuneToTune) {
  MusicSettings settings;
  settings.octave = 2;
  settings.length = 2;
  const ParsedTune first = ParseMusic("T60 MS MB O5 L16", settings);
  EXPECT_TRUE(first.notes.empty());
  EXPECT_EQ(first.settings.octave, 5);
  EXPECT_EQ(first.settings.length, 16);
  EXPECT_EQ(first.settings.tempo, 60);
  EXPECT_EQ(first.settings.style, MusicSettings::Style::kStaccato);
  EXPECT_TRUE(first.settings.background);
  // Octave 5 puts C at 5 * 12 + 1 = 61. At tempo 60 a whole note lasts 4 s, a sixteenth 250 ms,
  // and staccato sounds three quarters of that.
  EXPECT_EQ(Hear("C", first.settings), (std::vector<Heard>{{61, 187.5, 250}}));
  EXPECT_FALSE(ParseMusic("MF", first.settings).settings.background);
}

TEST(ParseMusicTest, AMalformedTuneIsRefusedAsAWhole) {
  struct Case {
    std::string tune;
    // Counted from 1. It points at the number when that is out of range, but at the command letter
    // when the number is missing or the resulting note or total length is refused.
    std::size_t position;
    const char* message;
  };
  const Case cases[] = {
      {"C D H", 5, "unknown command 'H'"},
      {"O7", 2, "O must be 0 to 6"},
      {"L0", 2, "L must be 1 to 64"},
      {"L65", 2, "L must be 1 to 64"},
      {"T31", 2, "T must be 32 to 255"},
      {"T256", 2, "T must be 32 to 255"},
      {"N85", 2, "N must be 0 to 84"},
      {"P0", 2, "P must be 1 to 64"},
      {"C65", 2, "a note's length must be 1 to 64"},
      {"CDE L", 5, "L needs a number"},
      {"O", 1, "O needs a number"},
      {"MX", 1, "M must be followed by N, L, S, F or B"},
      {"O0 C-", 4, "the note is outside octaves 0 to 6"},
      {"O6 B+", 4, "the note is outside octaves 0 to 6"},
      {"XA$;", 1, "substrings and variables are not supported"},
      {"T=TEMPO;", 2, "substrings and variables are not supported"},
      {"L999999999", 2, "L must be 1 to 64"},
      {"T32 C1" + std::string(60, '.'), 5, "the tune would last over a day"},
      {"T32 P1......... C1" + std::string(40, '.'), 17, "the tune would last over a day"},
  };
  MusicSettings before;
  // Differs from the default octave 4, so settings reset to their defaults would not pass for
  // settings left unchanged.
  before.octave = 1;
  for (const Case& c : cases) {
    const ParsedTune parsed = ParseMusic(c.tune, before);
    ASSERT_TRUE(parsed.error) << c.tune;
    EXPECT_EQ(parsed.error->position, c.position) << c.tune;
    EXPECT_EQ(parsed.error->message, c.message) << c.tune;
    EXPECT_TRUE(parsed.notes.empty()) << c.tune;
    EXPECT_EQ(parsed.settings, before) << c.tune << ": settings stay as they were";
  }
}

}  // namespace
}  // namespace pc
