/*
 * Checks three functions that tidy personal names: capitalising them, building a salutation and
 * splitting a name into honorific, initials and surname. The last two look a title up by a key of
 * at most four letters, so longer words such as "professor" are found too, and so are some that
 * are no titles.
 */
#include <gtest/gtest.h>

#include "lib/mixed/proper_case.h"
#include "lib/mixed/salutation.h"
#include "lib/mixed/split_name.h"

namespace txw {
namespace {

struct TextCase {
  std::string in, out;
};

TEST(ProperCaseTest, CapitalisesEveryWordAndMcAtTheStart) {
  // A letter after a digit stays small, as in "3rd". "Mc" counts only at the very start of the
  // text, so even an opening bracket prevents it.
  for (const TextCase& c : {
           TextCase{"PETER o'dell-ROSS", "Peter O'Dell-Ross"}, TextCase{"mcvey", "McVey"},
           TextCase{"dora mcvey", "Dora Mcvey"}, TextCase{"mc", "Mc"},
           TextCase{"(mcvey)", "(Mcvey)"}, TextCase{"3rd street", "3rd Street"},
           TextCase{"j.r. \"bob\" ewing", "J.R. \"Bob\" Ewing"}, TextCase{"  ann  ", "Ann"},
           TextCase{"", ""},
           TextCase{"\x8e\xc4mile", "\x8e\xc4mile"},  // bytes above 127 are no letters
       }) {
    EXPECT_EQ(ProperCase(c.in), c.out) << '"' << c.in << '"';
  }
}

TEST(SalutationTest, TitleAndSurnameOrMr) {
  // The surname is capitalised by itself, which puts "mcvey" at the start and gives "McVey" here
  // but "Dora Mcvey" above. A single word yields no surname.
  for (const TextCase& c : {
           TextCase{"alan b quill", "Mr Quill,"},
           TextCase{"DR EDNA MARSH", "Dr Marsh,"},
           TextCase{"miss ann o'dell", "Miss O'Dell,"},
           TextCase{"sir ian mcvey", "Sir McVey,"},
           TextCase{"master tom quill", "Master Quill,"},
           TextCase{"professor ng", "Professor Ng,"},
           TextCase{"the rev quill", "Mr Quill,"},  // THE is only in the other table
           TextCase{"mrs. quill", "Mr Quill,"},
           TextCase{"ssms quill", "Ssms Quill,"},  // the key straddles MISS and MS
           TextCase{"  lady   jane   grey  ", "Lady Grey,"},
           TextCase{"quill", "Mr ,"},
           TextCase{"", "Mr ,"},
       }) {
    EXPECT_EQ(Salutation(c.in), c.out) << '"' << c.in << '"';
  }
}

TEST(SplitNameTest, TitleInitialsAndSurname) {
  struct Case {
    std::string fullName, honorific, initials, surname;
  };
  // The honorific is the key itself, "DOCT", where the salutation writes the whole word. Initials
  // keep the blank after each letter. A longer word such as "REV" ends the search for them, and
  // the rest is the surname, which stays empty when initials use up the name.
  for (const Case& c : {
           Case{"Mr J R Quill", "MR", "J R ", "QUILL"},
           Case{"Dr Edna Marsh", "DR", "", "EDNA MARSH"},
           Case{"Mr & Mrs J Quill", "MR &", "MRS J ", "QUILL"},
           Case{"J Quill", "", "J ", "QUILL"},
           Case{"Quill", "", "", "QUILL"},
           Case{"Mrs. J Quill", "", "", "MRS. J QUILL"},
           Case{"Mr  Quill", "MR", "", "QUILL"},
           Case{"Mr & Mrs", "MR &", "", "MRS"},
           Case{"Mr J", "MR", "J ", ""},
           Case{"doctor a b c", "DOCT", "A B C ", ""},
           Case{"Professor Ng", "PROF", "", "NG"},
           Case{"The Rev J Quill", "THE", "", "REV J QUILL"},
           Case{"ssms Quill", "SSMS", "", "QUILL"},  // the key straddles MISS and MS
           Case{"  ", "", "", ""},
       }) {
    // Shows that all three results are overwritten, even for a blank name.
    std::string honorific = "old", initials = "old", surname = "old";
    SplitName(c.fullName, honorific, initials, surname);
    EXPECT_EQ(honorific, c.honorific) << '"' << c.fullName << '"';
    EXPECT_EQ(initials, c.initials) << '"' << c.fullName << '"';
    EXPECT_EQ(surname, c.surname) << '"' << c.fullName << '"';
  }
}

}  // namespace
}  // namespace txw
