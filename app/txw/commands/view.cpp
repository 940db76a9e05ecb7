#include "app/txw/commands/view.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "app/txw/command.h"
#include "app/txw/commands/esc_status.h"
#include "lib/txwinlib/mouse_layer.h"
#include "lib/txwinlib/view_list.h"

namespace txwcmd {

namespace {

constexpr auto kMaxRows = static_cast<int16_t>(kMostViewRows);
constexpr int kScreenColumns = 80;

}  // namespace

ViewRequest ParseView(const std::vector<std::string>& args, int standardInput) {
  ViewRequest request;
  request.options.frame = 0;
  OptionTable table;
  AddListOptions(table, request.options, false);
  const std::vector<std::string> files = table.Parse(args);
  if (files.size() > 1) throw UsageError{"expected one FILE, or none for standard input"};
  if (files.empty() || files[0] == "-") {
    if (isatty(standardInput) == 1) {
      throw UsageError{
          "no FILE given and standard input is a terminal: name a FILE or pipe the "
          "text in"};
    }
    const int fd = fcntl(standardInput, F_DUPFD_CLOEXEC, 0);
    if (fd < 0)
      throw UsageError{std::string("cannot read standard input: ") + std::strerror(errno)};
    request.text = std::make_shared<const ViewText>(fd, "standard input");
  } else {
    const int fd = open(files[0].c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw UsageError{"cannot read " + Quoted(files[0]) + ": " + std::strerror(errno)};
    request.text = std::make_shared<const ViewText>(fd, Quoted(files[0]));
  }
  // Whether the list fits depends on its rows alone, known from the first lines; only the
  // message says the width, which the longest line gives.
  try {
    PlaceList(request.options, request.text->FirstCount(), 0, kMaxRows);
  } catch (const UsageError&) {
    PlaceView(request);
    throw;
  }
  return request;
}

ListPlace PlaceView(const ViewRequest& request) {
  const ViewText& text = *request.text;
  // The longest line matters only for a width not asked for, and never beyond the screen's.
  const std::size_t longest = request.options.width ? 0 : text.Longest(kScreenColumns - 4);
  // The rows are at most kMaxRows: FirstCount() gives them as the whole count would.
  return PlaceList(request.options, text.FirstCount(), longest, kMaxRows);
}

int RunView(const ViewRequest& r, const ListPlace& place) {
  const bool driver = txw::MouseReset() != 0;
  const int16_t mouse = r.options.mouse.value_or(driver) ? 1 : 0;
  ListOptions o = r.options;
  ForgetLastKey();
  const auto width = static_cast<std::size_t>(place.width);
  const txw::ListTexts::Entry line = [&r, width](int index) {
    return r.text->Line(static_cast<std::size_t>(index), width);
  };
  const auto n = static_cast<int16_t>(r.text->Count());
  txw::ViewList(txw::ListTexts(line, n), n, place.width, place.top, place.bottom, place.left,
                o.fore, o.back, o.frame, o.effect, o.shadow, o.title, mouse);
  return EndedByEsc() ? kEscStatus : 0;
}

Command ViewCommand() {
  return {
      "view",
      "[OPTION]... [FILE]",
      R"(  view     the lines of FILE, or of standard input when FILE is - or not given, to
           scroll through: Up, Down, PgUp, PgDn (or Enter), Home and End; Esc (exit status
           255) or a right click (0) closes it. UTF-8 is shown in the PC's characters, tabs
           every 8 columns; a file of more than 32,767 lines shows the first 32,766 and
           a last line saying how many were left out (from a pipe or a device: that
           more were, unread); a line of more than 65,536 bytes is shown as several.
)",
      kListOptionsHelp,
      [](const std::vector<std::string>& args) {
        const ViewRequest request = ParseView(args, STDIN_FILENO);
        // The place is worked out once the terminal is set up, which the thread finding the
        // lines of a large file has meanwhile.
        return Program{[request] { return RunView(request, PlaceView(request)); },
                       request.options.mouse.value_or(true)};
      },
  };
}

}  // namespace txwcmd
