#include <filesystem>
#include <optional>
#include <string>

#include "app/txw/command.h"
#include "app/txw/commands/esc_status.h"
#include "app/txw/option_parsing.h"
#include "lib/findfile/find_file.h"
#include "lib/txwinlib/mouse_layer.h"
#include "platform/machine/machine.h"
#include "platform/services/dos.h"
#include "platform/toolkit/error_box.h"
#include "platform/video/code_page_437.h"

namespace txwcmd {

namespace {

// What a file command line asks for.
struct FileOptions {
  std::string spec;                               // a DOS file pattern, in code page 437
  std::optional<std::filesystem::path> hostSpec;  // or a host path, translated on the machine
  int16_t attr = 0;
  std::optional<bool> mouse;
  bool dos = false;
};

// Host paths are told from DOS file patterns by how they begin.
bool IsHostPath(std::string_view spec) {
  return spec.starts_with('/') || spec.starts_with("./") || spec.starts_with("../");
}

FileOptions ParseFileOptions(const std::vector<std::string>& args) {
  FileOptions o;
  OptionTable table;
  table.AddValue("--attr", [&](auto n, auto v) { o.attr = Number(n, v, 0, 255); });
  table.AddFlag("--mouse", [&] { o.mouse = true; });
  table.AddFlag("--no-mouse", [&] { o.mouse = false; });
  table.AddFlag("--dos", [&] { o.dos = true; });
  const std::vector<std::string> rest = table.Parse(args);
  if (rest.size() > 1) throw UsageError{"expected at most one SPEC"};
  if (!rest.empty()) {
    if (IsHostPath(rest[0])) {
      o.hostSpec = std::filesystem::absolute(rest[0]).lexically_normal();
    } else {
      o.spec = ScreenText(rest[0]);
    }
  }
  return o;
}

// The DOS form of a host path: the path itself when a drive maps it, else its directory and
// its last name as a pattern. Empty when no drive maps the directory.
std::string DosSpecOf(const std::filesystem::path& host) {
  const pc::Dos& dos = pc::machine().dos();
  if (const auto whole = dos.DosPathOf(host)) return *whole;
  std::filesystem::path directory = host.parent_path();
  const auto parent = dos.DosPathOf(directory);
  if (!parent) return {};
  std::string spec = *parent;
  if (spec.back() != '\\') spec += '\\';
  return spec + ScreenText(host.filename().string());
}

// A pattern with neither a drive nor a folder names files of the current folder, as in a
// shell, where the routine alone would refuse it as having no directory: the current DOS
// directory is put in front. Other patterns are left to the routine.
std::string InCurrentFolder(const std::string& spec) {
  const std::size_t first = spec.find_first_not_of(' ');
  if (first == std::string::npos || spec.find_first_of(":\\") != std::string::npos) return spec;
  const pc::Dos& dos = pc::machine().dos();
  std::string directory;
  if (dos.CurrentDirectory(0, directory) != pc::DosError::kNone) return spec;
  std::string folder = std::string(1, static_cast<char>('A' + dos.CurrentDrive())) + ":\\";
  if (!directory.empty()) folder += directory + '\\';
  return folder + spec.substr(first);
}

int RunFile(const FileOptions& o, std::string& output) {
  std::string spec = o.hostSpec ? DosSpecOf(*o.hostSpec) : InCurrentFolder(o.spec);
  int16_t attr = o.attr;
  int16_t mouse = o.mouse.value_or(txw::MouseReset() != 0) ? -1 : 0;
  ForgetLastKey();
  if (o.hostSpec && spec.empty()) {
    // A host path that no drive maps is refused as an illegal directory is.
    tk::ErrorBox(9, "Illegal drive or directory!", 0, mouse);
    return EndedByEsc() ? kEscStatus : 1;
  }
  // The chosen file's host path is looked up in the directories the finder has just read.
  const svc::RepeatedSearches repeated;
  const std::string chosen = txw::FindFile(spec, attr, mouse);
  if (chosen.empty()) return EndedByEsc() ? kEscStatus : 1;
  if (o.dos) {
    output = pc::Cp437ToUtf8(chosen) + "\n";
    return 0;
  }
  const auto host = pc::machine().dos().HostPathOf(chosen);
  if (!host) return 1;
  output = host->string() + "\n";
  return 0;
}

}  // namespace

Command FileCommand() {
  return {
      "file",
      "[OPTION]... [SPEC]",
      R"(  file     the file finder: lists the files SPEC matches, sorted, and prints the path
           of the one chosen (exit status 0); an error, no match or Cancel give exit
           status 1, Esc 255, and print nothing. SPEC is a DOS file pattern (C:\DATA\*.TXT, A:,
           a directory, a pattern alone such as *.TXT for the current directory, empty
           for all of its files) or a host path that starts with /, ./ or ../, taken to
           its DOS form through the drive table.
)",
      R"(  --attr N           the window's attribute 0-255 (0: 112, black on light grey)
  --dos              print the DOS path instead of the host path
  --mouse, --no-mouse  use the mouse, or keys only (default: the mouse when a driver
                     is present)
)",
      [](const std::vector<std::string>& args) {
        const FileOptions options = ParseFileOptions(args);
        Program program;
        program.mouse = options.mouse.value_or(true);
        program.run = [options, output = program.output] { return RunFile(options, *output); };
        return program;
      },
  };
}

}  // namespace txwcmd
