/*
 * Shows help texts and lists of help files or topics in a framed window and runs until its stack
 * of pages is empty. ShowHelp builds the first page, saves the screen and hands the page to the
 * viewer, which draws the top page and lets one round of input change it. Choosing a list entry
 * calls the page's own function and pushes the page it returns; going back pops one. Each page
 * keeps its scroll place and highlighted entry, so a list reappears as it was left. Screen and
 * pointer are put back by destructors.
 */
#include "platform/toolkit/help_viewer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/console/console.h"
#include "platform/dos/dos.h"
#include "platform/dos/environment.h"
#include "platform/services/console.h"
#include "platform/services/dos.h"
#include "platform/services/key.h"
#include "platform/services/keyboard.h"
#include "platform/services/mouse.h"
#include "platform/services/video_memory.h"
#include "platform/toolkit/help_file.h"
#include "platform/toolkit/scroll_bar.h"
#include "platform/video/video.h"

namespace tk {

namespace {

// Inside the frame: the text rows, a separator and the hint row; the scroll bar lies over the
// right frame.
constexpr int kTextTop = kHelpTop + 1, kTextBottom = kHelpBottom - 3;
// With the window at rows 3 to 23 the text takes rows 4 to 20, the separator row 21 and the hints
// row 22.
constexpr int kSeparatorRow = kHelpBottom - 2, kHintRow = kHelpBottom - 1;
constexpr int kInnerLeft = kHelpLeft + 1, kInnerRight = kHelpRight - 1;
constexpr int kTextLeft = kInnerLeft + 1;
// Columns 7 to 74, so 68 characters; column 75 is the blank one.
constexpr int kTextWidth = kInnerRight - kTextLeft;  // one blank column stays on the right
// 17 rows (4 to 20). Paging moves by one less, so that one line of the old view stays visible.
constexpr int kRows = kTextBottom - kTextTop + 1;
// The scroll bar over the right frame, beside the text rows.
constexpr ScrollBar kBar{kTextTop, kTextBottom, kHelpRight};
constexpr std::size_t kLongestTitle = 48;
constexpr uint8_t kOwnColour = 0x1F;  // white on blue
constexpr std::string_view kSearchPathVariable = "TXW_HELP_PATH";

// Code page 437: double frame with a single-line separator.
constexpr uint8_t kTopLeft = 201, kTopRight = 187, kBottomLeft = 200, kBottomRight = 188;
constexpr uint8_t kHorizontal = 205, kVertical = 186, kSeparator = 196;
constexpr uint8_t kSeparatorLeft = 199, kSeparatorRight = 182;

// What the viewer shows: a text to read, or a list to choose from.
struct Page {
  std::string heading;
  // Texts from help files are wrapped before they get here; list entries are not, and Draw cuts
  // them. An entry's index must match the index that choose expects.
  std::vector<std::string> lines;
  // For a list, the page an entry opens; no page leaves the list as it is.
  std::function<std::optional<Page>(std::size_t)> choose;
  int first = 0;    // index of the line on the first text row
  int current = 0;  // the highlighted entry of a list

  // A page counts as a list exactly when it has a choose function; drawing, clicks and keys all
  // branch on this.
  bool IsList() const { return static_cast<bool>(choose); }
  int Count() const { return static_cast<int>(lines.size()); }
  // The largest value first may take: 37 lines give 20, which puts the last line on the bottom
  // row. A page that fits gives 0 and can't scroll.
  int LastFirst() const { return std::max(0, Count() - kRows); }
};

// Lines cut to the text width at the last blank that fits, else at the width.
std::vector<std::string> Wrap(const std::vector<std::string>& lines) {
  std::vector<std::string> wrapped;
  for (std::string_view line : lines) {
    while (line.size() > static_cast<std::size_t>(kTextWidth)) {
      // The search includes index 68, just past the width, so a word that ends exactly at the edge
      // stays whole.
      std::size_t cut = line.rfind(' ', static_cast<std::size_t>(kTextWidth));
      // A blank at index 0 is no use as a cut, as it would only put out an empty line; such a line
      // is cut at the full width instead.
      if (cut == std::string_view::npos || cut == 0) cut = static_cast<std::size_t>(kTextWidth);
      wrapped.emplace_back(line.substr(0, cut));
      line.remove_prefix(cut);
      // Just the one blank at the cut is dropped; further blanks stay as the indent of the next
      // piece.
      if (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    }
    // The rest, or a line that was short enough from the start. Empty lines come through too,
    // which keeps the spacing between paragraphs.
    wrapped.emplace_back(line);
  }
  return wrapped;
}

Page MessagePage(std::vector<std::string> lines) {
  return {"", std::move(lines), {}, 0, 0};
}

// Returns nothing when the file can't be opened or a read fails, so part of a file is never passed
// off as the whole; an empty file gives an empty string.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  char chunk[4096];
  ssize_t n = 0;
  // A read interrupted by a signal is tried again; the loop ends at end of file (0) or on another
  // error (below 0), which the test after close tells apart.
  while ((n = read(fd, chunk, sizeof chunk)) > 0 || (n < 0 && errno == EINTR)) {
    if (n > 0) bytes.append(chunk, static_cast<std::size_t>(n));
  }
  close(fd);
  if (n < 0) return std::nullopt;
  return bytes;
}

// A file that parses to one unnamed topic opens straight as text; otherwise its topics are offered
// as a list, even if there is just one named topic.
Page FilePage(const std::string& name, const std::filesystem::path& path) {
  const auto bytes = ReadFile(path);
  if (!bytes) return MessagePage({"The help file " + name + ".HLP could not be read."});
  HelpDocument document = ParseHelp(*bytes);
  if (document.topics.size() == 1 && document.topics.front().name.empty()) {
    return {name, Wrap(document.topics.front().lines), {}, 0, 0};
  }
  std::vector<std::string> names;
  for (const HelpTopic& topic : document.topics) names.push_back(topic.name);
  // Moved only after the names were copied out. The shared pointer keeps the topics alive as long
  // as the list page does, and spares a copy of all the texts whenever the function object is
  // copied.
  auto topics = std::make_shared<std::vector<HelpTopic>>(std::move(document.topics));
  return {name, std::move(names),
          [name, topics](std::size_t index) -> std::optional<Page> {
            // The index comes from the names list, which was built in the same order, so it fits
            // without a check.
            const HelpTopic& topic = (*topics)[index];
            return Page{name + ": " + topic.name, Wrap(topic.lines), {}, 0, 0};
          },
          0, 0};
}

std::vector<std::filesystem::path> Places() {
  return HelpDirectories(svc::Dos().HostDirectory(0), svc::GetEnv(kSearchPathVariable));
}

Page NamedFilePage(const std::string& name) {
  if (const auto path = FindHelpFile(Places(), name)) return FilePage(name, *path);
  return MessagePage({"No help file named " + name + ".HLP was found.", "",
                      "Help files are looked up in the current directory and in",
                      "the directories of TXW_HELP_PATH."});
}

// The files are only looked up here; a file is read when its entry is chosen, so one that has
// become unreadable by then gives a message page.
Page FileListPage() {
  std::vector<FoundHelpFile> files = ListHelpFiles(Places());
  if (files.empty()) {
    return MessagePage({"No help files were found.", "",
                        "Help files NAME.HLP are looked up in the current directory and",
                        "in the directories of TXW_HELP_PATH."});
  }
  std::vector<std::string> names;
  for (const FoundHelpFile& file : files) names.push_back(file.name);
  auto found = std::make_shared<std::vector<FoundHelpFile>>(std::move(files));
  return {"Help files", std::move(names),
          [found](std::size_t index) -> std::optional<Page> {
            const FoundHelpFile& file = (*found)[index];
            return FilePage(file.name, file.path);
          },
          0, 0};
}

// A text of nothing but blanks gives an empty string, which ShowHelp treats as no name given.
std::string TrimBlanks(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string UpperAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// The rectangle under the window and the cursor, put back when the viewer closes.
class SavedScreen {
 public:
  // The cursor is read on construction, so this object must exist before the caller hides the
  // cursor, or the hidden state would be what gets restored.
  SavedScreen() : cursor_(svc::Console().Cursor()) {
    pc::Video& video = svc::Video();
    for (int row = kHelpTop; row <= kHelpBottom; ++row) {
      for (int column = kHelpLeft; column <= kHelpRight; ++column) {
        cells_.emplace_back(video.Character(row, column), video.Attribute(row, column));
      }
    }
  }
  ~SavedScreen() {
    pc::Video& video = svc::Video();
    // Cells were saved row by row from the top left; this loop must run in the same order, as the
    // cells carry no position.
    auto cell = cells_.begin();
    for (int row = kHelpTop; row <= kHelpBottom; ++row) {
      for (int column = kHelpLeft; column <= kHelpRight; ++column, ++cell) {
        video.Store(row, column, cell->first, cell->second);
      }
    }
    pc::Console& console = svc::Console();
    console.Locate(cursor_.row, cursor_.column);
    console.SetCursorVisible(cursor_.visible);
  }
  SavedScreen(const SavedScreen&) = delete;
  SavedScreen& operator=(const SavedScreen&) = delete;

 private:
  pc::TextCursor cursor_;
  std::vector<std::pair<uint8_t, uint8_t>> cells_;
};

// The mouse driver's pointer, shown while the viewer is open.
class ShownPointer {
 public:
  ShownPointer() { Call(1); }
  ~ShownPointer() { Call(2); }
  ShownPointer(const ShownPointer&) = delete;
  ShownPointer& operator=(const ShownPointer&) = delete;

  // Mouse driver function 1 shows the pointer and 2 hides it.
  static void Call(uint16_t function) {
    uint16_t ax = function, bx = 0, cx = 0, dx = 0;
    svc::MouseInterrupt(ax, bx, cx, dx);
  }
};

// A button's presses since the last look, and the cell of the last one.
struct Press {
  int count = 0, row = 0, column = 0;
};

// Driver function 5 returns the number of presses in bx and resets it, so a press is reported
// once. The position comes in pixels, 8 to a cell and counted from 0: cx 40 is column 6.
Press ReadPresses(uint16_t button) {
  uint16_t ax = 5, bx = button, cx = 0, dx = 0;
  svc::MouseInterrupt(ax, bx, cx, dx);
  return {bx, dx / 8 + 1, cx / 8 + 1};
}

class Viewer {
 public:
  // The highlight swaps the two colours and drops the bright and blink bits: 1Fh (white on blue)
  // gives 71h (blue on light grey). It reads attr_, so attr_ must stay declared before highlight_.
  Viewer(int16_t colour, const std::string& title)
      : attr_(colour == 0 ? kOwnColour : static_cast<uint8_t>(colour)),
        highlight_(static_cast<uint8_t>(((attr_ & 0x07) << 4) | ((attr_ >> 4) & 0x07))),
        title_(title.empty() ? std::string("Help") : title.substr(0, kLongestTitle)) {}

  // The frame is drawn once; each round then redraws the top page whole. The loop ends when Back
  // has popped the first page.
  void Run(Page start) {
    pages_.push_back(std::move(start));
    DrawFrame();
    while (!pages_.empty()) {
      Draw(pages_.back());
      Step();
    }
  }

 private:
  void Put(int row, int column, uint8_t character, uint8_t attr) {
    svc::Video().Store(row, column, character, attr);
  }
  void Text(int row, int column, std::string_view text, uint8_t attr) {
    for (const char c : text) Put(row, column++, static_cast<uint8_t>(c), attr);
  }
  void Fill(int row, int from, int to, uint8_t attr) {
    for (int column = from; column <= to; ++column) Put(row, column, ' ', attr);
  }

  void DrawFrame() {
    Put(kHelpTop, kHelpLeft, kTopLeft, attr_);
    Put(kHelpTop, kHelpRight, kTopRight, attr_);
    Put(kHelpBottom, kHelpLeft, kBottomLeft, attr_);
    Put(kHelpBottom, kHelpRight, kBottomRight, attr_);
    for (int column = kInnerLeft; column <= kInnerRight; ++column) {
      Put(kHelpTop, column, kHorizontal, attr_);
      Put(kHelpBottom, column, kHorizontal, attr_);
      Put(kSeparatorRow, column, kSeparator, attr_);
    }
    for (int row = kHelpTop + 1; row < kHelpBottom; ++row) {
      Put(row, kHelpLeft, kVertical, attr_);
      Put(row, kHelpRight, kVertical, attr_);
    }
    Put(kSeparatorRow, kHelpLeft, kSeparatorLeft, attr_);
    Put(kSeparatorRow, kHelpRight, kSeparatorRight, attr_);
    const std::string title = " " + title_ + " ";
    const int width = kHelpRight - kHelpLeft + 1;
    // Centres the title with its two blanks: " Help " is 6 wide in a frame of 72, so it starts 33
    // columns in, at column 38.
    Text(kHelpTop, kHelpLeft + (width - static_cast<int>(title.size())) / 2, title, attr_);
  }

  void Draw(const Page& page) {
    for (int row = kTextTop; row <= kTextBottom; ++row) {
      const int index = page.first + row - kTextTop;
      const bool lit = page.IsList() && index == page.current;
      const uint8_t attr = lit ? highlight_ : attr_;
      // The whole inner row is blanked first, which wipes the previous page's text and lets the
      // highlight run the full width; rows past the last line stay blank.
      Fill(row, kInnerLeft, kInnerRight, attr);
      if (index < page.Count()) {
        const std::string& line = page.lines[static_cast<std::size_t>(index)];
        Text(row, kTextLeft, std::string_view(line).substr(0, kTextWidth), attr);
      }
      // Puts the frame back where an earlier page may have left its scroll bar; DrawScrollBar then
      // draws over it if this page needs one.
      Put(row, kHelpRight, kVertical, attr_);
    }
    DrawScrollBar(page);
    Fill(kHintRow, kInnerLeft, kInnerRight, attr_);
    const std::string hint = page.IsList() ? "Enter: open   " + BackHint() : BackHint();
    // The heading gives way to the hint, with a blank between them: a 24-character hint leaves 68
    // - 24 - 1 = 43 characters.
    Text(kHintRow, kTextLeft,
         std::string_view(page.heading)
             .substr(0, static_cast<std::size_t>(kTextWidth) - hint.size() - 1),
         attr_);
    Text(kHintRow, kInnerRight - static_cast<int>(hint.size()), hint, attr_);
  }

  std::string BackHint() const { return pages_.size() > 1 ? "Esc: back" : "Esc: close"; }

  bool Scrolls(const Page& page) const { return page.Count() > kRows; }

  // The thumb's place in the track, 1 to its length: it follows the first row shown.
  static int16_t Thumb(const Page& page) {
    const int track = kBar.TrackLen();
    // With 37 lines and a track of 15, first 10 gives 1 + 10 * 14 / 20 = 8, and the last place is
    // reached only at the very end. The lower bound of 1 prevents a division by zero.
    return static_cast<int16_t>(1 + page.first * (track - 1) / std::max(1, page.LastFirst()));
  }

  void DrawScrollBar(const Page& page) {
    if (!Scrolls(page)) return;
    PutScrollBar(kBar, Thumb(page), kTriangleBar,
                 [this](ScrollPart, int16_t row, int16_t column, char glyph) {
                   Put(row, column, static_cast<uint8_t>(glyph), attr_);
                 });
  }

  // Waits for a key or a press and acts on it. The machine lets a loop that only asks for
  // input sleep until some comes.
  void Step() {
    for (;;) {
      // Both buttons and the keyboard are read before anything is acted on. A right press wins,
      // and a left press or key read in the same pass is then dropped.
      const Press right = ReadPresses(1);
      const Press left = ReadPresses(0);
      const auto key = svc::ReadKey();
      if (right.count > 0) return Back();
      if (left.count > 0) Click(left.row, left.column);
      // A click may push a page but never pops one, so there is still a page here; the key goes to
      // whichever is now on top.
      if (key) Key(pc::KeyCode(*key));
      if (left.count > 0 || key) return;
    }
  }

  void Back() { pages_.pop_back(); }

  void Open(std::size_t index) {
    Page& page = pages_.back();
    // The push may move the stack's storage and leave references to its pages dangling, so callers
    // must not touch their page after Open. The same holds after Back.
    if (auto next = page.choose(index)) pages_.push_back(std::move(*next));
  }

  void Click(int row, int column) {
    Page& page = pages_.back();
    // The bar is tested only when it is drawn; on a shorter page its column is plain frame and a
    // click there does nothing.
    if (Scrolls(page)) {
      switch (HitScrollBar(kBar, Thumb(page), row, column)) {
        case ScrollHit::kUp:
          return Scroll(page, -1);
        case ScrollHit::kDown:
          return Scroll(page, 1);
        case ScrollHit::kPageUp:
          return Scroll(page, -(kRows - 1));
        case ScrollHit::kPageDown:
          return Scroll(page, kRows - 1);
        case ScrollHit::kThumb:
          return;
        case ScrollHit::kNone:
          break;
      }
    }
    const int index = page.first + row - kTextTop;
    // The row test keeps clicks on the frame and hint row from being taken for entries out of
    // view; the count test ignores blank rows below the last entry.
    if (page.IsList() && row >= kTextTop && row <= kTextBottom && column >= kInnerLeft &&
        column <= kInnerRight && index < page.Count()) {
      page.current = index;
      Open(static_cast<std::size_t>(index));
    }
  }

  // Moves the text, or a list's view with the bar kept inside it.
  void Scroll(Page& page, int by) {
    page.first = std::clamp(page.first + by, 0, page.LastFirst());
    // A list comes here only when it has more than 17 entries, so first + 16 is still a valid
    // entry. Text pages don't use current.
    page.current = std::clamp(page.current, page.first, page.first + kRows - 1);
  }

  // Moves a list's bar, the view following it.
  void MoveBar(Page& page, int to) {
    // The inner max keeps the upper bound at 0 for an empty list, since clamp needs bounds in
    // order.
    page.current = std::clamp(to, 0, std::max(0, page.Count() - 1));
    if (page.current < page.first) page.first = page.current;
    // Scrolls just far enough to show the bar on the bottom row: moving to entry 17 with first at
    // 0 makes first 1.
    if (page.current >= page.first + kRows) page.first = page.current - kRows + 1;
  }

  void Key(int16_t key) {
    Page& page = pages_.back();
    if (key == svc::keys::kEsc.Code() || key == svc::keys::kBackspace.Code()) return Back();
    if (!page.IsList()) {
      switch (key) {
        case svc::keys::kUp.Code():
          return Scroll(page, -1);
        case svc::keys::kDown.Code():
          return Scroll(page, 1);
        case svc::keys::kPgUp.Code():
          return Scroll(page, -(kRows - 1));
        case svc::keys::kPgDn.Code():
        case svc::keys::kEnter.Code():
          return Scroll(page, kRows - 1);
        case svc::keys::kHome.Code():
          // The distance is deliberately too large; Scroll clamps it to the first or last view.
          return Scroll(page, -page.Count());
        case svc::keys::kEnd.Code():
          return Scroll(page, page.Count());
        default:
          return;
      }
    }
    switch (key) {
      case svc::keys::kUp.Code():
        return MoveBar(page, page.current - 1);
      case svc::keys::kDown.Code():
        return MoveBar(page, page.current + 1);
      case svc::keys::kPgUp.Code():
        return MoveBar(page, page.current - (kRows - 1));
      case svc::keys::kPgDn.Code():
        return MoveBar(page, page.current + (kRows - 1));
      case svc::keys::kHome.Code():
        return MoveBar(page, 0);
      case svc::keys::kEnd.Code():
        return MoveBar(page, page.Count() - 1);
      case svc::keys::kEnter.Code():
        if (page.Count() > 0) Open(static_cast<std::size_t>(page.current));
        return;
      default:
        // Printable ASCII other than the blank; the range also keeps out negative codes before the
        // cast to char.
        if (key > ' ' && key < 127) JumpTo(page, static_cast<char>(key));
        return;
    }
  }

  // Moves the bar to the next entry, after the current one and round, that starts with the
  // character, in either case.
  void JumpTo(Page& page, char wanted) {
    const std::string upper = UpperAscii(std::string(1, wanted));
    // The last step comes back to the current entry itself: with 5 entries and the bar on 3 the
    // order is 4, 0, 1, 2, 3. An empty list skips the loop, so the modulo never divides by zero.
    for (int step = 1; step <= page.Count(); ++step) {
      const int index = (page.current + step) % page.Count();
      const std::string& entry = page.lines[static_cast<std::size_t>(index)];
      if (!entry.empty() && UpperAscii(entry.substr(0, 1)) == upper) return MoveBar(page, index);
    }
  }

  uint8_t attr_, highlight_;
  std::string title_;
  std::vector<Page> pages_;
};

}  // namespace

// The first page is made before the screen is touched. The order of the locals matters: they are
// destroyed in reverse, so the pointer is hidden before the saved cells are written back.
void ShowHelp(int16_t colour, const std::string& title, int16_t useFile, const std::string& file) {
  const std::string name = UpperAscii(TrimBlanks(file));
  Page start = useFile != 0 && !name.empty() ? NamedFilePage(name) : FileListPage();
  SavedScreen saved;
  svc::Console().SetCursorVisible(false);
  ShownPointer pointer;
  Viewer(colour, title).Run(std::move(start));
}

}  // namespace tk
