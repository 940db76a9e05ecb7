#pragma once

#include <string>
#include <string_view>

namespace txw {

// Case changes touch only the letters A to Z and a to z; every other byte passes unchanged.
std::string UpperCase(std::string_view text);
char UpperCase(char c);
std::string LowerCase(std::string_view text);

// Removes leading and trailing blanks (character 32 only).
std::string Trim(std::string_view text);

}  // namespace txw
