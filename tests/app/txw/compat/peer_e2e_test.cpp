// The real txw under the names dialog and whiptail, on a real terminal (tmux), and debconf
// asking its questions through it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/temp_tree.h"
#include "tests/support/tmux_session.h"

namespace {

using std::chrono::milliseconds;
using txwtest::ShellQuote;

constexpr milliseconds kPatience{10000};

// A folder of links named as the programs, to put first in PATH.
std::filesystem::path CompatFolder(const txwtest::TempTree& tree) {
  const std::filesystem::path folder = tree.Dir("compat");
  tree.Link("compat/dialog", TXW_BINARY);
  tree.Link("compat/whiptail", TXW_BINARY);
  return folder;
}

// What a step waits for on the screen, then the keys it sends (tmux's names, or text).
struct Step {
  std::string shown;
  std::vector<std::string> keys;
};

void Play(const txwtest::TmuxSession& session, const std::vector<Step>& steps,
          const std::string& name) {
  for (const Step& step : steps) {
    ASSERT_TRUE(session.WaitFor(step.shown, kPatience))
        << name << ": waiting for " << step.shown << "\n"
        << session.Capture();
    for (const std::string& key : step.keys) {
      const bool text = key.size() > 1 && key[0] == '=';
      session.SendKeys(text ? key.substr(1) : key, text);
    }
  }
}

// A command run in a tree's folder, the keys played to it, and the status and answer (written
// to the file "answer") that real dialog gives.
struct DialogCase {
  const char* name;
  std::string command;
  std::vector<Step> steps;
  int status;
  std::string answer;
};

// Runs each case with the real dialog and with txw under its name; both must answer as written.
void ExpectTheAnswersOfDialog(const std::vector<DialogCase>& cases) {
  for (const DialogCase& c : cases) {
    for (const bool real : {true, false}) {
      const std::string name = std::string(c.name) + (real ? " (dialog)" : " (txw)");
      txwtest::TempTree tree;
      const std::filesystem::path compat = CompatFolder(tree);
      const std::string path = real ? "" : "PATH=" + ShellQuote(compat.string()) + ":$PATH; ";
      txwtest::TmuxSession session(
          "cd " + ShellQuote(tree.Root().string()) + " && " + path + c.command, {});
      Play(session, c.steps, name);
      EXPECT_EQ(session.WaitForExit(kPatience), c.status) << name << "\n" << session.Capture();
      EXPECT_EQ(txwtest::Contents(tree / "answer"), c.answer) << name;
    }
  }
}

TEST(PeerEndToEndTest, TheLinksAnswerAsThePrograms) {
  const struct {
    const char* name;
    std::string command;  // run in the tree's folder; the answer goes to the file "answer"
    std::vector<Step> steps;
    int status;
    std::string answer;
  } cases[] = {
      {"whiptail's check list on standard error",
       "whiptail --title Parts --checklist Pick 0 0 0 a A on b B off 2>answer",
       {{"Pick", {"Down", "Space", "Enter"}}},
       0,
       "\"a\" \"b\""},
      {"dialog's input box on --stdout",
       "dialog --stdout --inputbox Name 0 0 Ann >answer",
       {{"Name", {"=e", "Enter"}}},
       0,
       "Anne"},
      {"a menu on --output-fd",
       "dialog --output-fd 3 --default-item b --menu Fruit 0 0 0 a Apple b Bean c Cherry 3>answer",
       {{"Fruit", {"Down", "Enter"}}},
       0,
       "c"},
      {"dialog's DIALOG_CANCEL",
       "DIALOG_CANCEL=9 dialog --yesno Sure? 0 0 2>answer",
       {{"Sure?", {"Tab", "Enter"}}},
       9,
       ""},
      {"Esc", "whiptail --msgbox Done 0 0 2>answer", {{"Done", {"Escape"}}}, 255, ""},
      {"dialog's keys from --input-fd",
       "printf 'e\\r' >keys; dialog --input-fd 3 --inputbox Name 0 0 Ann 3<keys 2>answer",
       {},
       0,
       "Anne"},
      // Esc gives 255 as a failure does, and DIALOG_ESC changes it all the same.
      {"dialog's DIALOG_ESC",
       "DIALOG_ESC=9 dialog --msgbox Done 0 0 2>answer",
       {{"Done", {"Escape"}}},
       9,
       ""},
  };
  for (const auto& c : cases) {
    txwtest::TempTree tree;
    const std::filesystem::path compat = CompatFolder(tree);
    txwtest::TmuxSession session("cd " + ShellQuote(tree.Root().string()) + " && PATH=" +
                                     ShellQuote(compat.string()) + ":$PATH; " + c.command,
                                 {});
    Play(session, c.steps, c.name);
    EXPECT_EQ(session.WaitForExit(kPatience), c.status) << c.name << "\n" << session.Capture();
    EXPECT_EQ(txwtest::Contents(tree / "answer"), c.answer) << c.name;
  }
}

// dialog catches an interrupt (Ctrl-C) and ends with 1, whatever DIALOG_CANCEL says, so that
// the script that ran it goes on; whiptail ends by the signal, as whiptail itself does.
TEST(PeerEndToEndTest, AnInterruptEndsDialogWithOne) {
  const struct {
    std::string program;
    int status;
  } cases[] = {{"dialog", 1}, {"whiptail", 128 + 2}};
  for (const auto& c : cases) {
    txwtest::TempTree tree;
    const std::filesystem::path compat = CompatFolder(tree);
    // The shell becomes the program, so its process id is the program's.
    txwtest::TmuxSession session(
        "cd " + ShellQuote(tree.Root().string()) + " && PATH=" + ShellQuote(compat.string()) +
            ":$PATH; echo $$ >pid; " + "DIALOG_CANCEL=9 exec " + c.program + " --yesno Sure? 0 0",
        {});
    ASSERT_TRUE(session.WaitFor("Sure?", kPatience)) << session.Capture();
    txwtest::ShellOutput("kill -INT " + txwtest::Contents(tree / "pid"));
    EXPECT_EQ(session.WaitForExit(kPatience), c.status) << c.program << "\n" << session.Capture();
  }
}

// dialog's own example scripts for the file selection, the edit box and the input menu, run
// through txw as dialog, print the reports dialog gives them for the same keys.
TEST(PeerEndToEndTest, DialogsExampleScriptsRunThroughTxw) {
  const std::filesystem::path examples = "/usr/share/doc/dialog/examples";
  if (!std::filesystem::exists(examples)) GTEST_SKIP() << "dialog's examples are not installed";
  const struct {
    const char* script;
    std::vector<Step> steps;
    std::string report;  // with HOME standing for the home folder
  } cases[] = {
      {"fselect2-stdout", {{"Directories", {"Enter"}}}, "Result is HOME/\n"},
      {"editbox", {{"EDIT BOX", {"Tab", "Enter"}}}, "OK\n"},
      // A rename, then Cancel and "Really quit?" answered Yes end the script's loop.
      {"inputmenu1",
       {{"Username:", {"Tab", "Enter"}},
        {"Username:", {"=zz", "Enter"}},
        {"zzann", {"Tab", "Tab", "Enter"}},
        {"Really quit?", {"Enter"}}},
       ""},
  };
  for (const auto& c : cases) {
    txwtest::TempTree tree;
    const std::filesystem::path home = tree.Dir("home");
    std::filesystem::copy(examples, tree / "examples", std::filesystem::copy_options::recursive);
    const std::string dialog = (CompatFolder(tree) / "dialog").string();
    txwtest::TmuxSession session("cd " + ShellQuote((tree / "examples").string()) + " && DIALOG=" +
                                     ShellQuote(dialog) + " sh ./" + c.script + " >report",
                                 {{"HOME", home.string()}, {"USER", "ann"}});
    Play(session, c.steps, c.script);
    EXPECT_EQ(session.WaitForExit(kPatience), 0) << c.script << "\n" << session.Capture();
    std::string report = c.report;
    if (const std::size_t at = report.find("HOME"); at != std::string::npos)
      report.replace(at, 4, home.string());
    EXPECT_EQ(txwtest::Contents(tree / "examples/report"), report) << c.script;
  }
}

// dialog's further boxes under the same keys, run with the real dialog and with txw under its
// name: both give the same status and answer, the one written here.
TEST(PeerEndToEndTest, TheFurtherBoxesAnswerAsDialogDoes) {
  if (!std::filesystem::exists("/usr/bin/dialog")) GTEST_SKIP() << "dialog is not installed";
  const std::string form =
      "Address 0 0 0 Name: 1 1 Ann 1 10 20 0 City: 2 1 '' 2 10 20 0 Id: 3 1 42 3 10 0 0";
  const std::vector<DialogCase> cases{
      {"time box",
       "dialog --timebox Wake 0 0 12 34 56 2>answer",
       {{"Wake", {"Enter"}}},
       0,
       "12:34:56"},
      {"time box Esc",
       "dialog --timebox Wake 0 0 12 34 56 2>answer",
       {{"Wake", {"Escape"}}},
       255,
       ""},
      {"calendar",
       "dialog --calendar Pick 0 0 5 3 2027 2>answer",
       {{"Pick", {"Enter"}}},
       0,
       "05/03/2027"},
      {"pause OK", "dialog --pause Hold 9 40 30 2>answer", {{"Hold", {"Enter"}}}, 0, ""},
      {"pause Cancel", "dialog --pause Hold 9 40 30 2>answer", {{"Hold", {"Tab", "Enter"}}}, 1, ""},
      {"pause running out", "dialog --pause Hold 9 40 1 2>answer", {{"Hold", {}}}, 0, ""},
      {"form",
       "dialog --form " + form + " 2>answer",
       {{"City:", {"Down", "=Oslo", "Enter"}}},
       0,
       "Ann\nOslo\n"},
      {"mixed form",
       "dialog --mixedform Address 0 0 0 Name: 1 1 Ann 1 10 20 0 0 PIN: 2 1 '' 2 10 20 0 1 "
       "Id: 3 1 42 3 10 20 0 2 2>answer",
       {{"PIN:", {"Down", "=12", "Enter"}}},
       0,
       "Ann\n12\n42\n"},
      {"password form",
       "dialog --passwordform Login 0 0 0 User: 1 1 bob 1 10 20 0 Pass: 2 1 '' 2 10 20 0 "
       "2>answer",
       {{"Pass:", {"Down", "=pw", "Enter"}}},
       0,
       "bob\npw\n"},
      {"program box",
       "printf 'one\\ntwo\\n' | dialog --programbox Out 10 40 2>answer",
       {{"two", {"Enter"}}},
       0,
       ""},
      {"tail box Esc",
       "printf 'logged\\n' >log; dialog --tailbox log 10 40 2>answer",
       {{"logged", {"Escape"}}},
       255,
       ""},
      {"mixed gauge", "dialog --mixedgauge Work 0 0 30 Fetch 0 2>answer", {}, 0, ""},
      {"file selection completing a name",
       "mkdir -p d/sub && touch d/alpha.txt && dialog --fselect d/ 14 48 2>answer",
       {{"alpha.txt", {"=al", "Space", "Enter"}}},
       0,
       "d/alpha.txt"},
      {"directory selection",
       "mkdir -p d/sub && dialog --dselect d/ 14 48 2>answer",
       {{"sub", {"Enter"}}},
       0,
       "d/"},
      {"input menu's rename",
       "dialog --inputmenu Set 14 50 6 a: one b: two 2>answer",
       {{"two", {"Down", "Tab", "Enter"}}, {"two", {"=X", "Enter"}}},
       3,
       "RENAMED b: Xtwo"},
      {"input menu's OK",
       "dialog --inputmenu Set 14 50 6 a: one b: two 2>answer",
       {{"two", {"Down", "Enter"}}},
       0,
       "b:"},
      {"edit box",
       "printf 'ab\\tc\\n\\nd' >f && dialog --editbox f 0 0 2>answer",
       {{"ab", {"=x", "Tab", "Enter"}}},
       0,
       "xab\tc\n\nd\n"},
      {"edit box Cancel",
       "printf 'ab\\n' >f && dialog --editbox f 0 0 2>answer",
       {{"ab", {"Tab", "Tab", "Enter"}}},
       1,
       ""},
  };
  ExpectTheAnswersOfDialog(cases);
}

// dialog's Extra and Help buttons and its --timeout under the same keys, run with the real
// dialog and with txw under its name: both give the status and answer written here.
TEST(PeerEndToEndTest, ExtraHelpAndTimeoutAnswerAsDialogDoes) {
  if (!std::filesystem::exists("/usr/bin/dialog")) GTEST_SKIP() << "dialog is not installed";
  const std::string both = "dialog --extra-button --help-button ";
  const std::string check = "--checklist Pick 0 0 0 apple Red on bean Green off 'c c' Blue on";
  const std::vector<DialogCase> cases{
      {"yes/no Extra", both + "--yesno Sure? 0 0 2>answer", {{"Sure?", {"Tab", "Enter"}}}, 3, ""},
      {"yes/no Help by its letter", both + "--yesno Sure? 0 0 2>answer", {{"Sure?", {"h"}}}, 2, ""},
      {"input box Extra",
       both + "--inputbox Name 0 0 Ann 2>answer",
       {{"Name", {"Tab", "Tab", "Enter"}}},
       3,
       "Ann"},
      {"menu Help",
       both + "--menu Fruit 0 0 0 apple Red bean Green 2>answer",
       {{"Fruit", {"Down", "Tab", "Tab", "Tab", "Enter"}}},
       2,
       "HELP bean"},
      {"check list Extra",
       both + check + " 2>answer",
       {{"Pick", {"Tab", "Enter"}}},
       3,
       "apple \"c c\""},
      {"check list Help with --help-status",
       both + "--help-status " + check + " 2>answer",
       {{"Pick", {"Down", "Tab", "Tab", "Tab", "Enter"}}},
       2,
       "HELP bean apple \"c c\""},
      {"form Help on the field it was asked about",
       both + "--form Address 0 0 0 Name: 1 1 Ann 1 10 20 0 City: 2 1 Oslo 2 10 20 0 2>answer",
       {{"City:", {"Down", "Tab", "Tab", "Tab", "Tab", "Enter"}}},
       2,
       "HELP City:"},
      {"an item's help with DIALOG_ITEM_HELP",
       "DIALOG_ITEM_HELP=4 dialog --item-help --help-button --menu Fruit 0 0 0 apple Red ah bean "
       "Green bh 2>answer",
       {{"Fruit", {"Down", "Tab", "Tab", "Enter"}}},
       4,
       "HELP bh"},
      {"Enter in a field on --default-button extra",
       "dialog --extra-button --default-button extra --inputbox Name 0 0 Ann 2>answer",
       {{"Name", {"Enter"}}},
       3,
       "Ann"},
      {"--default-button cancel on a menu",
       "dialog --default-button cancel --menu Fruit 0 0 0 apple Red bean Green 2>answer",
       {{"Fruit", {"Enter"}}},
       1,
       ""},
      {"a text box's Help, which dialog answers as Cancel",
       "printf 'one\\n' >notes; " + both + "--textbox notes 0 0 2>answer",
       {{"one", {"Tab", "Tab", "Enter"}}},
       1,
       ""},
      {"a timeout as Esc",
       "dialog --timeout 1 --yesno Sure? 0 0 2>answer",
       {{"Sure?", {}}},
       255,
       ""},
      {"a timeout with DIALOG_TIMEOUT",
       "DIALOG_TIMEOUT=5 dialog --timeout 1 --inputbox Name 0 0 Ann 2>answer",
       {{"Name", {"Tab"}}},
       5,
       "\ntimeout\n"},
  };
  ExpectTheAnswersOfDialog(cases);
}

// The cell, counted from 1, where `word` first shows on a captured screen; {0, 0} when it
// does not.
std::pair<int, int> CellOf(const std::string& screen, const std::string& word) {
  int row = 1;
  for (std::size_t start = 0; start < screen.size(); ++row) {
    const std::size_t end = std::min(screen.find('\n', start), screen.size());
    const std::string line = screen.substr(start, end - start);
    if (const std::size_t at = line.find(word); at != std::string::npos) {
      int column = 1;  // the characters before it, UTF-8 sequences counted once
      for (std::size_t i = 0; i < at; ++i)
        if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++column;
      return {row, column};
    }
    start = end + 1;
  }
  return {0, 0};
}

// A left click, pressed and let go, on the first cell of `word` as the screen shows it now.
void ClickOn(const txwtest::TmuxSession& session, const std::string& word) {
  const auto [row, column] = CellOf(session.Capture(), word);
  ASSERT_NE(row, 0) << word << " is not shown\n" << session.Capture();
  const std::string at = std::to_string(column) + ";" + std::to_string(row);
  session.SendKeys("\x1b[<0;" + at + "M\x1b[<0;" + at + "m", true);
}

// The lists' buttons and entries, and the text box's button, under the mouse.
TEST(PeerEndToEndTest, TheMouseReachesEveryButtonAndEntry) {
  const struct {
    const char* name;
    std::string command;  // run in the tree's folder; the answer goes to the file "answer"
    std::string shown;    // what the box shows once it is ready
    std::vector<std::string> clicks;
    int status;
    std::string answer;
  } cases[] = {
      {"an entry, then dialog's OK under its own label",
       "dialog --ok-label Pick --cancel-label Back --menu Fruit 0 0 0 a Apple b Banana 2>answer",
       "Back",
       {"Banana", "Pick"},
       0,
       "b"},
      {"dialog's Cancel under its own label",
       "dialog --ok-label Pick --cancel-label Back --menu Fruit 0 0 0 a Apple b Banana 2>answer",
       "Back",
       {"Back"},
       1,
       ""},
      {"whiptail's menu Cancel",
       "whiptail --menu Fruit 0 0 0 a Apple b Banana 2>answer",
       "Cancel",
       {"Cancel"},
       1,
       ""},
      {"an entry marked by a click, then OK",
       "dialog --checklist Parts 0 0 0 a Core on b Docs off 2>answer",
       "Cancel",
       {"Docs", "OK"},
       0,
       "a b"},
      {"a radio list's Cancel",
       "whiptail --radiolist Start 0 0 0 a Here on b There off 2>answer",
       "Cancel",
       {"There", "Cancel"},
       1,
       ""},
      {"dialog's Help and Extra buttons",
       "dialog --extra-button --help-button --yesno Sure? 0 0 2>answer",
       "Help",
       {"Help"},
       2,
       ""},
      {"a list's Extra button",
       "dialog --extra-button --help-button --menu Fruit 0 0 0 a Apple b Banana 2>answer",
       "Help",
       {"Banana", "Extra"},
       3,
       "b"},
      {"a text box's EXIT",
       "printf 'one\\ntwo\\n' >notes; dialog --textbox notes 0 0 2>answer",
       "EXIT",
       {"EXIT"},
       0,
       ""},
  };
  for (const auto& c : cases) {
    txwtest::TempTree tree;
    const std::filesystem::path compat = CompatFolder(tree);
    txwtest::TmuxSession session("cd " + ShellQuote(tree.Root().string()) + " && PATH=" +
                                     ShellQuote(compat.string()) + ":$PATH; " + c.command,
                                 {});
    ASSERT_TRUE(session.WaitFor(c.shown, kPatience)) << c.name << "\n" << session.Capture();
    for (const std::string& word : c.clicks) {
      ClickOn(session, word);
      // The next click waits until this one has been drawn (a marked entry, a moved bar).
      std::this_thread::sleep_for(std::chrono::milliseconds{300});
    }
    EXPECT_EQ(session.WaitForExit(kPatience), c.status) << c.name << "\n" << session.Capture();
    EXPECT_EQ(txwtest::Contents(tree / "answer"), c.answer) << c.name;
  }
}

// A maintenance script of the kind system tools ship: a menu loop with a check list, an input
// box and a gauge fed by a loop.
TEST(PeerEndToEndTest, AWhiptailMenuLoopRunsThrough) {
  txwtest::TempTree tree;
  const std::filesystem::path compat = CompatFolder(tree);
  txwtest::TmuxSession session("PATH=" + ShellQuote(compat.string()) + ":$PATH sh " + SYSTEM_TOOL +
                                   " " + ShellQuote((tree / "log").string()),
                               {});
  Play(session,
       {{"done: none", {"Enter"}},
        {"Parts:", {"Down", "Space", "Enter"}},
        {"done: parts", {"Down", "Enter"}},
        {"Host name:", {"=2", "Enter"}},
        {"done: name", {"=c", "Enter"}},
        {"done: copy", {"End", "Enter"}}},
       "menu loop");
  EXPECT_EQ(session.WaitForExit(kPatience), 0) << session.Capture();
  EXPECT_EQ(txwtest::Contents(tree / "log"), "parts: core docs\nname: box2\ncopied: 0\nquit\n");
}

// dialog leaves its last box on the terminal's normal screen with the cursor back where it
// stood, unless --keep-tite lets it take the alternate screen or --clear wipes the box;
// whiptail gives the screen back as it was. --ascii-lines draws the frames with - | and +.
TEST(PeerEndToEndTest, EachProgramLeavesTheScreenAsItsPeerDoes) {
  const struct {
    std::string program;  // and its options before the box
    bool boxStays, linesKept;
  } cases[] = {
      {"dialog", true, false},          {"dialog --keep-tite", false, true},
      {"dialog --clear", false, false}, {"dialog --ascii-lines", true, false},
      {"whiptail", false, true},
  };
  for (const auto& c : cases) {
    txwtest::TempTree tree;
    const std::filesystem::path compat = CompatFolder(tree);
    txwtest::TmuxSession session("PATH=" + ShellQuote(compat.string()) +
                                     ":$PATH; printf 'first\\nsecond\\n'; " + c.program +
                                     " --msgbox Hello 0 0; echo after",
                                 {});
    ASSERT_TRUE(session.WaitFor("Hello", kPatience)) << c.program << "\n" << session.Capture();
    const std::string shown = session.Capture();
    const bool ascii = c.program.find("--ascii-lines") != std::string::npos;
    EXPECT_EQ(shown.find("+------") != std::string::npos, ascii) << c.program << "\n" << shown;
    EXPECT_EQ(shown.find("\u2550") != std::string::npos, !ascii) << c.program << "\n" << shown;
    session.SendKeys("Enter");
    EXPECT_EQ(session.WaitForExit(kPatience), 0) << c.program;
    const std::string screen = session.Capture();
    std::vector<std::string> rows;
    for (std::size_t start = 0; start <= screen.size();) {
      const std::size_t end = std::min(screen.find('\n', start), screen.size());
      rows.push_back(screen.substr(start, end - start));
      start = end + 1;
    }
    ASSERT_GE(rows.size(), 3U) << screen;
    // The script goes on where it left off: on the third row.
    EXPECT_EQ(rows[2], "after") << c.program << "\n" << screen;
    EXPECT_EQ(rows[0] == "first", c.linesKept) << c.program << "\n" << screen;
    EXPECT_EQ(screen.find("Hello") != std::string::npos, c.boxStays) << c.program << "\n" << screen;
  }
}

TEST(PeerEndToEndTest, VersionAndMistakesAnswerWithoutTheTerminal) {
  txwtest::TempTree tree;
  const std::string compat = ShellQuote(CompatFolder(tree).string());
  const struct {
    std::string command;
    std::string output;  // standard output and error, then the status
  } cases[] = {
      {"whiptail --version", "whiptail (txw): " TXW_VERSION "\n0"},
      {"dialog --version", "Version: 1.3-20230209 (txw " TXW_VERSION ")\n0"},
      {"dialog --print-maxsize", "MaxSize: 25, 80\n0"},
      {"dialog --clear", "\n0"},
      {"dialog --frobnicate --msgbox Hi 0 0",
       "dialog: unknown option --frobnicate (see --help)\n255"},
      {"whiptail --frobnicate --msgbox Hi 0 0",
       "whiptail: unknown option --frobnicate (see --help)\n1"},
      {"whiptail --msgbox Hi",
       "whiptail: expected --msgbox TEXT HEIGHT WIDTH, got 1 argument\n255"},
      {"DIALOG_ERROR=7 dialog --textbox /nonexistent 0 0",
       "dialog: --textbox: cannot read \"/nonexistent\"\n7"},
      // An answer's descriptor that cannot be written is refused before any box is shown.
      {"dialog --output-fd 7 --inputbox Name 0 0 7>&-",
       "dialog: output 7: Bad file descriptor\n255"},
      {"whiptail --output-fd 0 --msgbox Hi 0 0", "whiptail: output 0: Bad file descriptor\n255"},
  };
  for (const auto& c : cases) {
    // Standard input is no terminal: the answer comes before a terminal is looked for.
    const std::string status = txwtest::ShellOutput(
        "PATH=" + compat + ":$PATH; out=$(" + c.command + " </dev/null 2>&1); echo \"$out\"; " +
        "(" + c.command + " </dev/null >/dev/null 2>&1); printf %s $?");
    EXPECT_EQ(status, c.output) << c.command;
  }
}

// debconf with DEBIAN_FRONTEND=dialog runs whiptail, or dialog with DEBCONF_FORCE_DIALOG set,
// whichever it finds first in PATH.
TEST(DebconfEndToEndTest, EveryQuestionTypeThroughEitherProgram) {
  if (!std::filesystem::exists("/usr/bin/debconf") ||
      !std::filesystem::exists("/usr/share/debconf/confmodule")) {
    GTEST_SKIP() << "debconf is not installed (scripts/setup tests installs it)";
  }
  // Enter on the name, a password, No; back up from the menu (Esc) to the question before, Yes
  // this time; the entry after the default; a second part; the note, the text, the error and
  // a long note.
  // Each step waits for a word that dialog's joined and wrapped lines keep whole.
  const std::vector<Step> steps{
      {"name:", {"Enter"}},
      {"password:", {"=sec", "Enter"}},
      {"on?", {"Tab", "Enter"}},
      {"fruit:", {"Escape"}},
      {"on?", {"=y"}},
      {"fruit:", {"Down", "Enter"}},
      {"install:", {"Down", "Space", "Enter"}},
      {"read.", {"Enter"}},
      {"long", {"Enter"}},
      {"wrong.", {"Enter"}},
      // Longer than the screen (whiptail's --msgbox --scrolltext, dialog's --textbox): shown
      // in full with a scroll bar, and closed with Enter (Esc would step back).
      {"long note", {"End", "Enter"}},
  };
  for (const bool dialog : {false, true}) {
    const char* name = dialog ? "dialog" : "whiptail";
    txwtest::TempTree tree;
    const std::filesystem::path compat = CompatFolder(tree);
    tree.File("debconf.conf",
              "Config: configdb\nTemplates: templatedb\n\n"
              "Name: configdb\nDriver: File\nFilename: " +
                  (tree / "config.dat").string() +
                  "\n\nName: templatedb\nDriver: File\nFilename: " +
                  (tree / "templates.dat").string() + "\n");
    std::map<std::string, std::string> environment{
        {"DEBIAN_FRONTEND", "dialog"},
        {"DEBCONF_SYSTEMRC", (tree / "debconf.conf").string()},
        {"TXWTEST_DIR", tree.Root().string()},
        {"TXWTEST_TEMPLATES", DEBCONF_FIXTURES "/questions.templates"},
    };
    if (dialog) environment["DEBCONF_FORCE_DIALOG"] = "1";
    txwtest::TmuxSession session("PATH=" + ShellQuote(compat.string()) +
                                     ":$PATH debconf " DEBCONF_FIXTURES "/questions.sh 2>" +
                                     ShellQuote((tree / "errors").string()),
                                 environment);
    Play(session, steps, name);
    EXPECT_EQ(session.WaitForExit(kPatience), 0) << name << "\n" << session.Capture();
    EXPECT_EQ(txwtest::Contents(tree / "answers"),
              "back from fruit\nname=Ann\nsecret=sec\nsure=true\nfruit=cherry\nparts=core, docs\n")
        << name;
    EXPECT_EQ(txwtest::Contents(tree / "errors"), "") << name;
  }
}

}  // namespace
