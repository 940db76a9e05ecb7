#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../bios/bios.h"
#include "../bios/comm_area_store.h"
#include "../bios/printer_ports.h"
#include "../console/console.h"
#include "../dos/dos.h"
#include "../dos/environment.h"
#include "../host/host.h"
#include "../keyboard/keyboard.h"
#include "../memory/memory.h"
#include "../mouse/button_repeat.h"
#include "../mouse/mouse_driver.h"
#include "../music/music_macro.h"
#include "../random/random_generator.h"
#include "../services/pc.h"
#include "../video/video.h"
#include "idle_policy.h"

namespace pc {

// What a machine is built with.
struct MachineConfig {
  DriveTable drives = DriveTable::Default();
  Adapter adapter = Adapter::kColourVga;
  bool mouseDriver = true;
  Environment environment;
  // The host directory the program starts in; it becomes the current drive and directory
  // when a drive maps it, else C: at its root is current. It is looked up when the program
  // first reaches DOS, so that a program that never does reads no directory.
  std::filesystem::path startDirectory;
  // The host device of each printer port, 0 = LPT1.
  std::array<std::filesystem::path, PrinterPorts::kPorts> printers = PrinterPorts::DefaultDevices();
  // The version DOS reports: the major version in the low byte, the minor in the high byte.
  uint16_t dosVersion = 6 | 22 << 8;
  // The file that shares the communication area with the user's other programs; empty: the
  // area lasts for the run.
  std::filesystem::path commAreaFile;
  // The directory that keeps the media IDs programs set; empty: they last for the run.
  std::filesystem::path mediaIdDirectory;
  // Seeds the random generator instead of the time of day, so that runs repeat.
  std::optional<uint64_t> randomSeed;
};

// Thrown by the routines that end the program; main, or the test that ran the program,
// catches it and returns the code. It is not a std::exception on purpose: ending the program
// is no error, and a handler written for errors (main's catch of std::exception, which reports
// one and gives another exit status) must never catch it on its way out.
struct ProgramExit {
  int code = 0;
};

class ClockWatch;

// The emulated PC: its services, and the points where the program yields to its host.
class Machine final : public svc::Pc, private InputSink {
 public:
  Machine(Host& host, MachineConfig config);
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;
  ~Machine();

  // The host as the program reaches it; its clock readings are noted (see PollInput).
  Host& host();
  Memory& memory() override { return memory_; }
  Video& video() override { return video_; }
  Console& console() override { return console_; }
  Keyboard& keyboard() override { return keyboard_; }
  MouseDriver& mouse() override { return mouse_; }
  // The first call makes the start directory current (see MachineConfig).
  Dos& dos() override;
  // Where the start directory put the program: the current drive (0 = A) and its directory as
  // DOS gives it, before the program changed anything. Nothing while it has not reached DOS.
  struct DosStart {
    uint8_t drive = 0;
    std::string directory;
  };
  const std::optional<DosStart>& DosStarted() const { return dosStart_; }
  Bios& bios() { return bios_; }
  PrinterPorts& printers() override { return printers_; }
  CommAreaStore& commArea() override { return commArea_; }
  Environment& environment() override { return environment_; }
  RandomGenerator& random() override { return random_; }

  LocalDateTime Now() override;
  void Randomize() override;

  void Sleep(std::chrono::nanoseconds span) override;
  std::chrono::nanoseconds AwaitInput(std::chrono::nanoseconds span) override;
  void ShowFrame() override;
  void DirectConsoleOutput(uint8_t character) override;
  // Shows the screen, then throws ProgramExit.
  [[noreturn]] void Exit(int code) override;

  std::optional<KeyStroke> ReadKey() override;
  bool KeyWaiting() override;
  KeyStroke WaitKey() override;

  // Types Esc into the keyboard buffer once `span` has passed without input (a key, a mouse
  // move or button), as a user who gives up would; each input, and each Esc typed so, starts
  // the span again, counted from now. A wait for input ends by then at the latest, so a program
  // that waits for a key sleeps until the span is over and wakes once. Zero or less: never,
  // as the machine starts.
  void TypeEscAfterQuiet(std::chrono::nanoseconds span);
  // The Escs TypeEscAfterQuiet has typed since it was last called.
  int QuietEscsTyped() const { return quietEscs_; }

  // A report of the buttons (function 3) while one is held is paced like key repeat
  // (ButtonRepeat): the call waits for its turn, taking in input meanwhile, and a press or
  // release ends the wait at once.
  void MouseInterrupt(uint16_t& ax, uint16_t& bx, uint16_t& cx, uint16_t& dx) override;

  // A tune plays after any tune still playing in the background, with the settings the
  // previous tune left; the foreground waits on the machine's clock. A malformed tune changes
  // no setting.
  std::optional<MusicError> PlayMusic(std::string_view tune) override;

  uint8_t Peek(uint16_t segment, uint16_t offset) override;
  void Poke(uint16_t segment, uint16_t offset, uint8_t value) override {
    memory_.Poke(segment, offset, value);
  }

  ScreenView View() const;

 private:
  // Takes in the host's input before the program's question (a key read, a driver call) is
  // answered, waiting for it as long as the idle policy decides from what the polls saw. The
  // screen is shown first, once the program has drawn anything.
  void PollInput(PollQuestion question);
  void PaceButtonReport();
  // The longest a wait for input may last before the quiet span is over; `wait` when no span
  // is set.
  std::chrono::nanoseconds UntilQuietEnds(std::chrono::nanoseconds wait);
  // Types the Esc once the quiet span is over without input.
  void EndQuietSpan();
  void OnKey(uint8_t character, uint8_t scan) override;
  void OnMouseMove(int x, int y) override;
  void OnMouseButton(int button, bool down) override;
  std::string PollAsked() const override;

  Host& host_;
  std::unique_ptr<ClockWatch> clock_;  // host_ as the program reaches it
  Memory memory_;
  Video video_;
  Console console_;
  Keyboard keyboard_;
  MouseDriver mouse_;
  Dos dos_;
  Bios bios_;
  PrinterPorts printers_;
  CommAreaStore commArea_;
  Environment environment_;
  ButtonRepeat buttonRepeat_;
  MusicSettings musicSettings_;
  std::chrono::nanoseconds musicEnd_{};  // when the tunes played so far end
  RandomGenerator random_;
  std::optional<uint64_t> randomSeed_;
  std::filesystem::path startDirectory_;  // made current at the first use of dos_
  std::optional<DosStart> dosStart_;

  IdlePolicy idle_;
  std::chrono::nanoseconds lastPollEnd_{};
  bool inputArrived_ = false;
  std::vector<uint8_t> polledScreen_;  // the screen at the previous poll
  // The driver's count of button changes as of the input the machine took in; a change beyond it
  // came past the host (a test setting the driver's state), and the next poll tells the policy.
  uint32_t knownButtonChanges_ = 0;
  uint64_t polls_ = 0;                    // polls of the program's input so far
  std::chrono::nanoseconds quietSpan_{};  // TypeEscAfterQuiet's span; zero: none
  std::chrono::nanoseconds lastInput_{};  // when input last came, or an Esc was typed so
  int quietEscs_ = 0;
  std::optional<PollQuestion> question_;  // what the poll in progress asks; none: a timed wait
  // The screen as the machine started, until the program has changed it: polls do not show
  // the screen before then.
  std::vector<uint8_t> startScreen_;
  TextCursor startCursor_;
};

// The installed machine, for programs and tests; the library and the toolkit reach it as
// svc::pc(). Installed by MachineScope.
Machine& machine();

// Installs a machine for its lifetime, as the PC that the services and the toolkit run on;
// scopes nest, and the previous machine comes back. Installing sets the program's state kept
// outside the machine (the toolkit's, the library's shared block) back to its start.
class MachineScope {
 public:
  explicit MachineScope(Machine& machine);
  ~MachineScope();
  MachineScope(const MachineScope&) = delete;
  MachineScope& operator=(const MachineScope&) = delete;

 private:
  Machine* previous_;
};

}  // namespace pc
