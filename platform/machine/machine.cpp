#include "platform/machine/machine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/machine/clock_watch.h"
#include "platform/services/program_state.h"

namespace pc {

namespace {

Machine* installed = nullptr;

// A poll that follows the previous one this closely belongs to a busy loop.
constexpr std::chrono::nanoseconds kTightGap = std::chrono::milliseconds(1);
// A short run of polls (a press animation, a few driver queries) never waits; a loop that goes
// on past these starts waiting.
constexpr int kPollsBeforeWaiting = 8;
constexpr std::chrono::nanoseconds kFirstPollWait = std::chrono::milliseconds(1);
constexpr std::chrono::nanoseconds kLongestPollWait = std::chrono::milliseconds(50);
// What a poll asks: the keyboard's two questions, or a mouse driver call by its AX and BX.
constexpr uint64_t kReadKeyQuestion = uint64_t{1} << 32;
constexpr uint64_t kKeyWaitingQuestion = uint64_t{2} << 32;
// A run of polls that keeps asking new questions is not held to remember them all.
constexpr std::size_t kQuestionsKept = 32;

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
      randomSeed_(config.randomSeed) {
  dos_.SetVersion(config.dosVersion);
  if (!config.mediaIdDirectory.empty()) dos_.KeepMediaIdsIn(config.mediaIdDirectory);
  if (!config.startDirectory.empty()) dos_.AdoptHostDirectory(config.startDirectory);
  bios_.RefreshTicks();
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

LocalDateTime Machine::Now() {
  return clock_->Now();
}

void Machine::PollInput(uint64_t question) {
  const auto start = host_.Monotonic();
  if (start - lastPollEnd_ >= kTightGap) {
    tightPolls_ = 0;
    questions_.clear();
  }
  const bool clockWatched = clock_->TakeWatched();
  const ScreenView view = View();
  if (!std::ranges::equal(view.cells, polledScreen_)) {
    polledScreen_.assign(view.cells.begin(), view.cells.end());
    ++screens_;
    ++novelties_;
  }
  // What happened since the program last asked this question: nothing new at all (it has gone
  // once round a loop that only waits), some drawing, or only questions it had not asked yet.
  bool idleLoop = false, drawing = false;
  const auto asked = std::ranges::find(questions_, question, &Question::asked);
  if (asked != questions_.end()) {
    idleLoop = asked->novelties == novelties_;
    drawing = asked->screens != screens_;
    asked->novelties = novelties_;
    asked->screens = screens_;
  } else {
    if (questions_.size() == kQuestionsKept) questions_.clear();
    questions_.push_back({question, ++novelties_, screens_});
  }

  std::chrono::nanoseconds wait{};
  const auto isKeyQuestion = [](uint64_t q) {
    return q == kReadKeyQuestion || q == kKeyWaitingQuestion;
  };
  // A loop that reads keys is not idle while keys wait, whichever question comes first in it
  // (a dialog asks the mouse before the keyboard).
  const bool readsKeys =
      isKeyQuestion(question) || std::ranges::any_of(questions_, isKeyQuestion, &Question::asked);
  if (++tightPolls_ <= kPollsBeforeWaiting) {
    pollWait_ = std::chrono::nanoseconds::zero();
  } else if (readsKeys && keyboard_.Waiting()) {
    // Keys that came in one burst are still being read: the answer is there already.
  } else if (clockWatched || drawing) {
    pollWait_ = std::clamp(pollWait_ * 2, kFirstPollWait, kLongestPollWait);
    wait = pollWait_;
  } else if (idleLoop) {
    wait = kUntilInput;  // only input can change the answer
  }

  if (!startScreen_.empty() && std::ranges::equal(view.cells, startScreen_) &&
      view.cursor.visible == startCursor_.visible && !view.mouse.visible) {
    // Nothing drawn yet: the terminal need not see the blank screen.
  } else {
    startScreen_.clear();
    host_.Present(view, Presentation::kUpdate);
  }
  inputArrived_ = false;
  host_.PollInput(*this, HeldButtonWait(start, wait));
  if (inputArrived_) StartPollingAfresh();
  lastPollEnd_ = host_.Monotonic();
}

void Machine::StartPollingAfresh() {
  pollWait_ = std::chrono::nanoseconds::zero();
  tightPolls_ = 0;
  questions_.clear();
}

void Machine::Sleep(std::chrono::nanoseconds span) {
  host_.Present(View(), Presentation::kIdle);
  clock_->NoteLook();
  if (span > std::chrono::nanoseconds::zero()) {
    host_.Sleep(span);
    // A program that pauses between polls is not spinning: its next polls need not wait.
    StartPollingAfresh();
  }
  lastPollEnd_ = host_.Monotonic();
}

std::chrono::nanoseconds Machine::AwaitInput(std::chrono::nanoseconds span) {
  host_.Present(View(), Presentation::kIdle);
  const auto start = host_.Monotonic();
  const auto end = start + span;
  inputArrived_ = false;
  for (auto now = start; !inputArrived_ && now < end; now = host_.Monotonic()) {
    host_.PollInput(*this, end - now);
  }
  // Like a pause, the wait keeps the polls that follow from counting as a busy loop.
  tightPolls_ = 0;
  pollWait_ = std::chrono::nanoseconds::zero();
  lastPollEnd_ = host_.Monotonic();
  return lastPollEnd_ - start;
}

void Machine::Randomize() {
  if (randomSeed_) {
    random_.Seed(*randomSeed_);
    return;
  }
  const LocalDateTime now = host_.Now();
  const uint64_t secondOfDay =
      uint64_t(now.hour) * 3600 + uint64_t(now.minute) * 60 + uint64_t(now.second);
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
  if (parsed.error) return parsed.error;
  musicSettings_ = parsed.settings;
  const auto now = host_.Monotonic();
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
  throw ProgramExit{code};
}

std::optional<KeyStroke> Machine::ReadKey() {
  PollInput(kReadKeyQuestion);
  std::optional<KeyStroke> key = keyboard_.Pop();
  // A key taken is news to the program: what it asks next is no pass of an idle loop.
  if (key) ++novelties_;
  return key;
}

bool Machine::KeyWaiting() {
  PollInput(kKeyWaitingQuestion);
  return keyboard_.Waiting();
}

KeyStroke Machine::WaitKey() {
  for (;;) {
    if (auto key = ReadKey()) return *key;
  }
}

void Machine::MouseInterrupt(uint16_t& ax, uint16_t& bx, uint16_t& cx, uint16_t& dx) {
  PollInput(uint64_t{ax} << 16 | bx);
  if (ax == 3 && mouse_.Installed()) PaceButtonReport();
  mouse_.Call(ax, bx, cx, dx);
}

std::chrono::nanoseconds Machine::HeldButtonWait(std::chrono::nanoseconds now,
                                                 std::chrono::nanoseconds wait) const {
  // A loop that has gone round without anything new waits for input even with a button held:
  // it has nothing to repeat.
  const auto due = buttonRepeat_.Due(mouse_.ButtonBits(), mouse_.ButtonChanges());
  if (!due || wait == kUntilInput) return wait;
  return std::clamp(*due - now, std::chrono::nanoseconds::zero(), wait);
}

void Machine::PaceButtonReport() {
  for (;;) {
    const auto due = buttonRepeat_.Due(mouse_.ButtonBits(), mouse_.ButtonChanges());
    const auto now = host_.Monotonic();
    if (!due || now >= *due) break;
    host_.Present(View(), Presentation::kUpdate);
    host_.PollInput(*this, *due - now);
  }
  buttonRepeat_.Reported(host_.Monotonic(), mouse_.ButtonBits(), mouse_.ButtonChanges());
  // The next report of a held button comes with time: a loop asking for it watches the clock.
  if (mouse_.ButtonBits() != 0) clock_->NoteLook();
  lastPollEnd_ = host_.Monotonic();
}

uint8_t Machine::Peek(uint16_t segment, uint16_t offset) {
  const uint32_t linear = Memory::Linear(segment, offset);
  const uint32_t ticks = Memory::Linear(kBiosDataSegment, bda::kTicks);
  if (linear >= ticks && linear <= ticks + 4) bios_.RefreshTicks();
  return memory_.Peek(segment, offset);
}

ScreenView Machine::View() const {
  ScreenView view;
  view.columns = Video::kColumns;
  view.rows = Video::kRows;
  view.cells = std::span<const uint8_t>(video_.ActiveCells(), Video::kColumns * Video::kRows * 2);
  view.monochrome = video_.Monochrome();
  view.cursor = console_.Cursor();
  view.mouse.visible = mouse_.CursorShown();
  view.mouse.row = mouse_.Y() / 8 + 1;
  view.mouse.column = mouse_.X() / 8 + 1;
  return view;
}

void Machine::OnKey(uint8_t character, uint8_t scan) {
  inputArrived_ = true;
  keyboard_.Push(KeyStroke{character, scan});
}

void Machine::OnMouseMove(int x, int y) {
  inputArrived_ = true;
  mouse_.Move(x, y);
}

void Machine::OnMouseButton(int button, bool down) {
  inputArrived_ = true;
  mouse_.Button(button, down);
}

Machine& machine() {
  if (installed == nullptr) {
    std::fputs("no machine installed\n", stderr);
    std::abort();
  }
  return *installed;
}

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
