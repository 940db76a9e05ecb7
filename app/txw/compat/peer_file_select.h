#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/txw/compat/peer_command_line.h"

namespace txwcmd {

// dialog's file and directory selection (--fselect, --dselect) over the real file system: the
// directory's subdirectories (and for --fselect its files) in list windows above a line field
// holding a Linux path, with OK and Cancel below. The library's file finder cannot serve here:
// it walks the emulated PC's drives in 8.3 names, while scripts give and read Linux paths.

// A path as the box reads it: the directory listed, up to and including its last '/' (empty
// for the current directory), and the start of a name looked for in it.
struct SelectPath {
  std::string directory, name;
  friend bool operator==(const SelectPath&, const SelectPath&) = default;
};
SelectPath SplitSelectPath(std::string_view path);

// What a directory holds, UTF-8 names sorted bytewise: its subdirectories, ".." first, and its
// other entries (symbolic links count as what they name). A directory that cannot be read
// holds only "..".
struct SelectEntries {
  std::vector<std::string> directories, files;
};
SelectEntries ReadSelectEntries(const std::string& directory);

// What a blank completes `start` to: the longest beginning shared by every name that begins
// with start, or start itself when none does.
std::string CompleteName(std::string_view start, const std::vector<std::string>& names);

// The directory a chosen subdirectory leads to: directory + name + "/", with "name/.." folded
// into the directory above.
std::string EnterDirectory(const std::string& directory, const std::string& name);

// Shows the box on the installed machine and, on OK, appends the path in the field to
// `answer`. Keys: Tab and Shift-Tab go round the field, the lists and the buttons, Left and
// Right between the lists; Up, Down, PgUp, PgDn, Home and End move a list's bar; Space in a list
// copies its entry into the field (a directory is entered and listed); a printable key in a
// list goes to the field, where the lists follow what is typed and Space completes the name.
// Enter answers OK (Cancel on that button), Esc 255. With the mouse a click on an entry copies
// it, on the field puts its cursor there, on a button presses it; a right click cancels.
// Returns 0 OK, 1 Cancel, 255 Esc.
int RunFileSelect(const BoxRequest& request, std::string& answer);

}  // namespace txwcmd
