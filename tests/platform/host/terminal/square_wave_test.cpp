#include "platform/host/terminal/square_wave.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace host {
namespace {

using std::chrono::milliseconds;

int SignChanges(const std::vector<int16_t>& samples, std::size_t from, std::size_t to) {
  int changes = 0;
  for (std::size_t i = from + 1; i < to; ++i)
    if ((samples[i] > 0) != (samples[i - 1] > 0)) ++changes;
  return changes;
}

TEST(SquareWaveTest, FrequencyByZeroCrossingsAndLengthBySamples) {
  struct Case {
    double frequency;
    milliseconds sounding, duration;
  };
  constexpr int kRate = 44100;
  for (const Case c : {Case{440, milliseconds(1000), milliseconds(1000)},
                       Case{261.63, milliseconds(875), milliseconds(1000)},
                       Case{32.70, milliseconds(500), milliseconds(500)},
                       Case{4186.0, milliseconds(100), milliseconds(125)}}) {
    const pc::MusicNote note{c.frequency, c.duration, c.sounding};
    const std::vector<int16_t> samples = SquareWave({&note, 1}, kRate, 1000);
    ASSERT_EQ(samples.size(),
              std::llround(static_cast<double>(c.duration.count()) * kRate / 1000.0));
    const auto soundEnd = static_cast<std::size_t>(
        std::llround(static_cast<double>(c.sounding.count()) * kRate / 1000.0));
    // Two crossings a cycle; a cycle cut off by the note's end may add one.
    const double cycles = c.frequency * static_cast<double>(c.sounding.count()) / 1000;
    EXPECT_NEAR(SignChanges(samples, 0, soundEnd), 2 * cycles, 1.5) << c.frequency;
    for (std::size_t i = soundEnd; i < samples.size(); ++i)
      ASSERT_EQ(samples[i], 0) << c.frequency << ": silent after its sounding part";
    EXPECT_EQ(std::abs(samples[0]), 1000);
  }
}

TEST(SquareWaveTest, NotesFollowEachOtherToTheSample) {
  // Three notes of a 60th of a whole note at tempo 120 (a third of 100 ms each) come to
  // exactly 4410 samples, as the boundaries count from the start of the tune.
  const std::chrono::nanoseconds third(33333333), thirdAndOne(33333334);
  const std::vector<pc::MusicNote> notes{
      {32.70, third, third}, {0, thirdAndOne, {}}, {32.70, third, third}};
  const std::vector<int16_t> samples = SquareWave(notes, 44100, 1000);
  EXPECT_EQ(samples.size(), 4410u);
  EXPECT_EQ(samples[1470 + 100], 0) << "the rest is silent";
  EXPECT_NE(samples[2 * 1470 + 100], 0);
}

}  // namespace
}  // namespace host
