#pragma once

#include <string>
#include <string_view>

namespace txwcmd {

// A UTF-8 text as the screen edits it, in code page 437: as ScreenText, except that tabs and
// newlines stay as they are.
std::string EditableText(std::string_view utf8);

// A UTF-8 text after it was edited on the screen in code page 437 (EditableText): `given` as it was
// handed to the box, `edited` the field's characters afterwards. The start and the end of the given
// text that the edit kept come back as given, so that characters the screen shows as stand-ins
// ("?" for one the code page lacks) survive; what lies between is converted from code page 437,
// tabs and newlines kept.
std::string EditedUtf8(std::string_view given, std::string_view edited);

}  // namespace txwcmd
