/*
 * Asks for one line of text in a box and turns the answer into an exit status and, for OK, a line
 * of UTF-8. ParseInput reads the whole command line before it judges options that depend on each
 * other; RunInput then chooses the box, runs it and converts the text. Until that conversion the
 * text is in code page 437, one byte a character, so string sizes count characters. The buffer
 * typed into is wiped once the box has returned, whatever the answer.
 */
#include "app/txw/commands/input.h"

#include <algorithm>

#include "app/txw/command.h"
#include "app/txw/commands/esc_status.h"
#include "lib/txwinlib/input_box.h"
#include "lib/txwinlib/line_field.h"
#include "lib/txwinlib/mouse_layer.h"
#include "platform/services/key.h"
#include "platform/video/code_page_437.h"

namespace txwcmd {

namespace {

// right - left that the buttons need: they end at left + 22.
constexpr int kButtonsWidth = 23;
// Rows besides the lines: the frame, a blank row above them, a blank row, the field, a blank
// row and the buttons' three.
constexpr int kRowsBesideLines = 8;
constexpr int kLeastField = 30;

// The typed text as UTF-8 and a newline, built in place in room reserved beforehand, so that
// no copy of a password is left behind by a reallocation.
void AppendUtf8Line(const std::string& text, std::string& out) {
  // A code page 437 glyph takes at most three bytes in UTF-8, so 10 characters reserve 10 * 3 + 1
  // = 31 bytes and the appends below cannot outgrow the room.
  out.reserve(out.size() + text.size() * 3 + 1);
  for (const char c : text) out += pc::GlyphUtf8(static_cast<uint8_t>(c));
  out += '\n';
}

// Needs o.box to be set. The differences compared are one less than the columns and rows: TOP 1
// and BOTTOM 9 give a height of 8, which is 9 rows and leaves 8 - 8 + 1 = 1 for a line.
void CheckFitsTheBox(const InputOptions& o) {
  const Box& box = *o.box;
  const int width = box.right - box.left, height = box.bottom - box.top;
  if (width < kButtonsWidth || height < kRowsBesideLines) {
    throw UsageError{
        "--box: the field and the buttons need RIGHT - LEFT >= " + std::to_string(kButtonsWidth) +
        " and BOTTOM - TOP >= " + std::to_string(kRowsBesideLines)};
  }
  CheckLinesFitTheBox(o, height - kRowsBesideLines + 1);
}

// The string is static because the view returned points into it. The 23 and 8 in its text repeat
// kButtonsWidth and kRowsBesideLines and have to change with them.
std::string_view InputOptionsHelp() {
  static const std::string help =
      std::string(R"(  --initial TEXT     the text the field starts with (default: empty)
  --max N            the most characters it takes, 1-32767 (default 255)
  --password         show one * a character; the text is printed only on OK
  --hidden           with --password: show nothing at all
)") + std::string(kBoxOptionsHelp) +
      R"(  --mouse, --no-mouse  buttons and mouse, or keys only (default: the mouse when
                     one is present)
  --button-style N   button frame 0 single, 1 double (default 0)
  --button-look N    0 shaded, 1 flat (default 0)
  With --box the box must hold the lines, a field row and the buttons: RIGHT - LEFT
  at least 23, BOTTOM - TOP at least 8.
)";
  return help;
}

}  // namespace

InputOptions ParseInput(const std::vector<std::string>& args) {
  InputOptions o;
  OptionTable table;
  AddBoxOptions(table, o);
  // Only noted while parsing and combined afterwards, so --hidden may stand before --password.
  bool password = false, hidden = false;
  table.AddFlag("--password", [&] { password = true; });
  table.AddFlag("--hidden", [&] { hidden = true; });
  table.AddValue("--initial", [&](auto, auto v) { o.initial = ScreenText(v); });
  table.AddValue("--max", [&](auto n, auto v) { o.maxLength = Number(n, v, 1, 32767); });
  table.AddValue("--button-style", [&](auto n, auto v) { o.buttonStyle = Number(n, v, 0, 1); });
  table.AddValue("--button-look", [&](auto n, auto v) { o.buttonLook = Number(n, v, 0, 1); });
  TakeMessageLines(table.Parse(args), o, kRowsBesideLines);

  if (hidden && !password) throw UsageError{"--hidden: only with --password"};
  o.password = !password ? txw::kFieldPlain : hidden ? txw::kFieldHidden : txw::kFieldStars;
  // This too waits for the end of parsing, as --max may follow --initial.
  if (o.initial.size() > static_cast<std::size_t>(o.maxLength)) {
    throw UsageError{"--initial: " + std::to_string(o.initial.size()) +
                     " characters are more than --max " + std::to_string(o.maxLength)};
  }
  if (o.box) CheckFitsTheBox(o);
  return o;
}

Box DefaultInputBox(const InputOptions& o) {
  // With --max 255 the field is 30 and 30 + 5 = 35 columns are asked for; with --max 5 it is 6,
  // and 11 gives way to the 24 columns of the buttons.
  const int field = std::min(kLeastField, o.maxLength + 1);
  const int width = DefaultWidth(o, std::max(kButtonsWidth + 1, field + 5));
  return CentredBox(width, static_cast<int>(o.lines.size()) + kRowsBesideLines);
}

int RunInput(const InputOptions& o, std::string& typed) {
  const bool driver = txw::MouseReset() != 0;
  // An explicit --mouse or --no-mouse wins over what the reset reported.
  const int16_t mouse = o.mouse.value_or(driver) ? 1 : 0;
  const Box box = o.box.value_or(DefaultInputBox(o));
  std::vector<std::string> lines = o.lines;
  int16_t fore = o.fore, back = o.back, frame = o.frame, shadow = o.shadow, effect = o.effect;
  std::string title = o.title;
  std::string text = o.initial;
  int16_t exitKey = 0;
  const auto count = static_cast<int16_t>(lines.size());
  const int16_t answer =
      o.labels ? txw::LabelledInputBox(box.left, box.top, box.right, box.bottom, lines, count,
                                       o.justify, fore, back, frame, shadow, effect, title, text,
                                       o.maxLength, o.password, mouse, o.buttonStyle, o.buttonLook,
                                       o.labels->first, o.labels->second, exitKey)
               : txw::InputBox(box.left, box.top, box.right, box.bottom, lines, count, o.justify,
                               fore, back, frame, shadow, effect, title, text, o.maxLength,
                               o.password, mouse, o.buttonStyle, o.buttonLook, exitKey);
  // The conversion must come before the wipe. It is done only for OK, so Cancel and Esc add
  // nothing to typed.
  if (answer == 1) AppendUtf8Line(text, typed);
  txw::WipeText(text);
  if (answer == 1) return 0;
  return exitKey == svc::keys::kEsc.Code() ? kEscStatus : 1;
}

Command InputCommand() {
  return {
      "input",
      "[--password [--hidden]] [--initial TEXT] [--max N] [OPTION]... LINE...",
      R"(  input    a line to type, with "OK" and "Cancel": prints the text (UTF-8) and exits 0
           for OK (Enter in the field, or the button), 1 for Cancel, 255 for Esc. Tab
           and Shift-Tab go round the field and the buttons; Ins switches insert and
           overwrite; Ctrl-Left and Ctrl-Right go by words, Ctrl-U or Ctrl-Y clear.
           --password shows a * for each character, --hidden nothing at all.
)",
      InputOptionsHelp(),
      [](const std::vector<std::string>& args) {
        const InputOptions options = ParseInput(args);
        Program program;
        program.mouse = options.mouse.value_or(true);
        // Copies program.output itself: a reference to the local program would dangle once the
        // factory has returned.
        program.run = [options, output = program.output] { return RunInput(options, *output); };
        return program;
      },
  };
}

}  // namespace txwcmd
