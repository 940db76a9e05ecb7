#pragma once

#include <string>

namespace members {

// Asks for a new member's name in an input box and the day they joined in a four-digit date
// field, then shows both in a notice, the date written out. Returns the notice's second line
// ("Joined Saturday, 5th March 1994"), or the empty text when the user gave up with Esc.
std::string RunMemberForm();

}  // namespace members
