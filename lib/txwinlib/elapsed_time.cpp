/*
 * Subtracts two clock texts as seconds and turns the difference back into a clock text.
 */
#include "lib/txwinlib/elapsed_time.h"

#include <cstdint>

#include "platform/toolkit/clock_texts.h"

namespace txw {

void ElapsedTime(const std::string& start, const std::string& finish, std::string& result) {
  constexpr int32_t kSecondsPerDay = 86400;
  const int32_t end = tk::TimeToSeconds(finish);
  const int32_t begin = tk::TimeToSeconds(start);
  // 23:59:50 is 86390 and 00:00:10 is 10, so 10 - 86390 + 86400 gives 20.
  result = tk::SecondsToTime(end < begin ? end - begin + kSecondsPerDay : end - begin);
}

}  // namespace txw
