#include "app/txw/compat/peer_edit_box.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "app/txw/commands/esc_status.h"
#include "app/txw/compat/edited_text.h"
#include "app/txw/compat/peer_buttons.h"
#include "app/txw/compat/peer_layout.h"
#include "app/txw/option_parsing.h"
#include "lib/txwinlib/edit_box.h"
#include "lib/txwinlib/mouse_layer.h"
#include "lib/txwinlib/text_area.h"
#include "platform/services/key.h"

namespace txwcmd {

namespace {

// Rows of the box besides the text: the frame, the blank row under the text, the buttons'.
constexpr int kRowsBeside = 6;
// Columns besides the text: the frame, a blank either side and the cell after a line's end.
constexpr int kColumnsBeside = 5;
constexpr int kLeastRows = 8;
// A box fitted to its text is at least kLeastFitColumns wide and, as dialog's, at most
// kMostFitColumns wide and the screen's height less kFitMargin rows: a longer text scrolls.
constexpr int kLeastFitColumns = 40, kMostFitColumns = 64, kFitMargin = 4;

}  // namespace

std::string ReadEditFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  struct stat status {};
  if (fd < 0 || fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    if (fd >= 0) close(fd);
    throw UsageError{"--editbox: not a file that can be read: " + Quoted(path)};
  }
  std::string bytes;
  char buffer[65536];
  ssize_t got = 0;
  while ((got = read(fd, buffer, sizeof buffer)) > 0 && bytes.size() <= kMostEditBytes)
    bytes.append(buffer, static_cast<std::size_t>(got));
  close(fd);
  if (got < 0) throw UsageError{"--editbox: cannot read " + Quoted(path)};
  if (bytes.size() > kMostEditBytes)
    throw UsageError{"--editbox: too large to edit: " + Quoted(path)};
  return bytes;
}

int RunEditBox(Personality, const BoxRequest& r, const std::string& contents, std::string& answer) {
  // The file's text without its last newline, which every line gets back when written.
  std::string_view given = contents;
  if (!given.empty() && given.back() == '\n') given.remove_suffix(1);
  std::vector<std::string> lines;
  const std::string shown = EditableText(given);
  int widest = 0;
  for (std::size_t start = 0;;) {
    const std::size_t end = shown.find('\n', start);
    lines.push_back(shown.substr(start, end == std::string::npos ? end : end - start));
    widest = std::max(widest, txw::CellOf(lines.back(), static_cast<int>(lines.back().size())));
    if (end == std::string::npos) break;
    start = end + 1;
  }

  const PeerOptions& o = r.options;
  const PeerButtons buttons =
      MakePeerButtons(o, ScreenText(o.okLabel.value_or("OK")),
                      o.noCancel ? "" : ScreenText(o.cancelLabel.value_or("Cancel")));
  BoxSize size;
  const int room = RoomRows(o);
  const int fitRows = std::min(static_cast<int>(lines.size()) + kRowsBeside, room - kFitMargin);
  size.rows = SideSize(r.height, fitRows, kLeastRows, room);
  const int least = buttons.LeastColumns() + 2;
  size.columns =
      SideSize(r.width, std::clamp(widest + kColumnsBeside, kLeastFitColumns, kMostFitColumns),
               least, kScreenColumns);
  const Box box = PeerBoxPlace(o, size);

  std::string title = ScreenText(o.title);
  if (static_cast<int>(title.size()) > size.columns - 5) {
    title.resize(static_cast<std::size_t>(std::max(size.columns - 5, 0)));
  }
  int16_t fore = 0, back = 7, frame = 8, shadow = PeerShadow(o), effect = 0, exitKey = 0;
  const int16_t mouse = o.mouse && txw::MouseReset() != 0 ? 1 : 0;
  const int16_t pressed =
      txw::EditBox(box.left, box.top, box.right, box.bottom, lines, fore, back, frame, shadow,
                   effect, title, buttons.labels, buttons.cancel, mouse, 0, 0, exitKey);
  if (exitKey == svc::keys::kEsc.Code()) return kEscStatus;
  const int status = buttons.StatusOf(pressed);
  if (status != kOkStatus) return status;
  std::string edited;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) edited += '\n';
    edited += lines[i];
  }
  answer += EditedUtf8(given, edited) + "\n";
  return kOkStatus;
}

}  // namespace txwcmd
