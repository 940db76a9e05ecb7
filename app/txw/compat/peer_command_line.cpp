/*
 * Turns the arguments of a dialog or whiptail command line into a PeerCommandLine: boxes to run, a
 * text to print, or a mistake with its exit status. ParsePeerCommandLine looks for the help and
 * version words first, then hands over to ParseDialog, which reads left to right and may collect
 * several boxes, or to ParseWhiptail, which gathers options and operands for a single one. Both
 * look words up in kOptions and kBoxes and build a box with MakeBox. A step that fails throws a
 * Mistake, which ends the parsing. PeerHelpText lists the same two tables.
 */
#include "app/txw/compat/peer_command_line.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

#include "app/txw/argument_tokens.h"
#include "app/txw/option_parsing.h"

namespace txwcmd {

namespace {

using Values = std::vector<std::string_view>;

// Thrown by the parsing steps and caught in ParsePeerCommandLine, which makes it the kError
// outcome. It does not derive from std::exception, so a handler for those would not catch it.
struct Mistake {
  std::string message;
  int status;
  // An option's values missing, one too many, or not a number: whiptail's option reader
  // refuses these as it refuses an unknown option.
  bool unreadableValue = false;
};

// The same number as Esc's, so a script cannot tell the two apart by the status alone.
constexpr int kErrorStatus = 255;
// For an option whiptail does not know or whose value cannot be read; its other mistakes give
// kErrorStatus.
constexpr int kWhiptailOptionMistake = 1;

// Which of the two programs knows an option or a box.
enum Known : unsigned { kDialogOnly = 1, kWhiptailOnly = 2, kBoth = 3 };

// The values of Known are bits: kBoth is 3, so it shares a bit with either program, while
// kDialogOnly & kWhiptailOnly is 0.
bool KnownTo(unsigned known, Personality personality) {
  return (known & (personality == Personality::kDialog ? kDialogOnly : kWhiptailOnly)) != 0;
}

// Only a value that is no number counts as unreadable, not one that is too small. For whiptail,
// --output-fd x therefore ends with status 1 and --output-fd -1 with 255.
int NumberAtLeast(std::string_view option, std::string_view value, int least) {
  const std::optional<int> number = WholeNumber(value);
  if (!number || *number < least) {
    throw Mistake{std::string(option) + ": expected a whole number of at least " +
                      std::to_string(least) + ", got \"" + std::string(value) + "\"",
                  kErrorStatus, !number};
  }
  return *number;
}

// One row of the option table. The apply functions index their values without a check, so `values`
// must be at least the number they read: --begin reads v[0] and v[1] and has 2 here.
struct OptionSpec {
  std::string_view name;
  std::size_t values;
  unsigned known;
  void (*apply)(PeerOptions&, const Values&);
};

// clang-format off
const OptionSpec kOptions[] = {
    {"--title", 1, kBoth, [](PeerOptions& o, const Values& v) { o.title = v[0]; }},
    {"--backtitle", 1, kBoth, [](PeerOptions& o, const Values& v) { o.backtitle = v[0]; }},
    {"--clear", 0, kBoth, [](PeerOptions& o, const Values&) { o.clear = true; }},
    {"--defaultno", 0, kBoth, [](PeerOptions& o, const Values&) { o.defaultNo = true; }},
    {"--default-item", 1, kBoth, [](PeerOptions& o, const Values& v) { o.defaultItem = v[0]; }},
    {"--fb", 0, kWhiptailOnly, [](PeerOptions& o, const Values&) { o.fullButtons = true; }},
    {"--fullbuttons", 0, kWhiptailOnly, [](PeerOptions& o, const Values&) { o.fullButtons = true; }},
    {"--nocancel", 0, kBoth, [](PeerOptions& o, const Values&) { o.noCancel = true; }},
    {"--no-cancel", 0, kDialogOnly, [](PeerOptions& o, const Values&) { o.noCancel = true; }},
    {"--yes-button", 1, kWhiptailOnly, [](PeerOptions& o, const Values& v) { o.yesLabel = v[0]; }},
    {"--no-button", 1, kWhiptailOnly, [](PeerOptions& o, const Values& v) { o.noLabel = v[0]; }},
    {"--ok-button", 1, kWhiptailOnly, [](PeerOptions& o, const Values& v) { o.okLabel = v[0]; }},
    {"--cancel-button", 1, kWhiptailOnly,
     [](PeerOptions& o, const Values& v) { o.cancelLabel = v[0]; }},
    {"--yes-label", 1, kDialogOnly, [](PeerOptions& o, const Values& v) { o.yesLabel = v[0]; }},
    {"--no-label", 1, kDialogOnly, [](PeerOptions& o, const Values& v) { o.noLabel = v[0]; }},
    {"--ok-label", 1, kDialogOnly, [](PeerOptions& o, const Values& v) { o.okLabel = v[0]; }},
    {"--cancel-label", 1, kDialogOnly,
     [](PeerOptions& o, const Values& v) { o.cancelLabel = v[0]; }},
    {"--extra-button", 0, kDialogOnly, [](PeerOptions& o, const Values&) { o.extraButton = true; }},
    {"--extra-label", 1, kDialogOnly, [](PeerOptions& o, const Values& v) { o.extraLabel = v[0]; }},
    {"--help-button", 0, kDialogOnly, [](PeerOptions& o, const Values&) { o.helpButton = true; }},
    {"--help-label", 1, kDialogOnly, [](PeerOptions& o, const Values& v) { o.helpLabel = v[0]; }},
    {"--help-status", 0, kDialogOnly, [](PeerOptions& o, const Values&) { o.helpStatus = true; }},
    {"--help-tags", 0, kDialogOnly, [](PeerOptions& o, const Values&) { o.helpTags = true; }},
    {"--default-button", 1, kDialogOnly,
     [](PeerOptions& o, const Values& v) {
       // Names are checked here because MakePeerButtons takes a name it does not recognise for the
       // OK button; a misspelt one would otherwise pass unnoticed.
       for (std::string_view button : {"ok", "yes", "cancel", "no", "extra", "help"}) {
         if (v[0] == button) {
           o.defaultButton = std::string(button);
           return;
         }
       }
       throw Mistake{"--default-button: expected ok, yes, cancel, no, extra or help, got \"" +
                         std::string(v[0]) + "\"",
                     kErrorStatus};
     }},
    {"--noitem", 0, kBoth, [](PeerOptions& o, const Values&) { o.noItems = true; }},
    {"--no-items", 0, kDialogOnly, [](PeerOptions& o, const Values&) { o.noItems = true; }},
    {"--notags", 0, kBoth, [](PeerOptions& o, const Values&) { o.noTags = true; }},
    {"--no-tags", 0, kDialogOnly, [](PeerOptions& o, const Values&) { o.noTags = true; }},
    {"--separate-output", 0, kBoth, [](PeerOptions& o, const Values&) { o.separateOutput = true; }},
    {"--output-fd", 1, kBoth,
     [](PeerOptions& o, const Values& v) { o.outputFd = NumberAtLeast("--output-fd", v[0], 0); }},
    {"--input-fd", 1, kDialogOnly,
     [](PeerOptions& o, const Values& v) { o.inputFd = NumberAtLeast("--input-fd", v[0], 0); }},
    {"--stdout", 0, kDialogOnly, [](PeerOptions& o, const Values&) { o.outputFd = 1; }},
    {"--stderr", 0, kDialogOnly, [](PeerOptions& o, const Values&) { o.outputFd = 2; }},
    {"--scrolltext", 0, kWhiptailOnly, [](PeerOptions& o, const Values&) { o.scrollText = true; }},
    {"--topleft", 0, kWhiptailOnly, [](PeerOptions& o, const Values&) { o.topLeft = true; }},
    {"--begin", 2, kDialogOnly,
     [](PeerOptions& o, const Values& v) {
       o.begin = {NumberAtLeast("--begin", v[0], 0), NumberAtLeast("--begin", v[1], 0)};
     }},
    {"--no-shadow", 0, kDialogOnly, [](PeerOptions& o, const Values&) { o.shadow = false; }},
    {"--shadow", 0, kDialogOnly, [](PeerOptions& o, const Values&) { o.shadow = true; }},
    {"--cr-wrap", 0, kDialogOnly, [](PeerOptions& o, const Values&) { o.crWrap = true; }},
    {"--no-collapse", 0, kDialogOnly, [](PeerOptions& o, const Values&) { o.noCollapse = true; }},
    {"--no-nl-expand", 0, kDialogOnly, [](PeerOptions& o, const Values&) { o.noNlExpand = true; }},
    {"--trim", 0, kDialogOnly, [](PeerOptions& o, const Values&) { o.trim = true; }},
    {"--colors", 0, kDialogOnly, [](PeerOptions& o, const Values&) { o.colors = true; }},
    {"--timeout", 1, kDialogOnly,
     [](PeerOptions& o, const Values& v) { o.timeout = NumberAtLeast("--timeout", v[0], 0); }},
    {"--sleep", 1, kDialogOnly,
     [](PeerOptions& o, const Values& v) { o.sleep = NumberAtLeast("--sleep", v[0], 0); }},
    {"--max-input", 1, kDialogOnly,
     [](PeerOptions& o, const Values& v) { o.maxInput = NumberAtLeast("--max-input", v[0], 0); }},
    {"--single-quoted", 0, kDialogOnly, [](PeerOptions& o, const Values&) { o.singleQuoted = true; }},
    {"--ascii-lines", 0, kDialogOnly, [](PeerOptions& o, const Values&) { o.asciiLines = true; }},
    {"--keep-tite", 0, kDialogOnly, [](PeerOptions& o, const Values&) { o.keepTite = true; }},
    {"--insecure", 0, kDialogOnly, [](PeerOptions& o, const Values&) { o.insecure = true; }},
    {"--no-mouse", 0, kDialogOnly, [](PeerOptions& o, const Values&) { o.mouse = false; }},
    {"--item-help", 0, kDialogOnly, [](PeerOptions& o, const Values&) { o.itemHelp = true; }},
    {"--separate-widget", 1, kDialogOnly,
     [](PeerOptions& o, const Values& v) { o.widgetSeparator = v[0]; }},
    // The box's shape is fitted to the screen here, so dialog's width to height ratio is read
    // and has no effect.
    {"--aspect", 1, kDialogOnly,
     [](PeerOptions&, const Values& v) { NumberAtLeast("--aspect", v[0], 0); }},
    // Every box is in the screen's one font.
    {"--fixed-font", 0, kDialogOnly, [](PeerOptions&, const Values&) {}},
};
// clang-format on

struct BoxSpec {
  std::string_view name;
  BoxKind kind;
  // MakeBox also quotes the part from the first '[' when a list's items or a form's fields do not
  // come out even. The rows of those boxes must keep a '[', since substr throws when find has no
  // match.
  std::string_view arguments;  // as --help shows them
  unsigned known;
};

// The rows stand in the order --help prints them. A new box needs a row here and, if it takes more
// than a text, a height and a width, a branch in MakeBox that reads the rest.
const BoxSpec kBoxes[] = {
    {"--msgbox", BoxKind::kMsgBox, "TEXT HEIGHT WIDTH", kBoth},
    {"--yesno", BoxKind::kYesNo, "TEXT HEIGHT WIDTH", kBoth},
    {"--infobox", BoxKind::kInfoBox, "TEXT HEIGHT WIDTH", kBoth},
    {"--inputbox", BoxKind::kInputBox, "TEXT HEIGHT WIDTH [INIT]", kBoth},
    {"--passwordbox", BoxKind::kPasswordBox, "TEXT HEIGHT WIDTH [INIT]", kBoth},
    {"--textbox", BoxKind::kTextBox, "FILE HEIGHT WIDTH", kBoth},
    {"--menu", BoxKind::kMenu, "TEXT HEIGHT WIDTH MENU-HEIGHT [TAG ITEM]...", kBoth},
    {"--checklist", BoxKind::kCheckList, "TEXT HEIGHT WIDTH LIST-HEIGHT [TAG ITEM STATUS]...",
     kBoth},
    {"--radiolist", BoxKind::kRadioList, "TEXT HEIGHT WIDTH LIST-HEIGHT [TAG ITEM STATUS]...",
     kBoth},
    {"--gauge", BoxKind::kGauge, "TEXT HEIGHT WIDTH PERCENT", kBoth},
    {"--form", BoxKind::kForm, "TEXT HEIGHT WIDTH FORM-HEIGHT [LABEL Y X ITEM Y X FLEN ILEN]...",
     kDialogOnly},
    {"--passwordform", BoxKind::kPasswordForm,
     "TEXT HEIGHT WIDTH FORM-HEIGHT [LABEL Y X ITEM Y X FLEN ILEN]...", kDialogOnly},
    {"--mixedform", BoxKind::kMixedForm,
     "TEXT HEIGHT WIDTH FORM-HEIGHT [LABEL Y X ITEM Y X FLEN ILEN ITYPE]...", kDialogOnly},
    {"--progressbox", BoxKind::kProgressBox, "[TEXT] HEIGHT WIDTH", kDialogOnly},
    {"--programbox", BoxKind::kProgramBox, "[TEXT] HEIGHT WIDTH", kDialogOnly},
    {"--tailbox", BoxKind::kTailBox, "FILE HEIGHT WIDTH", kDialogOnly},
    {"--mixedgauge", BoxKind::kMixedGauge, "TEXT HEIGHT WIDTH PERCENT [TAG ITEM]...", kDialogOnly},
    {"--pause", BoxKind::kPause, "TEXT HEIGHT WIDTH SECONDS", kDialogOnly},
    {"--calendar", BoxKind::kCalendar, "TEXT HEIGHT WIDTH [DAY MONTH YEAR]", kDialogOnly},
    {"--timebox", BoxKind::kTimeBox, "TEXT HEIGHT [WIDTH HOUR MINUTE SECOND]", kDialogOnly},
    {"--fselect", BoxKind::kFileSelect, "FILEPATH HEIGHT WIDTH", kDialogOnly},
    {"--dselect", BoxKind::kDirSelect, "DIRPATH HEIGHT WIDTH", kDialogOnly},
    {"--editbox", BoxKind::kEditBox, "FILE HEIGHT WIDTH", kDialogOnly},
    {"--inputmenu", BoxKind::kInputMenu, "TEXT HEIGHT WIDTH MENU-HEIGHT [TAG ITEM]...",
     kDialogOnly},
};

// The result points into the static table, so it stays valid for the whole run. An option that
// only the other program has gives null, just like an unknown one.
const OptionSpec* FindOption(std::string_view name, Personality personality) {
  for (const OptionSpec& spec : kOptions) {
    if (spec.name == name && KnownTo(spec.known, personality)) return &spec;
  }
  return nullptr;
}

const BoxSpec* FindBox(std::string_view name, Personality personality) {
  for (const BoxSpec& spec : kBoxes) {
    if (spec.name == name && KnownTo(spec.known, personality)) return &spec;
  }
  return nullptr;
}

// The options that end a program's run at once, with a text and status 0.
bool IsHelp(std::string_view arg, Personality personality) {
  // dialog has no short forms here: its -h is looked up as an option, finds no row and is refused.
  return arg == "--help" || (personality == Personality::kWhiptail && arg == "-h");
}
bool IsVersion(std::string_view arg, Personality personality) {
  return arg == "--version" || (personality == Personality::kWhiptail && arg == "-v");
}

std::string VersionText(Personality personality) {
  if (personality == Personality::kDialog) {
    return std::string("Version: 1.3-20230209 (txw ") + TXW_VERSION + ")\n";
  }
  return std::string("whiptail (txw): ") + TXW_VERSION + "\n";
}

// The box from the arguments that follow its option.
BoxRequest MakeBox(Personality personality, const BoxSpec& spec, const Values& given,
                   const PeerOptions& options) {
  // The progress and program boxes may leave their text out.
  Values tokens = given;
  const bool stream = spec.kind == BoxKind::kProgressBox || spec.kind == BoxKind::kProgramBox;
  // An empty text put in front keeps the sizes at the same places as in other boxes: "10 40"
  // becomes "", "10", "40", with the height at index 1 and the width at index 2.
  if (stream && tokens.size() == 2) tokens.insert(tokens.begin(), std::string_view{});
  const bool menu = spec.kind == BoxKind::kMenu || spec.kind == BoxKind::kInputMenu;
  const bool list = menu || spec.kind == BoxKind::kCheckList || spec.kind == BoxKind::kRadioList;
  const bool gauge = spec.kind == BoxKind::kGauge;
  const bool mixed = spec.kind == BoxKind::kMixedGauge;
  const bool time = spec.kind == BoxKind::kTimeBox;
  const bool countdown = spec.kind == BoxKind::kPause;
  const bool form = spec.kind == BoxKind::kForm || spec.kind == BoxKind::kPasswordForm ||
                    spec.kind == BoxKind::kMixedForm;
  // The fewest arguments each box can do with. The steps below index up to this count without
  // checking again, so a box that reads tokens[3] outright, as the lists and --pause do, must be
  // among those with 4. The percentage of a gauge is required by whiptail and optional for dialog.
  const std::size_t needed = list || countdown || form || mixed               ? 4
                             : gauge && personality == Personality::kWhiptail ? 4
                             : time                                           ? 2
                                                                              : 3;
  const std::string usage = std::string(spec.name) + " " + std::string(spec.arguments);
  if (tokens.size() < needed) {
    throw Mistake{"expected " + usage + ", got " + std::to_string(tokens.size()) + " argument" +
                      (tokens.size() == 1 ? "" : "s"),
                  kErrorStatus};
  }
  // dialog takes any negative size as -1, the screen's; whiptail none.
  const bool dialog = personality == Personality::kDialog;
  // Reads one size argument. For dialog -7 becomes -1, while whiptail refuses it; 0 passes through
  // for both.
  auto size = [&](std::size_t index, std::string_view what) {
    const std::optional<int> number = WholeNumber(tokens[index]);
    if (!number || (*number < 0 && !dialog)) {
      throw Mistake{std::string(spec.name) + ": the " + std::string(what) +
                        " must be a whole number" + (dialog ? " (-1 for the screen's)" : "") +
                        ", got \"" + std::string(tokens[index]) + "\"",
                    kErrorStatus};
    }
    return std::max(*number, -1);
  };
  BoxRequest box;
  box.kind = spec.kind;
  box.options = options;
  box.text = tokens[0];
  box.height = size(1, "height");
  // Just a time box gets by with two arguments, so it alone can lack a width, which then counts as
  // 0, the value that fits a box to its contents.
  box.width = tokens.size() > 2 ? size(2, "width") : 0;
  // From here on `next` is the first argument not yet used. Each branch moves it past what it
  // takes, and the check at the end relies on that to find a surplus.
  std::size_t next = std::min<std::size_t>(tokens.size(), 3);
  if (list) {
    box.listHeight = std::max(size(3, "list height"), 0);
    next = 4;
    // whiptail's --noitem hides a menu's items but still reads them; the lists go without.
    const bool itemsRead = !options.noItems || (menu && personality == Personality::kWhiptail);
    // Arguments per entry: tag and item for a menu, tag, item and status for the other lists. A
    // --checklist with --no-items and --item-help has 3 - 1 + 1 = 3: tag, status, help. The result
    // is never below 1, so the remainder is defined and the loop moves on.
    const std::size_t arity =
        (menu ? 2U : 3U) - (itemsRead ? 0U : 1U) + (options.itemHelp ? 1U : 0U);
    if ((tokens.size() - next) % arity != 0) {
      throw Mistake{std::string(spec.name) + ": the items must come in " +
                        (arity == 1   ? "ones"
                         : arity == 2 ? "pairs"
                                      : "threes") +
                        " (" + std::string(spec.arguments.substr(spec.arguments.find('['))) + ")",
                    kErrorStatus};
    }
    for (; next < tokens.size(); next += arity) {
      ListEntry entry;
      entry.tag = tokens[next];
      // With whiptail's --noitem a menu's item is stepped over by the arity but not stored. When
      // items are wanted they were also read, so next + 1 lies within the entry.
      if (!options.noItems) entry.item = tokens[next + 1];
      if (!menu) {
        // The status follows the item, or the tag when there are no items. ON, On and on all mark
        // the entry, and any other word leaves it unmarked.
        std::string status(tokens[next + (itemsRead ? 2 : 1)]);
        for (char& c : status) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        entry.on = status == "on";
      }
      // The help text closes the entry, whatever stands before it, hence the index counted from
      // the arity.
      if (options.itemHelp) entry.help = tokens[next + arity - 1];
      box.entries.push_back(std::move(entry));
    }
  } else if (gauge && next < tokens.size()) {
    // Reached without a percentage only by leaving this branch out: dialog's --gauge with three
    // arguments keeps the percentage a BoxRequest starts with.
    const std::optional<int> percent = WholeNumber(tokens[next]);
    if (!percent || *percent < 0 || *percent > 100) {
      throw Mistake{"--gauge: the percentage must be a whole number from 0 to 100, got \"" +
                        std::string(tokens[next]) + "\"",
                    kErrorStatus};
    }
    box.percent = *percent;
    ++next;
  } else if (mixed) {
    const std::optional<int> percent = WholeNumber(tokens[next]);
    if (!percent || *percent < 0 || *percent > 100) {
      throw Mistake{"--mixedgauge: the percentage must be a whole number from 0 to 100, got \"" +
                        std::string(tokens[next]) + "\"",
                    kErrorStatus};
    }
    box.percent = *percent;
    // The increment steps past the percentage before the count is taken: 8 arguments leave 8 - 4 =
    // 4, two pairs.
    if ((tokens.size() - ++next) % 2 != 0) {
      throw Mistake{"--mixedgauge: the items must come in pairs ([TAG ITEM]...)", kErrorStatus};
    }
    for (; next < tokens.size(); next += 2) {
      box.entries.push_back(ListEntry{std::string(tokens[next]), std::string(tokens[next + 1])});
    }
  } else if (form) {
    box.listHeight = std::max(size(3, "form height"), 0);
    next = 4;
    // A mixed form's fields carry a type as their ninth value. "T 20 60 2 Name: 1 1 x 1 10 20 0"
    // has 12 arguments, so 12 - 4 = 8 is one field of a plain form: label at row 1, column 1, its
    // item at row 1, column 10, lengths 20 and 0.
    const std::size_t arity = spec.kind == BoxKind::kMixedForm ? 9 : 8;
    if ((tokens.size() - next) % arity != 0) {
      throw Mistake{std::string(spec.name) + ": the fields must come in groups of " +
                        std::to_string(arity) + " (" +
                        std::string(spec.arguments.substr(spec.arguments.find('['))) + ")",
                    kErrorStatus};
    }
    // Reads one number of a field, with 32767 as the upper limit. Rows and columns start at 1, the
    // input length and the type at 0, and the field length alone may be negative.
    auto number = [&](std::size_t index, std::string_view what, int lowest) {
      const std::optional<int> value = WholeNumber(tokens[index]);
      if (!value || *value < lowest || *value > 32767) {
        throw Mistake{std::string(spec.name) + ": a field's " + std::string(what) +
                          " must be a whole number" + (lowest > 0 ? " of at least 1" : "") +
                          ", got \"" + std::string(tokens[index]) + "\"",
                      kErrorStatus};
      }
      return *value;
    };
    for (; next < tokens.size(); next += arity) {
      FormEntry field;
      field.label = tokens[next];
      field.labelRow = number(next + 1, "row", 1);
      field.labelColumn = number(next + 2, "column", 1);
      field.item = tokens[next + 3];
      field.itemRow = number(next + 4, "row", 1);
      field.itemColumn = number(next + 5, "column", 1);
      field.fieldLength = number(next + 6, "length", -32767);
      field.inputLength = number(next + 7, "length", 0);
      if (arity == 9) field.type = number(next + 8, "type", 0);
      box.fields.push_back(std::move(field));
    }
  } else if (countdown) {
    // The argument is there, since this box needs four. A countdown of 0 is refused.
    const std::optional<int> seconds = WholeNumber(tokens[next]);
    if (!seconds || *seconds < 1 || *seconds > 32767) {
      throw Mistake{"--pause: the seconds must be a whole number from 1 to 32767, got \"" +
                        std::string(tokens[next]) + "\"",
                    kErrorStatus};
    }
    box.seconds = *seconds;
    ++next;
  } else if (time && next < tokens.size()) {
    // Two or three arguments never get here, as `next` has then reached the end. Beyond those the
    // count must be exactly six, so the loop can read three parts without checking the end.
    if (tokens.size() != 6) {
      throw Mistake{"--timebox: give the hour, minute and second together, or none", kErrorStatus};
    }
    constexpr int kHighest[] = {23, 59, 59};
    for (std::size_t part = 0; part < 3; ++part, ++next) {
      const std::optional<int> value = WholeNumber(tokens[next]);
      if (!value || *value > kHighest[part]) {
        throw Mistake{"--timebox: the time must be whole numbers up to 23:59:59, got \"" +
                          std::string(tokens[next]) + "\"",
                      kErrorStatus};
      }
      // Negative parts are let through and stored as -1 whatever their size: "-5 30 0" gives -1,
      // 30, 0, while an hour of 24 has been refused above.
      box.clock[part] = std::max(*value, -1);
    }
  } else if (spec.kind == BoxKind::kCalendar) {
    constexpr int kHighest[] = {31, 12, 9999};
    // Unlike the time, the date may be cut short: with "15 6" the day and month are set and the
    // year keeps its starting value.
    for (std::size_t part = 0; part < 3 && next < tokens.size(); ++part, ++next) {
      const std::optional<int> value = WholeNumber(tokens[next]);
      if (!value || *value > kHighest[part]) {
        throw Mistake{
            "--calendar: the day, month and year must be whole numbers up to 31, 12 and "
            "9999, got \"" +
                std::string(tokens[next]) + "\"",
            kErrorStatus};
      }
      // A year of 0 becomes -1 like a negative part, but a day or month of 0 stays 0: "0 5 0"
      // gives 0, 5, -1.
      box.date[part] = *value < 0 || (part == 2 && *value == 0) ? -1 : *value;
    }
  } else if ((spec.kind == BoxKind::kInputBox || spec.kind == BoxKind::kPasswordBox) &&
             next < tokens.size()) {
    box.init = tokens[next++];
  }
  // whiptail passes over the arguments its box does not take.
  if (next < tokens.size() && personality == Personality::kDialog) {
    // The surplus begins at `next`: --msgbox Hi 5 20 more stops here and names "more". Lists,
    // forms and the mixed gauge cannot arrive here, because their loops use the arguments up.
    throw Mistake{std::string(spec.name) + ": unexpected argument \"" + std::string(tokens[next]) +
                      "\" after " + std::string(spec.arguments),
                  kErrorStatus};
  }
  return box;
}

// Returns the Mistake rather than throwing it, so that the callers' own throw shows where the
// parsing ends.
Mistake UnknownOption(std::string_view arg, Personality personality) {
  return Mistake{"unknown option " + std::string(arg) + " (see --help)",
                 personality == Personality::kWhiptail ? kWhiptailOptionMistake : kErrorStatus};
}

// What --print-maxsize and --print-version add to the output.
bool TakePrintOption(std::string_view arg, PeerCommandLine& line, const PeerOptions& options) {
  if (arg == "--print-maxsize") {
    line.printed +=
        "MaxSize: " + std::to_string(kScreenRows) + ", " + std::to_string(kScreenColumns) + "\n";
  } else if (arg == "--print-version") {
    line.printed += VersionText(Personality::kDialog);
  } else {
    return false;
  }
  // The descriptor is the one in force at this word, so --stdout has to come before
  // --print-maxsize to steer it. The printed texts share one descriptor, and the last print option
  // sets it.
  line.printedFd = options.outputFd;
  return true;
}

// An option's values: the next ones, or for whiptail also --name=VALUE.
Values TakeValues(const OptionSpec& spec, ArgumentTokens& tokens,
                  std::optional<std::string_view> attached = std::nullopt) {
  // The tokens report a bad count of values as a text, which becomes a Mistake here. Marking it
  // unreadable matters to whiptail alone, where ParseWhiptail then changes the status to 1.
  OptionValues taken = tokens.Values(spec.name, spec.values, attached);
  if (!taken.mistake.empty()) throw Mistake{std::move(taken.mistake), kErrorStatus, true};
  return std::move(taken.values);
}

// What dialog keeps for the box after one: the back title, where the answers go and what
// separates them, and the screen's shadows, mouse and keep-tite. Everything else a box was
// given (its title, labels, buttons, timeout, default choices, --begin, the text's rules) is its
// own, as in dialog.
PeerOptions NextBoxOptions(const PeerOptions& done) {
  // Starts from fresh defaults and copies what lasts, so a field added to PeerOptions ends with
  // its box unless it is copied here too. After --backtitle B --title T and a box, the next one
  // has the back title B and no title of its own.
  PeerOptions next;
  next.backtitle = done.backtitle;
  next.outputFd = done.outputFd;
  next.widgetSeparator = done.widgetSeparator;
  next.shadow = done.shadow;
  next.mouse = done.mouse;
  next.keepTite = done.keepTite;
  return next;
}

// Options gather in `options` until a box takes a copy of them, so an option counts for the box
// after it, not the one before. Once the box is built, NextBoxOptions drops what belonged to it.
void ParseDialog(const std::vector<std::string>& args, PeerCommandLine& line) {
  constexpr Personality kSelf = Personality::kDialog;
  // Tells where a box's arguments end: at a word dialog knows as an option or a box. Any other
  // word goes to the box even if it starts with dashes, so -1 works as a height and an item may be
  // called --fast.
  auto isOption = [](std::string_view arg) {
    return arg == "--and-widget" || FindOption(arg, kSelf) || FindBox(arg, kSelf) ||
           arg == "--print-maxsize" || arg == "--print-version";
  };
  PeerOptions options;
  bool andWidget = false;
  ArgumentTokens words(args);
  while (const std::optional<std::string_view> arg = words.NextWord()) {
    if (*arg == "--and-widget") {
      // Before the first box there is nothing to join, so the word is passed over there. Otherwise
      // it holds until the next box, with options allowed in between.
      andWidget = !line.boxes.empty();
      continue;
    }
    if (TakePrintOption(*arg, line, options)) continue;
    if (const OptionSpec* spec = FindOption(*arg, kSelf)) {
      spec->apply(options, TakeValues(*spec, words));
      // dialog --clear without a box clears the screen, a common last line of a script.
      if (spec->name == "--clear" && line.boxes.empty()) line.clearScreen = true;
      continue;
    }
    const BoxSpec* box = FindBox(*arg, kSelf);
    if (!box) throw UnknownOption(*arg, kSelf);
    // Takes back a --clear noted before the first box: it is then that box's own option, and the
    // parser must not report a bare clearing as well.
    line.clearScreen = false;
    Values tokens;
    while (words.Peek() && !isOption(*words.Peek())) tokens.push_back(*words.NextWord());
    line.boxes.push_back(MakeBox(kSelf, *box, tokens, options));
    // The mark goes to the box after --and-widget, and the exchange resets it so that it does not
    // reach the one after that.
    line.boxes.back().afterAndWidget = std::exchange(andWidget, false);
    options = NextBoxOptions(options);
  }
}

// Options and operands may come in any order, before or after the box option, because the box is
// built only once the arguments have been read. "Hi 5 20 --msgbox --title T" gives the same box as
// the usual order.
void ParseWhiptail(const std::vector<std::string>& args, PeerCommandLine& line) {
  constexpr Personality kSelf = Personality::kWhiptail;
  PeerOptions options;
  const BoxSpec* box = nullptr;
  Values operands;
  ArgumentTokens tokens(args);
  while (const std::optional<ArgumentToken> token = tokens.Next()) {
    if (!token->isOption) {
      operands.push_back(token->text);
      continue;
    }
    if (const OptionSpec* spec = FindOption(token->name, kSelf)) {
      try {
        spec->apply(options, TakeValues(*spec, tokens, token->attached));
      } catch (Mistake& mistake) {
        // The Mistake is caught by reference and thrown on with a bare throw, so the changed
        // status travels with it; caught by value, the change would be lost.
        if (mistake.unreadableValue) mistake.status = kWhiptailOptionMistake;
        throw;
      }
      continue;
    }
    // Options are looked up by name, with a possible attached value, but a box by the token's
    // text, since its arguments come as operands.
    const BoxSpec* named = FindBox(token->text, kSelf);
    if (!named) throw UnknownOption(token->text, kSelf);
    // The same box named twice is refused as well, as the operands could not be divided between
    // the two.
    if (box)
      throw Mistake{
          "one box at a time: " + std::string(box->name) + " and " + std::string(token->text),
          kErrorStatus};
    box = named;
  }
  if (!box) throw Mistake{"expected a box option such as --msgbox (see --help)", kErrorStatus};
  line.boxes.push_back(MakeBox(kSelf, *box, operands, options));
}

}  // namespace

// Reports a Mistake through the outcome, text and status of the result instead of letting it out,
// so callers look at the outcome first. Which fields are filled depends on it: a text for kPrint
// and kError, boxes, printed text or clearScreen for kRun.
PeerCommandLine ParsePeerCommandLine(Personality personality,
                                     const std::vector<std::string>& args) {
  PeerCommandLine line;
  // Goes over the words before any parsing, so --help wins over mistakes elsewhere on the line,
  // and also where it stands as a value: --title --help prints the help. For whiptail the search
  // ends at --, after which the word can be used as a plain operand.
  for (const std::string& arg : args) {
    if (personality == Personality::kWhiptail && arg == "--") break;
    if (IsHelp(arg, personality) || IsVersion(arg, personality)) {
      line.outcome = PeerCommandLine::Outcome::kPrint;
      line.text = IsHelp(arg, personality) ? PeerHelpText(personality) : VersionText(personality);
      line.status = 0;
      return line;
    }
  }
  try {
    if (personality == Personality::kDialog) {
      ParseDialog(args, line);
      // Has to come before the next test, which would answer a bare --clear with the help text.
      // The result runs with no boxes and clearScreen set.
      if (line.boxes.empty() && line.printed.empty() && line.clearScreen) {
        line.outcome = PeerCommandLine::Outcome::kRun;
        return line;
      }
      if (line.boxes.empty() && line.printed.empty()) {
        // dialog without a box shows its help, and counts that as done.
        line.outcome = PeerCommandLine::Outcome::kPrint;
        // Options alone, such as --title T, end here too; --print-maxsize does not, because it has
        // left something in `printed`.
        line.text = PeerHelpText(personality);
        line.status = 0;
        return line;
      }
    } else {
      ParseWhiptail(args, line);
    }
    line.outcome = PeerCommandLine::Outcome::kRun;
  } catch (const Mistake& mistake) {
    // Drops what was gathered before the mistake, so no box runs and nothing is printed from a
    // line that is wrong further on: --print-maxsize followed by an unknown option gives the error
    // alone.
    line = PeerCommandLine{};
    line.outcome = PeerCommandLine::Outcome::kError;
    line.text = mistake.message;
    line.status = mistake.status;
  }
  return line;
}

// Boxes and options come from the tables, limited to the program's own. The closing paragraphs are
// written by hand and have to be kept in step with the code.
std::string PeerHelpText(Personality personality) {
  const std::string name(ProgramName(personality));
  std::string text =
      "Usage: " + name + " [OPTION]... BOX-OPTION" +
      (personality == Personality::kDialog ? " [--and-widget [OPTION]... BOX-OPTION]...\n" : "\n") +
      "txw's windows in " + name + "'s command line.\n\nBoxes:\n";
  for (const BoxSpec& box : kBoxes) {
    if (KnownTo(box.known, personality)) {
      text += "  " + std::string(box.name) + " " + std::string(box.arguments) + "\n";
    }
  }
  text += "\nOptions:\n";
  std::string row = " ";
  for (const OptionSpec& option : kOptions) {
    if (!KnownTo(option.known, personality)) continue;
    std::string entry(1, ' ');
    entry += option.name;
    for (std::size_t v = 0; v < option.values; ++v) entry += v == 0 ? " VALUE" : " VALUE";
    // Breaks the row before it passes 78 columns. The entry for --begin has 20 characters, so it
    // still fits after 58 but opens a new row after 59. The leading space of the row and that of
    // the entry make the indent of two.
    if (row.size() + entry.size() > 78) {
      text += row + "\n";
      row = " ";
    }
    row += entry;
  }
  // The loop writes a row only when the next entry does not fit, so the last one is still pending
  // here.
  text += row + "\n";
  // These words have no row in kOptions, being handled by TakePrintOption, IsHelp and IsVersion,
  // so they are listed by hand.
  if (personality == Personality::kDialog) text += "  --print-maxsize --print-version";
  text +=
      personality == Personality::kDialog ? " --help --version\n" : "  -h, --help  -v, --version\n";
  // The statuses named below repeat kOkStatus, kCancelStatus, kHelpStatus, kExtraStatus and
  // kErrorStatus as plain text; a change to one of those must be made here as well.
  text += "\nHEIGHT and WIDTH count the frame; 0 fits the box to its contents" +
          std::string(personality == Personality::kDialog
                          ? ", -1 (or any negative size) takes the whole screen"
                          : "") +
          ". The screen is 80x25; a larger box is made to fit it.\n"
          "Exit status: 0 OK or Yes, 1 Cancel or No, " +
          std::string(personality == Personality::kDialog
                          ? "2 Help, 3 Extra, 255 Esc or a mistake;\n"
                            "--timeout as Esc, or DIALOG_TIMEOUT's status when that is set"
                          : "255 Esc or a mistake") +
          ".\n" +
          (personality == Personality::kDialog
               ? "The last box stays on the terminal's normal screen, the cursor back where it\n"
                 "stood; --keep-tite takes the alternate screen and gives the screen back as it\n"
                 "was. --clear wipes each box off once answered; --ascii-lines draws the frames\n"
                 "with - | and +. Boxes cast a shadow unless --no-shadow.\n"
               : "The screen is given back as it was, but for an info box, which stays; so\n"
                 "--clear cannot be seen. --fb changes nothing: the buttons are always full.\n");
  return text;
}

}  // namespace txwcmd
