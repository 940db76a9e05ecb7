#include "platform/host/terminal/square_wave.h"

#include <cmath>

namespace host {

std::vector<int16_t> SquareWave(std::span<const pc::MusicNote> notes, int rate, int16_t amplitude) {
  // The sample nearest to a time (never negative), a half rounded up.
  const auto sampleAt = [rate](std::chrono::nanoseconds t) {
    const double at = static_cast<double>(t.count()) * rate / 1e9;
    const double whole = std::floor(at);
    return static_cast<std::size_t>(whole) + (at - whole >= 0.5 ? 1 : 0);
  };
  std::vector<int16_t> samples;
  std::chrono::nanoseconds start{};
  for (const pc::MusicNote& note : notes) {
    const std::size_t first = sampleAt(start);
    const std::size_t soundEnd = sampleAt(start + note.sounding);
    const std::size_t end = sampleAt(start + note.duration);
    samples.resize(end, 0);
    if (note.frequency > 0) {
      const double cyclesPerSample = note.frequency / rate;
      for (std::size_t i = first; i < soundEnd && i < end; ++i) {
        const double phase = static_cast<double>(i - first) * cyclesPerSample;
        const bool high = phase - std::floor(phase) < 0.5;
        samples[i] = high ? amplitude : static_cast<int16_t>(-amplitude);
      }
    }
    start += note.duration;
  }
  return samples;
}

}  // namespace host
