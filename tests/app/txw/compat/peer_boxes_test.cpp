/*
 * Runs dialog and whiptail command lines on a headless screen and compares the status, the answer
 * text and often the screen itself with what is expected. A test first queues its keys, clicks and
 * looks at the screen on the fixture's host, then calls Run, which parses the command line,
 * prepares its boxes and runs them while the queued script plays. The order matters, since Run
 * comes back only when the boxes have ended. The host is shared by the cases of a table, so many
 * of the tests also check that a case has used up its script.
 */
#include "app/txw/compat/peer_boxes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/txw/compat/peer_command_line.h"
#include "app/txw/option_parsing.h"
#include "platform/services/console.h"
#include "platform/services/key.h"
#include "tests/lib/txwinlib/dialog_fixture.h"
#include "tests/support/box_check.h"
#include "tests/support/input_source.h"
#include "tests/support/temp_tree.h"

namespace txwcmd {
namespace {

using Args = std::vector<std::string>;
using Keys = std::function<void(host::HeadlessHost&)>;
constexpr Personality kDialog = Personality::kDialog;
constexpr Personality kWhiptail = Personality::kWhiptail;

// Adds two things to the dialog fixture: running a whole command line, and clicking a text that is
// looked up on the screen. Both work on the fixture's host and screen, so a test must finish with
// one Run before it queues the script of the next.
class PeerBoxTest : public txwtest::DialogTest {
 protected:
  // Runs the command line's boxes as the program does; gives the last status and leaves the
  // answers in `answer`.
  int Run(Personality p, const Args& args, std::string& answer, const std::string& input = "") {
    const PeerCommandLine line = ParsePeerCommandLine(p, args);
    // This is an EXPECT because gtest's ASSERT macros can only be used in functions that return
    // void. A command line that does not parse as expected is therefore reported, with the
    // parser's text, and the run still goes on.
    EXPECT_EQ(line.outcome, PeerCommandLine::Outcome::kRun) << line.text;
    // Each run starts on a blank screen, as the program does.
    svc::Console().SetColours(7, 0);
    // The screen is cleared before the boxes and not after them. What the last box leaves behind
    // can therefore be read once Run has returned, which the shadow, gauge and progress box tests
    // depend on.
    svc::Console().Clear();
    // The line source reads from this file's descriptor, so the file is declared first and is
    // destroyed after its reader. Without an `input` argument the boxes find no lines to read,
    // which is what ends a gauge or a progress box at once.
    const txwtest::FileWith lines(input);
    LineSource in(lines.fd());
    std::vector<std::string> problems;
    // The boxes are prepared before RunPeerBoxes is entered, so a UsageError from preparing them
    // leaves this method with no box drawn.
    const int status = RunPeerBoxes(p, PreparePeerBoxes(line.boxes), answer, in, problems);
    return status;
  }

  // Clicks the middle of the first text on the screen, once the box waits.
  Keys ClickOn(const std::string& text) {
    // The text is captured by value here and again in the inner callback, because both run after
    // ClickOn has returned and its argument may be gone. The host is captured by reference; it is
    // the fixture's own and outlives the script.
    return [this, text](host::HeadlessHost& h) {
      h.UntilWaiting().Check([this, &h, text] {
        const txwtest::ScreenRows rows = TextRows();
        for (std::size_t r = 0; r < rows.size(); ++r) {
          // The first match from the top of the screen wins, and the leftmost one in its row. A
          // label that also occurs in the title or the message above the buttons would be clicked
          // there instead, so the texts of the cases must keep clear of the labels they click.
          const std::size_t at = rows[r].find(text);
          if (at == std::string::npos) continue;
          // Indexes count from 0 and the screen from 1. A text of 4 letters found at index 10
          // covers columns 11 to 14, and the click goes to 10 + 1 + 2 = 13. The click is given
          // from inside the callback because the place is known only once the box has been drawn.
          h.Click(static_cast<int>(r + 1), static_cast<int>(at + 1 + text.size() / 2));
          return;
        }
        // Reached only when no row holds the text; the failure is recorded and no click is given.
        ADD_FAILURE() << text << " is not on the screen";
      });
    };
  }
};

// Holding the key back until the box waits ties it to that box; in a chain, each key then goes to
// the box it is meant for and not to the one before.
const Keys kEnter = [](auto& h) { h.UntilWaiting().Key(13); };
const Keys kEscape = [](auto& h) { h.UntilWaiting().Key(27, pc::scan::kEsc); };

// One table covers the boxes of both programs, a row for each behaviour. The rows run in order on
// the same host, so a key left over by one of them would reach the box of the next.
TEST_F(PeerBoxTest, EachBoxAnswersAsTheProgramDoes) {
  const Args menu{"--menu", "Pick", "0", "0", "0", "apple", "Red", "bean", "Green"};
  // Each entry is a tag, an item and a state. The first and last entries start marked, and the
  // last tag holds a blank, so that the quoting rules show: the untouched list answers "a" "c c"
  // in whiptail, a 'c c' with --single-quoted, and one tag to a line with --separate-output.
  const Args check{"--checklist", "Pick", "0", "0",   "0",   "a", "A",
                   "on",          "b",    "B", "off", "c c", "C", "on"};
  const Args radio{"--radiolist", "Pick", "0", "0", "0", "a", "A", "on", "b", "B", "off"};
  // `front` is taken by value so that it can be extended and returned. The options go in front
  // because they apply to the box that comes after them.
  auto with = [](Args front, const Args& back) {
    front.insert(front.end(), back.begin(), back.end());
    return front;
  };
  // The statuses are 0 for OK or Yes, 1 for No or Cancel and 255 for Esc. The answer is compared
  // whole, so quotes, separators and the newline at the end of a form's field count too.
  const struct {
    const char* name;
    // The programs differ in how Tab treats a list. In whiptail the list takes its turn: list, Ok,
    // Cancel, and the list again, and arrows do nothing while a button has the focus. In dialog
    // Tab goes only between the buttons, and the list keeps its arrows and Space throughout. That
    // is why Tab, Tab, Enter answers Cancel in whiptail's menu and OK in dialog's.
    Personality personality;
    Args args;
    // In an input box the field has the focus first, so Tab leads to OK and a second Tab to
    // Cancel. With --nocancel the second Tab comes back to the field instead, where a typed z
    // becomes the answer. A time box differs: Tab stays in its field, and Enter after it still
    // gives the time.
    Keys keys;
    int status;
    std::string answer;
  } cases[] = {
      {"msgbox Enter", kWhiptail, {"--msgbox", "Hi", "8", "40"}, kEnter, 0, ""},
      {"msgbox Esc", kDialog, {"--msgbox", "Hi", "8", "40"}, kEscape, 255, ""},
      {"yesno Enter", kWhiptail, {"--yesno", "Sure?", "8", "40"}, kEnter, 0, ""},
      {"yesno N answers No",
       kDialog,
       {"--yesno", "Sure?", "8", "40"},
       [](auto& h) { h.UntilWaiting().Type("n"); },
       1,
       ""},
      {"yesno Tab moves to No",
       kWhiptail,
       {"--yesno", "Sure?", "8", "40"},
       [](auto& h) { h.UntilWaiting().Key(9).Key(13); },
       1,
       ""},
      {"--defaultno starts on No",
       kWhiptail,
       {"--defaultno", "--yesno", "Sure?", "0", "0"},
       kEnter,
       1,
       ""},
      {"--default-button no",
       kDialog,
       {"--default-button", "no", "--yesno", "Sure?", "0", "0"},
       kEnter,
       1,
       ""},
      {"the labels given, chosen by their letters",
       kWhiptail,
       {"--yes-button", "Keep", "--no-button", "Drop", "--yesno", "Sure?", "0", "0"},
       [](auto& h) { h.UntilWaiting().Type("d"); },
       1,
       ""},
      {"yesno Esc", kDialog, {"--yesno", "Sure?", "0", "0"}, kEscape, 255, ""},
      {"inputbox typed after its first text",
       kWhiptail,
       {"--inputbox", "Name", "10", "40", "Ann"},
       [](auto& h) { h.UntilWaiting().Type("e").Key(13); },
       0,
       "Anne"},
      {"inputbox UTF-8",
       kDialog,
       {"--inputbox", "Name", "0", "0", "Zo\xC3\xAB"},
       kEnter,
       0,
       "Zo\xC3\xAB"},
      // Characters code page 437 lacks are shown as stand-ins but come back as given.
      {"inputbox keeps what the screen cannot show",
       kDialog,
       {"--inputbox", "Name", "0", "0", "\xE6\x97\xA5 a\xE2\x82\xAC"},
       [](auto& h) { h.UntilWaiting().Type("b").Key(13); },
       0,
       "\xE6\x97\xA5 a\xE2\x82\xAC"
       "b"},
      {"--max-input stops the typing",
       kDialog,
       {"--max-input", "5", "--inputbox", "Name", "0", "0", "abc"},
       [](auto& h) { h.UntilWaiting().Type("defg").Key(13); },
       0,
       "abcde"},
      {"--max-input keeps a longer first text",
       kDialog,
       {"--max-input", "5", "--inputbox", "Name", "0", "0", "abcdefgh"},
       kEnter,
       0,
       "abcdefgh"},
      {"inputbox Cancel",
       kDialog,
       {"--inputbox", "Name", "0", "0"},
       [](auto& h) { h.UntilWaiting().Type("x").Key(9).Key(9).Key(13); },
       1,
       ""},
      {"--nocancel leaves one button: Tab from it goes back to the field",
       kWhiptail,
       {"--nocancel", "--inputbox", "Name", "0", "0"},
       [](auto& h) { h.UntilWaiting().Key(9).Key(9).Type("z").Key(13); },
       0,
       "z"},
      {"inputbox Esc", kWhiptail, {"--inputbox", "Name", "0", "0", "Ann"}, kEscape, 255, ""},
      {"passwordbox",
       kDialog,
       {"--passwordbox", "PIN", "0", "0"},
       [](auto& h) { h.UntilWaiting().Type("1234").Key(13); },
       0,
       "1234"},
      {"menu gives the tag", kWhiptail, menu,
       [](auto& h) { h.UntilWaiting().ExtendedKey(pc::scan::kDown).Key(13); }, 0, "bean"},
      {"menu from --default-item", kWhiptail, with({"--default-item", "bean"}, menu), kEnter, 0,
       "bean"},
      {"menu Esc", kDialog, menu, kEscape, 255, ""},
      {"whiptail's menu: Tab to Ok, then to Cancel", kWhiptail, menu,
       [](auto& h) { h.UntilWaiting().Key(9).Key(9).Key(13); }, 1, ""},
      {"whiptail's menu: the list keeps its keys only while it has the focus", kWhiptail, menu,
       [](auto& h) { h.UntilWaiting().Key(9).ExtendedKey(pc::scan::kDown).Key(9).Key(9).Key(13); },
       0, "apple"},
      {"dialog's menu: Tab to Cancel, the list still moves", kDialog, menu,
       [](auto& h) { h.UntilWaiting().Key(9).ExtendedKey(pc::scan::kDown).Key(13); }, 1, ""},
      {"dialog's menu: Tab round to OK", kDialog, menu,
       [](auto& h) { h.UntilWaiting().ExtendedKey(pc::scan::kDown).Key(9).Key(9).Key(13); }, 0,
       "bean"},
      {"--no-cancel: Tab stays on OK", kDialog, with({"--no-cancel"}, menu),
       [](auto& h) { h.UntilWaiting().Key(9).Key(13); }, 0, "apple"},
      {"--nocancel: Tab from Ok goes back to the list", kWhiptail, with({"--nocancel"}, menu),
       [](auto& h) { h.UntilWaiting().Key(9).Key(9).ExtendedKey(pc::scan::kDown).Key(13); }, 0,
       "bean"},
      {"a menu's Up on its first entry stays", kDialog, menu,
       [](auto& h) { h.UntilWaiting().ExtendedKey(pc::scan::kUp).Key(13); }, 0, "apple"},
      {"a check list's Down on its last entry stays", kWhiptail, check,
       [](auto& h) {
         // End goes to "c c", Down must stay there, and Space then clears its mark, which leaves
         // "a" alone. If Down wrapped round to the first entry, Space would clear "a" and the
         // answer would be "c c".
         h.UntilWaiting()
             .ExtendedKey(pc::scan::kEnd)
             .ExtendedKey(pc::scan::kDown)
             .Type(" ")
             .Key(13);
       },
       0, "\"a\""},
      {"a menu's letters in either case",
       kWhiptail,
       {"--menu", "Pick", "0", "0", "0", "x", "X", "Y", "Y"},
       [](auto& h) { h.UntilWaiting().Type("y").Key(13); },
       0,
       "Y"},
      {"dialog's check list quotes a tag only where needed", kDialog, check,
       [](auto& h) { h.UntilWaiting().ExtendedKey(pc::scan::kDown).Type(" ").Key(13); }, 0,
       "a b \"c c\""},
      {"whiptail's check list quotes every tag", kWhiptail, check, kEnter, 0, "\"a\" \"c c\""},
      {"--separate-output", kWhiptail, with({"--separate-output"}, check), kEnter, 0, "a\nc c\n"},
      {"--single-quoted", kDialog, with({"--single-quoted"}, check), kEnter, 0, "a 'c c'"},
      {"whiptail's check list: Tab to OK, then to Cancel", kWhiptail, check,
       [](auto& h) { h.UntilWaiting().Key(9).Key(9).Key(13); }, 1, ""},
      {"dialog's check list: Tab to Cancel, the list still takes Space", kDialog, check,
       [](auto& h) { h.UntilWaiting().Key(9).Type(" ").Key(9).Key(13); }, 0, "\"c c\""},
      {"dialog's check list: Tab, Enter on Cancel", kDialog, check,
       [](auto& h) { h.UntilWaiting().Key(9).Key(13); }, 1, ""},
      {"a check list's letters in either case",
       kDialog,
       {"--checklist", "Pick", "0", "0", "0", "x", "X", "off", "Y", "Y", "off"},
       [](auto& h) { h.UntilWaiting().Type("y ").Key(13); },
       0,
       "Y"},
      {"check list Esc", kWhiptail, check, kEscape, 255, ""},
      {"--nocancel: Tab from OK goes back to the list", kWhiptail, with({"--nocancel"}, check),
       [](auto& h) { h.UntilWaiting().Key(9).Key(9).Type(" ").Key(13); }, 0, "\"c c\""},
      {"radio list moves the mark", kWhiptail, radio,
       [](auto& h) { h.UntilWaiting().ExtendedKey(pc::scan::kDown).Type(" ").Key(13); }, 0, "b"},
      {"radio list as it starts", kDialog, radio, kEnter, 0, "a"},
      {"a list from --default-item", kWhiptail, with({"--default-item", "b"}, radio),
       [](auto& h) { h.UntilWaiting().Type(" ").Key(13); }, 0, "b"},
      {"timebox gives the time it starts with",
       kDialog,
       {"--timebox", "Wake", "0", "0", "12", "34", "56"},
       kEnter,
       0,
       "12:34:56"},
      {"timebox typed over, Tab staying in the field",
       kDialog,
       {"--timebox", "Wake", "0", "0", "12", "34", "56"},
       [](auto& h) { h.UntilWaiting().Type("0745").Key(9).UntilWaiting().Key(13); },
       0,
       "07:45:56"},
      {"calendar gives the date it starts with",
       kDialog,
       {"--calendar", "Pick", "0", "0", "5", "3", "2027"},
       kEnter,
       0,
       "05/03/2027"},
      {"calendar on today's date, the headless clock's",
       kDialog,
       {"--calendar", "Pick", "0", "0"},
       kEnter,
       0,
       "22/12/2026"},
      {"calendar today's year for a year of 0",
       kDialog,
       {"--calendar", "Pick", "0", "0", "1", "2", "0"},
       kEnter,
       0,
       "01/02/2026"},
      {"calendar Esc",
       kDialog,
       {"--calendar", "Pick", "0", "0", "5", "3", "2027"},
       kEscape,
       255,
       ""},
      {"timebox Esc", kDialog, {"--timebox", "Wake", "0", "0", "12", "34", "56"}, kEscape, 255, ""},
      {"pause OK",
       kDialog,
       {"--pause", "Hold", "0", "0", "20"},
       [](auto& h) { h.Wait(std::chrono::milliseconds{1500}).Key(13); },
       0,
       ""},
      {"pause Cancel",
       kDialog,
       {"--pause", "Hold", "0", "0", "20"},
       [](auto& h) { h.Wait(std::chrono::milliseconds{500}).Key(9).Key(13); },
       1,
       ""},
      {"pause Esc",
       kDialog,
       {"--pause", "Hold", "0", "0", "20"},
       [](auto& h) { h.Key(27, pc::scan::kEsc); },
       255,
       ""},
      {"pause running out answers as OK",
       kDialog,
       {"--pause", "Hold", "0", "0", "2"},
       [](auto&) {},
       0,
       ""},
      // The forms, with the keys and the answers of dialog for the same command lines.
      {"form: a display-only field is passed by and not printed",
       kDialog,
       {"--form", "Address", "0", "0",     "0",  "Name:", "1",  "1", "Ann", "1",
        "10",     "20",      "0", "City:", "2",  "1",     "",   "2", "10",  "20",
        "0",      "Id:",     "3", "1",     "42", "3",     "10", "0", "0"},
       [](auto& h) { h.UntilWaiting().ExtendedKey(pc::scan::kDown).Type("Oslo\r"); },
       0,
       "Ann\nOslo\n"},
      {"form Cancel",
       kDialog,
       {"--form", "Address", "0", "0", "0", "Name:", "1", "1", "Ann", "1", "10", "20", "0"},
       [](auto& h) { h.UntilWaiting().Key(9).Key(9).Key(13); },
       1,
       ""},
      {"form Esc",
       kDialog,
       {"--form", "Address", "0", "0", "0", "Name:", "1", "1", "Ann", "1", "10", "20", "0"},
       kEscape,
       255,
       ""},
      {"mixedform: a hidden field and a read-only one printed",
       kDialog,
       {"--mixedform", "Address", "0", "0",    "0",  "Name:", "1",  "1",  "Ann", "1",  "10",
        "20",          "0",       "0", "PIN:", "2",  "1",     "",   "2",  "10",  "20", "0",
        "1",           "Id:",     "3", "1",    "42", "3",     "10", "20", "0",   "2"},
       [](auto& h) { h.UntilWaiting().ExtendedKey(pc::scan::kDown).Type("12\r"); },
       0,
       "Ann\n12\n42\n"},
      {"passwordform",
       kDialog,
       {"--passwordform", "Login", "0", "0", "0", "User:", "1",  "1", "bob", "1", "10", "20", "0",
        "Pass:",          "2",     "1", "",  "2", "10",    "20", "0"},
       [](auto& h) { h.UntilWaiting().ExtendedKey(pc::scan::kDown).Type("pw\r"); },
       0,
       "bob\npw\n"},
      {"infobox returns at once", kDialog, {"--infobox", "Wait", "0", "0"}, [](auto&) {}, 0, ""},
      {"chained boxes' answers separated by a tab",
       kDialog,
       {"--inputbox", "One", "0", "0", "a", "--inputbox", "Two", "0", "0", "b"},
       [](auto& h) { h.UntilWaiting().Key(13).UntilWaiting().Key(13); },
       0,
       "a\tb"},
      {"--separate-widget",
       kDialog,
       {"--separate-widget", "\n", "--inputbox", "One", "0", "0", "a", "--and-widget", "--inputbox",
        "Two", "0", "0", "b"},
       [](auto& h) { h.UntilWaiting().Key(13).UntilWaiting().Key(13); },
       0,
       "a\nb"},
      {"no separator before a box that writes nothing",
       kDialog,
       {"--inputbox", "One", "0", "0", "a", "--and-widget", "--msgbox", "Two", "0", "0",
        "--and-widget", "--inputbox", "Three", "0", "0", ""},
       [](auto& h) { h.UntilWaiting().Key(13).UntilWaiting().Key(13).UntilWaiting().Key(13); },
       0,
       "a\t"},
      {"nor before one left with Esc",
       kDialog,
       {"--inputbox", "One", "0", "0", "a", "--and-widget", "--inputbox", "Two", "0", "0", "b"},
       [](auto& h) { h.UntilWaiting().Key(13).UntilWaiting().Key(27, pc::scan::kEsc); },
       255,
       "a"},
      {"and-widget goes on past No and Cancel",
       kDialog,
       {"--inputbox",
        "One",
        "0",
        "0",
        "a",
        "--and-widget",
        "--yesno",
        "Two?",
        "0",
        "0",
        "--and-widget",
        "--inputbox",
        "Three",
        "0",
        "0",
        "b",
        "--and-widget",
        "--inputbox",
        "Four",
        "0",
        "0",
        "c"},
       [](auto& h) {
         // The first box is answered with OK and writes a; in the question Tab moves to No, and
         // the chain must go on all the same.
         h.UntilWaiting().Key(13).UntilWaiting().Key(9).Key(13);
         // Tab twice and Enter leave the third box by Cancel, so it writes neither its b nor a
         // separator. The fourth writes the tab and then its c, which gives a, tab, c with one tab
         // and not two.
         h.UntilWaiting().Key(9).Key(9).Key(13).UntilWaiting().Key(13);
       },
       0,
       "a\tc"},
      {"a box that merely follows runs only after OK",
       kDialog,
       {"--yesno", "One?", "0", "0", "--inputbox", "Two", "0", "0", "x"},
       [](auto& h) { h.UntilWaiting().Key(9).Key(13); },
       1,
       ""},
      {"a separator once a text box has run, even with no text or Cancel",
       kDialog,
       {"--inputbox", "One", "0", "0", "", "--and-widget", "--inputbox", "Two", "0", "0", "",
        "--and-widget", "--inputbox", "Three", "0", "0", "c"},
       [](auto& h) {
         // The first box is accepted empty, the second is cancelled and the third accepted. The
         // separator is written in front of an answer once a text box has run before it, so the
         // cancelled box adds none and the third adds one: a tab, then c.
         h.UntilWaiting().Key(13).UntilWaiting().Key(9).Key(9).Key(13).UntilWaiting().Key(13);
       },
       0,
       "\tc"},
      {"and-widget stops at a box left with Esc",
       kDialog,
       {"--yesno", "One?", "0", "0", "--and-widget", "--inputbox", "Two", "0", "0", "x",
        "--and-widget", "--msgbox", "Three", "0", "0"},
       [](auto& h) { h.UntilWaiting().Key(13).UntilWaiting().Key(27, pc::scan::kEsc); },
       255,
       ""},
  };
  // The script must be queued before Run, which blocks until the boxes are answered. The answer
  // string is new for each row, so nothing is carried over from the row before.
  for (const auto& c : cases) {
    c.keys(host_);
    std::string answer;
    EXPECT_EQ(Run(c.personality, c.args, answer), c.status) << c.name;
    EXPECT_EQ(answer, c.answer) << c.name;
    // Fails when a box has ended before taking its whole script. The status and the answer alone
    // could still be right then, while the keys left over would go to the next row.
    EXPECT_TRUE(host_.ScriptDone()) << c.name;
  }
}

// Both programs' boxes cast a shadow, the library's dark grey one, one row below and two
// columns right of the box; dialog's --no-shadow drops it. A list's own window casts none.
TEST_F(PeerBoxTest, BoxesCastAShadowUnlessDialogIsToldNot) {
  const struct {
    Personality personality;
    Args args;
    // Whether a shadow is expected. When --no-shadow and --shadow are both given, the later one
    // counts, as the third row shows.
    bool shadow;
  } cases[] = {
      {kDialog, {"--infobox", "Hi", "0", "0"}, true},
      {kDialog, {"--no-shadow", "--infobox", "Hi", "0", "0"}, false},
      {kDialog, {"--no-shadow", "--shadow", "--infobox", "Hi", "0", "0"}, true},
      {kWhiptail, {"--infobox", "Hi", "0", "0"}, true},
      {kDialog, {"--menu", "Pick", "0", "0", "0", "a", "Apple"}, true},
  };
  for (const auto& c : cases) {
    // Only the menu waits for an answer. An info box returns at once, so a key queued for it would
    // be left in the script.
    if (c.args[0] == "--menu") host_.UntilWaiting().Key(13);
    std::string answer;
    Run(c.personality, c.args, answer);
    // The box's top-right corner, the first one on the screen.
    int top = 0, right = 0;
    // Rows and columns count from 1, so a `top` of 0 means that no corner has been found yet. The
    // break leaves only the inner loop; the condition on `top` ends the outer one.
    for (int row = 1; row <= 25 && top == 0; ++row) {
      for (int column = 1; column <= 80; ++column) {
        // 0xBB is the double-lined top-right corner in code page 437. Reading from the top row
        // down meets the box's own corner before anything drawn inside it.
        if (Char(row, column) == 0xBB) {
          top = row;
          right = column;
          break;
        }
      }
    }
    // An ASSERT, since without a corner `right` would still be 0 and the checks below would look
    // at columns 1 and 2, which have nothing to do with a box.
    ASSERT_NE(top, 0) << c.args[0];
    for (const int column : {right + 1, right + 2}) {
      // 0xDB is the full block, and attribute 0x08 is dark grey on black. Both must hold for a
      // cell to count as shadow, and the comparison with `shadow` makes the same line serve the
      // rows that expect none.
      EXPECT_EQ(Char(top + 1, column) == 0xDB && Attr(top + 1, column) == 0x08, c.shadow)
          << c.args[0] << " column " << column;
    }
    // The same column one row higher, level with the corner, must be free of the block, or the
    // shadow would start too early.
    EXPECT_NE(Char(top, right + 1), 0xDB) << "the shadow starts a row down";
    // The list's window inside the box: its right edge has nothing beside it but the blank.
    if (c.args[0] == "--menu") {
      int listRight = right - 1;
      while (listRight > 1 && Char(top + 5, listRight) == ' ') --listRight;
      EXPECT_NE(Char(top + 5, listRight + 1), 0xDB);
    }
  }
}

// dialog's --clear wipes a box off once it is answered, so that the next box of the chain is
// drawn on a clear screen; without it the first box shows round the second.
TEST_F(PeerBoxTest, ClearWipesEachBoxOffOnceAnswered) {
  // --clear belongs to the box it comes before, as dialog's does.
  const struct {
    bool first, second;  // --clear before each box
  } cases[] = {{false, false}, {true, false}, {true, true}, {false, true}};
  for (const auto& c : cases) {
    // The first message is the wider one, so the second box cannot cover it: its top-left corner
    // stays visible unless the box is wiped off.
    Args args{"--msgbox", "A first message wider than the second", "0", "0", "--and-widget"};
    // At the very front the option belongs to the first message box; appended after --and-widget,
    // as below, it belongs to the second.
    if (c.first) args.insert(args.begin(), "--clear");
    if (c.second) args.push_back("--clear");
    args.insert(args.end(), {"--msgbox", "Second", "0", "0"});
    int corners = 0;
    // This look is taken while the second box waits, after Enter has answered the first. It
    // captures by reference, which works because Run plays the script within the same turn of the
    // loop, while `corners` still exists.
    host_.UntilWaiting().Key(13).UntilWaiting().Check([&] {
      for (int row = 1; row <= 25; ++row) {
        // 0xC9 is the double-lined top-left corner in code page 437, one for each box. With both
        // boxes on the screen the count is 2, and with the first wiped off it is 1.
        for (int column = 1; column <= 80; ++column) corners += Char(row, column) == 0xC9 ? 1 : 0;
      }
    });
    host_.Key(13);
    std::string answer;
    EXPECT_EQ(Run(kDialog, args, answer), 0);
    EXPECT_EQ(corners, c.first ? 1 : 2) << "boxes shown under the second, --clear " << c.first;
    bool shown = false;
    for (int row = 1; row <= 25; ++row)
      shown = shown || RowText(row).find("Second") != std::string::npos;
    // Run leaves the screen alone at its end, so the second box is still there unless its own
    // --clear has taken it off. The first box's --clear has no say in this.
    EXPECT_EQ(shown, !c.second) << "the last box, --clear " << c.second;
  }
}

// No key is queued, since an info box ends by itself. It would otherwise return at once, so the
// three seconds on the host's clock come from --sleep.
TEST_F(PeerBoxTest, SleepKeepsTheBoxAfterItsAnswer) {
  const auto start = host_.Elapsed();
  std::string answer;
  EXPECT_EQ(Run(kDialog, {"--sleep", "3", "--infobox", "Wait", "0", "0"}, answer), 0);
  EXPECT_GE(host_.Elapsed() - start, std::chrono::seconds(3));
}

// Sixty lines: more than the screen holds.
const std::string kLongText = [] {
  std::string text;
  // The doubled backslash puts the two characters backslash and n into the text, not a newline;
  // the box turns them into a line break.
  for (int i = 1; i <= 60; ++i) text += "Line " + std::to_string(i) + "\\n";
  return text;
}();

// dialog's --extra-button and --help-button: the buttons in dialog's order (OK or Yes, Extra,
// Cancel or No, Help), statuses 3 and 2.
TEST_F(PeerBoxTest, TheExtraAndHelpButtonsAnswerAsDialogs) {
  const Args both{"--extra-button", "--help-button"};
  auto with = [](Args front, const Args& back) {
    front.insert(front.end(), back.begin(), back.end());
    return front;
  };
  const Args yesNo = with(both, {"--yesno", "Sure?", "0", "0"});
  const Args message = with(both, {"--msgbox", "Hi", "0", "0"});
  const Args input = with(both, {"--inputbox", "Name", "0", "0", "Ann"});
  // The text box rows of the table read this file, so it must exist before the loop starts and can
  // be removed only after it.
  const std::string notes = ::testing::TempDir() + "peer_extra_help_notes.txt";
  // The stream is a temporary and closes at the end of the statement, so the text is in the file
  // before a box opens it.
  std::ofstream(notes) << "one\ntwo\n";
  // Only "apple" and "c c" start marked. The rows below move to "bean", which is not, so that an
  // answer about the current entry can be told from one about the marks.
  const Args check = with(both, {"--checklist", "Pick", "0", "0", "0", "apple", "Red", "on", "bean",
                                 "Green", "off", "c c", "Blue", "on"});
  // Where these keys lead depends on what has the focus first. From Yes they pass Extra and reach
  // No, status 1; from OK in a message box they reach Help, status 2; from an input box's field
  // they pass OK and reach Extra, status 3.
  const Keys tabs2 = [](auto& h) { h.UntilWaiting().Key(9).Key(9).Key(13); };
  const struct {
    const char* name;
    Args args;
    // Besides Tab, the scripts use Tab's scan code as an extended key, which steps backwards. From
    // the first button, or from a field, it goes round to the last one, which is Help here. Left
    // does the same in a question.
    Keys keys;
    // Extra gives 3 and Help 2, beside the usual 0, 1 and 255. A text box is the exception in this
    // table: its Help button gives 1.
    int status;
    // The rows that leave this out expect no answer. Extra writes what OK would write, Cancel
    // writes nothing, and Help writes the input box's text or, for a list or a form, HELP and what
    // it was asked about.
    std::string answer = "";
  } cases[] = {
      {"yesno: Extra after Yes", yesNo, [](auto& h) { h.UntilWaiting().Key(9).Key(13); }, 3},
      {"yesno: No after Extra", yesNo, tabs2, 1},
      {"yesno: Help last", yesNo,
       [](auto& h) { h.UntilWaiting().ExtendedKey(pc::scan::kLeft).Key(13); }, 2},
      {"yesno: E and H", yesNo, [](auto& h) { h.UntilWaiting().Type("e"); }, 3},
      {"yesno: H", yesNo, [](auto& h) { h.UntilWaiting().Type("H"); }, 2},
      {"yesno: Esc", yesNo, kEscape, 255},
      {"yesno: a click on Help", yesNo, ClickOn("Help"), 2},
      {"yesno: a click on Extra", yesNo, ClickOn("Extra"), 3},
      {"msgbox: OK, Extra, Help", message, tabs2, 2},
      {"msgbox: a click on Extra", message, ClickOn("Extra"), 3},
      {"help alone",
       {"--help-button", "--msgbox", "Hi", "0", "0"},
       [](auto& h) { h.UntilWaiting().Key(9).Key(13); },
       2},
      {"--extra-label",
       {"--extra-button", "--extra-label", "Retry", "--yesno", "Go?", "0", "0"},
       [](auto& h) { h.UntilWaiting().Type("r"); },
       3},
      {"--help-label",
       {"--help-button", "--help-label", "More", "--yesno", "Go?", "0", "0"},
       ClickOn("More"),
       2},
      {"--default-button extra", with({"--default-button", "extra"}, yesNo), kEnter, 3},
      {"--default-button help", with({"--default-button", "help"}, message), kEnter, 2},
      {"--defaultno with the extra button", with({"--defaultno"}, yesNo), kEnter, 1},
      {"inputbox: Enter in the field", input, kEnter, 0, "Ann"},
      {"inputbox: Extra writes the text", input, tabs2, 3, "Ann"},
      {"inputbox: Cancel writes nothing", input,
       [](auto& h) { h.UntilWaiting().Key(9).Key(9).Key(9).Key(13); }, 1, ""},
      {"inputbox: Help writes the text too", input,
       [](auto& h) { h.UntilWaiting().Type("e").ExtendedKey(pc::scan::kTab).Key(13); }, 2, "Anne"},
      {"passwordbox: a click on Extra", with(both, {"--passwordbox", "PIN", "0", "0", "12"}),
       ClickOn("Extra"), 3, "12"},
      {"checklist: Extra writes the marks", check,
       [](auto& h) { h.UntilWaiting().ExtendedKey(pc::scan::kDown).Type(" ").Key(9).Key(13); }, 3,
       "apple bean \"c c\""},
      {"checklist: Help writes the entry it was asked about", check,
       [](auto& h) {
         // Down makes "bean" the current entry, and the step backwards goes from OK round to Help.
         // The answer names the current entry, marked or not, so it is HELP bean although "apple"
         // and "c c" hold the marks.
         h.UntilWaiting().ExtendedKey(pc::scan::kDown).ExtendedKey(pc::scan::kTab).Key(13);
       },
       2, "HELP bean"},
      {"checklist: --help-status adds the marks", with({"--help-status"}, check),
       [](auto& h) {
         // The same keys as in the row above. With --help-status the marked tags follow the entry
         // asked about: HELP bean, then apple and the quoted "c c". "bean" appears once, since it
         // was only moved to and not marked.
         h.UntilWaiting().ExtendedKey(pc::scan::kDown).ExtendedKey(pc::scan::kTab).Key(13);
       },
       2, "HELP bean apple \"c c\""},
      {"checklist: a click on Help", check, ClickOn("Help"), 2, "HELP apple"},
      {"checklist: Cancel after Extra, Tab going between the buttons", check,
       [](auto& h) { h.UntilWaiting().Key(9).Key(9).Key(13); }, 1, ""},
      {"checklist: Esc", check, kEscape, 255, ""},
      // With --item-help the status is 4, which the program turns into DIALOG_ITEM_HELP's or 2.
      {"--item-help: the entry's help text",
       with(both, {"--item-help", "--checklist", "Pick", "0", "0", "0", "apple", "Red", "on", "ah",
                   "bean", "Green", "off", "bh"}),
       [](auto& h) {
         // With --item-help an entry ends in one more string, its help text. Down moves to "bean",
         // and Help then writes that entry's bh in place of its tag.
         h.UntilWaiting().ExtendedKey(pc::scan::kDown).ExtendedKey(pc::scan::kTab).Key(13);
       },
       4, "HELP bh"},
      {"--help-tags: the tag even so",
       with(both, {"--help-tags", "--item-help", "--help-status", "--radiolist", "Pick", "0", "0",
                   "0", "apple", "Red", "on", "ah", "bean", "Green", "off", "bh"}),
       [](auto& h) {
         // The status stays 4 because the entries still carry help texts, but --help-tags brings
         // the tag back: HELP bean and not HELP bh. The apple after it is the marked entry, added
         // by --help-status.
         h.UntilWaiting().ExtendedKey(pc::scan::kDown).ExtendedKey(pc::scan::kTab).Key(13);
       },
       4, "HELP bean apple"},
      {"radiolist: Extra writes the tag marked",
       with(both,
            {"--radiolist", "Pick", "0", "0", "0", "apple", "Red", "on", "bean", "Green", "off"}),
       [](auto& h) { h.UntilWaiting().ExtendedKey(pc::scan::kDown).Key(9).Key(13); }, 3, "apple"},
      {"menu: Extra writes the tag",
       with(both, {"--menu", "Pick", "0", "0", "0", "apple", "Red", "bean", "Green"}),
       [](auto& h) { h.UntilWaiting().ExtendedKey(pc::scan::kDown).Key(9).Key(13); }, 3, "bean"},
      {"menu: Help writes HELP and the tag",
       with(both, {"--menu", "Pick", "0", "0", "0", "apple", "Red", "bean", "Green"}),
       [](auto& h) { h.UntilWaiting().ExtendedKey(pc::scan::kDown).Key(9).Key(9).Key(9).Key(13); },
       2, "HELP bean"},
      {"menu: Cancel between them",
       with(both, {"--menu", "Pick", "0", "0", "0", "apple", "Red", "bean", "Green"}),
       [](auto& h) { h.UntilWaiting().Key(9).Key(9).Key(13); }, 1, ""},
      {"menu: --item-help's text, a click on Help",
       with(both, {"--item-help", "--menu", "Pick", "0", "0", "0", "apple", "Red", "ah", "bean",
                   "Green", "bh"}),
       ClickOn("Help"), 4, "HELP ah"},
      {"form: Extra writes the fields (keys that go alike in dialog)",
       with(both, {"--form", "Address", "0",     "0", "0", "Name:", "1", "1",  "Ann", "1", "10",
                   "20",     "0",       "City:", "2", "1", "Oslo",  "2", "10", "20",  "0"}),
       [](auto& h) { h.UntilWaiting().ExtendedKey(pc::scan::kDown).Key(9).Key(9).Key(13); }, 3,
       "Ann\nOslo\n"},
      {"form: Help writes the label of the field it was asked about",
       with(both, {"--form", "Address", "0",     "0", "0", "Name:", "1", "1",  "Ann", "1", "10",
                   "20",     "0",       "City:", "2", "1", "Oslo",  "2", "10", "20",  "0"}),
       [](auto& h) {
         // Down goes to the City: field, and the four Tabs then pass OK, Extra and Cancel to reach
         // Help. The form must remember the field it was left from, since the answer names City:
         // and not the first label. Two Tabs stop at Extra and three at Cancel, as the
         // neighbouring rows check.
         h.UntilWaiting().ExtendedKey(pc::scan::kDown).Key(9).Key(9).Key(9).Key(9).Key(13);
       },
       2, "HELP City:"},
      {"form: --help-status adds the fields",
       with({"--help-status"}, with(both, {"--form", "Address", "0",  "0",  "0", "Name:", "1", "1",
                                           "Ann",    "1",       "10", "20", "0", "City:", "2", "1",
                                           "Oslo",   "2",       "10", "20", "0"})),
       [](auto& h) { h.UntilWaiting().ExtendedKey(pc::scan::kTab).Key(13); }, 2,
       "HELP Name:\nAnn\nOslo\n"},
      {"form: a click on Extra",
       with(both, {"--form", "Address", "0",     "0", "0", "Name:", "1", "1",  "Ann", "1", "10",
                   "20",     "0",       "City:", "2", "1", "Oslo",  "2", "10", "20",  "0"}),
       ClickOn("Extra"), 3, "Ann\nOslo\n"},
      {"form: Cancel writes nothing",
       with(both, {"--form", "Address", "0",     "0", "0", "Name:", "1", "1",  "Ann", "1", "10",
                   "20",     "0",       "City:", "2", "1", "Oslo",  "2", "10", "20",  "0"}),
       [](auto& h) { h.UntilWaiting().ExtendedKey(pc::scan::kDown).Key(9).Key(9).Key(9).Key(13); },
       1, ""},
      {"pause: Extra after OK", with(both, {"--pause", "Hold", "0", "0", "20"}),
       [](auto& h) { h.Wait(std::chrono::milliseconds{500}).Key(9).Key(13); }, 3, ""},
      {"pause: Help last", with(both, {"--pause", "Hold", "0", "0", "20"}),
       [](auto& h) { h.Wait(std::chrono::milliseconds{500}).ExtendedKey(pc::scan::kTab).Key(13); },
       2, ""},
      {"a yes/no text longer than the screen keeps its Extra and Help",
       with(both, {"--yesno", kLongText, "0", "0"}),
       [](auto& h) { h.UntilWaiting().Key(9).Key(13); }, 3, ""},
      {"and Help by the mouse", with(both, {"--yesno", kLongText, "0", "0"}), ClickOn("Help"), 2,
       ""},
      {"text box: OK, then Extra", with(both, {"--textbox", notes, "0", "0"}),
       [](auto& h) { h.UntilWaiting().Key(9).Key(13); }, 3, ""},
      {"text box: Help answers as Cancel, as dialog's does",
       with(both, {"--textbox", notes, "0", "0"}),
       [](auto& h) { h.UntilWaiting().Key(9).Key(9).Key(13); }, 1, ""},
      {"text box: a click on OK", with(both, {"--textbox", notes, "0", "0"}), ClickOn("OK"), 0, ""},
      {"text box: EXIT beside Help alone",
       {"--help-button", "--textbox", notes, "0", "0"},
       ClickOn("EXIT"),
       0,
       ""},
      // --default-button names what Enter answers, in a field or a list too, as in dialog.
      {"--default-button cancel on a menu",
       {"--default-button", "cancel", "--menu", "Pick", "0", "0", "0", "a", "A", "b", "B"},
       kEnter,
       1,
       ""},
      {"--default-button extra on a check list", with({"--default-button", "extra"}, check), kEnter,
       3, "apple \"c c\""},
      {"--default-button extra in an input box's field", with({"--default-button", "extra"}, input),
       kEnter, 3, "Ann"},
      {"--default-button help in a form's field",
       {"--help-button", "--default-button", "help", "--form", "Address", "0", "0", "0",
        "Name:", "1", "1", "Ann", "1", "10", "20", "0"},
       kEnter,
       2,
       "HELP Name:"},
      {"inputbox with --nocancel: OK, Extra, Help", with({"--nocancel"}, input),
       [](auto& h) { h.UntilWaiting().Key(9).Key(9).Key(9).Key(13); }, 2, "Ann"},
  };
  for (const auto& c : cases) {
    c.keys(host_);
    std::string answer;
    // The whole table runs as dialog, whose options these are; the personality is therefore not a
    // column of it.
    EXPECT_EQ(Run(kDialog, c.args, answer), c.status) << c.name;
    EXPECT_EQ(answer, c.answer) << c.name;
    EXPECT_TRUE(host_.ScriptDone()) << c.name;
  }
  std::remove(notes.c_str());
}

// dialog's --timeout: a box left alone that long ends as with Esc and gives 5; each key starts
// the count again. The scripts wait in time rather than for the box to wait, since a box with
// a timeout never waits without one.
TEST_F(PeerBoxTest, ATimeoutEndsABoxLeftAlone) {
  using std::chrono::milliseconds;
  // With no key queued, a box can end only by running out of time.
  const Keys none = [](auto&) {};
  const struct {
    const char* name;
    Args args;
    Keys keys;
    int status;
    // A box that times out adds nothing, so the e typed after Ann is lost. An answer given earlier
    // in the chain is kept: the last row still gives the a of its first box.
    std::string answer;
    // The time from the start of the run to its end. A key at 2000 ms with a timeout of 3 s gives
    // 5000, and one at 500 ms with 2 s gives 2500. In the chain the first box is answered at 1500
    // ms and the second then waits its own 2 s, which makes 3500.
    milliseconds ended;
  } cases[] = {
      {"msgbox", {"--timeout", "3", "--msgbox", "Hi", "8", "40"}, none, 5, "", milliseconds{3000}},
      {"yesno, a key starting the count again",
       {"--timeout", "3", "--yesno", "Sure?", "8", "40"},
       [](auto& h) { h.Wait(milliseconds{2000}).Key(9); },
       5,
       "",
       milliseconds{5000}},
      {"answered in time",
       {"--timeout", "3", "--yesno", "Sure?", "8", "40"},
       [](auto& h) { h.Wait(milliseconds{2900}).Key(13); },
       0,
       "",
       milliseconds{2900}},
      {"inputbox: what was typed is not printed",
       {"--timeout", "2", "--inputbox", "Name", "0", "0", "Ann"},
       [](auto& h) { h.Wait(milliseconds{500}).Type("e"); },
       5,
       "",
       milliseconds{2500}},
      {"menu",
       {"--timeout", "2", "--menu", "Pick", "0", "0", "0", "a", "A", "b", "B"},
       none,
       5,
       "",
       milliseconds{2000}},
      {"checklist",
       {"--timeout", "2", "--checklist", "Pick", "0", "0", "0", "a", "A", "on"},
       none,
       5,
       "",
       milliseconds{2000}},
      {"calendar",
       {"--timeout", "2", "--calendar", "Pick", "0", "0", "5", "3", "2027"},
       none,
       5,
       "",
       milliseconds{2000}},
      {"the pause keeps no count",
       {"--timeout", "1", "--pause", "Hold", "0", "0", "3"},
       none,
       0,
       "",
       milliseconds{3000}},
      {"the count is each box's own, given again as dialog needs it",
       {"--timeout", "2", "--inputbox", "One", "0", "0", "a", "--and-widget", "--timeout", "2",
        "--msgbox", "Two", "0", "0"},
       [](auto& h) { h.Wait(milliseconds{1500}).Key(13); },
       5,
       "a",
       milliseconds{3500}},
  };
  for (const auto& c : cases) {
    c.keys(host_);
    // The host's clock runs on from row to row, so each row is measured from its own start.
    const auto start = host_.Elapsed();
    std::string answer;
    EXPECT_EQ(Run(kDialog, c.args, answer), c.status) << c.name;
    EXPECT_EQ(answer, c.answer) << c.name;
    // The comparison is exact, so nothing but the scripted waits and the boxes' own time limits
    // may move the host's clock during a run. A box that started its count late or rounded it
    // would fail here.
    EXPECT_EQ(host_.Elapsed() - start, c.ended) << c.name;
    EXPECT_TRUE(host_.ScriptDone()) << c.name;
  }
  // A text box gives 5 too.
  const std::string path = ::testing::TempDir() + "peer_timeout_text.txt";
  std::ofstream(path) << "text\n";
  std::string answer;
  // No script is queued: the text box must end by itself after its two seconds, or this call would
  // not return.
  EXPECT_EQ(Run(kDialog, {"--timeout", "2", "--textbox", path, "0", "0"}, answer), 5);
  std::remove(path.c_str());
}

// The tag k1 must stay off the screen and still come back as the answer, which shows that the list
// keeps the tag apart from what it draws.
TEST_F(PeerBoxTest, NoTagsShowsTheItemsAloneAndAnswersTheTag) {
  for (const char* kind : {"--menu", "--radiolist"}) {
    const bool menu = std::string(kind) == "--menu";
    Args args{"--notags", kind, "Pick", "0", "0", "0", "k1", "Kiwi"};
    // A radio list's entry needs a state after its item, while a menu's entry ends with the item.
    if (!menu) args.emplace_back("on");
    host_.UntilWaiting()
        .Check([&] {
          // The screen is read while the list is open and before Enter closes it. Both flags
          // gather over the rows, so the tag is caught wherever it might be drawn.
          bool tagShown = false, itemShown = false;
          for (const std::string& row : TextRows()) {
            tagShown = tagShown || row.find("k1") != std::string::npos;
            itemShown = itemShown || row.find("Kiwi") != std::string::npos;
          }
          EXPECT_FALSE(tagShown) << kind;
          EXPECT_TRUE(itemShown) << kind;
        })
        .Key(13);
    std::string answer;
    EXPECT_EQ(Run(kWhiptail, args, answer), 0) << kind;
    EXPECT_EQ(answer, "k1") << kind;
  }
}

// Whether some row of the screen holds the text.
bool Shows(const txwtest::ScreenRows& rows, const std::string& text) {
  // The text must lie within one row; one that the box has wrapped over two rows is not found.
  // Blanks count as well, and callers use them to pin down where a word ends.
  for (const std::string& row : rows)
    if (row.find(text) != std::string::npos) return true;
  return false;
}

// Messages, questions and files longer than the screen: every line can be scrolled to, and the
// button under them answers.
TEST_F(PeerBoxTest, LongTextsScrollAboveTheirButtons) {
  std::string text, file;
  for (int i = 1; i <= 60; ++i) {
    // The same sixty lines in two forms: backslash and n for a message on the command line, real
    // newlines for the file that the text box reads.
    text += "Line " + std::to_string(i) + "\\n";
    file += "Line " + std::to_string(i) + "\n";
  }
  txwtest::TempTree tree;
  const std::string path = tree.File("notes.txt", file).string();
  const Args msgbox{"--scrolltext", "--msgbox", text, "20", "60"};
  const Args yesno{"--yesno", text, "0", "0"};
  const Args textbox{"--textbox", path, "0", "0"};
  // End scrolls to the last line, and Enter must then still reach the button, so scrolling may not
  // take the focus away from it.
  const Keys endThenEnter = [](auto& h) { h.UntilWaiting().ExtendedKey(pc::scan::kEnd).Key(13); };
  const struct {
    const char* name;
    Personality personality;
    Args args;
    std::string button;  // the label shown on the first button
    Keys keys;
    int status;
  } cases[] = {
      {"a long message closes with Enter", kWhiptail, msgbox, "Ok", endThenEnter, 0},
      {"a long message left with Esc", kDialog, {"--msgbox", text, "0", "0"}, "OK", kEscape, 255},
      {"a long question's Yes", kDialog, yesno, "Yes", endThenEnter, 0},
      {"a long question's No", kWhiptail, yesno, "No",
       [](auto& h) { h.UntilWaiting().Key(9).Key(13); }, 1},
      {"a long question's No by its letter", kDialog, yesno, "No",
       [](auto& h) { h.UntilWaiting().Type("n"); }, 1},
      {"a long question's Esc", kWhiptail, yesno, "Yes", kEscape, 255},
      {"dialog's text box closes with Enter on EXIT", kDialog, textbox, "EXIT", endThenEnter, 0},
      {"whiptail's text box closes with Enter on Ok", kWhiptail, textbox, "Ok", kEnter, 0},
      {"a text box left with Esc", kDialog, textbox, "EXIT", kEscape, 255},
      // The box on rows 3 to 14 from column 11: its button on rows 11 to 13, columns 13 to 22.
      {"a text box closed by a click on its button",
       kDialog,
       {"--begin", "2", "10", "--textbox", path, "12", "30"},
       "EXIT",
       [](auto& h) { h.UntilWaiting().Click(12, 16); },
       0},
  };
  // Each row gets the same opening script before its own keys: look at the top of the text, press
  // End, look again, press Home. All of it is queued before Run, which plays it.
  for (const auto& c : cases) {
    txwtest::ScreenRows first, last;
    host_.UntilWaiting().Check([&] { first = TextRows(); });
    // The second wait lets the box deal with End before the rows are copied; without it the copy
    // could still show the old place.
    host_.ExtendedKey(pc::scan::kEnd).UntilWaiting().Check([&] { last = TextRows(); });
    // Goes back to the first line, so that a row's own keys start from the same place as in a box
    // just opened.
    host_.ExtendedKey(pc::scan::kHome);
    c.keys(host_);
    std::string answer;
    EXPECT_EQ(Run(c.personality, c.args, answer), c.status) << c.name;
    EXPECT_TRUE(host_.ScriptDone()) << c.name;
    EXPECT_TRUE(Shows(first, "Line 1 ")) << c.name;
    EXPECT_FALSE(Shows(first, "Line 60")) << c.name;
    EXPECT_TRUE(Shows(last, "Line 60")) << c.name;
    // The label is looked for with a blank on either side, so that it is not found inside a longer
    // word. It is taken from the first look, so the button must be visible before any scrolling.
    EXPECT_TRUE(Shows(first, " " + c.button + " ")) << c.name;
    // Checks the frames on the screen, so a long text may not run over the box's edge or its
    // button.
    EXPECT_TRUE(txwtest::CheckBoxes(first).faults.empty()) << c.name;
    EXPECT_EQ(answer, "") << c.name;
  }
}

TEST_F(PeerBoxTest, ATextBoxsWideLinesMoveSideways) {
  txwtest::TempTree tree;
  // The first line is 5 + 90 + 3 = 98 characters long, more than the screen's 80 columns. Its end
  // is therefore out of sight at first, and its start must move out before the end can be seen.
  const std::string path =
      tree.File("wide.txt", "start" + std::string(90, '-') + "end\nnext\n").string();
  for (const Personality p : {kDialog, kWhiptail}) {
    txwtest::ScreenRows first, moved, back;
    // The three looks are at the start, after thirty steps right and after thirty steps back left.
    // They write to variables of this turn of the loop, which is still going on when Run plays
    // them.
    host_.UntilWaiting().Check([&] { first = TextRows(); });
    // One key at a time: the keyboard's buffer holds only 15.
    for (int i = 0; i < 30; ++i) host_.UntilWaiting().ExtendedKey(pc::scan::kRight);
    host_.UntilWaiting().Check([&] { moved = TextRows(); });
    for (int i = 0; i < 30; ++i) host_.UntilWaiting().ExtendedKey(pc::scan::kLeft);
    host_.UntilWaiting().Check([&] { back = TextRows(); }).Key(13);
    std::string answer;
    EXPECT_EQ(Run(p, {"--textbox", path, "0", "0"}, answer), 0);
    EXPECT_TRUE(Shows(first, "start-")) << static_cast<int>(p);
    EXPECT_FALSE(Shows(first, "-end")) << static_cast<int>(p);
    // The blank after "end" shows that the line's last character is in view, with space left
    // beyond it.
    EXPECT_TRUE(Shows(moved, "-end ")) << static_cast<int>(p);
    EXPECT_FALSE(Shows(moved, "start")) << static_cast<int>(p);
    // As many steps left as right must bring the start of the line back into view.
    EXPECT_TRUE(Shows(back, "start-")) << static_cast<int>(p);
    EXPECT_TRUE(txwtest::CheckBoxes(moved).faults.empty());
  }
}

TEST_F(PeerBoxTest, TheGaugeFollowsItsInput) {
  std::string answer;
  // No key is needed: the gauge ends with its input. It starts at 10, goes to 40 and then to 75,
  // and stays on the screen, so the last value can be read after the run.
  EXPECT_EQ(Run(kWhiptail, {"--gauge", "Copying", "7", "50", "10"}, answer, "40\n75\n"), 0);
  EXPECT_NE(RowText(14).find("75%"), std::string::npos) << RowText(14);
  // A block's new message follows dialog's rules for texts: backslash n starts a line, and the
  // block's own lines are joined.
  EXPECT_EQ(Run(kDialog, {"--gauge", "Copying", "10", "50"}, answer,
                "XXX\n40\nline one\\nline two\nthird\nXXX\n"),
            0);
  const txwtest::ScreenRows rows = TextRows();
  // The two blanks after "one" show that the backslash n has ended the row there.
  EXPECT_TRUE(Shows(rows, "line one  ")) << RowText(9);
  // "third" came on a line of its own in the block and is joined to "line two" with one blank.
  EXPECT_TRUE(Shows(rows, "line two third")) << RowText(10);
}

TEST_F(PeerBoxTest, TheStreamBoxesShowTheirLinesAsTheyCome) {
  std::string answer;
  // A progress box ends with its input too, so no key is queued and its last picture is read after
  // the run.
  EXPECT_EQ(Run(kDialog, {"--progressbox", "Work", "10", "40"}, answer, "one\ntwo\n"), 0);
  EXPECT_TRUE(Shows(TextRows(), "Work"));
  EXPECT_TRUE(Shows(TextRows(), "two"));
  // The oldest lines scroll away: a box of 8 rows holds two of them under its text.
  EXPECT_EQ(Run(kDialog, {"--progressbox", "Work", "8", "40"}, answer, "1st\n2nd\n3rd\n4th\n"), 0);
  EXPECT_FALSE(Shows(TextRows(), "1st"));
  EXPECT_FALSE(Shows(TextRows(), "2nd"));
  EXPECT_TRUE(Shows(TextRows(), "3rd"));
  EXPECT_TRUE(Shows(TextRows(), "4th"));
  // The lines read are only shown; none of them may reach the answer.
  EXPECT_EQ(answer, "");

  const struct {
    const char* name;
    Keys keys;
    int status;
  } endings[] = {{"Enter", kEnter, 0}, {"Esc", kEscape, 255}};
  // A program box, unlike the progress box above, stays open after its input has ended until it is
  // answered. It therefore needs a key, and its rows are copied while it waits, with its OK button
  // showing.
  for (const auto& c : endings) {
    txwtest::ScreenRows shown;
    host_.UntilWaiting().Check([&] { shown = TextRows(); });
    c.keys(host_);
    EXPECT_EQ(Run(kDialog, {"--programbox", "10", "40"}, answer, "built\n"), c.status) << c.name;
    EXPECT_TRUE(Shows(shown, "built")) << c.name;
    EXPECT_TRUE(Shows(shown, "OK")) << c.name;
    EXPECT_TRUE(host_.ScriptDone()) << c.name;
  }
}

TEST_F(PeerBoxTest, TheMixedGaugeShowsEachJobAndReturnsAtOnce) {
  std::string answer;
  // After the overall 30 come pairs of a job and its state. A state of 0 is shown as Succeeded, a
  // negative number as a percentage, so that -45 becomes 45%, and a word such as Waiting as it
  // stands.
  EXPECT_EQ(Run(kDialog,
                {"--mixedgauge", "Setting up", "0", "0", "30", "Fetch", "0", "Build", "-45", "Ship",
                 "Waiting"},
                answer),
            0);
  EXPECT_EQ(answer, "");
  const txwtest::ScreenRows rows = TextRows();
  // Looks for texts and not for places, so a change to the layout does not break this test as long
  // as the states are still worded this way.
  for (const char* text : {"Fetch", "Succeeded", "45%", "Waiting", "Setting up", "30%"})
    EXPECT_TRUE(Shows(rows, text)) << text;
  EXPECT_TRUE(txwtest::CheckBoxes(rows).faults.empty());
}

TEST_F(PeerBoxTest, TheTailBoxFollowsItsFile) {
  const std::string path = ::testing::TempDir() + "peer_tail_box.log";
  {
    // Opened with trunc, so that nothing from an earlier run stays in the file. The enclosing
    // block closes the stream, which puts the line on disk before the box opens the file.
    std::ofstream file(path, std::ios::trunc);
    file << "started\n";
  }
  using std::chrono::milliseconds;
  txwtest::ScreenRows first, later;
  // The file grows from inside the script, while the box is open. The rows are copied before the
  // line is appended, so `first` can only show the old text. The appending stream is a temporary
  // and closes at once.
  host_.Wait(milliseconds{300}).Check([&] {
    first = TextRows();
    std::ofstream(path, std::ios::app) << "grown\n";
  });
  // Leaves the box 600 ms to notice the new line before the second look; Enter then closes it with
  // status 0.
  host_.Wait(milliseconds{600}).Check([&] { later = TextRows(); }).Key(13);
  std::string answer;
  EXPECT_EQ(Run(kDialog, {"--tailbox", path, "10", "40"}, answer), 0);
  EXPECT_TRUE(Shows(first, "started"));
  EXPECT_FALSE(Shows(first, "grown"));
  EXPECT_TRUE(Shows(later, "grown"));
  // The same file is opened once more, to check that Esc gives 255 in this box as well.
  host_.Wait(milliseconds{300}).Key(27, pc::scan::kEsc);
  EXPECT_EQ(Run(kDialog, {"--tailbox", path, "10", "40"}, answer), 255);
  EXPECT_EQ(answer, "");
  // The removal must come before the last check, which uses the same path to stand for a file that
  // cannot be read.
  std::remove(path.c_str());
  // A file that cannot be read is refused before the screen is touched.
  EXPECT_THROW(
      PreparePeerBoxes(ParsePeerCommandLine(kDialog, {"--tailbox", path, "10", "40"}).boxes),
      UsageError);
}

TEST_F(PeerBoxTest, AMenuShowsItsTextAboveTheListUnderTheBackTitle) {
  host_.UntilWaiting()
      .Check([&] {
        // The back title starts in column 2 of the first row: one blank, the nine letters and two
        // more blanks fill the twelve columns that are read.
        EXPECT_EQ(RowText(1, 1, 12), " Installer  ");
        // Rows 7 to 20 and columns 27 to 53 hold the box exactly: 14 rows and 27 columns, centred
        // on 25 by 80. The picture fixes the title in the top frame, the blank row on either side
        // of the text, a third and empty list row for two entries, and the buttons inside the
        // list's own frame. A change to any of these distances must be made here too.
        EXPECT_EQ(Picture(7, 27, 20, 53),
                  "╔╡Fruit╞══════════════════╗\n"
                  "║                         ║\n"
                  "║  Choose one:            ║\n"
                  "║                         ║\n"
                  "║ ┌─────────────────────┐ ║\n"
                  "║ │ apple  A red one    ▲ ║\n"
                  "║ │ bean   Not a fruit  ▼ ║\n"
                  "║ │                     │ ║\n"
                  "║ │┌────────┐ ┌────────┐│ ║\n"
                  "║ ││   Ok   │ │ Cancel ││ ║\n"
                  "║ │└────────┘ └────────┘│ ║\n"
                  "║ └─────────────────────┘ ║\n"
                  "║                         ║\n"
                  "╚═════════════════════════╝");
      })
      .Key(13);
  std::string answer;
  EXPECT_EQ(Run(kWhiptail,
                {"--backtitle", "Installer", "--title", "Fruit", "--menu", "Choose one:", "0", "0",
                 "0", "apple", "A red one", "bean", "Not a fruit"},
                answer),
            0);
  // Enter right after opening takes the first entry, and the answer is its tag, not the item shown
  // beside it.
  EXPECT_EQ(answer, "apple");
}

// Every box stays whole at the sizes scripts ask for: fitted, the whole screen, too small,
// larger than the screen, and at the screen's corners.
TEST_F(PeerBoxTest, EveryBoxStaysWholeAtEverySize) {
  const std::vector<Args> sizes{{"0", "0"}, {"-1", "-1"}, {"3", "5"}, {"60", "300"}, {"9", "40"}};
  const std::string longText =
      "A long message that must be wrapped inside the frame of the box, however narrow the box "
      "was asked to be, and cut where the screen cannot hold all of its lines.\\nSecond.";
  // A text box's file: lines wider than the screen, more of them than it holds.
  std::string fileText;
  for (int i = 1; i <= 40; ++i) fileText += std::to_string(i) + " " + std::string(100, 'x') + "\n";
  txwtest::TempTree tree;
  const std::string file = tree.File("wide.txt", fileText).string();
  // The command lines are gathered first and then each is run in four settings. One size gives 1
  // text box, 13 simple boxes, 2 forms and 4 lists, so 20; five sizes make 100 lines and 400 runs.
  std::vector<Args> lines;
  for (const Args& size : sizes) {
    lines.push_back({"--textbox", file, size[0], size[1]});
    for (const char* kind :
         {"--msgbox", "--yesno", "--infobox", "--inputbox", "--passwordbox", "--gauge", "--timebox",
          "--pause", "--progressbox", "--mixedgauge", "--calendar", "--fselect", "--dselect"}) {
      // In each line gathered here the first four places are the kind, the text or file, the rows
      // and the columns. The failure message below relies on this when it prints places 0, 2 and
      // 3, so a new kind must keep to it.
      lines.push_back({kind, longText, size[0], size[1]});
      // A pause needs its seconds after the size, and 30 is far longer than the script takes to
      // leave it.
      if (std::string(kind) == "--pause") lines.back().emplace_back("30");
      if (std::string(kind) == "--mixedgauge") {
        // The overall percentage comes first, then thirty pairs of a job and its state, more than
        // the 25 rows of the screen can show.
        lines.back().emplace_back("40");
        for (int i = 1; i <= 30; ++i)
          lines.back().insert(lines.back().end(), {"job " + std::to_string(i), "-50"});
      }
    }
    for (const char* kind : {"--form", "--mixedform"}) {
      Args form{kind, longText, size[0], size[1], "0"};
      for (int i = 1; i <= 12; ++i) {
        const std::string row = std::to_string(i);
        // A field is its label with a row and a column, its text with a row and a column, and two
        // lengths. The 60 is wider than a narrow box has room for, so the field must be cut to fit
        // inside the frame.
        form.insert(form.end(), {"Field " + row + ":", row, "1", "text", row, "12", "60", "0"});
        // A mixed form takes one more value for each field, its type; 1 is the hidden kind.
        if (std::string(kind) == "--mixedform") form.emplace_back("1");
      }
      lines.push_back(form);
    }
    for (const char* kind : {"--menu", "--checklist", "--radiolist", "--inputmenu"}) {
      Args list{kind, longText, size[0], size[1], "0"};
      // Thirty entries are more than the screen has rows, so a list must scroll at any of the
      // sizes.
      for (int i = 1; i <= 30; ++i) {
        list.insert(list.end(), {"tag" + std::to_string(i), "an item"});
        // These two kinds take a state after each item; the two menus take pairs only, and a state
        // there would be read as the next tag.
        if (std::string(kind) == "--checklist" || std::string(kind) == "--radiolist")
          list.emplace_back("off");
      }
      lines.push_back(list);
    }
  }
  for (Args line : lines) {
    // The row of four buttons must fit too, wherever a box has buttons.
    for (const Args& place : {Args{}, Args{"--begin", "20", "70"}, Args{"--backtitle", "B"},
                              Args{"--extra-button", "--help-button"}}) {
      // The options of the setting go in front of the box they apply to. --begin 20 70 puts the
      // box's corner near the bottom right of a screen of 25 by 80, where hardly any box fits as
      // it was asked for.
      Args args = place;
      args.insert(args.end(), line.begin(), line.end());
      txwtest::ScreenRows shown;
      // These four end without a key: the info box and the mixed gauge by themselves, the gauge
      // and the progress box because their input is empty. An Esc queued for them would stay in
      // the script and fail the last check.
      const bool returnsAtOnce = line[0] == "--infobox" || line[0] == "--gauge" ||
                                 line[0] == "--progressbox" || line[0] == "--mixedgauge";
      // The pause never waits without a time limit: look at it a moment after it starts.
      if (line[0] == "--pause") {
        host_.Wait(std::chrono::milliseconds{100}).Check([&] { shown = TextRows(); }).Key(27);
      } else if (!returnsAtOnce) {
        // The rows must be copied while the box is open; Esc then leaves it, whatever kind it is.
        host_.UntilWaiting().Check([&] { shown = TextRows(); }).Key(27);
      }
      std::string answer;
      // The status is not looked at, since Esc ends most of these boxes and only their drawing
      // matters here.
      Run(kDialog, args, answer);
      // Nothing was copied during the run for these boxes, so their picture is read from the
      // screen they leave behind.
      if (returnsAtOnce) shown = TextRows();
      const txwtest::BoxReport report = txwtest::CheckBoxes(shown);
      std::string faults;
      // Joined into one text so that a failure lists the faults together with the kind, the size
      // and the setting that produced them.
      for (const std::string& fault : report.faults) faults += fault + "\n";
      EXPECT_TRUE(report.faults.empty()) << line[0] << " " << line[2] << "x" << line[3] << " "
                                         << (place.empty() ? "" : place[0]) << "\n"
                                         << faults;
      // An empty screen has no faults either, so at least one box must have been found for the
      // check above to mean anything.
      EXPECT_FALSE(report.boxes.empty()) << line[0];
      EXPECT_TRUE(host_.ScriptDone()) << line[0];
    }
  }
}

}  // namespace
}  // namespace txwcmd
