#pragma once

#include "../host/host.h"

namespace pc {

// The host as the program and its services reach it: every call goes through to the host, and
// a look at the clock (the monotonic time, the local time, a pause) is noted, so that the
// machine knows whether the program's polls may wait without a time limit.
class ClockWatch final : public Host {
 public:
  explicit ClockWatch(Host& host) : host_(host) {}

  // A look at the clock made past the host, such as a pause the machine times itself.
  void NoteLook() { watched_ = true; }
  // Whether the clock was looked at since the last call.
  bool TakeWatched() {
    const bool was = watched_;
    watched_ = false;
    return was;
  }

  std::chrono::nanoseconds Monotonic() override {
    watched_ = true;
    return host_.Monotonic();
  }
  LocalDateTime Now() override {
    watched_ = true;
    return host_.Now();
  }
  void Sleep(std::chrono::nanoseconds span) override {
    watched_ = true;
    host_.Sleep(span);
  }
  void PollInput(InputSink& sink, std::chrono::nanoseconds maxWait) override {
    host_.PollInput(sink, maxWait);
  }
  void Present(const ScreenView& view, Presentation how) override { host_.Present(view, how); }
  void Bell() override { host_.Bell(); }
  void Play(std::span<const MusicNote> notes) override { host_.Play(notes); }

 private:
  Host& host_;
  bool watched_ = false;
};

}  // namespace pc
