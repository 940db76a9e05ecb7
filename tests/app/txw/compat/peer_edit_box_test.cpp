/*
 * Drives the edit box from an argument list to its exit status and answer, with scripted keys in
 * place of a person. Except in the last test, the keys are queued on host_ before the box starts,
 * because RunEditBox reads them as it runs and returns when the dialogue ends. The arguments pass
 * through ParsePeerCommandLine and then PreparePeerBoxes, which supplies the contents to edit. The
 * last test stops at that second step, where a path that is no regular file is refused.
 */
#include "app/txw/compat/peer_edit_box.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/txw/compat/peer_boxes.h"
#include "app/txw/compat/peer_command_line.h"
#include "app/txw/option_parsing.h"
#include "platform/services/console.h"
#include "platform/services/key.h"
#include "tests/lib/txwinlib/dialog_fixture.h"
#include "tests/support/temp_tree.h"

namespace txwcmd {
namespace {

using Args = std::vector<std::string>;
using Keys = std::function<void(host::HeadlessHost&)>;

class PeerEditBoxTest : public txwtest::DialogTest {
 protected:
  // Runs dialog's edit box on a file holding `contents`.
  int Run(const Args& options, const std::string& contents, std::string& answer) {
    const std::string path = tree_.File("edit.txt", contents).string();
    Args args = options;
    // Options go before the box they apply to. The two zeros leave the height and width to the
    // box, which fits itself to the text.
    for (const std::string& a :
         {std::string("--editbox"), path, std::string("0"), std::string("0")})
      args.push_back(a);
    const PeerCommandLine line = ParsePeerCommandLine(Personality::kDialog, args);
    EXPECT_EQ(line.outcome, PeerCommandLine::Outcome::kRun) << line.text;
    // EXPECT_EQ lets the function go on after a failure, so this keeps front() off an empty
    // vector; -1 matches no status the tests expect.
    if (line.boxes.empty()) return -1;
    svc::Console().SetColours(7, 0);
    svc::Console().Clear();
    const std::vector<PeerBox> boxes = PreparePeerBoxes(line.boxes);
    return RunEditBox(Personality::kDialog, boxes.front().request, *boxes.front().contents, answer);
  }
  txwtest::TempTree tree_;
};

TEST_F(PeerEditBoxTest, AnswersTheTextAsDialogWritesIt) {
  const std::string s = "\xC5\x9D";  // a letter the screen shows as "?"
  // Tab leaves the text for OK. Enter alone would not do, since inside the text it splits a line.
  const Keys ok = [](auto& h) { h.UntilWaiting().Key(9).Key(13); };
  // The status is 0 for OK, 1 for Cancel, 2 for Help, 3 for Extra and 255 for Esc. Two Tabs and
  // Enter press Cancel, or Extra when that button is added; the extended Tab goes backwards, from
  // the text round to Help, the last button. In the split case, Right puts the cursor after the a,
  // so Enter leaves a and b on lines of their own.
  const struct {
    const char* name;
    Args options;
    std::string contents;
    Keys keys;
    int status;
    std::string answer;
  } cases[] = {
      {"unchanged, byte for byte",
       {},
       "a\tb\r\n" + s + "ema\n\nend\n",
       ok,
       0,
       "a\tb\r\n" + s + "ema\n\nend\n"},
      {"every line ends with a newline", {}, "one\ntwo", ok, 0, "one\ntwo\n"},
      {"an empty file is one empty line", {}, "", ok, 0, "\n"},
      {"Enter splits a line",
       {},
       "ab\n",
       [](auto& h) { h.UntilWaiting().ExtendedKey(pc::scan::kRight).Key(13).Key(9).Key(13); },
       0,
       "a\nb\n"},
      {"an edit beside a character the screen lacks",
       {},
       s + "ema\n",
       [](auto& h) { h.UntilWaiting().ExtendedKey(pc::scan::kEnd).Type("s").Key(9).Key(13); },
       0,
       s + "emas\n"},
      {"Cancel", {}, "x\n", [](auto& h) { h.UntilWaiting().Key(9).Key(9).Key(13); }, 1, ""},
      {"Extra",
       {"--extra-button", "--help-button"},
       "x\n",
       [](auto& h) { h.UntilWaiting().Key(9).Key(9).Key(13); },
       3,
       ""},
      {"Help",
       {"--extra-button", "--help-button"},
       "x\n",
       [](auto& h) { h.UntilWaiting().ExtendedKey(pc::scan::kTab).Key(13); },
       2,
       ""},
      {"Esc", {}, "x\n", [](auto& h) { h.UntilWaiting().Key(27, pc::scan::kEsc); }, 255, ""},
  };
  for (const auto& c : cases) {
    c.keys(host_);
    std::string answer;
    EXPECT_EQ(Run(c.options, c.contents, answer), c.status) << c.name;
    EXPECT_EQ(answer, c.answer) << c.name;
    // A key left over would be read by the next case's box.
    EXPECT_TRUE(host_.ScriptDone()) << c.name;
  }
}

// The box stays whole on the screen at the sizes and places scripts ask for.
TEST_F(PeerEditBoxTest, StaysWholeAtEverySize) {
  const std::string path = tree_.File("long.txt", std::string(300, 'x') + "\n").string();
  for (const Args& size : {Args{"3", "5"}, Args{"60", "300"}, Args{"-1", "-1"}, Args{"0", "0"}}) {
    for (const Args& place : {Args{}, Args{"--begin", "20", "70"}}) {
      Args args = place;
      args.insert(args.end(), {"--editbox", path, size[0], size[1]});
      txwtest::ScreenRows shown;
      host_.UntilWaiting().Check([&] { shown = TextRows(); }).Key(27, pc::scan::kEsc);
      const PeerCommandLine line = ParsePeerCommandLine(Personality::kDialog, args);
      const std::vector<PeerBox> boxes = PreparePeerBoxes(line.boxes);
      svc::Console().SetColours(7, 0);
      svc::Console().Clear();
      std::string answer;
      EXPECT_EQ(
          RunEditBox(Personality::kDialog, boxes.front().request, *boxes.front().contents, answer),
          255);
      const txwtest::BoxReport report = txwtest::CheckBoxes(shown);
      std::string faults;
      for (const std::string& fault : report.faults) faults += fault + "\n";
      EXPECT_TRUE(report.faults.empty()) << size[0] << "x" << size[1] << "\n" << faults;
      // A screen without a box would have no faults either, so finding none is not enough.
      EXPECT_FALSE(report.boxes.empty());
    }
  }
}

// Fitted to a long text, the box is as large as dialog's at most: 64 columns and the screen's
// rows less four, centred, so that the text scrolls inside it.
TEST_F(PeerEditBoxTest, AFittedBoxIsNoLargerThanDialogs) {
  std::string text;
  // The text overflows both ways: 40 lines against 21 rows, 100 characters against 64 columns.
  for (int i = 1; i <= 40; ++i) text += std::string(100, 'x') + "\n";
  host_.UntilWaiting()
      .Check([&] {
        // Rows 3 to 23 make 21, which is 25 less four, and columns 9 to 72 make 64, with eight of
        // the 80 free on each side.
        EXPECT_EQ(Char(3, 9), 201) << "the top-left corner";
        EXPECT_EQ(Char(23, 72), 188) << "the bottom-right corner";
        EXPECT_EQ(RowText(2), std::string(80, ' '));
      })
      .Key(27, pc::scan::kEsc);
  std::string answer;
  EXPECT_EQ(Run({}, text, answer), 255);
}

TEST_F(PeerEditBoxTest, OnlyARegularFileIsEdited) {
  const txwtest::TempTree tree;
  tree.Dir("folder");
  for (const std::string& path : {(tree / "folder").string(), (tree / "missing").string()}) {
    // Parsing accepts both paths, so it stays outside EXPECT_THROW: the error has to come from
    // PreparePeerBoxes.
    const PeerCommandLine line =
        ParsePeerCommandLine(Personality::kDialog, {"--editbox", path, "0", "0"});
    EXPECT_THROW(PreparePeerBoxes(line.boxes), UsageError) << path;
  }
}

}  // namespace
}  // namespace txwcmd
