#include "app/txw/compat/peer_timeout.h"

#include <chrono>

#include "platform/machine/machine.h"

namespace txwcmd {

namespace {

// Ends the count however the box ends, so that what runs next waits as long as it likes.
class QuietSpan {
 public:
  explicit QuietSpan(int seconds) {
    pc::machine().TypeEscAfterQuiet(std::chrono::seconds(seconds));
  }
  ~QuietSpan() { pc::machine().TypeEscAfterQuiet(std::chrono::seconds(0)); }
  QuietSpan(const QuietSpan&) = delete;
  QuietSpan& operator=(const QuietSpan&) = delete;
};

}  // namespace

int RunWithTimeout(int seconds, const std::function<int()>& box) {
  if (seconds <= 0) return box();
  const QuietSpan span(seconds);
  const int status = box();
  return pc::machine().QuietEscsTyped() > 0 ? kTimeoutStatus : status;
}

}  // namespace txwcmd
