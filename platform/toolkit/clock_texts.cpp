/*
 * Converts between clock texts and counts of seconds by plain arithmetic. Reading skips the
 * characters between the pairs, so any separator will do.
 */
#include "platform/toolkit/clock_texts.h"

#include <cstdio>

namespace tk {

namespace {

int DigitAt(const std::string& clock, std::size_t index) {
  return index < clock.size() ? clock[index] - '0' : 0;
}

int PairAt(const std::string& clock, std::size_t index) {
  return DigitAt(clock, index) * 10 + DigitAt(clock, index + 1);
}

}  // namespace

int32_t TimeToSeconds(const std::string& clock) {
  // "01:02:03" gives 3600 + 120 + 3 = 3723.
  return PairAt(clock, 0) * 3600 + PairAt(clock, 3) * 60 + PairAt(clock, 6);
}

std::string SecondsToTime(int32_t seconds) {
  // In 64 bits, so that the magnitude of the most negative count exists.
  const int64_t count = seconds;
  const int64_t magnitude = count < 0 ? -count : count;
  char text[32];
  // The sign is written apart, so no field is negative: -3661 gives "-01:01:01". The longest
  // result, "-596523:14:08", fits the buffer easily.
  std::snprintf(text, sizeof text, "%s%02lld:%02lld:%02lld", count < 0 ? "-" : "",
                static_cast<long long>(magnitude / 3600),
                static_cast<long long>(magnitude % 3600 / 60),
                static_cast<long long>(magnitude % 60));
  return text;
}

}  // namespace tk
