#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "../clock/local_date_time.h"
#include "../keyboard/keyboard.h"
#include "../music/music_macro.h"

namespace pc {
class CommAreaStore;
class Console;
class Dos;
class Environment;
class Memory;
class MouseDriver;
class PrinterPorts;
class RandomGenerator;
class Video;
}  // namespace pc

namespace svc {

// The PC as a program sees it: its components, and the calls in which the program yields to
// whatever the PC runs on (pauses, waits for input, showing the screen, the end). The services
// and the toolkit run on the one installed (see pc()); programs and tests install one.
class Pc {
 public:
  virtual pc::Memory& memory() = 0;
  virtual pc::Video& video() = 0;
  virtual pc::Console& console() = 0;
  virtual pc::Keyboard& keyboard() = 0;
  // The driver itself, answering from its state; MouseInterrupt takes in input first.
  virtual pc::MouseDriver& mouse() = 0;
  virtual pc::Dos& dos() = 0;
  virtual pc::PrinterPorts& printers() = 0;
  virtual pc::CommAreaStore& commArea() = 0;
  virtual pc::Environment& environment() = 0;
  virtual pc::RandomGenerator& random() = 0;

  // The local date and time now.
  virtual pc::LocalDateTime Now() = 0;
  // Seeds the random generator from the time of day (its microsecond), or from a fixed seed
  // when the PC was given one, so that runs repeat.
  virtual void Randomize() = 0;

  // Pauses for the span; the screen is shown first.
  virtual void Sleep(std::chrono::nanoseconds span) = 0;
  // Sleeps until input arrives or the span has passed, whichever comes first; the screen is
  // shown first. Returns the time that passed. The input stays for the program to read.
  virtual std::chrono::nanoseconds AwaitInput(std::chrono::nanoseconds span) = 0;
  // Marks the screen as a frame of an animation that the user must see.
  virtual void ShowFrame() = 0;
  // DOS direct console output (function 06h): the bell for character 7, else the glyph at
  // the cursor.
  virtual void DirectConsoleOutput(uint8_t character) = 0;
  // Ends the program: the screen is shown, then control unwinds to whoever ran the program.
  [[noreturn]] virtual void Exit(int code) = 0;

  // The keyboard, after taking in the input that has arrived.
  virtual std::optional<pc::KeyStroke> ReadKey() = 0;
  virtual bool KeyWaiting() = 0;
  virtual pc::KeyStroke WaitKey() = 0;

  // Interrupt 33h, the mouse driver, after taking in the input that has arrived: the function
  // in ax, its arguments and results in ax to dx.
  virtual void MouseInterrupt(uint16_t& ax, uint16_t& bx, uint16_t& cx, uint16_t& dx) = 0;

  // The music service: plays a tune in the music macro language (pc::ParseMusic), in the
  // foreground until it has played, in the background at once. A malformed tune plays nothing
  // and comes back as the error.
  virtual std::optional<pc::MusicError> PlayMusic(std::string_view tune) = 0;

  // A byte of memory as a program reads and writes it; reading brings the BIOS tick count up
  // to the clock first.
  virtual uint8_t Peek(uint16_t segment, uint16_t offset) = 0;
  virtual void Poke(uint16_t segment, uint16_t offset, uint8_t value) = 0;

 protected:
  ~Pc() = default;
};

// The installed PC. Calling it with none installed is a fault of the program: it stops with
// a message.
Pc& pc();

// Makes `next` (or none, for nullptr) the installed PC and returns the one it replaces. The
// scope that installs a machine calls it; nothing else should.
Pc* Install(Pc* next);

}  // namespace svc
