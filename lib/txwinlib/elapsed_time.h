#pragma once

#include <string>

namespace txw {

// The time from one clock reading (hh:mm:ss) to another, as a clock text in result, across
// midnight when the finish is earlier than the start: 23:59:50 to 00:00:10 gives 00:00:20.
// Nothing is checked; a text in another form gives a meaningless result.
void ElapsedTime(const std::string& start, const std::string& finish, std::string& result);

}  // namespace txw
