/*
 * Builds the greeting from the first and last words of the trimmed name and drops those between.
 * The first word is checked against a title table, and ProperCase sets the capitals at the end.
 */
#include "lib/mixed/salutation.h"

#include <string_view>

#include "lib/mixed/proper_case.h"
#include "lib/mixed/title_key.h"
#include "lib/text/text_case.h"

namespace txw {

namespace {
constexpr std::string_view kTitles = "MR  MRS MISSMS  DR  PROFLORDLADYMASTSIR DOCT";
}  // namespace

std::string Salutation(const std::string& fullName) {
  const std::string name = LowerCase(Trim(fullName));
  const std::size_t firstBlank = name.find(' ');
  std::string first = name.substr(0, firstBlank);
  const std::string last =
      firstBlank == std::string::npos ? std::string() : name.substr(name.rfind(' ') + 1);
  // ProperCase trims, so the blank after "Mr" does not double the one added below.
  if (!IsTitle(first, kTitles)) first = "Mr ";
  return ProperCase(first) + " " + ProperCase(last) + ",";
}

}  // namespace txw
