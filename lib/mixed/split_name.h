#pragma once

#include <string>

namespace txw {

// Splits a full name, in capitals, into its title, its initials (each followed by a blank) and
// its surname. "Mr J R Quill" gives "MR", "J R " and "QUILL"; "Mr & Mrs J Quill" gives "MR &",
// "MRS J " and "QUILL". A title is kept as its four-character key ("DOCTOR" gives "DOCT").
void SplitName(const std::string& fullName, std::string& honorific, std::string& initials,
               std::string& surname);

}  // namespace txw
