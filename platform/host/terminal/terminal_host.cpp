#include "platform/host/terminal/terminal_host.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "platform/host/terminal/fd_io.h"
#include "platform/host/terminal/frame_renderer.h"
#include "platform/host/terminal/input_decoder.h"
#include "platform/host/terminal/plain_presenter.h"
#include "platform/host/terminal/terminfo_sequences.h"
#include "platform/host/terminal/tone_player.h"
#include "platform/host/terminal/tty_session.h"
#include "platform/host/terminal/unseen_input.h"

namespace host {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::nanoseconds;

// A deadline that never comes.
constexpr nanoseconds kNever = nanoseconds::max();

timespec Timespec(nanoseconds span) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(span);
  return {static_cast<time_t>(seconds.count()), static_cast<long>((span - seconds).count())};
}

ColourDepth DepthOf(const TerminalOptions& options) {
  if (options.noColour) return ColourDepth::kMonochrome;
  if (options.trueColour) return ColourDepth::kTrueColour;
  return options.colours256 ? ColourDepth::kAnsi256 : ColourDepth::kAnsi16;
}

TerminalSequences SequencesOf(const TerminalOptions& options) {
  TerminalSequences sequences = TerminfoSequences(options.terminalType);
  if (options.insideTmux) {
    if (sequences.repeat == TerminalSequences::Repeat::kAny) {
      sequences.repeat = TerminalSequences::Repeat::kAscii;
    }
    sequences.eraseLeftBehind = false;
  }
  return sequences;
}

class TerminalHost final : public Terminal {
 public:
  // ownedFd, when not -1, is closed at the end.
  TerminalHost(const TerminalOptions& options, int inputFd, int outputFd, int ownedFd);

  nanoseconds Monotonic() override { return Clock::now() - start_; }
  pc::LocalDateTime Now() override;
  void Sleep(nanoseconds span) override;
  void PollInput(pc::InputSink& sink, nanoseconds maxWait) override;
  void Present(const pc::ScreenView& view, pc::Presentation how) override;
  void Bell() override;
  void Play(std::span<const pc::MusicNote> notes) override;
  int FinishPlainOutput() override;

  ~TerminalHost() override;

 private:
  void Keep(const pc::ScreenView& view);
  // Takes in a resize or a resumption; true when the terminal must be redrawn.
  bool TakeTerminalChanges();
  // Shows what a resize, a resumption or a held-back update still owes the terminal.
  void CatchUp();
  void Show();
  void Write(const std::string& bytes);
  // Reads what the input holds. hungUp: the last wait found the input hung up, so that a read
  // that gets nothing means its end.
  void ReadInput(bool hungUp);
  void Deliver(pc::InputSink& sink, const std::vector<InputEvent>& events);
  // Waits until the time (kNever: no limit), or until input arrives when watching it; a resize
  // or a resumption ends it early. Returns whether the input hung up.
  bool WaitUntil(nanoseconds until, bool watchInput);

  const Clock::time_point start_ = Clock::now();
  int inputFd_;
  int outputFd_;
  int ownedFd_;
  bool inputIsTerminal_ = false;  // in raw mode, where a read returns at once with what there is
  bool inputEnded_ = false;
  // A resize or a resumption is taken in only while waiting, so that one arriving just before
  // a wait ends it rather than going unseen until the next input.
  sigset_t runMask_{};
  sigset_t waitMask_{};
  nanoseconds frameInterval_;
  InputDecoder decoder_;
  TerminalOptions::Sound sound_;
  bool keepScreen_;
  bool cursorBack_;
  std::unique_ptr<TonePlayer> tonePlayer_;  // opened at the first tune
  bool tonePlayerTried_ = false;
  std::optional<TtySession> session_;
  std::optional<FrameRenderer> renderer_;    // drawing on a terminal
  std::optional<PlainPresenter> presenter_;  // plain lines otherwise
  int plainError_ = 0;                       // the first error writing plain lines

  // The last screen presented, and whether the terminal still waits for it.
  std::vector<uint8_t> cells_;
  pc::ScreenView view_;
  bool haveView_ = false;
  // The mouse cursor is drawn only once the terminal has said where the mouse is.
  bool mouseReported_ = false;
  bool heldBack_ = false;
  nanoseconds lastShown_ = nanoseconds::min() / 2;
  nanoseconds lastAnimationFrame_ = nanoseconds::min() / 2;
};

TerminalHost::TerminalHost(const TerminalOptions& options, int inputFd, int outputFd, int ownedFd)
    : inputFd_(inputFd),
      outputFd_(outputFd),
      ownedFd_(ownedFd),
      frameInterval_(options.framesPerSecond > 0
                         ? nanoseconds(std::chrono::seconds(1)) / options.framesPerSecond
                         : nanoseconds::zero()),
      decoder_(options.escDelay),
      sound_(options.sound),
      keepScreen_(options.keepScreen),
      cursorBack_(options.keepScreen && options.cursorBack) {
  const bool keys = isatty(inputFd) == 1;
  inputIsTerminal_ = keys;
  const bool drawing = isatty(outputFd) == 1 && !options.dumbTerminal;
  sigset_t changes;
  sigemptyset(&changes);
  sigaddset(&changes, SIGWINCH);
  sigaddset(&changes, SIGCONT);
  sigprocmask(SIG_BLOCK, &changes, &runMask_);
  waitMask_ = runMask_;
  sigdelset(&waitMask_, SIGWINCH);
  sigdelset(&waitMask_, SIGCONT);
  if (keys || drawing) {
    session_.emplace(keys ? inputFd : -1, drawing ? outputFd : -1, options.mouse,
                     !options.keepScreen, cursorBack_);
  }
  const GlyphSet glyphs = !options.utf8        ? GlyphSet::kAscii
                          : options.asciiLines ? GlyphSet::kUtf8AsciiLines
                                               : GlyphSet::kUtf8;
  if (drawing) {
    renderer_.emplace(glyphs, DepthOf(options), session_->Size(), SequencesOf(options));
  } else {
    presenter_.emplace(glyphs);
  }
}

TerminalHost::~TerminalHost() {
  if (presenter_) Write(presenter_->Finish());
  if (renderer_ && keepScreen_) {
    if (heldBack_) Show();
    if (!cursorBack_) Write(renderer_->Below());
  }
  session_.reset();
  sigprocmask(SIG_SETMASK, &runMask_, nullptr);
  if (ownedFd_ >= 0) close(ownedFd_);
}

pc::LocalDateTime TerminalHost::Now() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto micros =
      std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
  return {local.tm_year + 1900,
          local.tm_mon + 1,
          local.tm_mday,
          local.tm_hour,
          local.tm_min,
          local.tm_sec,
          static_cast<int>(micros % 1000000)};
}

void TerminalHost::Sleep(nanoseconds span) {
  const nanoseconds until = Monotonic() + span;
  bool hungUp = false;
  while (Monotonic() < until) {
    CatchUp();
    // Input is read as it comes, so that a key sequence split by the pause is timed by its
    // arrival; its keys wait for the next poll.
    ReadInput(hungUp);
    hungUp = WaitUntil(until, true);
  }
}

void TerminalHost::PollInput(pc::InputSink& sink, nanoseconds maxWait) {
  const nanoseconds deadline = maxWait == pc::kUntilInput ? kNever : Monotonic() + maxWait;
  bool hungUp = false;
  for (;;) {
    ReadInput(hungUp);
    decoder_.Advance(Monotonic());
    CatchUp();
    std::vector<InputEvent> events = decoder_.TakeEvents();
    if (!events.empty() && renderer_) {
      // Decided on what the terminal is to show now, not on a frame held back.
      if (heldBack_) Show();
      if (renderer_->ShowsTooSmall()) events = InputWhileUnseen(std::move(events));
    }
    if (!events.empty()) {
      Deliver(sink, events);
      return;
    }
    if (Monotonic() >= deadline) return;
    // A program that waits for input alone has drawn its last for now: show it at once. One
    // that watches the clock may be animating, and its updates keep to the frame rate.
    if (heldBack_ && deadline == kNever) Show();
    nanoseconds until = deadline;
    if (const auto escDeadline = decoder_.Deadline()) until = std::min(until, *escDeadline);
    if (heldBack_) until = std::min(until, lastShown_ + frameInterval_);
    hungUp = WaitUntil(until, true);
  }
}

void TerminalHost::Present(const pc::ScreenView& view, pc::Presentation how) {
  Keep(view);
  if (presenter_) {
    Write(presenter_->Show(view_));
    return;
  }
  TakeTerminalChanges();
  switch (how) {
    case pc::Presentation::kIdle:
      Show();
      return;
    case pc::Presentation::kUpdate:
      if (Monotonic() < lastShown_ + frameInterval_) {
        heldBack_ = true;
      } else {
        Show();
      }
      return;
    case pc::Presentation::kFrame: {
      std::string bytes = renderer_->Render(view_);
      heldBack_ = false;
      if (bytes.empty()) return;
      // Frames of an animation keep their pace; the first one goes out at once.
      const nanoseconds slot = lastAnimationFrame_ + frameInterval_;
      while (Monotonic() < slot) WaitUntil(slot, false);
      if (TakeTerminalChanges()) bytes = renderer_->Render(view_);
      Write(bytes);
      lastShown_ = lastAnimationFrame_ = Monotonic();
      return;
    }
  }
}

void TerminalHost::Bell() {
  if (renderer_) Write("\a");
}

void TerminalHost::Play(std::span<const pc::MusicNote> notes) {
  using Sound = TerminalOptions::Sound;
  if (sound_ == Sound::kOff) return;
  if (sound_ == Sound::kAudio && !tonePlayerTried_) {
    tonePlayer_ = OpenTonePlayer();
    tonePlayerTried_ = true;
  }
  if (tonePlayer_) return tonePlayer_->Play(notes);
  // One bell for a tune, and none for a tune of rests.
  for (const pc::MusicNote& note : notes) {
    if (note.frequency > 0 && note.sounding.count() > 0) return Bell();
  }
}

void TerminalHost::Keep(const pc::ScreenView& view) {
  cells_.assign(view.cells.begin(), view.cells.end());
  view_ = view;
  view_.cells = cells_;
  if (!mouseReported_) view_.mouse.visible = false;
  haveView_ = true;
}

bool TerminalHost::TakeTerminalChanges() {
  bool changed = false;
  if (TtySession::Resized()) {
    renderer_->Resize(session_->Size());
    changed = true;
  }
  if (TtySession::Resumed()) {
    renderer_->Invalidate();
    changed = true;
  }
  return changed;
}

void TerminalHost::CatchUp() {
  if (!renderer_) return;
  const bool redraw = TakeTerminalChanges();
  if (redraw || (heldBack_ && Monotonic() >= lastShown_ + frameInterval_)) Show();
}

void TerminalHost::Show() {
  heldBack_ = false;
  if (!haveView_) return;
  const std::string bytes = renderer_->Render(view_);
  if (bytes.empty()) return;
  Write(bytes);
  lastShown_ = Monotonic();
}

int TerminalHost::FinishPlainOutput() {
  if (presenter_) Write(presenter_->Finish());
  return plainError_;
}

void TerminalHost::Write(const std::string& bytes) {
  // Plain lines stop at the first that the output refuses: the ones after would be lost too.
  if (bytes.empty() || plainError_ != 0) return;
  if (WriteAll(outputFd_, bytes)) return;
  // A terminal that refuses output has gone away: waiting on it would be forever.
  if (renderer_) TtySession::EndAsHungUp();
  plainError_ = errno != 0 ? errno : EIO;
}

void TerminalHost::ReadInput(bool hungUp) {
  if (inputFd_ < 0 || inputEnded_) return;
  char buffer[4096];
  for (;;) {
    // A terminal in raw mode reads without waiting; anything else is asked first.
    if (!inputIsTerminal_) {
      pollfd ready{inputFd_, POLLIN, 0};
      if (poll(&ready, 1, 0) <= 0) return;
    }
    const ssize_t count = read(inputFd_, buffer, sizeof buffer);
    if (count > 0) {
      decoder_.Feed(std::string_view(buffer, static_cast<std::size_t>(count)), Monotonic());
      // What was typed (a password) is not left on the stack once it has been decoded.
      explicit_bzero(buffer, static_cast<std::size_t>(count));
      if (static_cast<std::size_t>(count) < sizeof buffer) return;
      hungUp = false;
    } else if (count < 0 && (errno == EINTR || errno == EAGAIN)) {
      return;
    } else if (!inputIsTerminal_) {
      inputEnded_ = true;  // the end of a file or pipe: no more keys
      return;
    } else if (count < 0 || hungUp) {
      // The terminal hung up or fails: nobody is left to answer.
      TtySession::EndAsHungUp();
    } else {
      return;  // nothing typed yet
    }
  }
}

void TerminalHost::Deliver(pc::InputSink& sink, const std::vector<InputEvent>& events) {
  for (const InputEvent& event : events) {
    switch (event.kind) {
      case InputEvent::Kind::kKey:
        sink.OnKey(event.key.character, event.key.scan);
        break;
      case InputEvent::Kind::kMouseMove: {
        if (!renderer_) break;
        mouseReported_ = true;
        const ScreenPlacement& placement = renderer_->placement();
        sink.OnMouseMove(8 * (placement.ScreenColumn(event.column) - 1),
                         8 * (placement.ScreenRow(event.row) - 1));
        break;
      }
      case InputEvent::Kind::kMouseButton:
        if (renderer_) sink.OnMouseButton(event.button, event.down);
        break;
    }
  }
}

bool TerminalHost::WaitUntil(nanoseconds until, bool watchInput) {
  const nanoseconds now = Monotonic();
  if (until <= now) return false;
  timespec span{};
  const timespec* timeout = nullptr;
  if (until != kNever) {
    span = Timespec(until - now);
    timeout = &span;
  }
  // A negative descriptor is not watched: the wait is then for the time alone.
  const bool watching = watchInput && inputFd_ >= 0 && !inputEnded_;
  pollfd ready{watching ? inputFd_ : -1, POLLIN, 0};
  if (ppoll(&ready, 1, timeout, &waitMask_) <= 0) return false;
  return (ready.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

}  // namespace

std::unique_ptr<Terminal> OpenTerminalHost(const TerminalOptions& options) {
  int inputFd = options.inputFd;
  int outputFd = options.outputFd;
  int ownedFd = -1;
  if (options.controllingTerminal) {
    ownedFd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (ownedFd >= 0) inputFd = outputFd = ownedFd;
  } else if (isatty(outputFd) == 1 && !options.dumbTerminal && isatty(inputFd) != 1) {
    // A screen on a terminal takes its keys from there too, whatever the input is: read as a
    // file it would get none, and the terminal would echo typing over the screen.
    ownedFd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (ownedFd >= 0) inputFd = ownedFd;
  }
  if (options.keysFd >= 0) inputFd = options.keysFd;
  try {
    return std::make_unique<TerminalHost>(options, inputFd, outputFd, ownedFd);
  } catch (...) {
    if (ownedFd >= 0) close(ownedFd);
    throw;
  }
}

}  // namespace host
