/*
 * Runs the input menu on scripted keys and clicks and checks its exit status and answer: the tag
 * for OK, RENAMED with the tag and new text for a changed item, HELP with the tag for Help, and
 * nothing for Cancel or Esc. The script is queued on host_ before RunInputMenu starts, which
 * consumes it. A rename takes two stages within one run: the button opens the item for editing,
 * and a further Enter accepts the text and ends the box.
 */
#include "app/txw/compat/peer_input_menu.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/txw/compat/peer_command_line.h"
#include "platform/services/console.h"
#include "platform/services/key.h"
#include "tests/lib/txwinlib/dialog_fixture.h"

namespace txwcmd {
namespace {

using Args = std::vector<std::string>;
using Keys = std::function<void(host::HeadlessHost&)>;

class InputMenuTest : public txwtest::DialogTest {
 protected:
  int Run(const Args& options, std::string& answer) {
    Args args = options;
    // After the text come three sizes, where zero leaves the choice to the box, and then the
    // entries as pairs of tag and item.
    for (const char* a : {"--inputmenu", "Settings", "0", "0", "0", "Username:", "ann",
                          "UID:", "1000", "GID:", "100"}) {
      args.emplace_back(a);
    }
    const PeerCommandLine line = ParsePeerCommandLine(Personality::kDialog, args);
    EXPECT_EQ(line.outcome, PeerCommandLine::Outcome::kRun) << line.text;
    if (line.boxes.empty()) return -1;
    svc::Console().SetColours(7, 0);
    svc::Console().Clear();
    return RunInputMenu(Personality::kDialog, line.boxes.front(), answer);
  }

  // The cell where `text` first shows, (0, 0) when it does not.
  std::pair<int, int> Where(const std::string& text) const {
    const txwtest::ScreenRows rows = TextRows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const std::size_t at = rows[r].find(text);
      if (at != std::string::npos) return {static_cast<int>(r) + 1, static_cast<int>(at) + 1};
    }
    return {0, 0};
  }
};

TEST_F(InputMenuTest, AnswersAsDialogDoes) {
  const auto key = [](int code) {
    // The code is captured by value because the returned lambda outlives this call.
    return [code](auto& h) { h.UntilWaiting().Key(static_cast<uint8_t>(code)); };
  };
  const auto down = [](auto& h) { h.UntilWaiting().ExtendedKey(pc::scan::kDown); };
  const auto type = [](auto& h, std::string_view text) { h.UntilWaiting().Type(text); };
  const auto enter = key(13), tab = key(9);
  const struct {
    const char* name;
    Args options;
    Keys keys;
    int status;
    std::string answer;
  } cases[] = {
      {"Enter answers the tag", {}, enter, 0, "Username:"},
      {"the bar moved",
       {},
       [&](auto& h) {
         down(h);
         enter(h);
       },
       0,
       "UID:"},
      {"a tag's first letter, in either case",
       {},
       [&](auto& h) {
         type(h, "g");
         enter(h);
       },
       0,
       "GID:"},
      {"--default-item", {"--default-item", "GID:"}, enter, 0, "GID:"},
      {"Rename edits the item from its start",
       {},
       [&](auto& h) {
         // Down moves to UID:, Tab to Rename, and Enter opens the item with the cursor before its
         // first character, so typing 2 turns 1000 into 21000.
         down(h);
         tab(h);
         enter(h);
         type(h, "2");
         enter(h);
       },
       3,
       "RENAMED UID: 21000"},
      {"Esc puts the item back",
       {},
       [&](auto& h) {
         tab(h);
         enter(h);
         type(h, "x");
         // This Esc ends the editing and not the box. Rename is still the current button, so the
         // extended Tab steps back to OK, and Enter then answers the tag.
         h.UntilWaiting().Key(27, pc::scan::kEsc);
         h.UntilWaiting().ExtendedKey(pc::scan::kTab);
         enter(h);
       },
       0,
       "Username:"},
      {"Cancel",
       {},
       [&](auto& h) {
         tab(h);
         tab(h);
         enter(h);
       },
       1,
       ""},
      {"Left goes round to Cancel",
       {},
       [&](auto& h) {
         // The buttons form a ring of OK, Rename and Cancel, so one step left of OK is Cancel.
         h.UntilWaiting().ExtendedKey(pc::scan::kLeft);
         enter(h);
       },
       1,
       ""},
      {"--help-button",
       {"--help-button"},
       [&](auto& h) {
         down(h);
         for (int i = 0; i < 3; ++i) tab(h);
         enter(h);
       },
       2,
       "HELP UID:"},
      {"--no-cancel leaves Cancel out",
       {"--no-cancel"},
       [&](auto& h) {
         // With only two buttons left, the second Tab comes back to OK.
         tab(h);
         tab(h);
         enter(h);
       },
       0,
       "Username:"},
      {"Esc", {}, [](auto& h) { h.UntilWaiting().Key(27, pc::scan::kEsc); }, 255, ""},
      {"--default-button",
       {"--default-button", "extra"},
       [&](auto& h) {
         // Rename is current from the start here, so this Enter opens the item without a Tab
         // before it, and x typed before "ann" gives "xann".
         enter(h);
         type(h, "x");
         enter(h);
       },
       3,
       "RENAMED Username: xann"},
  };
  for (const auto& c : cases) {
    c.keys(host_);
    std::string answer;
    EXPECT_EQ(Run(c.options, answer), c.status) << c.name;
    EXPECT_EQ(answer, c.answer) << c.name;
    EXPECT_TRUE(host_.ScriptDone()) << c.name;
  }
}

TEST_F(InputMenuTest, ShowsTheLabelsGiven) {
  host_.UntilWaiting()
      .Check([&] {
        EXPECT_NE(Where("Create").first, 0);
        EXPECT_NE(Where("Edit").first, 0);
        EXPECT_EQ(Where("Rename").first, 0);
        // The items line up two cells past the longest tag: "Username:" has 9 characters, so
        // "UID:" with its 4 is followed by 7 spaces.
        EXPECT_NE(Where("UID:       1000").first, 0);
      })
      .Key(27, pc::scan::kEsc);
  std::string answer;
  EXPECT_EQ(Run({"--ok-label", "Create", "--extra-label", "Edit"}, answer), 255);
}

TEST_F(InputMenuTest, ARenamedItemKeepsTheCharactersTheScreenLacks) {
  host_.UntilWaiting().Key(9).Key(13).UntilWaiting().Type("x").Key(13);
  // The literal is split because "e" is a hex digit and would otherwise be read as part of the
  // escape before it.
  const PeerCommandLine line =
      ParsePeerCommandLine(Personality::kDialog, {"--inputmenu", "Hi", "0", "0", "0", "name:",
                                                  "\xC5\x9D"
                                                  "ema"});
  std::string answer;
  EXPECT_EQ(RunInputMenu(Personality::kDialog, line.boxes.front(), answer), 3);
  EXPECT_EQ(answer,
            "RENAMED name: x\xC5\x9D"
            "ema");
}

TEST_F(InputMenuTest, ALongTagLeavesRoomToRename) {
  // At 90 characters the tag is wider than the 80 columns of the screen. The item must still be
  // visible while it is edited, and the answer must carry the tag whole.
  const std::string tag(90, 't');
  txwtest::BoxReport report;
  host_.UntilWaiting()
      .Key(9)
      .Key(13)
      .UntilWaiting()
      .Type("x")
      .UntilWaiting()
      .Check([&] {
        report = txwtest::CheckBoxes(TextRows());
        EXPECT_NE(Where("xone").first, 0) << "the item shows as it is typed";
      })
      .Key(13);
  const PeerCommandLine line =
      ParsePeerCommandLine(Personality::kDialog, {"--inputmenu", "Hi", "0", "0", "0", tag, "one"});
  std::string answer;
  EXPECT_EQ(RunInputMenu(Personality::kDialog, line.boxes.front(), answer), 3);
  EXPECT_EQ(answer, "RENAMED " + tag + " xone");
  for (const std::string& fault : report.faults) ADD_FAILURE() << fault;
}

TEST_F(InputMenuTest, TheMouseReachesEveryPart) {
  // The places, from the box as it opens.
  std::pair<int, int> uid, rename, cancel;
  host_.UntilWaiting()
      .Check([&] {
        uid = Where("UID:");
        rename = Where("Rename");
        cancel = Where("Cancel");
      })
      .Key(27, pc::scan::kEsc);
  std::string answer;
  Run({}, answer);
  // A text that was not found has row 0, which makes the product 0. ASSERT_NE then ends the test,
  // since clicks at such a place would prove nothing.
  ASSERT_NE(uid.first * rename.first * cancel.first, 0);
  const auto click = [&](std::pair<int, int> at, int button = 0) {
    host_.UntilWaiting().Click(at.first, at.second, button);
  };

  // A click makes an entry current, a second one chooses it.
  click(uid);
  click(uid);
  answer.clear();
  EXPECT_EQ(Run({}, answer), 0);
  EXPECT_EQ(answer, "UID:");

  // A button acts on its first click, unlike an entry. This run starts from the arguments again,
  // so the 9 goes before 1000.
  click(uid);
  click(rename);
  host_.UntilWaiting().Type("9").Key(13);
  answer.clear();
  EXPECT_EQ(Run({}, answer), 3);
  EXPECT_EQ(answer, "RENAMED UID: 91000");

  click(cancel);
  answer.clear();
  EXPECT_EQ(Run({}, answer), 1);
  // The right button cancels even on an entry, which a left click would make current.
  click(uid, 1);
  EXPECT_EQ(Run({}, answer), 1);
  EXPECT_EQ(answer, "");
  EXPECT_TRUE(host_.ScriptDone());
}

}  // namespace
}  // namespace txwcmd
