#pragma once

#include <string>

namespace txw {

// The greeting line of a letter: the title, a blank, the surname (the last word) and ",", each
// word in proper case. A first word that is no title becomes "Mr": "alan b quill" gives
// "Mr Quill,", "DR EDNA MARSH" gives "Dr Marsh,", and a one-word or empty name gives "Mr ,".
std::string Salutation(const std::string& fullName);

}  // namespace txw
