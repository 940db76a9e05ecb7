/*
 * Checks ElapsedTime on pairs of clock times, where a finish earlier than the start counts as the
 * next day: 10:00:00 to 09:59:59 is one second short of 24 hours.
 */
#include "lib/txwinlib/elapsed_time.h"

#include <gtest/gtest.h>

namespace txw {
namespace {

TEST(ElapsedTimeTest, SpanBetweenClockReadingsAcrossMidnight) {
  struct Case {
    std::string start, finish, elapsed;
  };
  for (const Case& c : {
           Case{"23:59:50", "00:00:10", "00:00:20"},
           Case{"08:00:00", "08:00:00", "00:00:00"},
           Case{"10:00:00", "09:59:59", "23:59:59"},
           Case{"00:00:00", "23:59:59", "23:59:59"},
           Case{"12:00:00", "13:30:15", "01:30:15"},
       }) {
    // Old text shows that the result is replaced.
    std::string result = "previous";
    ElapsedTime(c.start, c.finish, result);
    EXPECT_EQ(result, c.elapsed) << c.start << " to " << c.finish;
  }
}

}  // namespace
}  // namespace txw
