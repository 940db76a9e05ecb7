/*
 * Plays a prepared script of keys, mouse actions, waits and checks to a program, on a virtual
 * clock that runs without real delay. The builder calls append events to a queue, and PollInput
 * takes them from its front, handing input to the sink. Sleep and polls with a time limit move the
 * clock, from which Now derives the date and time. Sleeps, waits and presented screens are
 * recorded along the way. A program that keeps asking after the script can give no more ends in a
 * ScriptExhausted exception.
 */
#include "platform/host/headless/headless_host.h"

#include <ctime>

namespace host {

namespace {
constexpr std::chrono::milliseconds kClickHold{100};
}

HeadlessHost::HeadlessHost(pc::LocalDateTime start) : start_(start) {}

// New events restart the patience that PollInput has with a used-up script.
HeadlessHost& HeadlessHost::Add(Event event) {
  script_.push_back(std::move(event));
  drainedAt_.reset();
  return *this;
}

HeadlessHost& HeadlessHost::Key(uint8_t character, uint8_t scan) {
  return Add({Event::Kind::kKey, character, scan, {}, {}});
}

HeadlessHost& HeadlessHost::ExtendedKey(uint8_t scan) {
  return Key(0, scan);
}

HeadlessHost& HeadlessHost::Type(std::string_view text) {
  // One key event per byte, so a UTF-8 character beyond ASCII would arrive as several keys.
  for (const char c : text) Key(static_cast<uint8_t>(c));
  return *this;
}

HeadlessHost& HeadlessHost::MouseTo(int row, int column) {
  // Cells count from 1 and are 8 units wide and high: row 3, column 5 becomes x 32, y 16.
  return Add({Event::Kind::kMove, 8 * (column - 1), 8 * (row - 1), {}, {}});
}

HeadlessHost& HeadlessHost::MouseDown(int button) {
  return Add({Event::Kind::kButton, button, 1, {}, {}});
}

HeadlessHost& HeadlessHost::MouseUp(int button) {
  return Add({Event::Kind::kButton, button, 0, {}, {}});
}

HeadlessHost& HeadlessHost::Click(int row, int column, int button) {
  return MouseTo(row, column).MouseDown(button).Wait(kClickHold).MouseUp(button);
}

HeadlessHost& HeadlessHost::Wait(std::chrono::milliseconds span) {
  return Add({Event::Kind::kWait, 0, 0, span, {}});
}

HeadlessHost& HeadlessHost::UntilWaiting() {
  return Add({Event::Kind::kUntilWaiting, 0, 0, {}, {}});
}

HeadlessHost& HeadlessHost::Check(std::function<void()> check) {
  return Add({Event::Kind::kCheck, 0, 0, {}, std::move(check)});
}

pc::LocalDateTime HeadlessHost::Now() {
  std::tm tm{};
  tm.tm_year = start_.year - 1900;
  tm.tm_mon = start_.month - 1;
  tm.tm_mday = start_.day;
  tm.tm_hour = start_.hour;
  tm.tm_min = start_.minute;
  tm.tm_sec = start_.second;
  // The start's fraction is added before splitting: 900000 microseconds plus 250 ms on the clock
  // carries one second and leaves 150000.
  const auto micros =
      std::chrono::duration_cast<std::chrono::microseconds>(now_).count() + start_.microsecond;
  // Normalise through timegm so that the virtual clock runs across midnight and month ends.
  tm.tm_sec += static_cast<int>(micros / 1000000);
  const std::time_t t = timegm(&tm);
  std::tm out{};
  gmtime_r(&t, &out);
  return {out.tm_year + 1900,
          out.tm_mon + 1,
          out.tm_mday,
          out.tm_hour,
          out.tm_min,
          out.tm_sec,
          static_cast<int>(micros % 1000000)};
}

void HeadlessHost::Sleep(std::chrono::nanoseconds span) {
  sleeps_.push_back(span);
  now_ += span;
}

void HeadlessHost::PollInput(pc::InputSink& sink, std::chrono::nanoseconds maxWait) {
  const bool unlimited = maxWait == pc::kUntilInput;
  if (unlimited) {
    ++waitsUntilInput_;
  } else if (maxWait > std::chrono::nanoseconds::zero()) {
    // Polls with a zero wait enter neither record.
    boundedWaits_.push_back(maxWait);
  }
  // Waits and checks cost no poll; the first input event ends this one. A check may change
  // what the program sees, so the poll that runs the last of the script returns.
  const bool scriptLeft = !script_.empty();
  while (!script_.empty()) {
    if (now_ < dueAt_) {
      // With 100 ms due and polls of 30 ms, three return early and the fourth spends the last 10
      // ms, then goes on to the next event.
      now_ += std::min(maxWait, dueAt_ - now_);
      if (now_ < dueAt_) return;
    }
    // The event leaves the queue before it runs, so a check may add events itself, and this loop
    // picks them up.
    Event event = std::move(script_.front());
    script_.pop_front();
    switch (event.kind) {
      case Event::Kind::kWait:
        dueAt_ = now_ + event.span;
        continue;
      case Event::Kind::kUntilWaiting:
        if (!unlimited) {
          // Put back in front, the marker holds up everything behind it until a poll without a
          // limit comes. Polls are counted rather than time, as zero waits leave the clock still.
          script_.push_front(std::move(event));
          if (++heldPolls_ > kPatientPolls) {
            throw ScriptExhausted(
                "the script waits for the program to wait for input, but it never does: "
                "still busy at " +
                sink.PollAsked());
          }
          now_ += maxWait;
          return;
        }
        heldPolls_ = 0;
        continue;
      case Event::Kind::kCheck:
        event.check();
        continue;
      case Event::Kind::kKey:
        sink.OnKey(static_cast<uint8_t>(event.a), static_cast<uint8_t>(event.b));
        return;
      case Event::Kind::kMove:
        sink.OnMouseMove(event.a, event.b);
        return;
      case Event::Kind::kButton:
        sink.OnMouseButton(event.a, event.b != 0);
        return;
    }
  }
  if (unlimited) {
    // Nothing can come any more, and the program has nothing else to wait for.
    if (!scriptLeft) {
      throw ScriptExhausted("the script is used up, but the program waits for input at " +
                            sink.PollAsked());
    }
    return;
  }
  now_ += maxWait;
  // Patience is measured in virtual time, from the end of the first limited poll that finds
  // nothing left.
  if (!drainedAt_) drainedAt_ = now_;
  if (now_ - *drainedAt_ > kPatience) {
    throw ScriptExhausted("the script is used up, but the program still polls for input at " +
                          sink.PollAsked());
  }
}

void HeadlessHost::Present(const pc::ScreenView& view, pc::Presentation how) {
  if (how == pc::Presentation::kFrame) frames_.emplace_back(view.cells.begin(), view.cells.end());
  if (how == pc::Presentation::kIdle)
    idleScreens_.emplace_back(view.cells.begin(), view.cells.end());
}

}  // namespace host
