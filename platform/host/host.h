#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>

#include "../clock/local_date_time.h"
#include "../console/text_cursor.h"
#include "../music/music_note.h"

namespace pc {

// The mouse driver's own cursor: shown as an inverted cell, never stored in video memory.
struct MouseCursor {
  bool visible = false;
  int row = 1;
  int column = 1;
};

// What a host draws: the active text page as (character, attribute) byte pairs, row by row.
struct ScreenView {
  std::span<const uint8_t> cells;  // rows * columns * 2 bytes
  int columns = 80;
  int rows = 25;
  bool monochrome = false;
  TextCursor cursor;
  MouseCursor mouse;
};

// How urgently the program wants the screen shown.
enum class Presentation {
  kUpdate,  // the program polls for input: show changes, coalescing bursts
  kIdle,    // the program is about to sleep or has ended: show changes now
  kFrame,   // an animation frame the user must see: show it now, paced to the frame rate
};

// Receives decoded input from a host: PC key strokes and mouse events in driver pixels.
class InputSink {
 public:
  // One key stroke as the BIOS buffers it: an ordinary key has its character and scan code,
  // an extended key character 0 and its scan code.
  virtual void OnKey(uint8_t character, uint8_t scan) = 0;
  // The mouse moved to pixel (x, y): x = 8 * (column - 1), y = 8 * (row - 1).
  virtual void OnMouseMove(int x, int y) = 0;
  // A mouse button (0 left, 1 right, 2 middle) went down or up at the current position.
  virtual void OnMouseButton(int button, bool down) = 0;
  // What the program asks at the poll being answered, in words, for a host's reports: a test
  // host names it when its script has no input left to give.
  virtual std::string PollAsked() const = 0;

 protected:
  ~InputSink() = default;
};

// PollInput's maxWait for a wait with no time limit: only input ends it.
inline constexpr std::chrono::nanoseconds kUntilInput = std::chrono::nanoseconds::max();

// Where the emulated PC meets the world: a real terminal, or a scripted one for tests.
// The emulated PC calls it only from the program's own thread.
class Host {
 public:
  virtual ~Host() = default;

  // Monotonic time since an arbitrary start, for pauses and input timing.
  virtual std::chrono::nanoseconds Monotonic() = 0;
  // Local wall-clock date and time, for the BIOS tick counter and the DOS date.
  virtual LocalDateTime Now() = 0;
  // Sleeps for the given span (a virtual clock advances instead).
  virtual void Sleep(std::chrono::nanoseconds span) = 0;

  // Delivers the input that is available to the sink. When nothing is available it may wait
  // up to maxWait for input to arrive, or with kUntilInput as long as it takes; arriving input
  // ends the wait at once.
  virtual void PollInput(InputSink& sink, std::chrono::nanoseconds maxWait) = 0;

  // Shows the screen. Nothing reaches the user when nothing changed since the last time.
  virtual void Present(const ScreenView& view, Presentation how) = 0;

  // Sounds the console bell once.
  virtual void Bell() = 0;

  // Sounds the notes of one tune in turn, after what it is still sounding, and returns at
  // once; the machine keeps the time.
  virtual void Play(std::span<const MusicNote> notes) = 0;
};

}  // namespace pc
