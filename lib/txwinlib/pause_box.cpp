/*
 * Runs a message box against a countdown until a button, a key or the clock answers. PauseRowBox
 * draws the window and buttons once, then loops: draw the bar if it changed, test for the end,
 * sleep, take the time slept off the remainder, and handle one input. PauseMeterAt and PauseWait
 * both work in whole seconds of the time left, so that each uninterrupted sleep ends just when the
 * number shown must change. PauseBox is the two-button form and only translates the answer.
 */
#include "lib/txwinlib/pause_box.h"

#include <algorithm>
#include <optional>

#include "lib/txwinlib/answer_button_row.h"
#include "lib/txwinlib/dialog_input.h"
#include "lib/txwinlib/gauge.h"
#include "lib/txwinlib/list_window.h"
#include "lib/txwinlib/message_window.h"
#include "platform/services/console.h"
#include "platform/services/key.h"
#include "platform/services/keyboard.h"
#include "platform/toolkit/pointer_ops.h"

namespace txw {

namespace {

using std::chrono::milliseconds;
constexpr milliseconds kSecond{1000};

}  // namespace

// Both values are rounded up by adding the divisor less 1 first. With 2600 ms left of 5000 and
// width 20, seconds is 3599 / 1000 = 3 and filled is (52000 + 4999) / 5000 = 11. Time left outside
// 0 to total is clamped, so total must not be negative.
PauseMeter PauseMeterAt(milliseconds left, milliseconds total, int16_t width) {
  left = std::clamp(left, milliseconds{0}, total);
  const auto seconds = static_cast<int32_t>((left.count() + kSecond.count() - 1) / kSecond.count());
  const int64_t share = total.count() <= 0 ? 0 : left.count() * width;
  const auto filled =
      static_cast<int16_t>(total.count() <= 0 ? 0 : (share + total.count() - 1) / total.count());
  return {seconds, filled};
}

milliseconds PauseWait(milliseconds left) {
  if (left <= milliseconds{0}) return milliseconds{0};
  // The remainder is the way to the next whole second: 2600 ms left gives a wait of 600, and 2000
  // gives a full 1000.
  const milliseconds part = left % kSecond;
  return part == milliseconds{0} ? kSecond : part;
}

int16_t PauseBox(int16_t left, int16_t top, int16_t right, int16_t bottom,
                 std::vector<std::string>& lines, int16_t count, int16_t justify, int16_t& fore,
                 int16_t& back, int16_t& frame, int16_t& shadow, int16_t& effect,
                 std::string& title, int16_t seconds, int16_t hiFore, int16_t hiBack, int16_t mouse,
                 int16_t btnStyle, int16_t btnLook, int16_t& exitKey) {
  const AnswerButtons pair = MakeAnswerButtons(0, 0);
  const std::vector<std::string> labels{std::string(pair[0].label), std::string(pair[1].label)};
  const int16_t answer = PauseRowBox(left, top, right, bottom, lines, count, justify, fore, back,
                                     frame, shadow, effect, title, seconds, hiFore, hiBack, mouse,
                                     btnStyle, btnLook, labels, 1, exitKey);
  // The timeout must be returned before the translation below, which would turn it into 0, the
  // value for Cancel.
  if (answer == kPauseTimedOut) return answer;
  // Button index 0 is OK and becomes 1; index 1, also passed as cancel, becomes 0.
  return answer == 0 ? 1 : 0;
}

int16_t PauseRowBox(int16_t left, int16_t top, int16_t right, int16_t bottom,
                    std::vector<std::string>& lines, int16_t count, int16_t justify, int16_t& fore,
                    int16_t& back, int16_t& frame, int16_t& shadow, int16_t& effect,
                    std::string& title, int16_t seconds, int16_t hiFore, int16_t hiBack,
                    int16_t mouse, int16_t btnStyle, int16_t btnLook,
                    const std::vector<std::string>& labels, int16_t cancel, int16_t& exitKey) {
  if (mouse != 0) tk::PointerHide();
  OpenMessageWindow(left, top, right, bottom, lines, count, justify, fore, back, frame, shadow,
                    effect, title);
  const auto barRow = static_cast<int16_t>(bottom - 5);
  const auto barLeft = static_cast<int16_t>(left + 3), barRight = static_cast<int16_t>(right - 3);
  const auto barWidth = static_cast<int16_t>(barRight - barLeft + 1);
  const AnswerButtonRow buttons =
      MakeAnswerButtonRow(static_cast<int16_t>(left + 2), static_cast<int16_t>(bottom - 3), labels);
  int focus = 0;
  DrawAnswerButtonRow(buttons, focus, fore, back, btnStyle, btnLook);
  svc::Console().SetCursorVisible(false);
  DiscardPresses();

  const milliseconds total = kSecond * std::max<int16_t>(seconds, 1);
  milliseconds remaining = total;
  // Empty at first, so the comparison in the first pass fails and the bar is drawn at once.
  std::optional<PauseMeter> shown;
  std::optional<int16_t> answer;
  exitKey = 0;
  while (!answer) {
    const PauseMeter meter = PauseMeterAt(remaining, total, barWidth);
    // An input that wakes the box early costs no redraw unless the seconds or the filled cells
    // have changed.
    if (meter != shown) {
      LabelledBar(barRow, barLeft, barRight, meter.filled, std::to_string(meter.seconds), fore,
                  back, hiFore, hiBack);
      shown = meter;
    }
    // Tested after the drawing, so the box shows 0 and an empty bar before it ends. An input that
    // comes with the last sleep is still handled, as this test is reached only in the next pass.
    if (remaining <= milliseconds{0}) {
      answer = kPauseTimedOut;
      break;
    }
    // What AwaitInput reports is taken off, not the wait asked for, so keys that wake it early do
    // not shorten the countdown.
    remaining -= std::chrono::duration_cast<milliseconds>(svc::AwaitInput(PauseWait(remaining)));
    // Without a mouse a poll waits for a key: take one only when it is there.
    if (mouse == 0 && !svc::KeyWaiting()) continue;
    const DialogInput input = PollInput(mouse, kDialogPoll);
    int next = focus;
    // One input gives one action: a right press goes before a left press, and either before a key.
    // Mouse answers leave exitKey at 0.
    if (input.rightPresses > 0) {
      answer = cancel;
    } else if (input.leftPresses > 0) {
      // A click beside the buttons answers nothing, and the countdown goes on.
      if (const std::optional<int> hit = buttons.At(input.row, input.column)) {
        PressAnswerButton(buttons.buttons[static_cast<std::size_t>(*hit)], fore, back, btnStyle,
                          btnLook);
        answer = static_cast<int16_t>(*hit);
      }
    } else if (input.keyCode == svc::keys::kEsc.Code()) {
      answer = cancel;
      exitKey = input.keyCode;
    } else if (input.keyCode == svc::keys::kEnter.Code() ||
               input.keyCode == svc::keys::kSpace.Code()) {
      answer = static_cast<int16_t>(focus);
      exitKey = input.keyCode;
    } else {
      next = NextRowFocus(focus, input.keyCode, buttons.count, false);
    }
    // The row is drawn again only for a real move of the focus, and not once an answer is set.
    if (!answer && next != focus) {
      DrawAnswerButtonRow(buttons, next, fore, back, btnStyle, btnLook);
      svc::Console().SetCursorVisible(false);
      focus = next;
    }
  }
  // The release of a button that answered belongs to this box, not to what follows it.
  if (mouse != 0) WaitForButtonsUp();
  return *answer;
}

}  // namespace txw
