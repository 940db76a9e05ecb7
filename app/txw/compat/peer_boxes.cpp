#include "app/txw/compat/peer_boxes.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>

#include "app/txw/commands/dialog.h"
#include "app/txw/commands/esc_status.h"
#include "app/txw/commands/gauge.h"
#include "app/txw/commands/info.h"
#include "app/txw/commands/input.h"
#include "app/txw/commands/list_window.h"
#include "app/txw/commands/mark_items.h"
#include "app/txw/compat/edited_text.h"
#include "app/txw/compat/peer_buttons.h"
#include "app/txw/compat/peer_edit_box.h"
#include "app/txw/compat/peer_file_select.h"
#include "app/txw/compat/peer_input_menu.h"
#include "app/txw/compat/peer_layout.h"
#include "app/txw/compat/peer_lists.h"
#include "app/txw/compat/peer_scroll_boxes.h"
#include "app/txw/compat/peer_text.h"
#include "app/txw/compat/peer_timeout.h"
#include "lib/daytime/full_date_entry.h"
#include "lib/daytime/time_entry.h"
#include "lib/txwinlib/answer_button_row.h"
#include "lib/txwinlib/choice_box.h"
#include "lib/txwinlib/form_box.h"
#include "lib/txwinlib/input_box.h"
#include "lib/txwinlib/line_field.h"
#include "lib/txwinlib/mark_list.h"
#include "lib/txwinlib/mixed_gauge.h"
#include "lib/txwinlib/mouse_layer.h"
#include "lib/txwinlib/pause_box.h"
#include "lib/txwinlib/poke_text.h"
#include "lib/txwinlib/stream_box.h"
#include "platform/services/clock.h"
#include "platform/services/console.h"
#include "platform/services/key.h"
#include "platform/services/keyboard.h"
#include "platform/toolkit/timing.h"
#include "platform/video/code_page_437.h"

namespace txwcmd {

namespace {

// Rows each box takes besides its message lines, frame included.
constexpr int kInfoRows = 4;       // a blank row above and below the lines
constexpr int kButtonRows = 7;     // a blank row above and below, the buttons' three
constexpr int kInputRows = 9;      // the field and the buttons
constexpr int kGaugeRows = 6;      // the bar and the blank rows round it
constexpr int kTimeRows = 6;       // the time field and the blank rows round it
constexpr int kMarkListRows = 11;  // a list's frame, its buttons and blank rows
// Columns a list window takes besides its entries: a menu's and a mark list's.
constexpr int kMenuColumns = 4, kMarkListColumns = 8;
// The fewest entry columns of a mark list and of a menu, for their buttons; a menu's most
// columns are the screen's less this many.
constexpr int kLeastMarkWidth = 15, kLeastMenuWidth = 19, kMostMenuBeside = 12;
// Columns inside the outer box besides a list window.
constexpr int kColumnsBesideList = 4;
constexpr int kLeastListRows = 3;

void DrawBacktitle(const PeerOptions& options) {
  if (options.backtitle.empty()) return;
  std::string row(1, ' ');
  row += ScreenText(options.backtitle);
  row.resize(kScreenColumns, ' ');
  txw::PokeText(row, 1, 1, 15, 1);
}

// The rows a list shows: as asked (0: all its entries), as many as the screen leaves beside the
// message, and no more than its entries.
int ListRows(const BoxRequest& r, std::size_t lineCount, int besideRows) {
  const int count = static_cast<int>(std::max<std::size_t>(r.entries.size(), 1));
  const int asked = r.listHeight > 0 ? r.listHeight : count;
  const int room = RoomRows(r.options) - besideRows - static_cast<int>(lineCount);
  return std::clamp(std::min(asked, room), std::min(count, kLeastListRows), count);
}

// The message box of a list: its lines above the list's rows, laid out for those rows.
MessageLayout ListLayout(Personality p, const BoxRequest& r, int besideRows, int listColumns,
                         int& listRows) {
  const std::vector<std::string> lines = PeerTextLines(p, r.options, r.text, 74);
  listRows = ListRows(r, lines.size(), besideRows);
  return LayOutMessage(p, r, besideRows + listRows, listColumns + kColumnsBesideList,
                       listColumns + kColumnsBesideList);
}

// The outer box of a list, with its message, drawn and left for the list's window.
void DrawListFrame(const MessageLayout& layout, const PeerOptions& options) {
  BoxOptions o;
  o.box = layout.box;
  o.shadow = PeerShadow(options);
  o.lines = layout.lines;
  o.title = layout.title;
  RunInfo(o);
}

// The place of a list window of `columns` columns below the lines, centred in the box.
ListPlace PlaceBelow(const MessageLayout& layout, int listRows, int windowColumns, int entries) {
  const Box& box = layout.box;
  ListPlace place;
  place.top = static_cast<int16_t>(box.top + static_cast<int>(layout.lines.size()) + 4);
  place.bottom = static_cast<int16_t>(place.top + listRows - 1);
  const int boxColumns = box.right - box.left + 1;
  place.left = static_cast<int16_t>(box.left + (boxColumns - windowColumns) / 2 + 1);
  place.width = static_cast<int16_t>(
      std::min(entries, boxColumns - kColumnsBesideList - (windowColumns - entries)));
  return place;
}

int RunMessage(Personality p, const BoxRequest& r) {
  const PeerOptions& o = r.options;
  const bool yesNo = r.kind == BoxKind::kYesNo;
  const std::string ok = p == Personality::kWhiptail ? "Ok" : "OK";
  const std::string first = ScreenText(yesNo ? o.yesLabel.value_or("Yes") : o.okLabel.value_or(ok));
  const std::string second = yesNo ? ScreenText(o.noLabel.value_or("No")) : "";
  const PeerButtons buttons = MakePeerButtons(o, first, second, yesNo && o.defaultNo);
  const int least = buttons.LeastColumns();
  MessageLayout layout = LayOutMessage(p, r, kButtonRows, least, least);
  // whiptail's --scrolltext and dialog alike: a message is read in full, never cut.
  if (layout.cut) return RunLongPeerMessage(p, r, layout, buttons);
  const int16_t mouse = txw::MouseReset() != 0 ? 1 : 0;
  int16_t fore = 0, back = 7, frame = 8, shadow = PeerShadow(r.options), effect = 0, exitKey = 0;
  const Box& box = layout.box;
  ForgetLastKey();
  const int16_t answer = txw::ButtonRowBox(box.left, box.top, box.right, box.bottom, layout.lines,
                                           static_cast<int16_t>(layout.lines.size()), 0, fore, back,
                                           frame, shadow, effect, layout.title, buttons.labels,
                                           buttons.focus, buttons.cancel, mouse, 0, 0, exitKey);
  if (exitKey == svc::keys::kEsc.Code()) return kEscStatus;
  return buttons.StatusOf(answer);
}

int RunInfoBox(Personality p, const BoxRequest& r) {
  const MessageLayout layout = LayOutMessage(p, r, kInfoRows, 0, 8);
  DrawListFrame(layout, r.options);
  return 0;
}

// The input and password boxes. dialog writes the text for OK and for its Extra and Help
// buttons alike.
int RunInputBox(Personality p, const BoxRequest& r, std::string& answer) {
  std::string text = ScreenText(r.init);
  // dialog's --max-input limits what is typed, but a longer first text stays whole.
  const std::size_t most =
      r.options.maxInput > 0 ? static_cast<std::size_t>(r.options.maxInput) : 255;
  const auto maxLength =
      static_cast<int16_t>(std::clamp<std::size_t>(std::max(text.size(), most), 1, 32767));
  const int16_t password = r.kind == BoxKind::kInputBox                       ? txw::kFieldPlain
                           : p == Personality::kDialog && !r.options.insecure ? txw::kFieldHidden
                                                                              : txw::kFieldStars;
  const PeerOptions& o = r.options;
  const std::string ok = p == Personality::kWhiptail ? "Ok" : "OK";
  const PeerButtons buttons =
      MakePeerButtons(o, ScreenText(o.okLabel.value_or(ok)),
                      o.noCancel ? "" : ScreenText(o.cancelLabel.value_or("Cancel")));
  MessageLayout layout = LayOutMessage(p, r, kInputRows, 36, std::max(24, buttons.LeastColumns()));
  const Box& b = layout.box;
  const int16_t mouse = txw::MouseReset() != 0 ? 1 : 0;
  int16_t fore = 0, back = 7, frame = 8, shadow = PeerShadow(r.options), effect = 0, exitKey = 0;
  const int cancel = buttons.IndexOf(kCancelStatus);
  const int16_t chosen = txw::InputRowBox(
      b.left, b.top, b.right, b.bottom, layout.lines, static_cast<int16_t>(layout.lines.size()), 0,
      fore, back, frame, shadow, effect, layout.title, text, maxLength, password, mouse, 0, 0,
      buttons.labels, buttons.focus, static_cast<int16_t>(cancel < 0 ? txw::kNoButton : cancel),
      exitKey);
  int status = kCancelStatus;
  if (exitKey == svc::keys::kEsc.Code()) {
    status = kEscStatus;
  } else if (chosen >= 0) {
    status = buttons.StatusOf(chosen);
  }
  // The programs write the text without a newline. In an input box what the edit left of the
  // first text comes back as given, characters the screen shows as stand-ins included; a
  // password is written glyph by glyph, leaving no copy behind.
  if (status != kCancelStatus && status != kEscStatus) {
    if (r.kind == BoxKind::kInputBox) {
      answer += EditedUtf8(r.init, text);
    } else {
      for (const char c : text) answer += pc::GlyphUtf8(static_cast<uint8_t>(c));
    }
  }
  txw::WipeText(text);
  return status;
}

int RunGaugeBox(Personality p, const BoxRequest& r, LineSource& input,
                std::vector<std::string>& problems) {
  GaugeOptions o;
  o.shadow = PeerShadow(r.options);
  o.percent = static_cast<int16_t>(r.percent);
  const MessageLayout layout = LayOutMessage(p, r, kGaugeRows, 41, 8);
  o.lines = layout.lines;
  o.title = layout.title;
  o.box = layout.box;
  // A new message follows the program's rules for texts, as the first one does.
  o.messageLines = [p, options = r.options](const std::vector<std::string>& message,
                                            std::size_t width) {
    std::string text;
    for (std::size_t i = 0; i < message.size(); ++i) text += (i == 0 ? "" : "\n") + message[i];
    return PeerTextLines(p, options, text, width);
  };
  return RunGauge(o, input, problems);
}

// The time box's first time, HH:MM:SS: the parts given, the clock's own for the others.
std::string FirstTime(const std::array<int, 3>& clock) {
  const pc::LocalDateTime now = svc::Now();
  const int parts[] = {clock[0] < 0 ? now.hour : clock[0], clock[1] < 0 ? now.minute : clock[1],
                       clock[2] < 0 ? now.second : clock[2]};
  std::string text;
  for (const int part : parts) {
    if (!text.empty()) text += ':';
    text += std::string(part < 10 ? "0" : "") + std::to_string(part);
  }
  return text;
}

// Opens the box of a time or date field of `columns` under the message, and gives the cell where
// the field starts: centred on the box's last row but one.
std::pair<int16_t, int16_t> OpenFieldBox(Personality p, const BoxRequest& r, int columns) {
  const MessageLayout layout = LayOutMessage(p, r, kTimeRows, columns, 16);
  DrawListFrame(layout, r.options);
  const Box& box = layout.box;
  return {static_cast<int16_t>(box.bottom - 2),
          static_cast<int16_t>(box.left + (box.right - box.left + 1 - columns) / 2)};
}

// dialog's time box: the message over a time field. Enter answers OK with the time, Esc ends
// the box; the other keys that leave the field (Tab, Up, Down, ...) keep it in the field.
int RunTimeBox(Personality p, const BoxRequest& r, std::string& answer) {
  constexpr int kFieldColumns = 8;
  const auto [row, column] = OpenFieldBox(p, r, kFieldColumns);
  std::string time = FirstTime(r.clock);
  for (;;) {
    svc::Console().Locate(row, column);
    int16_t exitCode = 0;
    time = txw::TimeEntry(time, 0, "", exitCode);
    if (exitCode == 1) return kEscStatus;
    if (exitCode == 0) break;
  }
  answer += time;
  return 0;
}

// dialog's pause: the message over the library's countdown bar and its OK and Cancel, with
// Extra and Help where asked.
int RunPauseBox(Personality p, const BoxRequest& r) {
  constexpr int kPauseRows = 9;  // the bar, the buttons and the blank rows round them
  const std::string ok = p == Personality::kWhiptail ? "Ok" : "OK";
  const PeerButtons buttons = MakePeerButtons(
      r.options, ScreenText(r.options.okLabel.value_or(ok)),
      r.options.noCancel ? "" : ScreenText(r.options.cancelLabel.value_or("Cancel")));
  const int buttonColumns = std::max(25, buttons.LeastColumns());
  const int16_t mouse = txw::MouseReset() != 0 ? 1 : 0;
  const MessageLayout layout = LayOutMessage(p, r, kPauseRows, buttonColumns, buttonColumns);
  std::vector<std::string> lines = layout.lines;
  std::string title = layout.title;
  int16_t fore = 0, back = 7, frame = 8, shadow = PeerShadow(r.options), effect = 0, exitKey = 0;
  const Box& b = layout.box;
  const int cancel = buttons.IndexOf(kCancelStatus);
  const int16_t answer = txw::PauseRowBox(
      b.left, b.top, b.right, b.bottom, lines, static_cast<int16_t>(lines.size()), 0, fore, back,
      frame, shadow, effect, title, static_cast<int16_t>(r.seconds), 15, 1, mouse, 0, 0,
      buttons.labels, static_cast<int16_t>(cancel < 0 ? txw::kNoButton : cancel), exitKey);
  if (exitKey == svc::keys::kEsc.Code()) return kEscStatus;
  // Running out of time answers as OK does, as in dialog.
  if (answer == txw::kPauseTimedOut) return kOkStatus;
  return buttons.StatusOf(answer);
}

// The columns a form's field shows: its length, or for a field shown only, the negated length
// or its text's.
int ShownLength(const FormEntry& f) {
  if (f.fieldLength > 0) return f.fieldLength;
  if (f.fieldLength < 0) return -f.fieldLength;
  return static_cast<int>(ScreenText(f.item).size());
}

// dialog's forms: the fields at their rows and columns in an area between the message and the
// buttons. A field of length 0 or less is shown only and its text not printed; --mixedform's
// type 1 hides what is typed, type 2 shows a text that cannot be changed but is printed. Each
// printed text ends with a newline, as dialog writes them.
int RunFormBox(Personality p, const BoxRequest& r, std::string& answer) {
  constexpr int kFormRowsBeside = 8;  // the frame, blank rows, the buttons' three
  const std::string ok = p == Personality::kWhiptail ? "Ok" : "OK";
  const PeerButtons buttons = MakePeerButtons(
      r.options, ScreenText(r.options.okLabel.value_or(ok)),
      r.options.noCancel ? "" : ScreenText(r.options.cancelLabel.value_or("Cancel")));
  const int buttonColumns = std::max(25, buttons.LeastColumns());
  int formRows = r.listHeight, formColumns = 0;
  for (const FormEntry& f : r.fields) {
    const int shown = ShownLength(f);
    formRows = std::max({formRows, f.labelRow, f.itemRow});
    formColumns =
        std::max({formColumns, f.labelColumn + static_cast<int>(ScreenText(f.label).size()),
                  f.itemColumn + shown});
  }
  formRows = std::max(formRows, 1);
  const MessageLayout layout = LayOutMessage(p, r, kFormRowsBeside + formRows,
                                             std::max(formColumns, buttonColumns), buttonColumns);
  const Box& b = layout.box;
  // The area's row 1 and column 1; what falls outside the box is left out.
  const int areaTop = b.bottom - 4 - formRows, areaLeft = b.left + 2;
  const int lastRow = b.bottom - 5, lastColumn = b.right - 2;
  const int16_t hidden =
      !r.options.insecure ? txw::kFieldHidden : static_cast<int16_t>(txw::kFieldStars);
  std::vector<txw::FormItem> items;
  std::vector<bool> printed;
  std::vector<std::string> labels;  // as given, for dialog's Help
  for (const FormEntry& f : r.fields) {
    txw::FormItem item;
    const int labelRow = areaTop + f.labelRow - 1, labelColumn = areaLeft + f.labelColumn - 1;
    const int row = areaTop + f.itemRow - 1, column = areaLeft + f.itemColumn - 1;
    if (row > lastRow || column > lastColumn) continue;
    item.text = ScreenText(f.item);
    const int shown = ShownLength(f);
    const int length = f.inputLength > 0 ? f.inputLength : std::max(shown, 1);
    if (labelRow <= lastRow && labelColumn <= lastColumn) {
      item.label = ScreenText(f.label);
      item.label.resize(std::min<std::size_t>(
          item.label.size(), static_cast<std::size_t>(lastColumn - labelColumn + 1)));
    }
    item.labelRow = static_cast<int16_t>(labelRow);
    item.labelColumn = static_cast<int16_t>(labelColumn);
    item.fieldRow = static_cast<int16_t>(row);
    item.fieldColumn = static_cast<int16_t>(column);
    item.fieldWidth = static_cast<int16_t>(std::clamp(shown, 1, lastColumn - column + 1));
    item.maxLength =
        static_cast<int16_t>(std::max<int>(length, static_cast<int>(item.text.size())));
    item.readOnly = f.fieldLength <= 0 || (f.type & 2) != 0;
    item.password = r.kind == BoxKind::kPasswordForm || (f.type & 1) != 0
                        ? hidden
                        : static_cast<int16_t>(txw::kFieldPlain);
    items.push_back(std::move(item));
    printed.push_back(f.fieldLength > 0);
    labels.push_back(f.label);
  }
  const int16_t mouse = txw::MouseReset() != 0 ? 1 : 0;
  std::vector<std::string> lines = layout.lines;
  std::string title = layout.title;
  int16_t fore = 0, back = 7, frame = 8, shadow = PeerShadow(r.options), effect = 0, exitKey = 0,
          current = 0;
  const int cancel = buttons.IndexOf(kCancelStatus);
  const int16_t chosen = txw::FormRowBox(
      b.left, b.top, b.right, b.bottom, lines, static_cast<int16_t>(lines.size()), 0, fore, back,
      frame, shadow, effect, title, items, mouse, 0, 0, buttons.labels, buttons.focus,
      static_cast<int16_t>(cancel < 0 ? txw::kNoButton : cancel), current, exitKey);
  int status = kCancelStatus;
  if (exitKey == svc::keys::kEsc.Code()) {
    status = kEscStatus;
  } else if (chosen >= 0) {
    status = buttons.StatusOf(chosen);
  }
  // dialog's Help writes HELP and the label of the field it was asked about, and the fields
  // after it for --help-status; OK and Extra write the fields.
  const bool help = status == kHelpStatus;
  if (help && static_cast<std::size_t>(current) < labels.size()) {
    answer += "HELP " + labels[static_cast<std::size_t>(current)];
    if (r.options.helpStatus) answer += '\n';
  }
  if (status == kOkStatus || status == kExtraStatus || (help && r.options.helpStatus)) {
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (!printed[i]) continue;
      for (const char c : items[i].text) answer += pc::GlyphUtf8(static_cast<uint8_t>(c));
      answer += '\n';
    }
  }
  for (txw::FormItem& item : items) txw::WipeText(item.text);
  return status;
}

// dialog's mixed gauge: how each job stands, the text as its caption and the overall bar,
// drawn and left at once with status 0.
int RunMixedGaugeBox(Personality p, const BoxRequest& r) {
  // Columns of the box besides the longest tag: the frame, the margins, a blank and the status.
  constexpr int kStatusColumns = 22;
  std::vector<std::string> tags, statuses;
  std::size_t longest = 0;
  for (const ListEntry& entry : r.entries) {
    tags.push_back(ScreenLine(entry.tag));
    statuses.push_back(ScreenLine(entry.item));
    longest = std::max(longest, tags.back().size());
  }
  const int jobs = static_cast<int>(tags.size());
  const int beside = 6 + jobs + (jobs > 0 ? 1 : 0);
  const MessageLayout layout =
      LayOutMessage(p, r, beside, static_cast<int>(longest) + kStatusColumns, 24);
  const Box& b = layout.box;
  // The jobs that fit above the caption and the bar.
  const int room = std::max(b.bottom - b.top + 1 - 6 - static_cast<int>(layout.lines.size()), 0);
  const auto shownJobs = static_cast<int16_t>(std::min(jobs, room));
  const int captionRoom = b.bottom - 3 - (b.top + 2 + shownJobs + (shownJobs > 0 ? 1 : 0));
  const auto caption = static_cast<int16_t>(
      std::clamp(static_cast<int>(layout.lines.size()), 0, std::max(captionRoom, 0)));
  std::string title = layout.title;
  int16_t fore = 0, back = 7, frame = 8, shadow = PeerShadow(r.options), effect = 0;
  txw::MixedGauge(b.left, b.top, b.right, b.bottom, tags, statuses, shownJobs, layout.lines,
                  caption, fore, back, frame, shadow, effect, title,
                  static_cast<int16_t>(r.percent), 15, 1);
  return 0;
}

// The window of a progress, program or tail box: the message, a blank row, then the stream's
// rows, and for the program box room for its OK button below them.
struct StreamWindow {
  MessageLayout layout;
  int16_t top = 0, left = 0, rows = 1, width = 1;
  std::vector<std::string> shown;

  void Draw() const {
    txw::DrawStreamRows(shown, top, left, width, 0, 7);
    tk::DelayMs(0);  // shows the screen as it stands, without waiting
  }
  void Add(const std::string& line) {
    txw::AppendStreamLine(shown, ScreenText(line), rows, width);
    Draw();
  }
};

StreamWindow OpenStreamWindow(Personality p, const BoxRequest& r, bool button) {
  constexpr int kFitRows = 10, kFitColumns = 60;
  const int beside = (button ? 8 : 4) + (r.text.empty() ? 0 : 1);
  StreamWindow w;
  // A box of the height asked keeps it; one fitted to its contents gets kFitRows rows.
  const int streamRows = r.height == 0 ? kFitRows : 1;
  w.layout = LayOutMessage(p, r, beside + streamRows, kFitColumns, button ? 25 : 8);
  const Box& b = w.layout.box;
  if (r.text.empty()) w.layout.lines.clear();
  const int lines = static_cast<int>(w.layout.lines.size());
  w.top = static_cast<int16_t>(b.top + 2 + lines + (lines > 0 ? 1 : 0));
  w.left = static_cast<int16_t>(b.left + 3);
  w.width = static_cast<int16_t>(std::max(b.right - b.left - 5, 1));
  w.rows = static_cast<int16_t>(std::max((button ? b.bottom - 4 : b.bottom - 2) - w.top + 1, 1));
  DrawListFrame(w.layout, r.options);
  w.Draw();
  return w;
}

// dialog's progress box shows the lines of standard input as they come and ends with it; the
// program box then waits for its OK (Enter 0, Esc 255).
int RunStreamBox(Personality p, const BoxRequest& r, LineSource& input) {
  const bool button = r.kind == BoxKind::kProgramBox;
  StreamWindow w = OpenStreamWindow(p, r, button);
  for (std::string line; input.Next(line);) w.Add(line);
  if (!button) return 0;
  // The box again as a choice of one answer, its rows as the message's lines.
  std::vector<std::string> lines = w.layout.lines;
  if (!lines.empty()) lines.emplace_back();
  lines.insert(lines.end(), w.shown.begin(), w.shown.end());
  const Box& b = w.layout.box;
  std::string title = w.layout.title;
  int16_t fore = 0, back = 7, frame = 8, shadow = PeerShadow(r.options), effect = 0, exitKey = 0;
  const int16_t mouse = txw::MouseReset() != 0 ? 1 : 0;
  txw::ChoiceBox(b.left, b.top, b.right, b.bottom, lines, static_cast<int16_t>(lines.size()), 0,
                 fore, back, frame, shadow, effect, title, "OK", "", 0, mouse, 0, 0, exitKey);
  return exitKey == svc::keys::kEsc.Code() ? kEscStatus : 0;
}

// dialog's tail box follows a file as it grows until Enter or Space (0) or Esc (255).
int RunTailBox(Personality p, const PeerBox& box) {
  constexpr std::chrono::milliseconds kLook{250};
  BoxRequest r = box.request;
  r.text.clear();  // the file's name is no message
  StreamWindow w = OpenStreamWindow(p, r, false);
  std::string partial;
  for (;;) {
    char buffer[4096];
    for (ssize_t got; (got = read(*box.tail, buffer, sizeof buffer)) > 0;) {
      partial.append(buffer, static_cast<std::size_t>(got));
      for (std::size_t end; (end = partial.find('\n')) != std::string::npos;) {
        txw::AppendStreamLine(w.shown, ScreenText(partial.substr(0, end)), w.rows, w.width);
        partial.erase(0, end + 1);
      }
      w.Draw();
    }
    while (const std::optional<pc::KeyStroke> key = svc::ReadKey()) {
      const int16_t code = pc::KeyCode(*key);
      if (code == svc::keys::kEsc.Code()) return kEscStatus;
      if (code == svc::keys::kEnter.Code() || code == svc::keys::kSpace.Code()) return 0;
    }
    svc::AwaitInput(kLook);
  }
}

// dialog's calendar, on the library's four-digit date field under the text: it starts on the
// date given, today's for a part left out; Enter answers DD/MM/YYYY, Esc ends the box, and the
// field's other exit keys keep it in the field.
int RunCalendarBox(Personality p, const BoxRequest& r, std::string& answer) {
  constexpr int kFieldColumns = 10;
  const pc::LocalDateTime now = svc::Now();
  const int parts[] = {r.date[0] < 0 ? now.day : r.date[0], r.date[1] < 0 ? now.month : r.date[1],
                       r.date[2] < 0 ? now.year : r.date[2]};
  const auto two = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
  std::string date = two(parts[0]) + "/" + two(parts[1]) + "/" + std::to_string(parts[2]);
  const auto [row, column] = OpenFieldBox(p, r, kFieldColumns);
  for (;;) {
    svc::Console().Locate(row, column);
    int16_t exitCode = 0;
    const std::string typed = txw::FullDateEntry(date, 0, "", exitCode);
    if (exitCode == 1) return kEscStatus;
    if (typed != std::string(kFieldColumns, ' ')) date = typed;
    if (exitCode == 0) break;
  }
  answer += date;
  return 0;
}

int RunMenu(Personality p, const BoxRequest& r, std::string& answer) {
  std::vector<std::string> screenTags, items;
  std::size_t tagWidth = 0, longest = 0;
  for (const ListEntry& entry : r.entries) {
    screenTags.push_back(ScreenLine(entry.tag));
    items.push_back(ScreenLine(entry.item));
    tagWidth = std::max(tagWidth, screenTags.back().size());
  }
  // --notags: the items alone are shown; the answer is still the tag.
  if (r.options.noTags) tagWidth = 0;
  const std::vector<std::string> rows = MenuRows(screenTags, items, tagWidth);
  for (const std::string& row : rows) longest = std::max(longest, row.size());
  txw::ButtonListRules rules = PeerListRules(p, r.options);
  // The list is at least as wide as its row of buttons needs (11n - 3 columns for n).
  const int least = std::max(kLeastMenuWidth, txw::AnswerRowWidth(PeerListButtons(rules)) - 2);
  const int entries =
      std::clamp(static_cast<int>(longest), least, kScreenColumns - kMostMenuBeside);
  int listRows = 0;
  const MessageLayout layout = ListLayout(p, r, kMarkListRows, entries + kMenuColumns, listRows);
  const ListPlace place = PlaceBelow(layout, listRows, entries + kMenuColumns, entries);
  for (std::size_t i = 0; i < r.entries.size(); ++i) {
    if (r.entries[i].tag == r.options.defaultItem) {
      rules.start = static_cast<int16_t>(i + 1);
      break;
    }
  }
  DrawListFrame(layout, r.options);
  return RunPeerMenuList(rules, rows, r, place, answer);
}

int RunMarkedList(Personality p, const BoxRequest& r, std::string& answer) {
  const bool radio = r.kind == BoxKind::kRadioList;
  txw::ButtonListRules rules = PeerListRules(p, r.options);
  rules.marks = radio ? txw::MarkRule::kRadio : txw::MarkRule::kCheck;
  std::vector<std::string> screen;
  std::vector<int16_t> marks;
  std::size_t tagWidth = 0, longest = 0;
  for (const ListEntry& entry : r.entries)
    tagWidth = std::max(tagWidth, ScreenLine(entry.tag).size());
  bool marked = false;
  for (const ListEntry& entry : r.entries) {
    std::string tag = ScreenLine(entry.tag);
    tag.resize(tagWidth, ' ');
    screen.push_back(r.options.noTags ? ScreenLine(entry.item)
                                      : tag + "  " + ScreenLine(entry.item));
    longest = std::max(longest, screen.back().size());
    if (entry.tag == r.options.defaultItem && rules.start == 1) {
      rules.start = static_cast<int16_t>(screen.size());
    }
    // A radio list starts with its first "on" entry marked.
    const bool on = entry.on && !(radio && marked);
    marked = marked || on;
    marks.push_back(on ? -1 : 0);
  }
  // The list is at least as wide as its row of buttons needs (11n - 7 columns for n).
  const int least = std::max(kLeastMarkWidth, txw::AnswerRowWidth(PeerListButtons(rules)) - 6);
  const int entries = std::clamp(static_cast<int>(longest), least,
                                 kScreenColumns - kMarkListColumns - kColumnsBesideList);
  int listRows = 0;
  const MessageLayout layout =
      ListLayout(p, r, kMarkListRows, entries + kMarkListColumns, listRows);
  const ListPlace place = PlaceBelow(layout, listRows, entries + kMarkListColumns, entries);
  screen = CutTo(std::move(screen), place.width);
  DrawListFrame(layout, r.options);
  ListOptions o;
  o.frame = 0;
  const int16_t mouse = txw::MouseReset() != 0 ? 1 : 0;
  int16_t current = 0, exitKey = 0;
  const int16_t chosen =
      txw::ButtonList(screen, static_cast<int16_t>(screen.size()), marks, place.top, place.bottom,
                      place.left, place.width, o.fore, o.back, o.hiFore, o.hiBack, o.frame,
                      o.effect, o.shadow, o.title, mouse, rules, current, exitKey);
  const int status = PeerListStatus(chosen, exitKey);
  if (status != 0 && status != 2 && status != 3) return status;
  std::vector<std::string> tags;
  for (std::size_t i = 0; i < marks.size(); ++i) {
    if (marks[i] != 0) tags.push_back(r.entries[i].tag);
  }
  const std::string listAnswer =
      radio ? (tags.empty() ? "" : tags.front()) : PeerCheckListAnswer(p, r.options, tags);
  if (status == 2) {
    answer +=
        PeerHelpAnswer(r.options, r.entries.at(static_cast<std::size_t>(current - 1)), listAnswer);
    return PeerHelpStatus(r.options);
  }
  answer += listAnswer;
  return status;
}

}  // namespace

std::vector<PeerBox> PreparePeerBoxes(const std::vector<BoxRequest>& requests) {
  std::vector<PeerBox> boxes;
  for (const BoxRequest& request : requests) {
    PeerBox box{request, {}, {}, {}};
    const bool list = request.kind == BoxKind::kMenu || request.kind == BoxKind::kCheckList ||
                      request.kind == BoxKind::kRadioList || request.kind == BoxKind::kInputMenu;
    if (list && request.entries.empty()) throw UsageError{"a list box needs at least one item"};
    if (request.kind == BoxKind::kTextBox) {
      const int fd = open(request.text.c_str(), O_RDONLY | O_CLOEXEC);
      if (fd < 0) throw UsageError{"--textbox: cannot read " + Quoted(request.text)};
      box.file = std::make_shared<const ViewText>(fd, Quoted(request.text));
    }
    if (request.kind == BoxKind::kEditBox)
      box.contents = std::make_shared<const std::string>(ReadEditFile(request.text));
    if (request.kind == BoxKind::kTailBox) {
      const int fd = open(request.text.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
      if (fd < 0) throw UsageError{"--tailbox: cannot read " + Quoted(request.text)};
      box.tail = std::shared_ptr<const int>(new int(fd), [](const int* open) {
        close(*open);
        delete open;
      });
    }
    boxes.push_back(std::move(box));
  }
  return boxes;
}

namespace {

// Whether the box writes an answer when it is answered with OK, if only an empty one.
bool GivesText(BoxKind kind) {
  switch (kind) {
    case BoxKind::kInputBox:
    case BoxKind::kPasswordBox:
    case BoxKind::kMenu:
    case BoxKind::kCheckList:
    case BoxKind::kRadioList:
    case BoxKind::kTimeBox:
    case BoxKind::kCalendar:
    case BoxKind::kForm:
    case BoxKind::kPasswordForm:
    case BoxKind::kMixedForm:
      return true;
    default:
      return false;
  }
}

int RunBox(Personality p, const PeerBox& box, std::string& answer, LineSource& input,
           std::vector<std::string>& problems) {
  const BoxRequest& r = box.request;
  switch (r.kind) {
    case BoxKind::kMsgBox:
    case BoxKind::kYesNo:
      return RunMessage(p, r);
    case BoxKind::kInfoBox:
      return RunInfoBox(p, r);
    case BoxKind::kInputBox:
    case BoxKind::kPasswordBox:
      return RunInputBox(p, r, answer);
    case BoxKind::kTextBox:
      return RunPeerTextBox(p, r, *box.file);
    case BoxKind::kMenu:
      return RunMenu(p, r, answer);
    case BoxKind::kCheckList:
    case BoxKind::kRadioList:
      return RunMarkedList(p, r, answer);
    case BoxKind::kGauge:
      return RunGaugeBox(p, r, input, problems);
    case BoxKind::kTimeBox:
      return RunTimeBox(p, r, answer);
    case BoxKind::kPause:
      return RunPauseBox(p, r);
    case BoxKind::kProgressBox:
    case BoxKind::kProgramBox:
      return RunStreamBox(p, r, input);
    case BoxKind::kTailBox:
      return RunTailBox(p, box);
    case BoxKind::kMixedGauge:
      return RunMixedGaugeBox(p, r);
    case BoxKind::kCalendar:
      return RunCalendarBox(p, r, answer);
    case BoxKind::kForm:
    case BoxKind::kPasswordForm:
    case BoxKind::kMixedForm:
      return RunFormBox(p, r, answer);
    case BoxKind::kFileSelect:
    case BoxKind::kDirSelect:
      return RunFileSelect(r, answer);
    case BoxKind::kInputMenu:
      return RunInputMenu(p, r, answer);
    case BoxKind::kEditBox:
      return RunEditBox(p, r, *box.contents, answer);
  }
  return 0;
}

}  // namespace

int RunPeerBox(Personality p, const PeerBox& box, std::string& answer, LineSource& input,
               std::vector<std::string>& problems) {
  DrawBacktitle(box.request.options);
  // dialog's --timeout: the boxes that follow their input, and the pause, keep no count.
  const BoxKind kind = box.request.kind;
  const bool followsInput =
      kind == BoxKind::kGauge || kind == BoxKind::kProgressBox || kind == BoxKind::kPause;
  const int status = RunWithTimeout(followsInput ? 0 : box.request.options.timeout,
                                    [&] { return RunBox(p, box, answer, input, problems); });
  // dialog's --sleep: the box stays that long after it has been answered.
  if (box.request.options.sleep > 0) tk::DelayMs(box.request.options.sleep * 1000);
  // --clear: the box is wiped off once answered, leaving the screen as the run began.
  if (box.request.options.clear) {
    svc::Console().SetColours(7, 0);
    svc::Console().Clear();
  }
  return status;
}

int RunPeerBoxes(Personality p, const std::vector<PeerBox>& boxes, std::string& answer,
                 LineSource& input, std::vector<std::string>& problems) {
  int status = 0;
  // dialog writes the separator before an answer once a box that answers with text has run,
  // whatever that box's answer was (an empty text, Cancel), but not for a box that writes
  // nothing (a message, yes or no) nor one left with Esc.
  bool textBoxRan = false;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const PeerBox& box = boxes[i];
    std::string own;
    status = RunPeerBox(p, box, own, input, problems);
    if (textBoxRan && (!own.empty() || (status == 0 && GivesText(box.request.kind)))) {
      answer += box.request.options.widgetSeparator;
    }
    answer += own;
    txw::WipeText(own);
    textBoxRan = textBoxRan || GivesText(box.request.kind);
    const bool joined = i + 1 < boxes.size() && boxes[i + 1].request.afterAndWidget;
    const bool leftWithEsc = status == kEscStatus || status == kTimeoutStatus;
    if (status != 0 && (!joined || leftWithEsc)) break;
  }
  return status;
}

}  // namespace txwcmd
