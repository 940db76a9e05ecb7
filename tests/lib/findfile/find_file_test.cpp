/*
 * Drives the file picker on a simulated machine whose drives are folders of a temporary tree, and
 * checks the chosen path, the rewritten arguments and the screen. Tests queue keys, clicks and
 * checks on host_ first; Find() then runs the picker, which consumes them until a choice, Esc or a
 * closed error box ends it. UntilWaiting() puts a step off until the picker waits for input, so a
 * check sees a finished screen. Afterwards spec_, attr_ and mouse_ hold what the picker wrote
 * back, and the home directory and drive must be as before.
 */
#include "lib/findfile/find_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keyboard/keyboard.h"
#include "platform/toolkit/screen_ops.h"
#include "tests/support/machine_test.h"
#include "tests/support/temp_tree.h"

namespace txw {
namespace {

// C: and A: are folders of a temporary tree; C: starts in \DATA, which holds B.TXT, a.txt,
// notes.doc, a directory and a hidden file.
class FindFileTest : public txwtest::MachineTest {
 protected:
  // A spec that matches a single file returns without a window, hence a folder with one file
  // beside the three listed ones of \DATA; SUB and .hidden are there to be left out of the list.
  pc::MachineConfig MakeConfig() override {
    tree_.File("C/DATA/B.TXT");
    tree_.File("C/DATA/a.txt");
    tree_.File("C/DATA/notes.doc");
    tree_.File("C/DATA/.hidden");
    tree_.Dir("C/DATA/SUB");
    tree_.File("C/DATA/ONE/only.txt");
    tree_.File("A/X.TXT");
    tree_.File("A/Y.TXT");
    return tree_.DriveConfig("CA", "C/DATA");
  }

  // The picker rewrites its arguments, so they are kept in members that a test can read after the
  // call.
  std::string Find(std::string spec, int16_t attr = 0x1F, int16_t mouse = 0) {
    spec_ = std::move(spec);
    attr_ = attr;
    mouse_ = mouse;
    return FindFile(spec_, attr_, mouse_);
  }
  // Copies the 25 rows of 80 cells, two bytes each, so the snapshot stays as it was while the
  // screen changes.
  std::vector<uint8_t> Cells() {
    const uint8_t* cells = Machine().video().ActiveCells();
    return {cells, cells + 25 * 160};
  }
  // Fills the screen with a pattern so that a restored screen can be told from a cleared one.
  void FillScreen() {
    // Each row gets its own letter and attribute, b with 1 up to z with 25, so a row restored in
    // the wrong place shows too.
    for (int16_t r = 1; r <= 25; ++r) {
      tk::WriteAt(r, 1, std::string(80, static_cast<char>('a' + r)), r);
    }
  }
  // The names on the list rows 10 to 18, blank rows left out.
  std::vector<std::string> ListedNames() const {
    std::vector<std::string> names;
    for (int r = 10; r <= 18; ++r) {
      std::string name = RowText(r, 28, 39);
      // An all-blank row gives npos, and npos + 1 wraps to 0, so the erase empties the string and
      // the row is skipped.
      name.erase(name.find_last_not_of(' ') + 1);
      if (!name.empty()) names.push_back(name);
    }
    return names;
  }
  // The list row the bar is on (attribute hi in columns 27 to 40), or 0.
  int BarRow(uint8_t hi) const {
    for (int r = 10; r <= 18; ++r) {
      if (Attr(r, 27) == hi && Attr(r, 40) == hi) return r;
    }
    return 0;
  }
  // "OK", "Cancel" or "none": which button label is highlighted in hi.
  std::string Highlighted(uint8_t hi) const {
    if (Attr(11, 47) == hi && Attr(11, 52) == hi) return "OK";
    if (Attr(17, 47) == hi && Attr(17, 52) == hi) return "Cancel";
    return "none";
  }
  // Negative codes are extended keys given by scan code: -80 is queued as scan 80, Down. The
  // others are queued as characters.
  void Keys(std::initializer_list<int> codes) {
    for (const int code : codes) {
      if (code < 0) {
        host_.UntilWaiting().ExtendedKey(static_cast<uint8_t>(-code));
      } else {
        host_.UntilWaiting().Key(static_cast<uint8_t>(code));
      }
    }
  }

  txwtest::TempTree tree_;
  std::string spec_;
  int16_t attr_ = 0, mouse_ = 0;
};

constexpr int kEnter = 13, kEsc = 27, kTab = 9, kShiftTab = -15, kUp = -72, kDown = -80;

TEST_F(FindFileTest, AnEmptySpecListsTheOrdinaryFilesOfTheHomeDirectorySorted) {
  FillScreen();
  const std::vector<uint8_t> before = Cells();
  host_.UntilWaiting().Check([this] {
    EXPECT_EQ(Picture(6, 23, 20, 58),
              "┌─────────── FindFile ─────────────┐\n"
              "│                                  │\n"
              "│  Path: C:\\DATA\\*.*               │\n"
              "│  ┌──────────────┐                │\n"
              "│  │ A.TXT        ↑   ┌────────┐   │\n"
              "│  │ B.TXT        █   │   OK   │   │\n"
              "│  │ NOTES.DOC    ░   └────────┘   │\n"
              "│  │              ░                │\n"
              "│  │              ░                │\n"
              "│  │              ░                │\n"
              "│  │              ░   ┌────────┐   │\n"
              "│  │              ░   │ Cancel │   │\n"
              "│  │              ↓   └────────┘   │\n"
              "│  └──────────────┘                │\n"
              "└──────────────────────────────────┘");
    EXPECT_EQ(Attr(10, 41), 15);
    EXPECT_EQ(Attr(11, 41), 112);
    EXPECT_EQ(Attr(12, 41), 112);
    EXPECT_EQ(BarRow(14), 10);
    EXPECT_EQ(Attr(11, 28), 0x1F);
    EXPECT_EQ(Attr(21, 30), 8) << "the shadow below";
    EXPECT_EQ(Attr(7, 59), 8) << "the shadow on the right";
    EXPECT_EQ(Char(8, 32 + 11), 0) << "the pattern's NUL shows as a cell";
  });
  host_.UntilWaiting().Key(kEnter);
  EXPECT_EQ(Find(""), "C:\\DATA\\A.TXT");
  EXPECT_EQ(spec_, "C:\\DATA\\*.*");
  EXPECT_EQ(Cells(), before) << "the screen under the window comes back";
  EXPECT_EQ(DirectoryOf('C'), "DATA");
}

TEST_F(FindFileTest, NamesAreListedInTheOrderOfTheirCodePageBytes) {
  // A dot sorts below B, so A.TXT precedes AB.TXT, and by bytes é precedes ä, against the
  // alphabet.
  const struct {
    const char* directory;
    std::vector<std::string> hostNames;
    std::vector<std::string> listed;
  } cases[] = {
      {"PREFIX", {"ab.txt", "b", "a", "a.txt"}, {"A", "A.TXT", "AB.TXT", "B"}},
      // é (82h) and ä (84h) are bytes above 127: they sort after every ASCII name.
      {"HIGH", {"ä.txt", "z.txt", "é.txt", "1.txt"}, {"1.TXT", "Z.TXT", "é.TXT", "ä.TXT"}},
  };
  for (const auto& c : cases) {
    for (const std::string& name : c.hostNames)
      tree_.File("C/" + std::string(c.directory) + "/" + name);
    host_.UntilWaiting().Check([this, &c] { EXPECT_EQ(ListedNames(), c.listed) << c.directory; });
    host_.UntilWaiting().Key(kEsc);
    EXPECT_EQ(Find(std::string("C:\\") + c.directory), "") << c.directory;
  }
}

TEST_F(FindFileTest, BadPatternsAreReportedInTheErrorBox) {
  // A bare *.TXT is answered with the directory message although \DATA holds two such files; with
  // a path in front, as in \DATA\*.XYZ, the pattern itself is searched for.
  const struct {
    const char* spec;
    const char* rewritten;
    const char* message;
  } cases[] = {
      {"*.TXT", "*.TXT", "Illegal drive or directory!"},
      {"C:\\NOWHERE\\*.*", "C:\\NOWHERE\\*.*", "Illegal drive or directory!"},
      {"Q:", "Q:\\*.*", "Illegal drive or directory!"},
      {"C:\\DATA\\A+B", "C:\\DATA\\A+B", "Not a legal filename!"},
      {"\\DATA\\*.XYZ", "\\DATA\\*.XYZ", "No match found!"},
      {"C:\\DATA\\SUB\\*.*", "C:\\DATA\\SUB\\*.*", "No match found!"},
  };
  for (const auto& c : cases) {
    FillScreen();
    const std::vector<uint8_t> before = Cells();
    host_.UntilWaiting().Check(
        [this, &c] { EXPECT_EQ(RowText(11, 20, 19 + 27).find(c.message), 0u) << c.spec; });
    host_.UntilWaiting().Key(kEnter);
    EXPECT_EQ(Find(c.spec), "") << c.spec;
    EXPECT_EQ(spec_, c.rewritten) << c.spec;
    EXPECT_EQ(Cells(), before) << c.spec;
    EXPECT_EQ(DirectoryOf('C'), "DATA") << c.spec;
    EXPECT_EQ(Machine().dos().CurrentDrive(), 2) << c.spec;
  }
  EXPECT_EQ(host_.Bells(), 6);
}

TEST_F(FindFileTest, OneMatchComesBackAtOnceUpperCasedWithoutAWindow) {
  const std::vector<uint8_t> before = Cells();
  // No key is queued, since a single match must return without waiting for one; the mouse value 5
  // shows whether the reset, which would write -1, has run.
  EXPECT_EQ(Find("c:\\data\\one\\*.*", 0x1F, 5), "C:\\DATA\\ONE\\ONLY.TXT");
  EXPECT_EQ(mouse_, 5) << "left alone without a window";
  EXPECT_EQ(Cells(), before);
  EXPECT_TRUE(host_.Frames().empty());
  EXPECT_EQ(DirectoryOf('C'), "DATA");
  EXPECT_EQ(Find("\\data\\one\\only.txt"), "\\DATA\\ONE\\ONLY.TXT") << "no drive, none added";
}

TEST_F(FindFileTest, DirectoriesWithOrWithoutBackslashAndDriveRootsListAllFiles) {
  for (const char* spec : {"C:\\DATA", "C:\\DATA\\", "\\DATA"}) {
    host_.UntilWaiting().Check([this, spec] {
      EXPECT_EQ(ListedNames(), (std::vector<std::string>{"A.TXT", "B.TXT", "NOTES.DOC"})) << spec;
    });
    host_.UntilWaiting().Key(kEsc);
    EXPECT_EQ(Find(spec), "") << spec;
    // Only the last 8 characters are compared, DATA\*.*, because \DATA gets no drive put in front.
    EXPECT_EQ(spec_.substr(spec_.size() - 8), "DATA\\*.*") << spec;
  }
  host_.UntilWaiting().ExtendedKey(-kDown).Key(kEnter);
  EXPECT_EQ(Find("A:"), "A:\\Y.TXT");
  EXPECT_EQ(spec_, "A:\\*.*");
  EXPECT_EQ(Machine().dos().CurrentDrive(), 2) << "the home drive is current again";
}

TEST_F(FindFileTest, ADirectoryRelativeToTheHomeOneIsSearchedThere) {
  tree_.File("C/DATA/REL/X.DAT");
  tree_.File("C/DATA/REL/Y.DAT");
  tree_.File("C/DATA/REL/Z.TXT");
  const struct {
    const char* spec;
    const char* rewritten;
    std::vector<std::string> listed;
  } cases[] = {
      {"REL", "REL\\*.*", {"X.DAT", "Y.DAT", "Z.TXT"}},
      {"rel\\", "rel\\*.*", {"X.DAT", "Y.DAT", "Z.TXT"}},
      {"REL\\*.DAT", "REL\\*.DAT", {"X.DAT", "Y.DAT"}},
  };
  for (const auto& c : cases) {
    host_.UntilWaiting().Check([this, &c] { EXPECT_EQ(ListedNames(), c.listed) << c.spec; });
    host_.UntilWaiting().ExtendedKey(-kDown).Key(kEnter);
    EXPECT_EQ(Find(c.spec), "REL\\Y.DAT") << c.spec;
    EXPECT_EQ(spec_, c.rewritten) << c.spec;
    EXPECT_EQ(DirectoryOf('C'), "DATA") << c.spec;
  }
  EXPECT_EQ(Find("REL\\Z.TXT"), "REL\\Z.TXT") << "a single match";
}

TEST_F(FindFileTest, ALongPathIsShownShortenedWithItsNulCell) {
  tree_.File("C/BBS/FILES/MESSAGES/INBOUND/one.txt");
  tree_.File("C/BBS/FILES/MESSAGES/INBOUND/two.txt");
  host_.UntilWaiting().Check([this] {
    // The shortened path fills 19 cells, columns 32 to 50, and the NUL after it in column 51 reads
    // as a blank in RowText.
    EXPECT_EQ(RowText(8, 32, 51), "C:\\...INBOUND\\*.TXT ");
    EXPECT_EQ(Char(8, 51), 0);
    EXPECT_EQ(RowText(8, 52, 57), "      ");
  });
  host_.UntilWaiting().Key(kEsc);
  Find("C:\\BBS\\FILES\\MESSAGES\\INBOUND\\*.TXT");
}

// 30 files N01.TXT to N30.TXT: thumbStep is 4.
class FindFileScrollTest : public FindFileTest {
 protected:
  void SetUp() override {
    FindFileTest::SetUp();
    // Two-digit numbers keep the byte order equal to the number order. The files need only exist
    // by the time Find() runs.
    for (int i = 1; i <= 30; ++i) {
      tree_.File("C/MANY/N" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".TXT");
    }
  }
  // The track is the seven rows between the arrows on 10 and 18. Returns the thumb's row, or 0
  // without one, and fails the test on a second thumb or a foreign cell.
  int ThumbRow() const {
    int thumb = 0;
    for (int r = 11; r <= 17; ++r) {
      if (Char(r, 41) == 219) {
        EXPECT_EQ(thumb, 0) << "one thumb";
        thumb = r;
      } else {
        EXPECT_EQ(Char(r, 41), 176) << r;
      }
      EXPECT_EQ(Attr(r, 41), 112) << r;
    }
    return thumb;
  }
};

TEST_F(FindFileScrollTest, DownOnTheNinthRowScrollsAndMovesTheThumb) {
  // Eight Downs walk the bar from row 10 to 18 without scrolling, and the thumb stays on 11. The
  // ninth scrolls: name 10 gives 10 / 4 + 11 = 13. Going up, the ninth key scrolls as well, and
  // name 1 gives 1 / 4 + 11 = 11.
  for (int i = 0; i < 8; ++i) host_.UntilWaiting().ExtendedKey(-kDown);
  host_.UntilWaiting().Check([this] {
    EXPECT_EQ(BarRow(14), 18);
    EXPECT_EQ(ListedNames().front(), "N01.TXT");
    EXPECT_EQ(ThumbRow(), 11);
  });
  host_.UntilWaiting().ExtendedKey(-kDown);
  host_.UntilWaiting().Check([this] {
    EXPECT_EQ(BarRow(14), 18);
    EXPECT_EQ(ListedNames().front(), "N02.TXT");
    EXPECT_EQ(ListedNames().back(), "N10.TXT");
    EXPECT_EQ(ThumbRow(), 10 / 4 + 11);
  });
  for (int i = 0; i < 8; ++i) host_.UntilWaiting().ExtendedKey(-kUp);
  host_.UntilWaiting().Check([this] { EXPECT_EQ(BarRow(14), 10); });
  host_.UntilWaiting().ExtendedKey(-kUp);
  host_.UntilWaiting().Check([this] {
    EXPECT_EQ(BarRow(14), 10);
    EXPECT_EQ(ListedNames().front(), "N01.TXT");
    EXPECT_EQ(ThumbRow(), 1 / 4 + 11);
  });
  host_.UntilWaiting().Key(kEnter);
  EXPECT_EQ(Find("C:\\MANY\\*.TXT"), "C:\\MANY\\N01.TXT");
}

TEST_F(FindFileScrollTest, TheThumbStopsAtTheTrackEnd) {
  // Name 30 would give 30 / 4 + 11 = 18, the row of the lower arrow, so the thumb is held at 17.
  for (int i = 0; i < 29; ++i) host_.UntilWaiting().ExtendedKey(-kDown);
  host_.UntilWaiting().Check([this] {
    EXPECT_EQ(ListedNames().back(), "N30.TXT");
    EXPECT_EQ(ThumbRow(), 17);
  });
  host_.UntilWaiting().ExtendedKey(-kDown).Key(kEnter);
  EXPECT_EQ(Find("C:\\MANY\\*.TXT"), "C:\\MANY\\N30.TXT") << "Down on the last name stays";
}

TEST_F(FindFileTest, FocusCyclesWithTabAndShiftTabAndArrowsActOnlyOnTheList) {
  // Focus goes round list, OK, Cancel. Enter on the list or on OK returns the name under the bar,
  // on Cancel nothing; in the Down, Tab, Down, Down case the last two keys find the focus on OK,
  // so the bar stays on B.TXT.
  const struct {
    std::vector<int> keys;
    std::string highlighted;
    std::string result;
  } cases[] = {
      {{kTab}, "OK", "C:\\DATA\\A.TXT"},
      {{kTab, kTab}, "Cancel", ""},
      {{kTab, kTab, kTab}, "none", "C:\\DATA\\A.TXT"},
      {{kShiftTab}, "Cancel", ""},
      {{kShiftTab, kShiftTab}, "OK", "C:\\DATA\\A.TXT"},
      {{kShiftTab, kShiftTab, kShiftTab}, "none", "C:\\DATA\\A.TXT"},
      {{kUp}, "none", "C:\\DATA\\A.TXT"},
      {{kDown, kTab, kDown, kDown}, "OK", "C:\\DATA\\B.TXT"},
      {{kDown, kDown, kDown, kDown, 'x'}, "none", "C:\\DATA\\NOTES.DOC"},
      {{kTab, kTab, kEsc}, "", ""},
  };
  for (const auto& c : cases) {
    for (const int key : c.keys) Keys({key});
    if (!c.highlighted.empty()) {
      host_.UntilWaiting().Check([this, &c] {
        EXPECT_EQ(Highlighted(14), c.highlighted) << c.result;
        EXPECT_NE(BarRow(14), 0) << "the bar stays highlighted";
      });
      host_.UntilWaiting().Key(kEnter);
    }
    EXPECT_EQ(Find(""), c.result) << c.keys.size();
  }
}

TEST_F(FindFileTest, AttrZeroBecomes112WithYellowHighlights) {
  host_.UntilWaiting().Check([this] {
    EXPECT_EQ(Attr(11, 28), 112);
    EXPECT_EQ(BarRow(14), 10);
  });
  host_.UntilWaiting().Key(kEsc);
  EXPECT_EQ(Find("", 0), "");
  EXPECT_EQ(attr_, 112);
}

class MonochromeFindFileTest : public FindFileTest {
 protected:
  pc::MachineConfig MakeConfig() override {
    pc::MachineConfig config = FindFileTest::MakeConfig();
    config.adapter = pc::Adapter::kMonochrome;
    return config;
  }
};

// A bar in 112 would not show in a window that is itself 112, so there the highlight is 14, as in
// colour.
TEST_F(MonochromeFindFileTest, HighlightsInBlackOnGreyUnlessTheAttributeIs112) {
  host_.UntilWaiting().Check([this] { EXPECT_EQ(BarRow(112), 10); }).Key(kTab);
  host_.UntilWaiting().Check([this] { EXPECT_EQ(Highlighted(112), "OK"); }).Key(kEsc);
  Find("", 0x07);
  host_.UntilWaiting().Check([this] { EXPECT_EQ(BarRow(14), 10); }).Key(kEsc);
  Find("", 112);
}

// A click on a name moves the bar there, and a click on the name already under the bar chooses it,
// so A.TXT needs one click and NOTES.DOC two. Row 13 leaves the bar on B.TXT. In the last case two
// clicks on the lower arrow and one on the upper leave the bar on the second name, which OK
// returns.
TEST_F(FindFileTest, ClicksChooseMoveTheBarAndPressTheButtons) {
  // Rows 10 to 12 hold A.TXT, B.TXT and NOTES.DOC; row 13 is empty.
  const struct {
    std::vector<std::pair<int, int>> clicks;  // row, column
    std::string result;
  } cases[] = {
      {{{10, 30}}, "C:\\DATA\\A.TXT"},
      {{{12, 30}, {12, 35}}, "C:\\DATA\\NOTES.DOC"},
      {{{11, 30}, {13, 30}, {11, 30}}, "C:\\DATA\\B.TXT"},
      {{{11, 48}}, "C:\\DATA\\A.TXT"},
      {{{12, 30}, {17, 48}}, ""},
      {{{18, 41}, {18, 41}, {10, 41}, {11, 48}}, "C:\\DATA\\B.TXT"},
  };
  for (const auto& c : cases) {
    for (const auto& [row, column] : c.clicks) host_.UntilWaiting().Click(row, column);
    EXPECT_EQ(Find("", 0x1F, 1), c.result) << c.clicks.size();
    EXPECT_EQ(mouse_, -1) << "the reset's answer";
    EXPECT_TRUE(Machine().mouse().CursorShown()) << "the pointer stays shown";
  }
}

TEST_F(FindFileTest, AClickOnAnEmptyRowOnlyGivesTheListTheFocus) {
  // Tab first moves the focus to OK; without it the click's effect on the focus would not show.
  host_.UntilWaiting().Key(kTab).Click(14, 30);
  host_.UntilWaiting().Check([this] {
    EXPECT_EQ(Highlighted(14), "none");
    EXPECT_EQ(BarRow(14), 10);
  });
  host_.UntilWaiting().Key(kEnter);
  EXPECT_EQ(Find("", 0x1F, 1), "C:\\DATA\\A.TXT");
}

TEST_F(FindFileScrollTest, HoldingTheDownArrowScrollsStepByStep) {
  host_.UntilWaiting().MouseTo(18, 41).MouseDown().Wait(std::chrono::milliseconds(2000)).MouseUp();
  host_.UntilWaiting().Check([this] { EXPECT_GT(ListedNames().front(), std::string("N01.TXT")); });
  host_.UntilWaiting().Key(kEnter);
  // That makes about 34 steps in 2 s: 1 at once, 1 at 400 ms, 32 in the remaining 1.6 s. The list
  // allows 29, and the lower bound asks for 19, which leaves room for uneven timing.
  const std::string chosen = Find("C:\\MANY\\*.TXT", 0x1F, 1);
  // Held for 2 s: the first step at once, the next after 400 ms, then 20 a second.
  EXPECT_GE(chosen, "C:\\MANY\\N20.TXT");
  EXPECT_LE(chosen, "C:\\MANY\\N30.TXT");
}

}  // namespace
}  // namespace txw
