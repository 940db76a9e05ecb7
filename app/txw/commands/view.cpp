#include "app/txw/commands/view.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>

#include "app/txw/command.h"
#include "app/txw/commands/esc_status.h"
#include "lib/txwinlib/mouse_layer.h"
#include "lib/txwinlib/view_list.h"

namespace txwcmd {

namespace {

constexpr int16_t kMaxRows = 23;

}  // namespace

ViewRequest ParseView(const std::vector<std::string>& args, std::istream& standardInput) {
  ViewRequest request;
  request.options.frame = 0;
  OptionTable table;
  AddListOptions(table, request.options, false);
  const std::vector<std::string> files = table.Parse(args);
  if (files.size() > 1) throw UsageError{"expected one FILE, or none for standard input"};
  if (files.empty() || files[0] == "-") {
    request.lines = ScreenLines(standardInput);
  } else {
    std::ifstream file(files[0], std::ios::binary);
    if (!file) throw UsageError{"cannot read " + Quoted(files[0]) + ": " + std::strerror(errno)};
    request.lines = ScreenLines(file);
  }
  if (request.lines.empty()) request.lines.emplace_back();
  if (request.lines.size() > kMaxViewLines) {
    const std::size_t left = request.lines.size() - (kMaxViewLines - 1);
    request.lines.resize(kMaxViewLines - 1);
    request.lines.push_back(
        std::string("(").append(std::to_string(left)).append(" more lines not shown)"));
  }
  std::size_t longest = 0;
  for (const std::string& line : request.lines) longest = std::max(longest, line.size());
  request.place = PlaceList(request.options, request.lines.size(), longest, kMaxRows);
  request.lines = CutTo(std::move(request.lines), request.place.width);
  return request;
}

int RunView(const ViewRequest& r) {
  const bool driver = txw::MouseReset() != 0;
  const int16_t mouse = r.options.mouse.value_or(driver) ? 1 : 0;
  ListOptions o = r.options;
  ForgetLastKey();
  txw::ViewList(r.lines, static_cast<int16_t>(r.lines.size()), r.place.width, r.place.top,
                r.place.bottom, r.place.left, o.fore, o.back, o.frame, o.effect, o.shadow, o.title,
                mouse);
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
           a last line saying how many were left out.
)",
      kListOptionsHelp,
      [](const std::vector<std::string>& args) {
        const ViewRequest request = ParseView(args, std::cin);
        return Program{[request] { return RunView(request); },
                       request.options.mouse.value_or(true)};
      },
  };
}

}  // namespace txwcmd
