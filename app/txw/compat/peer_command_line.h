#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/txw/compat/personality.h"

namespace txwcmd {

// The boxes that both dialog programs have.
enum class BoxKind {
  kMsgBox,
  kYesNo,
  kInfoBox,
  kInputBox,
  kPasswordBox,
  kTextBox,
  kMenu,
  kCheckList,
  kRadioList,
  kGauge,
  kTimeBox,  // dialog only
  kPause,    // dialog only
  kForm,     // dialog only, as the next two
  kPasswordForm,
  kMixedForm,
  kProgressBox,  // dialog only, as the next two
  kProgramBox,
  kTailBox,
  kMixedGauge,  // dialog only
  kCalendar,    // dialog only
  kFileSelect,  // dialog only, as the next three
  kDirSelect,
  kInputMenu,
  kEditBox,
};

// One field of a form: its label and its first text at rows and columns counted from 1 in
// the form's area.
struct FormEntry {
  std::string label;
  int labelRow = 1, labelColumn = 1;
  std::string item;
  int itemRow = 1, itemColumn = 1;
  int fieldLength = 0;  // the columns shown; 0 or less: display only (-n shows n columns)
  int inputLength = 0;  // the most characters typed; 0: fieldLength
  int type = 0;         // --mixedform's: 1 hidden, 2 read-only (and printed)
  friend bool operator==(const FormEntry&, const FormEntry&) = default;
};

// One entry of a menu, check list or radio list.
struct ListEntry {
  std::string tag, item;  // UTF-8 as given; item empty with --noitem / --no-items
  bool on = false;        // check and radio lists: the status was "on", in any case
  std::string help = "";  // dialog's --item-help: the entry's help text
  friend bool operator==(const ListEntry&, const ListEntry&) = default;
};

// The options a box shares with the others; texts are UTF-8 as given.
struct PeerOptions {
  std::string title, backtitle;
  std::string defaultItem;
  std::optional<std::string> okLabel, cancelLabel, yesLabel, noLabel, extraLabel, helpLabel;
  std::optional<std::string> defaultButton;
  // dialog's --begin Y X: the top-left corner, counted from 0 as dialog counts it.
  std::optional<std::pair<int, int>> begin;
  int outputFd = 2;  // where the answer goes: standard error unless --stdout or --output-fd
  int inputFd = -1;  // dialog's --input-fd: where the keys come from; -1 the terminal
  int timeout = 0, sleep = 0;  // seconds; 0 means none
  int maxInput = 0;  // dialog's --max-input: the most characters an input box takes; 0 no limit
  // dialog: what separates the answers of chained boxes, and whether list entries carry a help
  // text after their item (--item-help; the text is read and not shown).
  std::string widgetSeparator = "\t";
  bool itemHelp = false;
  bool clear = false, defaultNo = false, noCancel = false, separateOutput = false;
  bool scrollText = false, topLeft = false, noTags = false, noItems = false;
  bool singleQuoted = false, fullButtons = false, shadow = true, crWrap = false;
  bool noNlExpand = false;  // dialog's --no-nl-expand: a backslash and "n" is shown as it is
  bool noCollapse = false, trim = false, colors = false, asciiLines = false, keepTite = false;
  bool extraButton = false, helpButton = false, insecure = false;
  // dialog's Help button on a list: the list's answer after the entry (--help-status), the tag
  // even with --item-help (--help-tags).
  bool helpStatus = false, helpTags = false;
  bool mouse = true;  // dialog's --no-mouse: the terminal reports no mouse
  friend bool operator==(const PeerOptions&, const PeerOptions&) = default;
};

// One box to show, with the options in force for it.
struct BoxRequest {
  BoxKind kind = BoxKind::kMsgBox;
  PeerOptions options;
  std::string text;  // the message; for a text or edit box, the file's name; for fselect, the path
  // The size asked for, frame included: 0 means "fit the contents", -1 (dialog only) "as large
  // as the screen".
  int height = 0, width = 0, listHeight = 0;
  std::string init;  // the input box's first text
  int percent = 0;   // the gauge's first percentage
  int seconds = 0;   // the pause's length
  // The time box's first hour, minute and second; -1 for the clock's own.
  std::array<int, 3> clock{-1, -1, -1};
  // The calendar's first day, month and year; -1 (a year of 0 too) for today's.
  std::array<int, 3> date{-1, -1, -1};
  std::vector<ListEntry> entries;
  std::vector<FormEntry> fields;  // the forms' (listHeight is the form's height)
  // dialog: joined to the box before by --and-widget, so it runs unless that box ended with
  // Esc (a box that merely follows runs only after OK).
  bool afterAndWidget = false;
  friend bool operator==(const BoxRequest&, const BoxRequest&) = default;
};

// What a dialog or whiptail command line asks for.
struct PeerCommandLine {
  enum class Outcome { kRun, kPrint, kError };
  Outcome outcome = Outcome::kError;
  // kRun: the boxes in order (dialog's --and-widget chains several), after `printed` has gone
  // to the first box's output (--print-maxsize, --print-version). With no boxes, only that.
  std::vector<BoxRequest> boxes;
  std::string printed;
  int printedFd = 2;
  // kRun without boxes: dialog's --clear alone, which clears the terminal's screen.
  bool clearScreen = false;
  // kPrint (--version, --help): the text for standard output and the exit status.
  // kError: the one-line message, without the program's name, and the exit status the
  // program gives for that mistake.
  std::string text;
  int status = 0;
};

// The screen every box is fitted to, as --print-maxsize reports it.
inline constexpr int kScreenRows = 25, kScreenColumns = 80;

// Reads the arguments after the program's name as the personality's program reads them
// (dialog or whiptail; never kTxw). A pure function: nothing is opened or shown.
//
// dialog: common options, then a box option with its fixed arguments (lists take every
// argument up to the next option), --and-widget before each further box; the options in force
// carry over to the next box. whiptail: the options anywhere, exactly one box, whose arguments
// are the other arguments in order (any beyond those the box takes are passed over); "--"
// makes every later argument one of them.
// An unknown option or a box's arguments missing or not numbers is kError, with 255 (dialog;
// whiptail gives 1 for an unknown option and for an option's value missing, given to an option
// that takes none, or not a number).
PeerCommandLine ParsePeerCommandLine(Personality personality, const std::vector<std::string>& args);

// The text of --help for the personality: the boxes and options it takes.
std::string PeerHelpText(Personality personality);

}  // namespace txwcmd
