#include "lib/findfile/find_file.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "lib/findfile/change_to_dir.h"
#include "lib/findfile/dir_exists.h"
#include "lib/findfile/find_spec.h"
#include "lib/mixed/file_names.h"
#include "lib/screen/display_info.h"
#include "lib/screen/draw_box.h"
#include "lib/text/text_case.h"
#include "platform/services/dos.h"
#include "platform/services/key.h"
#include "platform/toolkit/block_ops.h"
#include "platform/toolkit/drives.h"
#include "platform/toolkit/error_box.h"
#include "platform/toolkit/find_ops.h"
#include "platform/toolkit/keys.h"
#include "platform/toolkit/pointer_ops.h"
#include "platform/toolkit/screen_ops.h"
#include "platform/toolkit/scroll_bar.h"
#include "platform/toolkit/windows.h"

namespace txw {

namespace {

constexpr int16_t kErrorRow = 9;
constexpr int kMostNames = 32767;
constexpr std::size_t kNameWidth = 12;

// A block of cells.
struct Cells {
  int16_t top, left, height, width;

  constexpr int16_t Bottom() const { return static_cast<int16_t>(top + height - 1); }
  constexpr int16_t Right() const { return static_cast<int16_t>(left + width - 1); }
};

// The dialog's layout. Every place it draws, highlights or takes a press is worked out from
// these boxes.
constexpr Cells kWindow{6, 23, 15, 36};
constexpr Cells kListBox{9, 26, 11, 16};
constexpr Cells kOkBox{10, 45, 3, 10};
constexpr Cells kCancelBox{16, 45, 3, 10};
constexpr int16_t kTitleColumn = 35;
// "Path:" and the path text, over the list box.
constexpr std::string_view kPathLabel = "Path:";
constexpr int16_t kPathRow = 8;
constexpr auto kPathColumn = static_cast<int16_t>(kListBox.left + kPathLabel.size() + 1);

// Inside the list box: the rows of names, the bar across them and the scroll bar on its right
// edge.
constexpr int16_t kFirstRow = kListBox.top + 1, kLastRow = kListBox.Bottom() - 1;
constexpr int16_t kRows = kLastRow - kFirstRow + 1;
constexpr int16_t kBarColumn = kListBox.left + 1, kBarWidth = kListBox.width - 2;
constexpr int16_t kBarRight = kBarColumn + kBarWidth - 1;
constexpr int16_t kNameColumn = kBarColumn + 1;
constexpr tk::ScrollBar kScrollBar{kFirstRow, kLastRow, kListBox.Right()};
// Arrows in white on black, then the thumb and a light-shade track in black on grey: ↑ ↓ ░ █.
constexpr tk::ScrollGlyphs kFinderBar{24, 25, static_cast<char>(176), static_cast<char>(219)};
constexpr int16_t kArrowAttr = 15, kTrackAttr = 112;

// A button's label is on its box's middle row, in the six columns of its highlight.
constexpr int16_t kButtonWidth = 6;
constexpr int16_t LabelRow(const Cells& box) {
  return static_cast<int16_t>(box.top + 1);
}
constexpr int16_t HighlightColumn(const Cells& box) {
  return static_cast<int16_t>(box.left + (box.width - kButtonWidth) / 2);
}
constexpr int16_t LabelColumn(const Cells& box, std::string_view label) {
  return static_cast<int16_t>(HighlightColumn(box) +
                              (kButtonWidth - static_cast<int>(label.size())) / 2);
}

enum Focus : int16_t { kList = 1, kOk = 2, kCancel = 3 };

// A mouse zone in pixels, hit when x and y lie strictly between its bounds.
struct Zone {
  int16_t yLow, yHigh, xLow, xHigh;
  bool Hit(int16_t x, int16_t y) const { return y > yLow && y < yHigh && x > xLow && x < xHigh; }
};
// The zone a press on one of the cells from (top, left) to (bottom, right) hits: the mouse
// driver gives a cell's pixel corner, so the bounds are the corners of the cells just outside.
constexpr Zone ZoneOver(int top, int left, int bottom, int right) {
  return {static_cast<int16_t>(8 * (top - 2)), static_cast<int16_t>(8 * bottom),
          static_cast<int16_t>(8 * (left - 2)), static_cast<int16_t>(8 * right)};
}
// A button takes presses on its label row, in its highlight's columns but the last.
constexpr Zone ButtonZone(const Cells& box) {
  return ZoneOver(LabelRow(box), HighlightColumn(box), LabelRow(box),
                  HighlightColumn(box) + kButtonWidth - 2);
}
enum ZoneName { kListZone, kOkZone, kCancelZone, kUpZone, kDownZone, kNoZone };
constexpr std::array<Zone, 5> kZones = {{
    // The list takes presses on its rows, in the names' columns but the last.
    ZoneOver(kFirstRow, kNameColumn, kLastRow, kNameColumn + static_cast<int>(kNameWidth) - 2),
    ButtonZone(kOkBox),
    ButtonZone(kCancelBox),
    ZoneOver(kScrollBar.top, kScrollBar.column, kScrollBar.top, kScrollBar.column),
    ZoneOver(kScrollBar.bottom, kScrollBar.column, kScrollBar.bottom, kScrollBar.column),
}};
static_assert(kZones[0].yLow == 64 && kZones[0].yHigh == 144 && kZones[0].xLow == 208 &&
              kZones[0].xHigh == 304);
static_assert(kZones[2].yLow == 120 && kZones[2].xHigh == 408 && kZones[4].xLow == 312);

ZoneName HitZone(int16_t x, int16_t y) {
  for (std::size_t i = 0; i < kZones.size(); ++i) {
    if (kZones[i].Hit(x, y)) return static_cast<ZoneName>(i);
  }
  return kNoZone;
}

// A name cut or blank-padded to the width of a list row.
std::string RowText(const std::string& name) {
  std::string text = name.substr(0, kNameWidth);
  text.resize(kNameWidth, ' ');
  return text;
}

bool IsMatch(const std::string& name) {
  return name.size() == kNameWidth && name.find_first_not_of(' ') != std::string::npos;
}

// Writes a cell of the scroll bar in its attribute.
void PutFinderBarCell(tk::ScrollPart part, int16_t row, int16_t column, char glyph) {
  tk::WriteAt(row, column, std::string(1, glyph),
              part == tk::ScrollPart::kArrow ? kArrowAttr : kTrackAttr);
}

std::string WithBackslash(std::string path) {
  if (path.empty() || path.back() != '\\') path += '\\';
  return path;
}

// The drive and directory current at entry, as "C:" and "\DATA" ("\" at the root).
struct Home {
  std::string drive, directory;
};

Home TakeHome() {
  std::string buffer(64, ' ');
  int16_t current = 0;
  tk::GetDir(current, buffer);
  while (!buffer.empty()) {
    const char last = buffer.back();
    buffer.pop_back();
    if (last == '\0') break;
  }
  return {std::string(1, static_cast<char>('A' + tk::GetDrive())) + ":", "\\" + buffer};
}

// The open dialog: its names, its view and the attributes it draws with.
class Finder {
 public:
  Finder(int16_t attr, int16_t hi, int16_t mouse) : attr_(attr), hi_(hi), mouse_(mouse) {}

  // Opens the window and draws it with the path text; false when no window could be opened.
  bool Open(const std::string& pathText) const;
  // Sorts the names and shows the first of them, the bar on the first.
  void ShowList(std::vector<std::string> names);
  bool Empty() const { return names_.empty(); }
  // Runs the event loop; the chosen name, or empty for Cancel and Esc.
  std::string Choose();

 private:
  int16_t NextKey();
  // Acts on a press in a zone; the key it stands for, or 0.
  int16_t Press(ZoneName zone, int16_t y);
  void Dispatch(int16_t key);
  void Scroll(bool down);
  // Moves the focus round the list, OK and Cancel: one step on (Tab) or one back (Shift+Tab).
  void CycleFocus(bool forward);
  void DrawBar(int16_t attr) const {
    tk::SetAttrBlock(static_cast<int16_t>(kFirstRow + barRow_), kBarColumn, 1, kBarWidth, attr);
  }
  void DrawButtons(bool okHigh, bool cancelHigh) const {
    DrawButton(kCancelBox, cancelHigh);
    DrawButton(kOkBox, okHigh);
  }
  void DrawButton(const Cells& box, bool high) const {
    tk::SetAttrBlock(LabelRow(box), HighlightColumn(box), 1, kButtonWidth, high ? hi_ : attr_);
  }
  void WaitForRelease() const;

  std::vector<std::string> names_;
  int16_t count_ = 0, thumbStep_ = 0;
  int16_t attr_, hi_, mouse_;
  int16_t current_ = 1, barRow_ = 0;
  Focus focus_ = kList;
  bool done_ = false, cancelled_ = false;
};

bool Finder::Open(const std::string& pathText) const {
  if (tk::OpenWindow(kWindow.top, kWindow.left, kWindow.height, kWindow.width, attr_, 4, 4, -1) !=
      0) {
    return false;
  }
  const auto drawBox = [this](const Cells& box, int16_t style) {
    DrawBox(box.top, box.left, box.height, box.width, style, attr_);
  };
  drawBox(kWindow, 5);
  drawBox(kListBox, 9);
  drawBox(kOkBox, 5);
  drawBox(kCancelBox, 5);
  tk::WriteAt(kWindow.top, kTitleColumn, " FindFile ", attr_);
  tk::WriteAt(kPathRow, kListBox.left, kPathLabel, attr_);
  tk::WriteAt(kPathRow, kPathColumn, pathText, attr_);
  tk::WriteAt(LabelRow(kOkBox), LabelColumn(kOkBox, "OK"), "OK", attr_);
  tk::WriteAt(LabelRow(kCancelBox), LabelColumn(kCancelBox, "Cancel"), "Cancel", attr_);
  // The thumb starts on the track's first row.
  tk::PutUpArrow(kScrollBar, kFinderBar, PutFinderBarCell);
  tk::PutThumb(kScrollBar, 1, kFinderBar, PutFinderBarCell);
  tk::PutTrack(kScrollBar, kFinderBar, PutFinderBarCell, 1);
  tk::PutDownArrow(kScrollBar, kFinderBar, PutFinderBarCell);
  return true;
}

void Finder::ShowList(std::vector<std::string> names) {
  // Byte order of the code page, a name that begins another one first.
  std::sort(names.begin(), names.end());
  names_ = std::move(names);
  count_ = static_cast<int16_t>(names_.size());
  thumbStep_ = static_cast<int16_t>(count_ / 7);
  tk::ScrollRegion(1, kFirstRow, kBarColumn, kLastRow, kBarRight, 0, attr_);
  for (int16_t r = 0; r < kRows; ++r) {
    const std::string text =
        r < count_ ? RowText(names_[static_cast<std::size_t>(r)]) : std::string(kNameWidth, ' ');
    tk::WriteAt(static_cast<int16_t>(kFirstRow + r), kNameColumn, text, attr_);
  }
  DrawBar(hi_);
  if (mouse_ != 0) tk::PointerShow();
}

std::string Finder::Choose() {
  while (!done_) Dispatch(NextKey());
  return cancelled_ ? std::string() : names_[static_cast<std::size_t>(current_ - 1)];
}

int16_t Finder::NextKey() {
  for (;;) {
    if (tk::KeyWaiting() != 0) return tk::WaitKey();
    if (mouse_ == 0) continue;
    int16_t left = 0, right = 0, x = 0, y = 0;
    tk::PointerState(left, right, x, y);
    if (left == 0) continue;
    const ZoneName zone = HitZone(x, y);
    if (zone == kNoZone) continue;
    tk::PointerHide();
    const int16_t key = Press(zone, y);
    tk::PointerShow();
    // The button is not awaited on an arrow: while it is held every pass scrolls a step.
    if (zone == kUpZone || zone == kDownZone) return key;
    WaitForRelease();
    if (key != 0) return key;
  }
}

int16_t Finder::Press(ZoneName zone, int16_t y) {
  switch (zone) {
    case kListZone: {
      const auto r = static_cast<int16_t>(y / 8 - 9);
      if (r == barRow_) {
        focus_ = kOk;
        DrawButtons(true, false);
        return svc::keys::kEnter.Code();
      }
      DrawBar(attr_);
      if (current_ + (r - barRow_) <= count_) {
        current_ = static_cast<int16_t>(current_ + (r - barRow_));
        barRow_ = r;
      }
      focus_ = kList;
      DrawButtons(false, false);
      DrawBar(hi_);
      return 0;
    }
    case kOkZone:
      focus_ = kOk;
      DrawButtons(true, false);
      return svc::keys::kEnter.Code();
    case kCancelZone:
      focus_ = kCancel;
      DrawButtons(false, true);
      return svc::keys::kEsc.Code();
    case kUpZone:
    case kDownZone:
      focus_ = kList;
      DrawButtons(false, false);
      return zone == kUpZone ? svc::keys::kUp.Code() : svc::keys::kDown.Code();
    case kNoZone:
      break;
  }
  return 0;
}

void Finder::WaitForRelease() const {
  int16_t left = -1, right = 0, x = 0, y = 0;
  while (left != 0) tk::PointerState(left, right, x, y);
}

void Finder::Dispatch(int16_t key) {
  switch (key) {
    case svc::keys::kDown.Code():
      if (focus_ == kList && current_ < count_) Scroll(true);
      break;
    case svc::keys::kUp.Code():
      if (focus_ == kList && current_ > 1) Scroll(false);
      break;
    case svc::keys::kShiftTab.Code():
      CycleFocus(false);
      break;
    case svc::keys::kTab.Code():
      CycleFocus(true);
      break;
    case svc::keys::kEnter.Code():
      done_ = true;
      cancelled_ = focus_ == kCancel;
      break;
    case svc::keys::kEsc.Code():
      done_ = cancelled_ = true;
      break;
    default:
      break;
  }
}

void Finder::CycleFocus(bool forward) {
  focus_ = static_cast<Focus>((focus_ - kList + (forward ? 1 : 2)) % 3 + kList);
  DrawButtons(focus_ == kOk, focus_ == kCancel);
}

// Moves the bar one name down or up; at the last or first list row the list scrolls instead,
// and the thumb follows.
void Finder::Scroll(bool down) {
  current_ = static_cast<int16_t>(current_ + (down ? 1 : -1));
  DrawBar(attr_);
  if (down ? barRow_ < kRows - 1 : barRow_ > 0) {
    barRow_ = static_cast<int16_t>(barRow_ + (down ? 1 : -1));
  } else {
    tk::ScrollRegion(down ? 0 : 1, kFirstRow, kBarColumn, kLastRow, kBarRight, 1, attr_);
    tk::WriteAt(down ? kLastRow : kFirstRow, kNameColumn,
                RowText(names_[static_cast<std::size_t>(current_ - 1)]), attr_);
    tk::PutTrack(kScrollBar, kFinderBar, PutFinderBarCell);
    const auto thumb =
        static_cast<int16_t>(std::min<int>(current_ / thumbStep_ + 1, kScrollBar.TrackLen()));
    tk::PutThumb(kScrollBar, thumb, kFinderBar, PutFinderBarCell);
  }
  DrawBar(hi_);
}

// The names a search of the pattern finds, blanks removed, at most `count` of them.
std::vector<std::string> ReadNames(const std::string& pattern, int count) {
  std::vector<std::string> names;
  names.reserve(static_cast<std::size_t>(count));
  std::string name(kNameWidth, ' ');
  tk::FindFirst(0, pattern, name);
  while (IsMatch(name) && static_cast<int>(names.size()) < count) {
    names.push_back(Trim(name));
    if (static_cast<int>(names.size()) < count) tk::FindNext(name);
  }
  tk::EndFind();
  return names;
}

}  // namespace

std::string FindFile(std::string& spec, int16_t& attr, int16_t& mouse) {
  const Home home = TakeHome();
  int16_t colour = 0, mode = 0, memory = 0;
  GetDisplayInfo(colour, mode, memory);
  if (attr == 0) attr = 112;
  const int16_t hi = attr == 112 || colour != 0 ? 14 : 112;

  // The checks, the count and the list ask about the same directories again: each is read
  // once while the searches are held, up to the list, which is all the user chooses from.
  std::optional<svc::RepeatedSearches> repeated(std::in_place);
  const FindSpec parts =
      SplitFindSpec(spec, home.drive, home.directory, [](const std::string& path) {
        std::string copy = path;
        return DirExists(copy) == -1;
      });
  spec = parts.Joined();

  std::string target = parts.drive + parts.directory;
  if (DirExists(target) != -1) {
    tk::ErrorBox(kErrorRow, "Illegal drive or directory!", 0, mouse);
    return {};
  }
  if (LegalFileName(parts.pattern) != -1) {
    tk::ErrorBox(kErrorRow, "Not a legal filename!", 0, mouse);
    return {};
  }

  // The search runs in the directory made current, with the pattern alone, so that a target
  // relative to the home directory is searched once made current. Should the change fail (a
  // disk taken out since the check), nothing is searched rather than another directory.
  const bool inTarget = TryChangeToDir(target);
  const std::string pattern = parts.pattern + '\0';
  std::string name(kNameWidth, ' ');
  if (inTarget) tk::FindFirst(0, pattern, name);
  std::string result;
  if (!IsMatch(name)) {
    tk::ErrorBox(kErrorRow, "No match found!", 0, mouse);
    tk::EndFind();
  } else {
    const std::string first = Trim(name);
    int count = 1;
    for (tk::FindNext(name); IsMatch(name) && count < kMostNames; tk::FindNext(name)) ++count;
    tk::EndFind();
    if (count == 1) {
      result = first;
    } else {
      if (mouse != 0) mouse = tk::PointerReset();
      Finder finder(attr, hi, mouse);
      if (finder.Open(FinderPathText(target, pattern, !parts.drive.empty(), home.drive))) {
        // Names that vanished since the count are not listed; with none left there is nothing
        // to choose.
        std::vector<std::string> names = ReadNames(pattern, count);
        repeated.reset();
        finder.ShowList(std::move(names));
        if (!finder.Empty()) result = finder.Choose();
        tk::CloseWindow(-1);
      }
    }
  }

  ChangeToDir(home.drive + home.directory);
  if (!result.empty()) result = UpperCase(WithBackslash(target)) + result;
  return result;
}

}  // namespace txw
