#include "lib/findfile/find_file.h"

#include <algorithm>
#include <array>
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
#include "platform/toolkit/windows.h"

namespace txw {

namespace {

constexpr int16_t kFirstRow = 10, kLastRow = 18, kRows = 9;
constexpr int16_t kNameColumn = 28, kBarColumn = 27, kBarWidth = 14;
constexpr int16_t kArrowColumn = 41;
constexpr int16_t kErrorRow = 9;
constexpr int kMostNames = 32767;
constexpr std::size_t kNameWidth = 12;

enum Focus : int16_t { kList = 1, kOk = 2, kCancel = 3 };

// A mouse zone in pixels, hit when x and y lie strictly between its bounds.
struct Zone {
  int16_t yLow, yHigh, xLow, xHigh;
  bool Hit(int16_t x, int16_t y) const { return y > yLow && y < yHigh && x > xLow && x < xHigh; }
};
enum ZoneName { kListZone, kOkZone, kCancelZone, kUpZone, kDownZone, kNoZone };
constexpr std::array<Zone, 5> kZones = {{
    {64, 144, 208, 304},
    {72, 88, 360, 408},
    {120, 136, 360, 408},
    {64, 80, 312, 328},
    {128, 144, 312, 328},
}};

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
  void DrawBar(int16_t attr) const {
    tk::SetAttrBlock(static_cast<int16_t>(kFirstRow + barRow_), kBarColumn, 1, kBarWidth, attr);
  }
  void DrawButtons(bool okHigh, bool cancelHigh) const {
    tk::SetAttrBlock(17, 47, 1, 6, cancelHigh ? hi_ : attr_);
    tk::SetAttrBlock(11, 47, 1, 6, okHigh ? hi_ : attr_);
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
  if (tk::OpenWindow(6, 23, 15, 36, attr_, 4, 4, -1) != 0) return false;
  DrawBox(6, 23, 15, 36, 5, attr_);
  DrawBox(9, 26, 11, 16, 9, attr_);
  DrawBox(10, 45, 3, 10, 5, attr_);
  DrawBox(16, 45, 3, 10, 5, attr_);
  tk::WriteAt(6, 35, " FindFile ", attr_);
  tk::WriteAt(8, 26, "Path:", attr_);
  tk::WriteAt(8, 32, pathText, attr_);
  tk::WriteAt(11, 49, "OK", attr_);
  tk::WriteAt(17, 47, "Cancel", attr_);
  tk::WriteAt(kFirstRow, kArrowColumn, "\x18", 15);
  tk::WriteAt(11, kArrowColumn, "\xDB", 112);
  for (int16_t row = 12; row <= 17; ++row) tk::WriteAt(row, kArrowColumn, "\xB0", 112);
  tk::WriteAt(kLastRow, kArrowColumn, "\x19", 15);
  return true;
}

void Finder::ShowList(std::vector<std::string> names) {
  // Byte order of the code page, a name that begins another one first.
  std::sort(names.begin(), names.end());
  names_ = std::move(names);
  count_ = static_cast<int16_t>(names_.size());
  thumbStep_ = static_cast<int16_t>(count_ / 7);
  tk::ScrollRegion(1, kFirstRow, kBarColumn, kLastRow, 40, 0, attr_);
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
      if (focus_ == kList) {
        focus_ = kCancel;
        DrawButtons(false, true);
      } else if (focus_ == kOk) {
        focus_ = kList;
        DrawButtons(false, false);
      } else {
        focus_ = kOk;
        DrawButtons(true, false);
      }
      break;
    case svc::keys::kTab.Code():
      if (focus_ == kList) {
        focus_ = kOk;
        DrawButtons(true, false);
      } else if (focus_ == kOk) {
        focus_ = kCancel;
        DrawButtons(false, true);
      } else {
        focus_ = kList;
        DrawButtons(false, false);
      }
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

// Moves the bar one name down or up; at the last or first list row the list scrolls instead,
// and the thumb follows.
void Finder::Scroll(bool down) {
  current_ = static_cast<int16_t>(current_ + (down ? 1 : -1));
  DrawBar(attr_);
  if (down ? barRow_ < kRows - 1 : barRow_ > 0) {
    barRow_ = static_cast<int16_t>(barRow_ + (down ? 1 : -1));
  } else {
    tk::ScrollRegion(down ? 0 : 1, kFirstRow, kBarColumn, kLastRow, 40, 1, attr_);
    tk::WriteAt(down ? kLastRow : kFirstRow, kNameColumn,
                RowText(names_[static_cast<std::size_t>(current_ - 1)]), attr_);
    for (int16_t row = 11; row <= 17; ++row) tk::WriteAt(row, kArrowColumn, "\xB0", 112);
    const auto thumb = static_cast<int16_t>(std::min(current_ / thumbStep_ + 11, 17));
    tk::WriteAt(thumb, kArrowColumn, "\xDB", 112);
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
  // The count and the list are one search made twice: the second is served from the first.
  const svc::RepeatedSearches repeated;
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
        finder.ShowList(ReadNames(pattern, count));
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
