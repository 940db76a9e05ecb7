/*
 * Checks how host file names become DOS 8.3 names and how DOS wildcards match them. ShortName is
 * tried name by name: it gives the upper-cased name, or nothing when the host name does not fit.
 * Lists of names go through DosNamesOf, which runs AssignDosNames over them and returns the
 * results index for index. The tests on long lists then look at aliases for stable numbering,
 * distinctness and form, and one feeds the results back through ShortName and the wildcard
 * matcher.
 */
#include "platform/dos/dos_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "platform/dos/wildcard.h"

namespace pc {
namespace {

// The slots are made first, one for each host name, since AssignDosNames fills `names` in place
// and asks for the host names by index. The callback hands out views into `hosts`, which outlives
// the call. The results are copied into strings because `names` ends with this function.
std::vector<std::string> DosNamesOf(const std::vector<std::string>& hosts) {
  std::vector<DosName> names(hosts.size());
  AssignDosNames([&](std::size_t i) -> std::string_view { return hosts[i]; }, names);
  std::vector<std::string> texts;
  for (const DosName& name : names) texts.emplace_back(NameText(name));
  return texts;
}

TEST(DosNamesTest, ShortNamesAreValid83NamesUpperCased) {
  const struct {
    const char* host;
    const char* dos;  // nullptr: not a valid 8.3 name
  } cases[] = {
      {"MailIn", "MAILIN"},
      {"readme.txt", "README.TXT"},
      {"A", "A"},
      {"12345678.123", "12345678.123"},
      {"{a}~#$!.%&@", "{A}~#$!.%&@"},
      {"caf\xC3\xA9.txt", "CAF\x82.TXT"},  // é is 82h in code page 437
      {"123456789", nullptr},
      {"name.html", nullptr},
      {"a.b.c", nullptr},
      {".profile", nullptr},
      {"ends.", nullptr},
      {"two words", nullptr},
      {"a+b", nullptr},
      {"a[1]", nullptr},
      {"wild*", nullptr},
      {"why?", nullptr},
      {"\xE2\x82\xAC", nullptr},  // the euro sign is not in code page 437
      {"bad\xFF", nullptr},       // not UTF-8
      {"\xE2\x98\xBA", nullptr},  // the smiley is glyph 1, a control byte in a name
  };
  for (const auto& c : cases) {
    const std::optional<std::string> name = ShortName(c.host);
    if (c.dos == nullptr) {
      // The message is evaluated only when the expectation fails, and then `name` holds a value,
      // so an empty optional is not dereferenced here.
      EXPECT_FALSE(name) << c.host << " gave " << *name;
    } else {
      // A missing name becomes "(none)", which no case expects, so it shows as an ordinary
      // mismatch.
      EXPECT_EQ(name.value_or("(none)"), c.dos) << c.host;
    }
  }
}

TEST(DosNamesTest, OtherNamesGetAliasesOfTheUsualForm) {
  // Each case is one directory, with dos[i] the name for hosts[i]. In "a+b=c;d" the signs become
  // underscores, and A_B_C_D is cut to six characters to leave room for ~1. The euro literal is
  // split because the digits of "100" would otherwise be read as part of the hex escape before
  // them.
  const struct {
    std::vector<std::string> hosts;
    std::vector<std::string> dos;
  } cases[] = {
      {{"Long Directory Name"}, {"LONGDI~1"}},
      {{"letter to mum.html"}, {"LETTER~1.HTM"}},
      {{".profile"}, {"PROFIL~1"}},
      {{"archive.tar.gz"}, {"ARCHIV~1.GZ"}},
      {{"a+b=c;d"}, {"A_B_C_~1"}},
      {{"why?*.t*t"}, {"WHY__~1.T_T"}},
      {{"\xE2\x82\xAC"
        "100.txt"},
       {"_100~1.TXT"}},
      {{"bad\xFF"
        "name"},
       {"BAD_NA~1"}},
      {{"..."}, {"_~1"}},
      {{" . x.y"}, {"X~1.Y"}},
      {{"notes.t x t"}, {"NOTES~1.TXT"}},
      {{"abcdefghijklm.t\xC3\xA9"}, {"ABCDEF~1.T\x82"}},  // past the first eight bytes
      {{"MAILIN", "MailIn", "mailin"}, {"MAILIN", "MAILIN~1", "MAILIN~2"}},
      {{"LONGNA~1", "long name"}, {"LONGNA~1", "LONGNA~2"}},
      {{"report 1.txt", "report 2.txt", "REPORT~2.TXT"},
       {"REPORT~1.TXT", "REPORT~3.TXT", "REPORT~2.TXT"}},
  };
  for (const auto& c : cases) {
    // In the last case REPORT~2.TXT is valid as it stands and keeps its name although it is listed
    // last, so "report 2.txt" goes on to ~3.
    EXPECT_EQ(DosNamesOf(c.hosts), c.dos) << c.hosts.front();
  }
}

TEST(DosNamesTest, AliasesDependOnTheNamesNotTheirOrder) {
  std::vector<std::string> hosts = {
      "notes for may.txt", "Notes", "NOTES", "notes for june.txt", "notes for april.txt",
      "a very long name",  "README"};
  std::map<std::string, std::string> first;
  const std::vector<std::string> dos = DosNamesOf(hosts);
  // The host names all differ, so the map holds one result for each and can be asked in whatever
  // order the list is later.
  for (std::size_t i = 0; i < hosts.size(); ++i) first[hosts[i]] = dos[i];
  // next_permutation stops after the greatest order, so only a start from the sorted list visits
  // all 7! = 5040 orders.
  std::sort(hosts.begin(), hosts.end());
  do {
    const std::vector<std::string> again = DosNamesOf(hosts);
    for (std::size_t i = 0; i < hosts.size(); ++i) ASSERT_EQ(again[i], first[hosts[i]]);
  } while (std::next_permutation(hosts.begin(), hosts.end()));
  EXPECT_EQ(first["NOTES"], "NOTES");
  EXPECT_EQ(first["Notes"], "NOTES~1");
  EXPECT_EQ(first["notes for april.txt"], "NOTESF~1.TXT");
  EXPECT_EQ(first["notes for june.txt"], "NOTESF~2.TXT");
}

TEST(DosNamesTest, ManyNamesAlikeGetDistinctValidAliases) {
  std::vector<std::string> hosts;
  for (int i = 0; i < 12000; ++i) hosts.push_back("long file name " + std::to_string(i) + ".text");
  const std::vector<std::string> dos = DosNamesOf(hosts);
  std::vector<std::string> sorted = dos;
  std::sort(sorted.begin(), sorted.end());
  // Sorting brings equal names together, so finding no equal neighbours proves that all are
  // distinct.
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
  for (const std::string& name : dos) {
    ASSERT_TRUE(ShortName(name)) << name;
    ASSERT_TRUE(Matches(MakeSearchTemplate("L*.TEX"), name)) << name;
  }
  EXPECT_EQ(std::count(dos.begin(), dos.end(), "LONGFI~9.TEX"), 1);
  // The number takes room from the letters: ~9 leaves six of them, ~11999 leaves two, and 2 + 1 +
  // 5 is again eight.
  EXPECT_EQ(std::count(dos.begin(), dos.end(), "LO~11999.TEX"), 1);
}

// Each extension numbers its aliases from 1, however many there are and however the names of
// one come among those of the others.
TEST(DosNamesTest, AliasesOfManyStartsAreNumberedEachOnItsOwn) {
  constexpr int kStarts = 300, kEach = 3;
  std::vector<std::string> hosts;
  std::vector<std::string> expected;
  // With the number in the outer loop, names of one extension lie 300 places apart in the list.
  for (int k = 1; k <= kEach; ++k) {
    for (int start = 0; start < kStarts; ++start) {
      // Dropping the leading 1 keeps the zeros: start 7 gives 1007 and so "007".
      const std::string extension = std::to_string(1000 + start).substr(1);
      hosts.push_back("aaaaaa long " + std::to_string(k) + "." + extension);
      expected.push_back("AAAAAA~" + std::to_string(k) + "." + extension);
    }
  }
  EXPECT_EQ(DosNamesOf(hosts), expected);
}

TEST(WildcardTest, MatchesAsTheDosKernelDoes) {
  const struct {
    const char* pattern;
    const char* name;
    bool matches;
  } cases[] = {
      {"*.*", "README.TXT", true},
      {"*.*", "README", true},
      {"*.*", ".", true},
      {"*.*", "..", true},
      {"*", "README", true},
      {"*", "README.TXT", false},
      {"*.TXT", "README.TXT", true},
      {"*.TXT", "README.TX", false},
      {"R*.T*", "README.TXT", true},
      {"R*E.*", "ROSE.TXT", true},  // a '*' fills the rest of its part: the E is ignored
      {"?????.TXT", "NOTE.TXT", true},
      {"?????.TXT", "README.TXT", false},
      {"A?", "A", true},
      {"A?", "AB", true},
      {"A?", "ABC", false},
      {"README.TXT", "README.TXT", true},
      {"README.TXTX", "README.TXT", true},
      {"READMEXYZ.TXT", "README.TXT", false},
      {"README.", "README", true},
      {".", ".", true},
      {".", "README", false},
      {"..", "..", true},
      {"*.", "README", true},
      {"*.", "README.TXT", false},
  };
  // The cases behave as if pattern and name were padded with blanks to eight and three characters.
  // TXTX is cut to TXT and matches, while READMEXYZ is cut to READMEXY and does not match README.
  // A '?' also takes the padding, so "A?" matches "A" but not "ABC".
  for (const auto& c : cases) {
    EXPECT_EQ(Matches(MakeSearchTemplate(c.pattern), c.name), c.matches)
        << c.pattern << " on " << c.name;
  }
}

}  // namespace
}  // namespace pc
