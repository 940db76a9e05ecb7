/*
 * Joins the emulated devices to one host and sends the program's input polls down a common path.
 * ReadKey, KeyWaiting and MouseInterrupt go through PollInput, which gathers what changed since
 * the poll before, lets idle_ choose the wait, presents the screen if needed and asks the host for
 * input. The host answers through OnKey, OnMouseMove and OnMouseButton, which update the devices
 * and set inputArrived_. Sleep and AwaitInput do their waiting outside that path. Code without a
 * reference gets the current instance from machine(), which needs a live MachineScope.
 */
#include "platform/machine/machine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/machine/clock_watch.h"
#include "platform/machine/idle_policy.h"
#include "platform/services/program_state.h"

namespace pc {

namespace {

Machine* installed = nullptr;

}  // namespace

Machine::Machine(Host& host, MachineConfig config)
    : host_(host),
      clock_(std::make_unique<ClockWatch>(host)),
      video_(memory_, config.adapter),
      console_(video_),
      mouse_(config.mouseDriver),
      dos_(std::move(config.drives), memory_),
      bios_(memory_, *clock_),
      printers_(std::move(config.printers)),
      commArea_(memory_, std::move(config.commAreaFile)),
      environment_(std::move(config.environment)),
      randomSeed_(config.randomSeed),
      startDirectory_(std::move(config.startDirectory)) {
  dos_.SetVersion(config.dosVersion);
  if (!config.mediaIdDirectory.empty()) dos_.KeepMediaIdsIn(config.mediaIdDirectory);
  bios_.RefreshTicks();
  // Looks at the clock made during the setup are dropped, so that the first poll does not take
  // them for the program's own.
  clock_->TakeWatched();
  const ScreenView start = View();
  startScreen_.assign(start.cells.begin(), start.cells.end());
  startCursor_ = start.cursor;
  lastPollEnd_ = host_.Monotonic();
}

Machine::~Machine() = default;

Host& Machine::host() {
  return *clock_;
}

// The first call adopts the start directory and only then records the drive and directory in
// dosStart_; later calls leave both alone.
Dos& Machine::dos() {
  if (!dosStart_) {
    if (!startDirectory_.empty()) dos_.AdoptHostDirectory(startDirectory_);
    std::string directory;
    dos_.CurrentDirectory(0, directory);
    dosStart_ = DosStart{dos_.CurrentDrive(), std::move(directory)};
  }
  return dos_;
}

LocalDateTime Machine::Now() {
  return clock_->Now();
}

void Machine::PollInput(PollQuestion question) {
  // The machine's own timing asks host_ directly: through clock_ it would count as the program
  // watching the clock.
  const auto start = host_.Monotonic();
  question_ = question;
  ++polls_;
  PollSeen seen;
  seen.question = question;
  seen.sincePrevious = start - lastPollEnd_;
  seen.clockWatched = clock_->TakeWatched();
  const ScreenView view = View();
  // Only the cells are compared, so a cursor that merely moves is no screen change.
  if (!std::ranges::equal(view.cells, polledScreen_)) {
    polledScreen_.assign(view.cells.begin(), view.cells.end());
    seen.screenChanged = true;
  }
  seen.buttonsChanged = mouse_.ButtonChanges() != knownButtonChanges_;
  knownButtonChanges_ = mouse_.ButtonChanges();
  seen.keysWaiting = keyboard_.Waiting();
  // Due gives a point in time, turned here into a span from this poll. It is negative when the
  // report is overdue; Decide raises that to zero wherever it limits a wait by it.
  if (const auto due = buttonRepeat_.Due(mouse_.ButtonBits(), mouse_.ButtonChanges())) {
    seen.buttonReportIn = *due - start;
  }
  const std::chrono::nanoseconds wait = idle_.Decide(seen);

  if (!startScreen_.empty() && std::ranges::equal(view.cells, startScreen_) &&
      view.cursor.visible == startCursor_.visible && !view.mouse.visible) {
    // Nothing drawn yet: the terminal need not see the blank screen.
  } else {
    // An empty copy switches the test above off for good, so a screen that the program blanks
    // later is still presented.
    startScreen_.clear();
    host_.Present(view, Presentation::kUpdate);
  }
  // Cleared before the host is asked, since the callbacks set it during that call.
  inputArrived_ = false;
  host_.PollInput(*this, UntilQuietEnds(wait));
  EndQuietSpan();
  // An Esc typed by EndQuietSpan counts as input here too.
  if (inputArrived_) {
    idle_.StartAfresh();
    knownButtonChanges_ = mouse_.ButtonChanges();
  }
  lastPollEnd_ = host_.Monotonic();
}

std::string Machine::PollAsked() const {
  return "poll " + std::to_string(polls_) + ", " +
         (question_ ? Describe(*question_) : "a timed wait for input");
}

void Machine::Sleep(std::chrono::nanoseconds span) {
  host_.Present(View(), Presentation::kIdle);
  clock_->NoteLook();
  if (span > std::chrono::nanoseconds::zero()) {
    host_.Sleep(span);
    // A program that pauses between polls is not spinning: its next polls need not wait.
    idle_.StartAfresh();
  }
  lastPollEnd_ = host_.Monotonic();
}

std::chrono::nanoseconds Machine::AwaitInput(std::chrono::nanoseconds span) {
  host_.Present(View(), Presentation::kIdle);
  const auto start = host_.Monotonic();
  const auto end = start + span;
  question_.reset();
  inputArrived_ = false;
  // The host may return before the time is up without any input, so the rest of the span is worked
  // out anew on each pass.
  for (auto now = start; !inputArrived_ && now < end; now = host_.Monotonic()) {
    host_.PollInput(*this, UntilQuietEnds(end - now));
    EndQuietSpan();
  }
  knownButtonChanges_ = mouse_.ButtonChanges();
  // Like a pause, the wait keeps the polls that follow from counting as a busy loop.
  idle_.RestartRun();
  lastPollEnd_ = host_.Monotonic();
  return lastPollEnd_ - start;
}

// A span of zero or less turns the typed Esc off.
void Machine::TypeEscAfterQuiet(std::chrono::nanoseconds span) {
  quietSpan_ = std::max(span, std::chrono::nanoseconds::zero());
  lastInput_ = host_.Monotonic();
  quietEscs_ = 0;
}

std::chrono::nanoseconds Machine::UntilQuietEnds(std::chrono::nanoseconds wait) {
  if (quietSpan_ == std::chrono::nanoseconds::zero()) return wait;
  // With a quiet span of 500 ms and the last input 300 ms ago, a wait of 1 s is cut to 200 ms.
  const auto left = lastInput_ + quietSpan_ - host_.Monotonic();
  return std::clamp(left, std::chrono::nanoseconds::zero(), wait);
}

void Machine::EndQuietSpan() {
  if (quietSpan_ == std::chrono::nanoseconds::zero() || inputArrived_) return;
  const auto now = host_.Monotonic();
  if (now - lastInput_ < quietSpan_) return;
  keyboard_.Push(KeyStroke{27, scan::kEsc});
  ++quietEscs_;
  // The typed Esc starts the span again, so the next one takes another full span of quiet.
  lastInput_ = now;
  inputArrived_ = true;
}

void Machine::Randomize() {
  if (randomSeed_) {
    random_.Seed(*randomSeed_);
    return;
  }
  const LocalDateTime now = host_.Now();
  const uint64_t secondOfDay =
      uint64_t(now.hour) * 3600 + uint64_t(now.minute) * 60 + uint64_t(now.second);
  // The date takes no part: 01:00:02 and 5 microseconds give 3602 * 1000000 + 5 = 3602000005 on
  // any day.
  random_.Seed(secondOfDay * 1000000u + uint64_t(now.microsecond));
}

void Machine::DirectConsoleOutput(uint8_t character) {
  if (character == 7) {
    host_.Bell();
    return;
  }
  console_.Write(std::string_view(reinterpret_cast<const char*>(&character), 1));
}

std::optional<MusicError> Machine::PlayMusic(std::string_view tune) {
  ParsedTune parsed = ParseMusic(tune, musicSettings_);
  // A tune with an error plays nothing and leaves the settings of the tunes before it in force.
  if (parsed.error) return parsed.error;
  musicSettings_ = parsed.settings;
  const auto now = host_.Monotonic();
  // A tune started while another sounds is counted on from that one's end: with 200 ms left, 300
  // ms of notes put musicEnd_ 500 ms from now. An end already past moves up to now.
  musicEnd_ = std::max(musicEnd_, now);
  for (const MusicNote& note : parsed.notes) musicEnd_ += note.duration;
  if (!parsed.notes.empty()) host_.Play(parsed.notes);
  if (!musicSettings_.background) Sleep(musicEnd_ - now);
  return std::nullopt;
}

void Machine::ShowFrame() {
  host_.Present(View(), Presentation::kFrame);
}

void Machine::Exit(int code) {
  host_.Present(View(), Presentation::kIdle);
  // Leaves by exception, so the program's stack unwinds up to whoever catches ProgramExit.
  throw ProgramExit{code};
}

std::optional<KeyStroke> Machine::ReadKey() {
  PollInput(PollQuestion::ReadKey());
  std::optional<KeyStroke> key = keyboard_.Pop();
  // A key taken is news to the program: what it asks next is no pass of an idle loop.
  if (key) idle_.NoteNews();
  return key;
}

bool Machine::KeyWaiting() {
  PollInput(PollQuestion::KeyWaiting());
  return keyboard_.Waiting();
}

KeyStroke Machine::WaitKey() {
  for (;;) {
    // The loop needs no pause of its own, as the poll inside ReadKey does the waiting.
    if (auto key = ReadKey()) return *key;
  }
}

void Machine::MouseInterrupt(uint16_t& ax, uint16_t& bx, uint16_t& cx, uint16_t& dx) {
  PollInput(PollQuestion::Mouse(ax, bx));
  // The pacing comes before the call, so that the driver answers with the buttons as they are
  // after the wait.
  if (ax == 3 && mouse_.Installed()) PaceButtonReport();
  mouse_.Call(ax, bx, cx, dx);
}

void Machine::PaceButtonReport() {
  for (;;) {
    // Asked again on each pass, because input taken in by the wait may change the buttons and with
    // them the due time.
    const auto due = buttonRepeat_.Due(mouse_.ButtonBits(), mouse_.ButtonChanges());
    const auto now = host_.Monotonic();
    if (!due || now >= *due) break;
    host_.Present(View(), Presentation::kUpdate);
    host_.PollInput(*this, *due - now);
  }
  knownButtonChanges_ = mouse_.ButtonChanges();
  buttonRepeat_.Reported(host_.Monotonic(), mouse_.ButtonBits(), mouse_.ButtonChanges());
  // The next report of a held button comes with time: a loop asking for it watches the clock.
  if (mouse_.ButtonBits() != 0) clock_->NoteLook();
  lastPollEnd_ = host_.Monotonic();
}

uint8_t Machine::Peek(uint16_t segment, uint16_t offset) {
  const uint32_t linear = Memory::Linear(segment, offset);
  const uint32_t ticks = Memory::Linear(kBiosDataSegment, bda::kTicks);
  // The tick bytes are brought up to date before the read, for a program that looks at the counter
  // in memory.
  if (linear >= ticks && linear <= ticks + 4) bios_.RefreshTicks();
  return memory_.Peek(segment, offset);
}

ScreenView Machine::View() const {
  ScreenView view;
  view.columns = Video::kColumns;
  view.rows = Video::kRows;
  // The cells are a view of video memory and not a copy, which is why PollInput and the
  // constructor copy what they compare later.
  view.cells = std::span<const uint8_t>(video_.ActiveCells(), Video::kColumns * Video::kRows * 2);
  view.monochrome = video_.Monochrome();
  view.cursor = console_.Cursor();
  view.mouse.visible = mouse_.CursorShown();
  // The driver's positions count 8 to a cell from 0, the view's cells from 1: Y 16 is row 3.
  view.mouse.row = mouse_.Y() / 8 + 1;
  view.mouse.column = mouse_.X() / 8 + 1;
  return view;
}

void Machine::OnKey(uint8_t character, uint8_t scan) {
  inputArrived_ = true;
  lastInput_ = host_.Monotonic();
  // A stroke dropped by a full buffer has still counted as input and ends the wait.
  keyboard_.Push(KeyStroke{character, scan});
}

void Machine::OnMouseMove(int x, int y) {
  inputArrived_ = true;
  lastInput_ = host_.Monotonic();
  mouse_.Move(x, y);
}

void Machine::OnMouseButton(int button, bool down) {
  inputArrived_ = true;
  lastInput_ = host_.Monotonic();
  mouse_.Button(button, down);
}

Machine& machine() {
  if (installed == nullptr) {
    std::fputs("no machine installed\n", stderr);
    std::abort();
  }
  return *installed;
}

// Scopes may nest: each remembers the machine before it, so they must end in the reverse order of
// their start.
MachineScope::MachineScope(Machine& machine) : previous_(installed) {
  installed = &machine;
  svc::Install(&machine);
  svc::ResetProgramState();
}

MachineScope::~MachineScope() {
  installed = previous_;
  svc::Install(previous_);
}

}  // namespace pc
