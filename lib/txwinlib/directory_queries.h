#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace txw {

// -1 when DOS finds an entry of any kind for the path, else 0. Leading and trailing blanks and
// then one trailing backslash are removed first, so C:\DATA\ finds the directory C:\DATA and
// C:\ (asked as C:) finds nothing. A pattern with wildcards gives -1 when anything matches.
// The search writes into whatever transfer area is current.
int16_t PathExists(const std::string& path);

// The number of entries that match the pattern (drive, directory, the wildcards * and ?) when
// DOS searches with entryAttr and that pass its filter: with 0, 32 or 48 every entry found,
// "." and ".." included; with 16 only the directories whose names do not begin with a point;
// with any other value none. The count saturates at 32,767: counting stops there, so a larger
// directory gives 32,767. The transfer area is left at this module's own one.
int16_t CountEntries(const std::string& pattern, int16_t entryAttr);

// The names (8.3, as DOS gives them) of the entries that CountEntries counts, in the order
// DOS finds them: names[0] holds entry 1; past 32,767 entries, the first 32,767 of them. With no
// entry, `names` is left as it was. The list is sized by a counting pass; entries that appear
// before the listing pass are left out, and the texts of entries that vanish meanwhile stay empty.
void ListEntries(const std::string& pattern, std::vector<std::string>& names, int16_t entryAttr);

}  // namespace txw
