/*
 * Reads a yesno or notice command line into TxwOptions and supplies the help text. ParseArguments
 * first looks for a help option, then takes the dialog from the first argument and lets
 * TakeArgument work through the rest, with the position and the end-of-options flag kept by the
 * caller. Mistakes are thrown as UsageError from the helpers and caught in ParseArguments, which
 * returns them as an outcome with a message. Options and lines may be mixed, so checks that need
 * both wait until all arguments are read.
 */
#include "app/txw/txw_options.h"

#include <charconv>
#include <functional>
#include <map>
#include <string_view>

#include "platform/video/code_page_437.h"

namespace txwcmd {

namespace {

// A usage error, carried to ParseArguments as its one-line message.
struct UsageError {
  std::string message;
};

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

std::string ScreenText(std::string_view utf8) {
  bool exact = true;
  std::string text = pc::Utf8ToCp437(utf8, '?', exact);
  for (char& c : text) {
    // A plain char may be signed, and the glyphs from 128 up would then be negative and pass for
    // control codes. As unsigned values they stay, and only codes below 32 and 127 become "?".
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) c = '?';
  }
  return text;
}

std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character that does not fit, so stop must have reached the end:
  // "12x" is refused, and so is "+5", since a plus sign is not accepted.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

int16_t Number(std::string_view option, std::string_view text, int low, int high) {
  const std::optional<int> value = WholeNumber(text);
  if (!value || *value < low || *value > high) {
    throw UsageError{std::string(option) + ": expected a whole number from " + std::to_string(low) +
                     " to " + std::to_string(high) + ", got " + Quoted(text)};
  }
  // The range test comes first; the cast then holds the value as long as the caller's limits fit
  // in 16 bits.
  return static_cast<int16_t>(*value);
}

// A comma-separated list of exactly `count` whole numbers, or nothing.
std::optional<std::vector<int>> NumberList(std::string_view text, std::size_t count) {
  std::vector<int> values;
  for (;;) {
    const std::size_t comma = text.find(',');
    // "3,4" gives 3 and then 4. An empty field, as in "3," or ",4", ends the reading with nothing.
    const std::optional<int> value = WholeNumber(text.substr(0, comma));
    if (!value) return std::nullopt;
    values.push_back(*value);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  if (values.size() != count) return std::nullopt;
  return values;
}

Box BoxValue(std::string_view text) {
  const auto v = NumberList(text, 4);
  // The count is tested first, which makes the indexes valid. LEFT < RIGHT and TOP < BOTTOM are
  // strict, so the smallest box covers two columns and two rows.
  if (!v || (*v)[0] < 1 || (*v)[0] >= (*v)[2] || (*v)[2] > 80 || (*v)[1] < 1 ||
      (*v)[1] >= (*v)[3] || (*v)[3] > 25) {
    throw UsageError{
        "--box: expected LEFT,TOP,RIGHT,BOTTOM with 1 <= LEFT < RIGHT <= 80 and "
        "1 <= TOP < BOTTOM <= 25, got " +
        Quoted(text)};
  }
  return Box{static_cast<int16_t>((*v)[0]), static_cast<int16_t>((*v)[1]),
             static_cast<int16_t>((*v)[2]), static_cast<int16_t>((*v)[3])};
}

void ColoursValue(std::string_view text, TxwOptions& options) {
  const auto v = NumberList(text, 2);
  // Both numbers are checked before either is stored, so a bad pair leaves the colours as they
  // were.
  if (!v || (*v)[0] < 0 || (*v)[0] > 31 || (*v)[1] < 0 || (*v)[1] > 7) {
    throw UsageError{
        "--colors: expected FORE,BACK with FORE from 0 to 31 and BACK from 0 to 7, "
        "got " +
        Quoted(text)};
  }
  options.fore = static_cast<int16_t>((*v)[0]);
  options.back = static_cast<int16_t>((*v)[1]);
}

using ValueOption =
    std::function<void(std::string_view option, std::string_view value, TxwOptions& options)>;

const std::map<std::string, ValueOption, std::less<>>& ValueOptions() {
  // Built once, on the first call. The handlers get the options as a parameter and capture
  // nothing, so one table serves every parse; std::less<> lets find take a string_view without
  // building a string.
  static const std::map<std::string, ValueOption, std::less<>> options{
      {"--box", [](auto, auto v, TxwOptions& o) { o.box = BoxValue(v); }},
      {"--colors", [](auto, auto v, TxwOptions& o) { ColoursValue(v, o); }},
      {"--frame", [](auto n, auto v, TxwOptions& o) { o.frame = Number(n, v, 0, 9); }},
      {"--shadow", [](auto n, auto v, TxwOptions& o) { o.shadow = Number(n, v, -1, 17); }},
      {"--effect", [](auto n, auto v, TxwOptions& o) { o.effect = Number(n, v, 0, 3); }},
      {"--title", [](auto, auto v, TxwOptions& o) { o.title = ScreenText(v); }},
      {"--justify", [](auto n, auto v, TxwOptions& o) { o.justify = Number(n, v, 0, 2); }},
      {"--labels",
       [](auto n, auto v, TxwOptions& o) {
         if (v != "ok" && v != "exit") {
           throw UsageError{std::string(n) + ": expected ok or exit, got " + Quoted(v)};
         }
         // "ok" is stored as well, so a later --labels ok undoes an earlier --labels exit.
         o.exitLabels = v == "exit";
       }},
      {"--button-style", [](auto n, auto v, TxwOptions& o) { o.buttonStyle = Number(n, v, 0, 1); }},
      {"--button-look", [](auto n, auto v, TxwOptions& o) { o.buttonLook = Number(n, v, 0, 1); }},
  };
  return options;
}

// Takes the argument at `i`, an option or a line; `i` moves past what it used.
void TakeArgument(const std::vector<std::string>& args, std::size_t& i, bool& optionsEnded,
                  TxwOptions& options) {
  const std::string_view arg = args[i++];
  // The size test guards arg[0]: an empty argument is a blank line of the message, and a lone "-"
  // is a line too.
  if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
    options.lines.push_back(ScreenText(arg));
    return;
  }
  if (arg == "--") {
    // This "--" is dropped; a second one after it is a line like any other.
    optionsEnded = true;
    return;
  }
  if (arg == "--mouse" || arg == "--no-mouse") {
    // The later of the two flags wins, and the value stays unset when neither is given.
    options.mouse = arg == "--mouse";
    return;
  }
  const std::size_t equals = arg.find('=');
  const std::string_view name = arg.substr(0, equals);
  // The bare flags have returned above, so a match here means that an "=" followed the name.
  if (name == "--mouse" || name == "--no-mouse")
    throw UsageError{std::string(name) + " takes no value"};
  const auto found = ValueOptions().find(name);
  if (found == ValueOptions().end()) throw UsageError{"unknown option " + Quoted(name)};
  std::string_view value;
  if (equals != std::string_view::npos) {
    // --title= gives an empty value, which differs from having none: a last argument --title ends
    // in the error below.
    value = arg.substr(equals + 1);
  } else if (i < args.size()) {
    // Taken without looking at it, so that --shadow -1 passes -1 as the value; i then skips both
    // arguments.
    value = args[i++];
  } else {
    throw UsageError{std::string(name) + " needs a value"};
  }
  found->second(name, value, options);
}

void CheckFitsTheDefaultBox(const TxwOptions& options) {
  // The limits belong to the default box; with --box they are not checked here.
  if (options.box) return;
  for (const std::string& line : options.lines) {
    // The lines are already in code page 437, so size() counts characters. A line of exactly
    // kMaxLineLength still fits.
    if (line.size() > kMaxLineLength) {
      throw UsageError{"a line of " + std::to_string(line.size()) +
                       " characters is too long for the default box (at most " +
                       std::to_string(kMaxLineLength) + "); give --box"};
    }
  }
  if (options.lines.size() > kMaxLines) {
    throw UsageError{std::to_string(options.lines.size()) +
                     " lines are too many for the default box (at most " +
                     std::to_string(kMaxLines) + "); give --box"};
  }
  if (options.title.size() > kMaxTitleLength) {
    throw UsageError{"--title: at most " + std::to_string(kMaxTitleLength) +
                     " characters in the default box; give --box"};
  }
}

bool IsHelp(std::string_view arg) {
  return arg == "--help" || arg == "-h";
}

}  // namespace

ParsedArguments ParseArguments(const std::vector<std::string>& args) {
  ParsedArguments parsed;
  try {
    if (args.empty()) throw UsageError{"expected a subcommand, yesno or notice (see --help)"};
    // Help wins over mistakes elsewhere, and over a missing subcommand: yesno --frame 99 --help
    // shows the help. The search does not tell values from options, so the -h in --title -h
    // counts; after "--" it is an ordinary line.
    for (const std::string& arg : args) {
      if (arg == "--") break;
      if (IsHelp(arg)) {
        parsed.outcome = ParsedArguments::Outcome::kHelp;
        return parsed;
      }
    }
    TxwOptions& options = parsed.options;
    if (args[0] == "yesno") {
      options.dialog = Dialog::kYesNo;
    } else if (args[0] == "notice") {
      options.dialog = Dialog::kNotice;
    } else {
      throw UsageError{"unknown subcommand " + Quoted(args[0]) + " (expected yesno or notice)"};
    }
    bool optionsEnded = false;
    // Starts after the subcommand. The loop has no step of its own, because TakeArgument moves i
    // by one or two.
    for (std::size_t i = 1; i < args.size();) TakeArgument(args, i, optionsEnded, options);
    // Tests the stored value and not the option's presence, so notice with --labels ok goes
    // through.
    if (options.exitLabels && options.dialog == Dialog::kNotice) {
      throw UsageError{"--labels: only yesno has a choice of labels"};
    }
    if (options.lines.empty()) throw UsageError{"expected at least one LINE of message"};
    // Has to follow the loop, since --box may come after the lines that need it.
    CheckFitsTheDefaultBox(options);
    parsed.outcome = ParsedArguments::Outcome::kRun;
  } catch (const UsageError& error) {
    // Options read before the mistake remain in parsed.options; they are complete only when the
    // outcome is kRun.
    parsed.outcome = ParsedArguments::Outcome::kError;
    parsed.error = error.message;
  }
  return parsed;
}

std::string HelpText() {
  // The limits of 18 lines and 74 characters are written out in this text, so a change to
  // kMaxLines or kMaxLineLength needs a change here as well.
  return R"(Usage: txw yesno [OPTION]... LINE...
       txw notice [OPTION]... LINE...
Shows a message box on the terminal and waits for the answer.

  yesno    two answers, "OK" and "Cancel": exit status 0 for OK (Enter, O, E or a click
           on the first button), 1 for Cancel (Esc, C, R, the second button or a right
           click)
  notice   one answer, "Exit" (a key, or a click on the button); exit status 0

Each LINE is one line of the message, in UTF-8; characters the PC screen cannot show
become "?". Keys and the mouse are read from the controlling terminal, so the command
works with standard input and output redirected.

Options:
  --box LEFT,TOP,RIGHT,BOTTOM  the window's corners: columns 1-80, rows 1-25.
                     Default: a box centred on the 80x25 screen that holds the lines
                     with two blank columns on each side, a blank row above and below,
                     and the buttons (or the key hint) on its last rows; it holds at
                     most 18 lines of at most 74 characters.
  --colors FORE,BACK text colour 0-31 (16-31 blink) on background 0-7 (default 0,7)
  --frame N          frame style 0-9: 0 single, 1 double, 2 and 3 mixed, 4 and 5 with
                     inner lines, 6 and 8 raised, 7 and 9 sunken (default 8)
  --shadow N         -1 none, 0-15 solid in that colour, 16 grey, 17 darkened (default -1)
  --effect N         opening animation 0-3, 0 none (default 0)
  --title TEXT       title in the top line of the frame
  --justify N        0 lines as given, 1 right-aligned, 2 centred (default 0)
  --mouse, --no-mouse  buttons and mouse, or a key hint only (default: the mouse when
                     one is present; TXW_MOUSE=0 means none)
  --labels exit      yesno only: "Exit" and "Return" instead of "OK" and "Cancel"
  --button-style N   button frame 0 single, 1 double (default 0)
  --button-look N    0 shaded, 1 flat (default 0)
  --help             this text

A bad option or value is reported on one line, with exit status 2; without a terminal
to run on, the exit status is 3. TXW_MOUSE=0 runs without a mouse driver.
)";
}

}  // namespace txwcmd
