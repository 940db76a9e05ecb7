/*
 * Checks file selection in two layers. Plain tests cover the work on paths: splitting one into
 * directory and name, completing a name, entering a directory and reading its entries. The fixture
 * then runs the whole box over a small temporary tree and compares the exit status and the path
 * answered. Keys and clicks are queued on host_ first and RunFileSelect uses them up as it runs,
 * so each script has to end with something that closes the box. Checks of the screen are queued
 * among the keys, since they need the box to be open.
 */
#include "app/txw/compat/peer_file_select.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/txw/compat/peer_command_line.h"
#include "platform/services/console.h"
#include "platform/services/key.h"
#include "tests/lib/txwinlib/dialog_fixture.h"
#include "tests/support/temp_tree.h"

namespace txwcmd {
namespace {

using Names = std::vector<std::string>;

TEST(SelectPathTest, SplitsAtTheLastSlash) {
  // The slash stays with the directory, so the two parts joined give the path back. With no slash
  // at the end, the last part is taken as a name, even where it could be a directory, as in
  // /home/ann.
  const struct {
    std::string_view path;
    SelectPath split;
  } cases[] = {
      {"/home/ann/", {"/home/ann/", ""}},
      {"/home/ann/.profile", {"/home/ann/", ".profile"}},
      {"/home/ann", {"/home/", "ann"}},
      {"notes.txt", {"", "notes.txt"}},
      {"", {"", ""}},
      {"/", {"/", ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitSelectPath(c.path), c.split) << c.path;
}

TEST(SelectPathTest, CompletesAsFarAsTheNamesAgree) {
  // In each case the result begins with what was typed: completion adds characters and removes
  // none. For "al", alpha.txt and alps part after "alp".
  const Names names{"alpha.txt", "alps", "beta", "sub1", "sub2"};
  const struct {
    std::string_view start;
    std::string completed;
  } cases[] = {
      {"b", "beta"},      // one name begins so
      {"al", "alp"},      // two do, as far as they agree
      {"sub", "sub"},     // they agree no further
      {"x", "x"},         // none does
      {"", ""},           // every name: they share nothing
      {"beta", "beta"},   // already whole
      {"betas", "betas"}  // longer than any name
  };
  for (const auto& c : cases) EXPECT_EQ(CompleteName(c.start, names), c.completed) << c.start;
}

TEST(SelectPathTest, EntersADirectoryOrTheOneAbove) {
  // Each result ends in a slash, so that a name can follow it directly. Going up drops the last
  // directory, but an empty path or one made of ".." has none to drop and gains another "../"
  // instead; the root stays as it is.
  const struct {
    std::string directory, name, entered;
  } cases[] = {
      {"/home/ann/", "src", "/home/ann/src/"},
      {"/home/ann/", "..", "/home/"},
      {"/", "..", "/"},
      {"", "..", "../"},
      {"../", "..", "../../"},
      {"", "src", "src/"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EnterDirectory(c.directory, c.name), c.entered) << c.directory << " " << c.name;
  }
}

TEST(SelectPathTest, ReadsADirectorySorted) {
  const txwtest::TempTree tree;
  tree.Dir("top/zeta");
  tree.Dir("top/Alpha");
  tree.File("top/b.txt");
  tree.File("top/.hidden");
  // A link counts as what it points to: this one is listed among the directories, while the next,
  // which points at nothing, is listed among the files.
  tree.Link("top/to-zeta", tree / "top/zeta");
  tree.Link("top/dangling", tree / "nowhere");
  const SelectEntries entries = ReadSelectEntries((tree / "top").string() + "/");
  EXPECT_EQ(entries.directories, (Names{"..", "Alpha", "to-zeta", "zeta"}));
  EXPECT_EQ(entries.files, (Names{".hidden", "b.txt", "dangling"}));

  // A missing directory raises no error and still offers "..", so there is a way out of it.
  const SelectEntries missing = ReadSelectEntries((tree / "gone").string() + "/");
  EXPECT_EQ(missing.directories, Names{".."});
  EXPECT_TRUE(missing.files.empty());
}

using Keys = std::function<void(host::HeadlessHost&)>;

class FileSelectTest : public txwtest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // The key scripts depend on these names: "al" and "w" each begin just one of them, and the
    // sorted lists run "..", sub1, sub2, work and alpha.txt, beta.txt, then the name outside code
    // page 437.
    tree_.Dir("home/sub1");
    tree_.Dir("home/sub2");
    tree_.Dir("home/work");
    tree_.File("home/alpha.txt");
    tree_.File("home/beta.txt");
    tree_.File("home/sub1/x.c");
    // A name outside code page 437, which the screen shows as "?".
    tree_.File(
        "home/\xC5\x9D"
        "ema.txt");
    // With the closing slash the box lists what is in home. Without it, home would be taken as a
    // name in the directory above.
    home_ = (tree_ / "home").string() + "/";
  }

  int Run(const std::vector<std::string>& args, std::string& answer) {
    const PeerCommandLine line = ParsePeerCommandLine(Personality::kDialog, args);
    EXPECT_EQ(line.outcome, PeerCommandLine::Outcome::kRun) << line.text;
    if (line.boxes.empty()) return -1;
    svc::Console().SetColours(7, 0);
    svc::Console().Clear();
    return RunFileSelect(line.boxes.front(), answer);
  }

  // The screen cell where `text` first shows, (0, 0) when it does not.
  std::pair<int, int> Where(const std::string& text) const {
    // Rows and offsets count from 0 but screen cells from 1, which leaves 0 free to mean absent:
    // row index 2 and offset 8 give cell (3, 9).
    const txwtest::ScreenRows rows = TextRows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const std::size_t at = rows[r].find(text);
      if (at != std::string::npos) return {static_cast<int>(r) + 1, static_cast<int>(at) + 1};
    }
    return {0, 0};
  }
  bool Shows(const std::string& text) const { return Where(text).first != 0; }

  // Where each text shows when the box opens, found by opening it once and leaving with Esc.
  std::vector<std::pair<int, int>> Places(const std::vector<std::string>& args,
                                          const std::vector<std::string>& texts) {
    std::vector<std::pair<int, int>> places;
    // This only queues the script. The check fills places later, while Run below has the box open.
    host_.UntilWaiting()
        .Check([&] {
          for (const std::string& text : texts) places.push_back(Where(text));
        })
        .Key(27, pc::scan::kEsc);
    std::string answer;
    Run(args, answer);
    for (std::size_t i = 0; i < places.size(); ++i) EXPECT_NE(places[i].first, 0) << texts[i];
    return places;
  }

  txwtest::TempTree tree_;
  std::string home_;
};

TEST_F(FileSelectTest, AnswersThePathInTheField) {
  const Keys enter = [](auto& h) { h.UntilWaiting().Key(13); };
  const auto tab = [](auto& h) { h.UntilWaiting().Key(9); };
  const auto down = [](auto& h) { h.UntilWaiting().ExtendedKey(pc::scan::kDown); };
  const auto type = [](auto& h, std::string_view text) { h.UntilWaiting().Type(text); };
  const struct {
    const char* name;
    const char* box;
    std::string given;  // below the tree's home
    Keys keys;
    int status;
    std::string answer;  // below the tree's home
  } cases[] = {
      {"Enter takes the path given", "--fselect", "", enter, 0, ""},
      {"a file given", "--fselect", "beta.txt", enter, 0, "beta.txt"},
      {"Space on a directory enters it", "--fselect", "",
       [&](auto& h) {
         tab(h);  // to the directories, on ".."
         // Down goes from ".." to sub1, the next in order, and Space then adds "sub1/" to the path
         // in the field.
         down(h);
         type(h, " ");
         enter(h);
       },
       0, "sub1/"},
      {"Space on a file copies it", "--fselect", "",
       [&](auto& h) {
         tab(h);
         tab(h);  // to the files
         // The bar starts on alpha.txt, so one Down reaches beta.txt.
         down(h);
         type(h, " ");
         enter(h);
       },
       0, "beta.txt"},
      {"Space in the field completes the one name that fits", "--fselect", "",
       [&](auto& h) {
         // The space asks for completion and is not itself entered.
         type(h, "al ");
         enter(h);
       },
       0, "alpha.txt"},
      {"a name completed to one directory enters it", "--fselect", "",
       [&](auto& h) {
         // Only work begins with "w", and it is a directory, so the field gains "work/" and the x
         // typed next lands after the slash.
         type(h, "w ");
         type(h, "x");
         enter(h);
       },
       0, "work/x"},
      {"a key typed on a list goes to the end of the field", "--fselect", "",
       [&](auto& h) {
         tab(h);
         type(h, "q");
         enter(h);
       },
       0, "q"},
      {"the directory above", "--dselect", "sub1/",
       [&](auto& h) {
         // The bar starts on "..", so Space takes the path from sub1/ back to home.
         tab(h);
         type(h, " ");
         enter(h);
       },
       0, ""},
      {"a name outside code page 437 comes back as given", "--fselect", "",
       [&](auto& h) {
         tab(h);
         tab(h);
         // End reaches the last file, whose first byte, 0xC5, sorts after the ASCII letters. The
         // list shows a "?" in its name, yet the answer must hold the original bytes.
         h.UntilWaiting().ExtendedKey(pc::scan::kEnd);
         type(h, " ");
         enter(h);
       },
       0,
       "\xC5\x9D"
       "ema.txt"},
      {"Cancel", "--fselect", "",
       [&](auto& h) {
         for (int i = 0; i < 4; ++i) tab(h);  // from the field: two lists, OK, Cancel
         enter(h);
       },
       1, ""},
      {"Esc", "--dselect", "", [](auto& h) { h.UntilWaiting().Key(27, pc::scan::kEsc); }, 255, ""},
  };
  for (const auto& c : cases) {
    c.keys(host_);
    std::string answer;
    EXPECT_EQ(Run({"--" + std::string(c.box).substr(2), home_ + c.given, "14", "48"}, answer),
              c.status)
        << c.name;
    EXPECT_EQ(answer, c.status == 0 ? home_ + c.answer : "") << c.name;
    EXPECT_TRUE(host_.ScriptDone()) << c.name;
  }
}

TEST_F(FileSelectTest, EveryButtonButCancelAnswersThePath) {
  const struct {
    const char* name;
    int tabs;  // from the field: the two lists, then OK, Extra, Cancel, Help
    // Typed in place of Enter when it is not empty. The three Tabs before it matter: on a list the
    // letter would go into the field instead of pressing Help.
    const char* letter;
    int status;
  } cases[] = {
      {"Extra", 4, "", 3},
      {"Cancel", 5, "", 1},
      {"Help", 6, "", 2},
      {"a button's letter", 3, "h", 2},
  };
  for (const auto& c : cases) {
    host_.UntilWaiting();
    for (int i = 0; i < c.tabs; ++i) host_.Key(9).UntilWaiting();
    if (*c.letter != '\0') {
      host_.Type(c.letter);
    } else {
      host_.Key(13);
    }
    std::string answer;
    const std::vector<std::string> args{
        "--extra-button", "--help-button", "--fselect", home_ + "beta.txt", "0", "0"};
    const PeerCommandLine line = ParsePeerCommandLine(Personality::kDialog, args);
    svc::Console().Clear();
    EXPECT_EQ(RunFileSelect(line.boxes.front(), answer), c.status) << c.name;
    EXPECT_EQ(answer, c.status == 1 ? "" : home_ + "beta.txt") << c.name;
    EXPECT_TRUE(host_.ScriptDone()) << c.name;
  }
}

TEST_F(FileSelectTest, ListsFollowTheField) {
  host_.UntilWaiting()
      .Check([&] {
        EXPECT_TRUE(Shows("Directories"));
        EXPECT_TRUE(Shows("Files"));
        // The space before the name matches an entry in a list, not a name that follows a slash in
        // the field.
        EXPECT_TRUE(Shows(" alpha.txt"));
        EXPECT_FALSE(Shows(" x.c"));
      })
      .Type("sub1/")
      .UntilWaiting()
      .Check([&] {
        EXPECT_TRUE(Shows(" x.c"));
        EXPECT_FALSE(Shows(" alpha.txt"));
      })
      .Key(27, pc::scan::kEsc);
  std::string answer;
  EXPECT_EQ(Run({"--fselect", home_, "0", "0"}, answer), 255);
}

TEST_F(FileSelectTest, TheDirectoryBoxListsNoFiles) {
  host_.UntilWaiting()
      .Check([&] {
        EXPECT_TRUE(Shows(" sub2"));
        EXPECT_FALSE(Shows("Files"));
        EXPECT_FALSE(Shows(" alpha.txt"));
      })
      .Key(13);
  std::string answer;
  EXPECT_EQ(Run({"--dselect", home_, "0", "0"}, answer), 0);
  EXPECT_EQ(answer, home_);
}

TEST_F(FileSelectTest, TheMouseReachesEveryPart) {
  const std::vector<std::string> args{"--fselect", home_, "0", "0"};
  // Each later run opens the box afresh with the same arguments, so the places found here still
  // hold.
  const auto at = Places(args, {" beta.txt", " sub1", "OK", "Cancel"});
  const auto click = [&](std::pair<int, int> place, int button = 0) {
    // One cell to the right, because the list texts begin with a space; on OK and Cancel the click
    // still falls inside the word.
    host_.UntilWaiting().Click(place.first, place.second + 1, button);
  };
  // One click is enough to copy the file into the field, so OK then answers it.
  click(at[0]);
  click(at[2]);
  std::string answer;
  EXPECT_EQ(Run(args, answer), 0);
  EXPECT_EQ(answer, home_ + "beta.txt");

  // Into sub1, whose one file stands where the first file did; then Cancel.
  click(at[1]);
  host_.UntilWaiting().Check([&] { EXPECT_TRUE(Shows(" x.c")); });
  click(at[3]);
  answer.clear();
  EXPECT_EQ(Run(args, answer), 1);
  EXPECT_EQ(answer, "");

  click(at[0], 1);  // the right button cancels wherever it is
  EXPECT_EQ(Run(args, answer), 1);
  EXPECT_TRUE(host_.ScriptDone());
}

}  // namespace
}  // namespace txwcmd
