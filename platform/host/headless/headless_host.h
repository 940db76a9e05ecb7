#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "../host.h"

namespace host {

// The script of a headless run ran out while the program still waits for input.
class ScriptExhausted : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A host for tests: a virtual clock that pauses advance at once, and a script of input events
// delivered one per poll as the program polls. A program that keeps waiting after the script
// is used up stops with ScriptExhausted, naming the poll (what the program was asking), instead
// of hanging: at its first poll without a time limit, or after kPatience of waits with one.
class HeadlessHost final : public pc::Host {
 public:
  // How long, in virtual time, a program may poll with nothing left to deliver.
  static constexpr std::chrono::seconds kPatience{30};
  // How many polls UntilWaiting holds the script for a program that never waits for input.
  static constexpr int kPatientPolls = 1000;

  explicit HeadlessHost(pc::LocalDateTime start = {2026, 12, 22, 9, 30, 0, 0});

  // The script. Each event is delivered at a poll once the waits before it have passed.
  HeadlessHost& Key(uint8_t character, uint8_t scan = 0);
  HeadlessHost& ExtendedKey(uint8_t scan);
  HeadlessHost& Type(std::string_view text);
  HeadlessHost& MouseTo(int row, int column);
  HeadlessHost& MouseDown(int button = 0);
  HeadlessHost& MouseUp(int button = 0);
  // Moves there, presses, holds for a while and releases.
  HeadlessHost& Click(int row, int column, int button = 0);
  HeadlessHost& Wait(std::chrono::milliseconds span);
  // Holds the next event until the program waits for input: until it polls asking to wait
  // with no time limit (pc::kUntilInput), which the machine does once a loop has gone round
  // asking only what it asked before and drawing nothing. A modal routine has then drawn
  // itself and settled into its input loop. Script UntilWaiting() before each event that such
  // a routine must see while waiting (a click, a key, a check of its screen) rather than a Wait
  // of some milliseconds. A program that never waits so stops with ScriptExhausted after
  // kPatientPolls polls.
  HeadlessHost& UntilWaiting();
  // Runs when the script reaches it, with the program waiting for input.
  HeadlessHost& Check(std::function<void()> check);
  bool ScriptDone() const { return script_.empty(); }

  // Observations.
  std::chrono::nanoseconds Elapsed() const { return now_; }
  int Bells() const { return bells_; }
  // The notes of the tunes played, in order.
  const std::vector<pc::MusicNote>& Notes() const { return notes_; }
  // Screens shown as animation frames, each the cells of the page.
  const std::vector<std::vector<uint8_t>>& Frames() const { return frames_; }
  // Screens shown before each pause and at the end, each the cells of the page.
  const std::vector<std::vector<uint8_t>>& IdleScreens() const { return idleScreens_; }
  // The pauses the program asked for, in order.
  const std::vector<std::chrono::nanoseconds>& Sleeps() const { return sleeps_; }
  // The polls that asked to wait for input with a time limit, each its limit, in order.
  const std::vector<std::chrono::nanoseconds>& BoundedWaits() const { return boundedWaits_; }
  // The polls that asked to wait for input with no time limit.
  int WaitsUntilInput() const { return waitsUntilInput_; }

  std::chrono::nanoseconds Monotonic() override { return now_; }
  pc::LocalDateTime Now() override;
  void Sleep(std::chrono::nanoseconds span) override;
  void PollInput(pc::InputSink& sink, std::chrono::nanoseconds maxWait) override;
  void Present(const pc::ScreenView& view, pc::Presentation how) override;
  void Bell() override { ++bells_; }
  void Play(std::span<const pc::MusicNote> notes) override {
    notes_.insert(notes_.end(), notes.begin(), notes.end());
  }

 private:
  struct Event {
    enum class Kind { kKey, kMove, kButton, kWait, kUntilWaiting, kCheck } kind;
    int a = 0, b = 0;
    std::chrono::nanoseconds span{};
    std::function<void()> check;
  };

  HeadlessHost& Add(Event event);

  pc::LocalDateTime start_;
  std::chrono::nanoseconds now_{};
  std::chrono::nanoseconds dueAt_{};                   // when the next event may be delivered
  std::optional<std::chrono::nanoseconds> drainedAt_;  // first poll with the script used up
  int heldPolls_ = 0;  // polls that UntilWaiting has held the script for
  std::deque<Event> script_;
  int bells_ = 0;
  std::vector<pc::MusicNote> notes_;
  std::vector<std::vector<uint8_t>> frames_;
  std::vector<std::vector<uint8_t>> idleScreens_;
  std::vector<std::chrono::nanoseconds> sleeps_;
  std::vector<std::chrono::nanoseconds> boundedWaits_;
  int waitsUntilInput_ = 0;
};

}  // namespace host
