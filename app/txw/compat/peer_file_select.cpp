/*
 * Shows a box in which a path is picked by typing it, completing it or choosing from lists of
 * directories and, for one of the two box kinds, files. The path in the field is the shared state:
 * a choice or completion rewrites the field, and the lists are then brought into line with it. One
 * loop polls the mouse and keyboard, hands each event to a click or key handler, and ends once a
 * handler yields a status. Names are kept as UTF-8 for the file system and the answer, with a code
 * page 437 copy for the screen.
 */
#include "app/txw/compat/peer_file_select.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "app/txw/commands/esc_status.h"
#include "app/txw/commands/list_window.h"
#include "app/txw/compat/edited_text.h"
#include "app/txw/compat/peer_buttons.h"
#include "app/txw/compat/peer_layout.h"
#include "app/txw/option_parsing.h"
#include "lib/txwinlib/answer_button_row.h"
#include "lib/txwinlib/answer_buttons.h"
#include "lib/txwinlib/dialog_input.h"
#include "lib/txwinlib/error_beep.h"
#include "lib/txwinlib/field_drawing.h"
#include "lib/txwinlib/list_view.h"
#include "lib/txwinlib/list_window.h"
#include "lib/txwinlib/mouse_layer.h"
#include "lib/txwinlib/pop_window.h"
#include "lib/txwinlib/scroll_bar.h"
#include "lib/txwinlib/thumb_row.h"
#include "lib/txwinlib/write_hidden.h"
#include "platform/services/console.h"
#include "platform/services/key.h"
#include "platform/toolkit/pointer_ops.h"

namespace txwcmd {

namespace fs = std::filesystem;

// Cuts after the last slash, so the directory part keeps its slash and the two parts joined give
// the path back. "/etc/ho" gives "/etc/" and "ho", "/etc/" gives an empty name, and "ho" gives an
// empty directory.
SelectPath SplitSelectPath(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return {"", std::string(path)};
  return {std::string(path.substr(0, slash + 1)), std::string(path.substr(slash + 1))};
}

// Errors are not reported: a directory that cannot be opened yields ".." alone, and a failure
// midway keeps the names read so far. An empty directory string means the current one.
SelectEntries ReadSelectEntries(const std::string& directory) {
  SelectEntries entries;
  std::error_code error;
  fs::directory_iterator it(directory.empty() ? fs::path(".") : fs::path(directory), error);
  for (; !error && it != fs::directory_iterator(); it.increment(error)) {
    std::error_code kindError;
    // Follows symbolic links, so a link to a directory is listed with the directories. An entry
    // whose kind cannot be found out counts as a file.
    const bool isDirectory = it->is_directory(kindError);
    (isDirectory ? entries.directories : entries.files).push_back(it->path().filename().string());
  }
  std::sort(entries.directories.begin(), entries.directories.end());
  std::sort(entries.files.begin(), entries.files.end());
  // Put in after the sort so that it is the first entry whatever the other names are; Complete
  // relies on this when it skips the first directory.
  entries.directories.insert(entries.directories.begin(), "..");
  return entries;
}

// Returns the longest beginning shared by the names that start with `start`, compared byte by
// byte. With "re" and the names "readme.md" and "readme.txt" the result is "readme."; with no
// match `start` comes back unchanged.
std::string CompleteName(std::string_view start, const std::vector<std::string>& names) {
  std::optional<std::string> shared;
  for (const std::string& name : names) {
    if (name.size() < start.size() || name.compare(0, start.size(), start) != 0) continue;
    // The first match is taken whole and later ones only shorten it. The optional tells "no match
    // yet" from a shared beginning that is empty, which happens when `start` is empty and the
    // names differ at once.
    if (!shared) {
      shared = name;
      continue;
    }
    std::size_t same = 0;
    while (same < shared->size() && same < name.size() && (*shared)[same] == name[same]) ++same;
    shared->resize(same);
  }
  return shared.value_or(std::string(start));
}

// `directory` must be empty or end in a slash, and so does the result end in one. ".." is resolved
// on the text alone, without looking at the disk: "/usr/lib/" gives "/usr/", "/" stays "/", and an
// empty directory gives "../".
std::string EnterDirectory(const std::string& directory, const std::string& name) {
  if (name != "..") return directory + name + "/";
  std::string up = fs::path(directory.empty() ? "./../" : directory + "../").lexically_normal();
  // Normalizing drops the slash after a final "..", and turns "a/../" into "."; the slash is put
  // back because callers append names directly.
  if (up.empty() || up.back() != '/') up += '/';
  return up;
}

namespace {

constexpr int16_t kFore = 0, kBack = 7, kHiFore = 15, kHiBack = 1;
// The bar of the list without the focus.
constexpr int16_t kRestingFore = 1, kRestingBack = 7;
constexpr int kLeastRows = 12, kFitRows = 20, kLeastColumns = 30, kFitColumns = 64;
// The longest path the field takes.
constexpr int16_t kMostPath = 4096;

// kButton stands for the whole button row; which button is meant is kept apart, in button_.
enum class Focus { kField, kDirectories, kFiles, kButton };

// A list window of names, as many rows as its window has; fewer names leave rows blank.
struct NameList {
  txw::ListWindow window;
  // `names` and `shown` run in parallel: the same index is the same entry. SetNames is the place
  // that fills both.
  std::vector<std::string> names;  // UTF-8
  std::vector<std::string> shown;  // code page 437
  txw::ListView view;
  int16_t thumb = 1;

  // Entries are numbered in 16 bits, so names past the 32767th are left out of the view.
  int16_t Count() const { return static_cast<int16_t>(std::min<std::size_t>(names.size(), 32767)); }
  // The rows the view rules work on, which need no more rows than entries.
  int16_t ViewRows() const {
    return static_cast<int16_t>(std::max<int>(1, std::min<int>(Count(), window.Rows())));
  }
  // Replaces the entries and puts the bar back on the first one. The window must be open by then,
  // since the view depends on its rows; nothing is drawn until Draw.
  void SetNames(std::vector<std::string> given) {
    names = std::move(given);
    shown.clear();
    for (const std::string& name : names) shown.push_back(ScreenLine(name));
    view = txw::TopOfList(ViewRows());
  }
  // `index` counts from 0 as in `names`, while the view counts entries from 1.
  void MoveTo(std::size_t index) {
    view = txw::ViewAt(static_cast<int16_t>(index + 1), Count(), ViewRows());
  }
  // The entry shown on a screen row, 0 when there is none.
  int16_t EntryAt(int row) const {
    // With view.first 5 and the window's top at row 10, row 12 shows entry 7. Rows past the last
    // entry give 0, which callers take as blank.
    const int entry = view.first + row - window.top;
    return entry >= 1 && entry <= Count() ? static_cast<int16_t>(entry) : 0;
  }
  // Paints each row of the window, blank ones too, so that nothing of a longer earlier list stays
  // behind.
  void Draw(bool focused) {
    for (int row = window.top; row <= window.bottom; ++row) {
      const int16_t entry = EntryAt(row);
      const bool bar = entry != 0 && entry == view.current;
      svc::Console().SetColours(bar ? (focused ? kHiFore : kRestingFore) : kFore,
                                bar ? (focused ? kHiBack : kRestingBack) : kBack);
      std::string text = entry == 0 ? "" : shown[static_cast<std::size_t>(entry) - 1];
      // Cuts or pads the name to the window's width; the blank added at either side makes the row
      // two cells wider than that.
      text.resize(static_cast<std::size_t>(window.width), ' ');
      txw::WriteHidden(row, window.left, ' ' + text + ' ');
    }
    svc::Console().SetColours(kFore, kBack);
    if (window.scrollBar) {
      // Kept in the member because Click needs the thumb's drawn place to tell which part of the
      // scroll bar was hit.
      thumb = txw::ThumbRow(Count(), window.Bar().TrackLen(), view.current);
      txw::MoveThumb(window.Bar(), thumb, kFore, kBack);
    }
  }
};

// Opens the window with no lines: the names come later through SetNames, and again whenever
// another directory is listed.
NameList OpenNameList(int top, int bottom, int frameLeft, int frameRight, const char* title,
                      int16_t mouse) {
  int16_t fore = kFore, back = kBack, frame = 0, shadow = -1, effect = 0;
  std::string shownTitle = title;
  const std::vector<std::string> none;
  const auto width = static_cast<int16_t>(std::max(frameRight - frameLeft - 3, 1));
  NameList list;
  list.window = txw::OpenListWindow(none, static_cast<int16_t>(top), static_cast<int16_t>(bottom),
                                    static_cast<int16_t>(frameLeft + 1), width, width, fore, back,
                                    frame, shadow, effect, shownTitle, mouse);
  return list;
}

// Two rules hold the box together: each SetField is followed by Follow, so the lists match the
// field, and listed_ names the directory the lists hold. A handler asks for a new focus through
// `next`, and Run puts it in force and redraws.
class FileSelect {
 public:
  explicit FileSelect(const BoxRequest& r) : files_(r.kind == BoxKind::kFileSelect) {
    const PeerOptions& o = r.options;
    // Made before the size is worked out, because the row of buttons sets a lower limit on the
    // box's width.
    buttons_ = MakePeerButtons(o, ScreenText(o.okLabel.value_or("OK")),
                               o.noCancel ? "" : ScreenText(o.cancelLabel.value_or("Cancel")));
    button_ = buttons_.focus;
    BoxSize size;
    size.rows = SideSize(r.height, kFitRows, kLeastRows, RoomRows(o));
    size.columns = SideSize(r.width, kFitColumns, std::max(kLeastColumns, buttons_.LeastColumns()),
                            kScreenColumns);
    box_ = PeerBoxPlace(r.options, size);
    mouse_ = r.options.mouse && txw::MouseReset() != 0 ? 1 : 0;
    if (mouse_ != 0) tk::PointerHide();

    float top = box_.top, left = box_.left, bottom = box_.bottom, right = box_.right;
    int16_t fore = kFore, back = kBack, layout = 0, frame = 8, shadow = PeerShadow(r.options),
            effect = 0;
    std::string title = ScreenText(r.options.title);
    if (static_cast<int>(title.size()) > size.columns - 5) {
      title.resize(static_cast<std::size_t>(std::max(size.columns - 5, 0)));
    }
    txw::PopWindow(top, left, bottom, right, fore, back, layout, frame, shadow, effect, title);

    // The lists take the rows the field and buttons leave. With the box's top at 3 and bottom at
    // 22, the lists' windows run from row 5 to 14, the field is on row 17 and the buttons are
    // placed at row 19.
    const int listTop = box_.top + 2, listBottom = box_.bottom - 8;
    // For left 8 and right 71 the middle is 39: the directories' frame spans columns 10 to 39 and
    // the files' 40 to 69. Without files the directories get the whole width.
    const int middle = (box_.left + box_.right) / 2;
    directories_ = OpenNameList(listTop, listBottom, box_.left + 2,
                                files_ ? middle : box_.right - 2, "Directories", mouse_);
    if (files_)
      fileList_ = OpenNameList(listTop, listBottom, middle + 1, box_.right - 2, "Files", mouse_);

    place_ = txw::FieldPlace{static_cast<int16_t>(box_.bottom - 5),
                             static_cast<int16_t>(box_.left + 3),
                             static_cast<int16_t>(box_.right - box_.left - 5),
                             kMostPath,
                             kBack,
                             kFore,
                             txw::kFieldPlain};
    const int rowWidth = txw::AnswerRowWidth(static_cast<int>(buttons_.labels.size()));
    row_ = txw::MakeAnswerButtonRow(static_cast<int16_t>(box_.left + (size.columns - rowWidth) / 2),
                                    static_cast<int16_t>(box_.bottom - 3), buttons_.labels);
    SetField(r.text);
    // The reading is forced because listed_ starts empty, just as the directory of a path without
    // a slash is; a comparison alone would then leave the lists unfilled.
    Follow(true);
  }

  // Handles at most one event a turn, a right press before a left press before a key. A right
  // press counts as the Cancel button.
  int Run(std::string& answer) {
    DrawAll();
    // Presses made before the box was drawn must not act on it.
    txw::DiscardPresses();
    for (;;) {
      const txw::DialogInput in = txw::PollInput(mouse_, txw::kDialogPoll);
      Focus next = focus_;
      std::optional<int> status;
      if (in.rightPresses > 0) {
        status = buttons_.StatusOf(buttons_.cancel);
      } else if (in.leftPresses > 0) {
        status = Click(in, next);
      } else if (!in.key.empty()) {
        status = Key(in, next);
      }
      if (status) {
        // Every button but Cancel answers with the path, as dialog's do.
        if (*status != kCancelStatus && *status != kEscStatus) answer += FieldUtf8();
        svc::Console().SetCursorVisible(false);
        // Waits so that the press which ended the box is not still held down when the caller goes
        // on.
        txw::WaitForButtonsUp();
        return *status;
      }
      if (next != focus_) {
        // Handlers that already set focus_ themselves have redrawn, so this is skipped for them.
        focus_ = next;
        DrawAll();
      }
      if (focus_ == Focus::kField) {
        // Drawn on every turn, which is how cursor moves and clicks in the field show up: they do
        // not call DrawAll.
        txw::DrawField(field_, place_);
      } else {
        svc::Console().SetCursorVisible(false);
      }
    }
  }

 private:
  // The field's text as UTF-8, what was kept of the path given or copied coming back as it was.
  std::string FieldUtf8() const { return EditedUtf8(originReal_, field_.text); }

  // Sets the text and its origin together, since FieldUtf8 converts the field back by comparing it
  // with originReal_; changing one without the other would break that.
  void SetField(const std::string& utf8) {
    originReal_ = utf8;
    field_ = txw::StartField(EditableText(utf8), place_.width, kMostPath);
  }

  // The lists follow the field: its directory listed (read again when it changed or `reread`),
  // each list's bar on the first name that begins as the field's name does.
  void Follow(bool reread) {
    // Reading is skipped while the directory part stays the same, so typing a name only moves the
    // bars.
    const SelectPath path = SplitSelectPath(FieldUtf8());
    if (reread || path.directory != listed_) {
      listed_ = path.directory;
      SelectEntries entries = ReadSelectEntries(listed_);
      directories_.SetNames(std::move(entries.directories));
      fileList_.SetNames(files_ ? std::move(entries.files) : std::vector<std::string>{});
    }
    // Without a name there is nothing to look for, and the bars stay where they are: at the top
    // after a fresh reading.
    if (path.name.empty()) return;
    for (NameList* list : {&directories_, &fileList_}) {
      const auto found = std::find_if(list->names.begin(), list->names.end(), [&](const auto& n) {
        return n.compare(0, path.name.size(), path.name) == 0;
      });
      // A list with no matching name keeps its bar. Names are sorted, so the first match of a full
      // name is that name itself rather than a longer one.
      if (found != list->names.end())
        list->MoveTo(static_cast<std::size_t>(found - list->names.begin()));
    }
  }

  void DrawAll() {
    if (mouse_ != 0) tk::PointerHide();
    directories_.Draw(focus_ == Focus::kDirectories);
    if (files_) fileList_.Draw(focus_ == Focus::kFiles);
    txw::DrawAnswerButtonRow(row_, focus_ == Focus::kButton ? button_ : -1, kFore, kBack, 0, 0);
    txw::DrawField(field_, place_);
    if (focus_ != Focus::kField) svc::Console().SetCursorVisible(false);
  }

  // Moves the focus by `by` stops round the field, the lists and the buttons.
  void Step(int by, Focus& next) {
    // The round is rebuilt each time, as its stops depend on the box's kind and its number of
    // buttons.
    std::vector<std::pair<Focus, int>> stops{{Focus::kField, 0}, {Focus::kDirectories, 0}};
    if (files_) stops.emplace_back(Focus::kFiles, 0);
    for (int i = 0; i < row_.count; ++i) stops.emplace_back(Focus::kButton, i);
    const std::pair<Focus, int> now{focus_, focus_ == Focus::kButton ? button_ : 0};
    const auto at = std::find(stops.begin(), stops.end(), now) - stops.begin();
    const auto n = static_cast<std::ptrdiff_t>(stops.size());
    // Adding n keeps the index from going negative. With no file list and two buttons there are
    // four stops, so a step of -1 from the field gives (0 - 1 + 4) % 4 = 3, the last button.
    const auto& [focus, button] = stops[static_cast<std::size_t>((at + by + n) % n)];
    next = focus;
    if (focus == Focus::kButton) {
      button_ = button;
      // Needed for a step from one button to the next: the focus stays kButton, so Run sees no
      // change and would not redraw.
      DrawAll();
    }
  }

  NameList* ListOf(Focus focus) {
    if (focus == Focus::kDirectories) return &directories_;
    if (focus == Focus::kFiles && files_) return &fileList_;
    return nullptr;
  }

  // Space on a list's current entry: a directory is entered, a file copied into the field.
  void Choose(Focus focus) {
    NameList* list = ListOf(focus);
    if (list == nullptr || list->Count() == 0) return;
    // A reference into the list's own names, which Follow may replace, so it must not be used
    // after that call.
    const std::string& name = list->names[static_cast<std::size_t>(list->view.current) - 1];
    const bool directory = focus == Focus::kDirectories;
    SetField(directory ? EnterDirectory(listed_, name) : listed_ + name);
    Follow(false);
    DrawAll();
  }

  // Space in the field completes its name as far as the entries agree; a name completed to the
  // one directory it can be is entered.
  void Complete() {
    const SelectPath path = SplitSelectPath(FieldUtf8());
    // Leaves out "..", which would otherwise cut the shared beginning to nothing or to dots when
    // the field has no name yet.
    std::vector<std::string> names(directories_.names.begin() + 1, directories_.names.end());
    names.insert(names.end(), fileList_.names.begin(), fileList_.names.end());
    const std::string completed = CompleteName(path.name, names);
    const auto starting = std::count_if(names.begin(), names.end(), [&](const std::string& n) {
      return n.compare(0, completed.size(), completed) == 0;
    });
    const bool directory = std::find(directories_.names.begin() + 1, directories_.names.end(),
                                     completed) != directories_.names.end();
    // With only a directory "src" starting so, "sr" becomes "src/". If a file "src.txt" is there
    // too, the field stops at "src", and another Space beeps because nothing can be added.
    if (directory && starting == 1) {
      SetField(EnterDirectory(path.directory, completed));
    } else if (completed != path.name) {
      SetField(path.directory + completed);
    } else {
      txw::ErrorBeep();
      return;
    }
    Follow(false);
    DrawAll();
  }

  // Tries the buttons, then the field, then each list. A click that hits none of them does
  // nothing, without a beep.
  std::optional<int> Click(const txw::DialogInput& in, Focus& next) {
    if (const std::optional<int> button = row_.At(in.row, in.column)) {
      txw::PressAnswerButton(row_.buttons[static_cast<std::size_t>(*button)], kFore, kBack, 0, 0);
      return buttons_.StatusOf(*button);
    }
    if (place_.Holds(in.row, in.column)) {
      next = Focus::kField;
      txw::FieldClick(field_, static_cast<int16_t>(in.column - place_.column), place_.password);
      return std::nullopt;
    }
    for (const Focus focus : {Focus::kDirectories, Focus::kFiles}) {
      NameList* list = ListOf(focus);
      if (list == nullptr) continue;
      if (list->window.InList(in.row, in.column) && list->EntryAt(in.row) != 0) {
        // The bar must move first, since Choose works on the current entry. focus_ is set here as
        // well because Choose redraws, and the list should already show as focused.
        list->view.current = list->EntryAt(in.row);
        next = focus_ = focus;
        Choose(focus);
        return std::nullopt;
      }
      if (!list->window.scrollBar || list->Count() == 0) continue;
      const auto move =
          txw::MoveOfBarHit(txw::HitScrollBar(list->window.Bar(), list->thumb, in.row, in.column));
      if (move) {
        // The scroll bar moves the bar through the list but leaves the field's text alone.
        list->view = txw::PickListMove(list->view, *move, list->Count(), list->ViewRows()).view;
        next = focus;
        DrawAll();
      }
    }
    return std::nullopt;
  }

  // Esc and Tab work the same wherever the focus is; after them the keys are split by focus:
  // buttons, field, lists. A returned status ends the box.
  std::optional<int> Key(const txw::DialogInput& in, Focus& next) {
    const int16_t code = in.keyCode;
    if (code == svc::keys::kEsc.Code()) return kEscStatus;
    if (code == svc::keys::kTab.Code() || code == svc::keys::kShiftTab.Code()) {
      Step(code == svc::keys::kTab.Code() ? 1 : -1, next);
      return std::nullopt;
    }
    if (focus_ == Focus::kButton) {
      if (code == svc::keys::kEnter.Code() || code == svc::keys::kSpace.Code())
        return buttons_.StatusOf(button_);
      if (const std::optional<int> letter = row_.OfLetter(code)) return buttons_.StatusOf(*letter);
      const int moved = txw::NextRowFocus(button_, code, row_.count, false);
      if (moved != button_) {
        button_ = moved;
        DrawAll();
      } else {
        txw::ErrorBeep();
      }
      return std::nullopt;
    }
    // Enter in the field or on a list accepts the path in the field. It does not take the list's
    // current entry; Space does that.
    if (code == svc::keys::kEnter.Code()) return kOkStatus;
    if (focus_ == Focus::kField) {
      // Taken before FieldKey sees it, so Space in the field completes and does not type a blank.
      if (code == svc::keys::kSpace.Code()) {
        Complete();
        return std::nullopt;
      }
      const txw::FieldChange change =
          txw::FieldKey(field_, code, place_.width, place_.maxLength, place_.password);
      if (change == txw::FieldChange::kRefused) txw::ErrorBeep();
      if (change == txw::FieldChange::kEdited) {
        Follow(false);
        DrawAll();
      }
      if (change == txw::FieldChange::kLeave) {
        // Down leads to the files when they are listed; the other keys that leave the field lead
        // to the directories.
        next = files_ && code == svc::keys::kDown.Code() ? Focus::kFiles : Focus::kDirectories;
      }
      return std::nullopt;
    }
    // The pointer cannot be null here: the field and buttons were dealt with above, and kFiles
    // gets the focus only when there is a file list.
    NameList& list = *ListOf(focus_);
    if (code == svc::keys::kSpace.Code()) {
      Choose(focus_);
    } else if (const std::optional<txw::ListMove> move = txw::ListMoveOfKey(in.key)) {
      if (list.Count() > 0) {
        list.view = txw::PickListMove(list.view, *move, list.Count(), list.ViewRows()).view;
        DrawAll();
      }
    } else if (files_ && (code == svc::keys::kLeft.Code() || code == svc::keys::kRight.Code())) {
      next = focus_ == Focus::kFiles ? Focus::kDirectories : Focus::kFiles;
    } else if (code > 32 && code < 256 && code != 127) {
      // Typing goes to the end of the field.
      next = Focus::kField;
      // Moves the cursor to the end first, so the character is appended wherever the cursor was
      // left.
      txw::FieldKey(field_, svc::keys::kEnd.Code(), place_.width, place_.maxLength, 0);
      if (txw::FieldKey(field_, code, place_.width, place_.maxLength, 0) ==
          txw::FieldChange::kEdited) {
        Follow(false);
        // Set before drawing so that the list's bar is painted as resting. If the field did not
        // take the character, Run still moves the focus through `next`.
        focus_ = next;
        DrawAll();
      }
    } else {
      txw::ErrorBeep();
    }
    return std::nullopt;
  }

  const bool files_;
  Box box_;
  int16_t mouse_ = 0;
  NameList directories_, fileList_;
  txw::FieldPlace place_;
  txw::LineField field_;
  // The UTF-8 text the field was last started from, against which FieldUtf8 converts its present
  // text.
  std::string originReal_;
  // Empty or ending in a slash, as SplitSelectPath gives it, so a name can be appended directly.
  std::string listed_;
  PeerButtons buttons_;
  txw::AnswerButtonRow row_;
  int button_ = 0;  // the button that has the focus when focus_ is kButton
  Focus focus_ = Focus::kField;
};

}  // namespace

// Appends the path to `answer` without a newline; on Cancel or Esc `answer` is left as it was.
int RunFileSelect(const BoxRequest& request, std::string& answer) {
  FileSelect box(request);
  return box.Run(answer);
}

}  // namespace txwcmd
