/*
 * Plays library routines and the dirhunt program on a Stage and returns the screen cells of a
 * chosen moment, one function per picture. A scene first scripts files, settings and keys, then
 * passes a routine to the stage. Routines that wait for input go through WhenWaiting; those that
 * draw and return, or that change with time, go through BeforePause with the number of the pause
 * to stop at. The functions are listed with a name and a caption in kScenes, which Scenes hands
 * out.
 */
#include "tests/pictures/scenes.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/dirhunt/main_flow.h"
#include "lib/daytime/date_entry.h"
#include "lib/daytime/full_date_entry.h"
#include "lib/daytime/time_entry.h"
#include "lib/findfile/find_file.h"
#include "lib/mixed/printer_check.h"
#include "lib/screen/draw_box.h"
#include "lib/txwinlib/blank_screen.h"
#include "lib/txwinlib/button_list.h"
#include "lib/txwinlib/check_list.h"
#include "lib/txwinlib/choice_box.h"
#include "lib/txwinlib/edit_box.h"
#include "lib/txwinlib/form_box.h"
#include "lib/txwinlib/gauge.h"
#include "lib/txwinlib/info_box.h"
#include "lib/txwinlib/input_box.h"
#include "lib/txwinlib/line_field.h"
#include "lib/txwinlib/line_input.h"
#include "lib/txwinlib/menu_bar.h"
#include "lib/txwinlib/message_window.h"
#include "lib/txwinlib/mixed_gauge.h"
#include "lib/txwinlib/pause_box.h"
#include "lib/txwinlib/pick_list.h"
#include "lib/txwinlib/pop_window.h"
#include "lib/txwinlib/pull_down_menu.h"
#include "lib/txwinlib/push_button.h"
#include "lib/txwinlib/reveal_text.h"
#include "lib/txwinlib/scroll_bar.h"
#include "lib/txwinlib/scroll_choice_box.h"
#include "lib/txwinlib/stream_box.h"
#include "lib/txwinlib/tag_menu.h"
#include "lib/txwinlib/view_list.h"
#include "platform/keyboard/keyboard.h"
#include "platform/services/console.h"
#include "platform/services/keyboard.h"
#include "platform/toolkit/error_box.h"
#include "platform/toolkit/help_viewer.h"
#include "platform/toolkit/screen_ops.h"
#include "platform/toolkit/timing.h"
#include "tests/support/dialog_args.h"

namespace pictures {

namespace {

// dirhunt with GTPATH set, on C: without a mail-in directory and D: with one.
void SetUpDirhunt(Stage& stage) {
  // The folder D itself becomes the root of drive D:, so the new folder is seen as D:\mailin. The
  // roots are indexed by drive letter, A: being 0.
  stage.Config().drives.roots['D' - 'A'] = stage.Tree().Dir("D/mailin").parent_path();
  stage.Config().environment.Set("GTPATH", "C:\\GT");
}

Screen DirhuntSearching(Stage& stage) {
  SetUpDirhunt(stage);
  // Pause 0 is the program's first, so the screen is the one with the search under way.
  return stage.BeforePause(dirhunt::Run, 0);
}

Screen DirhuntFound(Stage& stage) {
  SetUpDirhunt(stage);
  return stage.BeforePause(dirhunt::Run, 2);  // after Searching and C:'s failure
}

// A blue screen behind a dialog, so that its shadow shows.
void Desktop() {
  // Attribute 0x1F is bright white on blue. The blanks fill 25 rows of 80 cells, so nothing of an
  // earlier screen is left.
  for (int16_t row = 1; row <= 25; ++row) tk::WriteAt(row, 1, std::string(80, ' '), 0x1F);
}

// The pictures' message dialogs: a box from column 20, row 8 to column 60, row 17, the lines
// centred, a raised frame and a grey shadow.
txwtest::DialogArgs SceneDialog(std::vector<std::string> lines, std::string title) {
  txwtest::DialogArgs a;
  a.left = 20;
  a.top = 8;
  a.right = 60;
  a.bottom = 17;
  // The count has to be taken before the next statement moves the lines away. The fields not set
  // here keep the defaults of DialogArgs.
  a.count = static_cast<int16_t>(lines.size());
  a.lines = std::move(lines);
  a.justify = 2;
  a.frame = 8;
  a.shadow = 16;
  a.title = std::move(title);
  return a;
}

Screen Dialog(Stage& stage) {
  // The dialog waits for a button by itself and no key is scripted, so the picture shows it as it
  // opens.
  return stage.WhenWaiting([] {
    Desktop();
    txwtest::DialogArgs a = SceneDialog({"Delete REPORT.TXT?", "It cannot be undone."}, "Delete");
    txwtest::AskButtonDialog(a);
  });
}

Screen Notice(Stage& stage) {
  return stage.WhenWaiting([] {
    Desktop();
    txwtest::DialogArgs a = SceneDialog({"The mail has been sorted."}, "Done");
    // The notice also waits by itself, which gives the stage its moment to stop.
    txwtest::ShowKeyNotice(a);
  });
}

Screen LineField(Stage& stage) {
  // These keys are queued before the field opens. The picture is taken after the last of them,
  // Ctrl-Left, so it shows where that key leaves the cursor.
  stage.Host().Type("ARCHIVE").ExtendedKey(pc::scan::kCtrlLeft);
  return stage.WhenWaiting([] {
    // The label takes 25 cells from column 12 and ends at 36, which leaves two cells free before
    // the field at column 39.
    tk::WriteAt(10, 12, "Save the messages of area", 7);
    std::string text = "MAIL ";
    txw::LineInput(10, 39, 20, text, 60, 15, 1, txw::kFieldPlain, 1);
  });
}

Screen Input(Stage& stage) {
  // The name is typed into an empty field, and the box is still open when the screen is taken.
  stage.Host().Type("Sysop");
  return stage.WhenWaiting([] {
    Desktop();
    txwtest::DialogArgs a = SceneDialog({"Your name, as the callers", "will see it:"}, "Log on");
    // The question is set at the left instead of centred, and the box gets one row more than the
    // message dialogs to make room for the field.
    a.justify = 0;
    a.bottom = 18;
    std::string text;
    int16_t exitKey = 0;
    txw::InputBox(a.left, a.top, a.right, a.bottom, a.lines, a.count, a.justify, a.fore, a.back,
                  a.frame, a.shadow, a.effect, a.title, text, 30, txw::kFieldPlain, a.mouse,
                  a.btnStyle, a.btnLook, exitKey);
  });
}

Screen TextEditor(Stage& stage) {
  // Down twice leads from the first line to 2:504/30. End and Enter open a new line below it, so
  // the new node is inserted before the blank line.
  stage.Host()
      .ExtendedKey(pc::scan::kDown)
      .ExtendedKey(pc::scan::kDown)
      .ExtendedKey(pc::scan::kEnd)
      .Key(13)
      .Type("2:504/41");
  return stage.WhenWaiting([] {
    Desktop();
    std::vector<std::string> lines{"; Nodes this system calls each night",
                                   "2:504/12",
                                   "2:504/30",
                                   "",
                                   "; Hold the mail of",
                                   "2:250/7"};
    int16_t fore = 0, back = 7, frame = 8, effect = 0, shadow = 16, exitKey = 0;
    std::string title = "NODES.CFG";
    txw::EditBox(18, 6, 62, 18, lines, fore, back, frame, shadow, effect, title, {"OK", "Cancel"},
                 1, 0, 0, 0, exitKey);
  });
}

Screen GaugeBox(Stage& stage) {
  // Gauge draws and returns without waiting for input, so WhenWaiting would have nothing to stop
  // at. The delay after it serves as pause 0, and the screen is taken just before.
  return stage.BeforePause(
      [] {
        Desktop();
        txwtest::DialogArgs a = SceneDialog({"Packing the mail of 12 nodes"}, "Packing");
        a.bottom = 13;
        txw::Gauge(a.left, a.top, a.right, a.bottom, a.lines, a.count, a.justify, a.fore, a.back,
                   a.frame, a.shadow, a.effect, a.title, 62, 15, 1);
        tk::DelayMs(1000);  // the caller's work, before the next update
      },
      0);
}

Screen Info(Stage& stage) {
  // As with the gauge, the box returns at once and the delay marks the moment of the picture.
  return stage.BeforePause(
      [] {
        Desktop();
        txwtest::DialogArgs a = SceneDialog({"Sorting the mail, please wait..."}, "Mail");
        a.bottom = 12;
        txw::InfoBox(a.left, a.top, a.right, a.bottom, a.lines, a.count, a.justify, a.fore, a.back,
                     a.frame, a.shadow, a.effect, a.title);
        tk::DelayMs(1000);  // as long as the caller lets it stand
      },
      0);
}

Screen FileFinder(Stage& stage) {
  // The files must exist before the finder reads the folder. README.DOC does not match *.TXT, so
  // four of the five names are listed.
  for (const char* name : {"C/MAIL/INBOX.TXT", "C/MAIL/OUTBOX.TXT", "C/MAIL/DRAFTS.TXT",
                           "C/MAIL/SENT.TXT", "C/MAIL/README.DOC"}) {
    stage.Tree().File(name);
  }
  return stage.WhenWaiting([] {
    Desktop();
    std::string spec = "C:\\MAIL\\*.TXT";
    // Both are variables because the finder corrects them. An attr of 0 asks for the default
    // colours.
    int16_t attr = 0, mouse = 1;
    txw::FindFile(spec, attr, mouse);
  });
}

Screen Picker(Stage& stage) {
  // No key is scripted, so the list appears as it opens. Ten entries are more than the rows from 8
  // to 15 can hold, which gives the scroll bar something to show.
  return stage.WhenWaiting([] {
    Desktop();
    const std::vector<std::string> items{"ALLFILES.BBS", "DOORS.BBS", "FORUM.BBS",  "MAIL.BBS",
                                         "NEWS.BBS",     "NODES.BBS", "POINTS.BBS", "SYSOP.BBS",
                                         "UPLOADS.BBS",  "VIRUS.BBS"};
    int16_t fore = 0, back = 7, frame = 8, effect = 0, shadow = 16;
    std::string title = "Areas";
    txw::PickList(items, static_cast<int16_t>(items.size()), 8, 15, 33, 14, fore, back, 15, 1,
                  frame, effect, shadow, title, 1);
  });
}

// The areas a user reads, for the lists with marks.
const std::vector<std::string> kAreas{"Local mail", "Net mail",  "Echo mail", "Files",
                                      "Doors",      "Bulletins", "News"};

Screen Checker(Stage& stage) {
  // Down moves the bar to the second entry and the blank marks it, once the list is up and
  // waiting.
  stage.Host().UntilWaiting().ExtendedKey(pc::scan::kDown).Type(" ");
  return stage.WhenWaiting([] {
    Desktop();
    // A mark is -1 and no mark is 0, so the first and third areas start marked and the key adds
    // the second, Net mail.
    std::vector<int16_t> marks{-1, 0, -1};
    int16_t fore = 0, back = 7, frame = 8, effect = 0, shadow = 16, exitKey = 0;
    std::string title = "Areas to scan";
    txw::CheckList(kAreas, static_cast<int16_t>(kAreas.size()), marks, 8, 12, 29, 17, fore, back,
                   15, 1, frame, effect, shadow, title, 1, 0, 0, exitKey);
  });
}

Screen Radio(Stage& stage) {
  // Tab takes the focus from the list to the OK button, and the list stays open because nothing
  // presses it.
  stage.Host().UntilWaiting().Key(9, pc::scan::kTab);
  return stage.WhenWaiting([] {
    Desktop();
    int16_t chosen = 2;
    int16_t fore = 0, back = 7, frame = 8, effect = 0, shadow = 16, exitKey = 0;
    std::string title = "Start in";
    txw::RadioList(kAreas, static_cast<int16_t>(kAreas.size()), chosen, 8, 12, 29, 17, fore, back,
                   15, 1, frame, effect, shadow, title, 1, 0, 0, exitKey);
  });
}

Screen Tags(Stage& stage) {
  return stage.WhenWaiting([] {
    Desktop();
    // Tags and items are paired by position, R with "Read new mail" and so on, so both lists need
    // the same length and order.
    const std::vector<std::string> tags{"R", "W", "F", "Q"};
    const std::vector<std::string> items{"Read new mail", "Write a message", "File areas", "Quit"};
    int16_t fore = 0, back = 7, frame = 8, effect = 0, shadow = 16;
    std::string title = "Main";
    txw::TagMenu(tags, items, 4, 10, 13, 31, 3, 20, fore, back, 15, 1, frame, effect, shadow, title,
                 1);
  });
}

Screen ButtonMenu(Stage& stage) {
  stage.Host().UntilWaiting().ExtendedKey(pc::scan::kDown);
  return stage.WhenWaiting([] {
    Desktop();
    const std::vector<std::string> rows{"R  Read new mail", "W  Write a message", "F  File areas",
                                        "Q  Quit"};
    // An empty list of marks gives plain rows without check marks.
    std::vector<int16_t> noMarks;
    int16_t fore = 0, back = 7, frame = 8, effect = 0, shadow = 16, current = 0, exitKey = 0;
    std::string title = "Main";
    // The rules keep their defaults except for tabs.
    txw::ButtonListRules rules;
    rules.tabs = txw::ListTabs::kButtonsOnly;
    txw::ButtonList(rows, 4, noMarks, 8, 11, 29, 20, fore, back, 15, 1, frame, effect, shadow,
                    title, 1, rules, current, exitKey);
  });
}

Screen Choice(Stage& stage) {
  stage.Host().Key(9);  // the focus to the second button
  // Tab moves the focus but presses nothing, so the box is still waiting when the picture is
  // taken.
  return stage.WhenWaiting([] {
    Desktop();
    std::vector<std::string> lines{"Keep the messages read", "in the archive?"};
    int16_t fore = 0, back = 7, frame = 8, shadow = 16, effect = 0, exitKey = 0;
    std::string title = "Archive";
    txw::ChoiceBox(22, 8, 58, 16, lines, 2, 0, fore, back, frame, shadow, effect, title, "Yes",
                   "No", 0, 1, 0, 0, exitKey);
  });
}

Screen ScrolledChoice(Stage& stage) {
  // PgDn is sent once the box waits, so the picture shows the text scrolled and not its beginning.
  stage.Host().UntilWaiting().ExtendedKey(pc::scan::kPgDn);
  return stage.WhenWaiting([] {
    Desktop();
    std::vector<std::string> lines{"The areas below have messages older than", "ninety days:", ""};
    for (int i = 1; i <= 12; ++i)
      lines.push_back("  Area " + std::to_string(i) + ", " + std::to_string(i * 37) + " messages");
    // Three lines above, twelve areas and these two make 17, more than a box from row 5 to row 19
    // can show at once, so the text has to scroll.
    lines.insert(lines.end(), {"", "Move them to the archive?"});
    int16_t fore = 0, back = 7, frame = 8, shadow = 16, effect = 0, exitKey = 0;
    std::string title = "Archive";
    txw::ScrollChoiceBox(lines, static_cast<int16_t>(lines.size()), 18, 5, 62, 19, fore, back,
                         frame, shadow, effect, title, "Yes", "No", 0, 1, 0, 0, exitKey);
  });
}

Screen Menus(Stage& stage) {
  // The bar is left open: nothing is chosen after this key, so the stage finds it waiting with the
  // pull-down drawn.
  stage.Host().UntilWaiting().Key(13, pc::scan::kEnter);  // opens the first menu
  return stage.WhenWaiting([] {
    Desktop();
    const txw::MenuItems items{
        {"~Read mail", "~Write mail", "-", "E~xit"}, {"~Areas", "~Nodes"}, {"~About", "~Keys"}};
    // One count for each menu, separators included: the first has four entries because of its "-".
    // The counts have to follow any change to the items above.
    const std::vector<int16_t> counts{4, 2, 2};
    const std::vector<std::string> titles{"~Mail", "~Lists", "~Help"};
    std::string align = "L";
    int16_t frame = 0, shadow = 16, fore = 0, back = 7, chosenMenu = 0, chosenItem = 0;
    // Paints the whole top row black on light grey before the bar is drawn over it, so that no
    // blue shows beside the titles.
    tk::WriteAt(1, 1, std::string(80, ' '), 0x70);
    txw::MenuBar(items, counts, titles, 1, 1, 80, align, "~", "-", frame, shadow, fore, back, 15, 1,
                 4, 7, chosenMenu, chosenItem, 1);
  });
}

Screen Windows(Stage& stage) {
  return stage.BeforePause(
      [] {
        Desktop();
        // Three of the frames and shadows, each window drawn over the one before.
        const struct {
          float top, left, bottom, right;
          int16_t frame, shadow;
          const char* title;
        } windows[] = {{3, 6, 12, 40, 0, 16, "Single"},
                       {8, 24, 17, 58, 1, 16, "Double"},
                       {13, 42, 22, 76, 8, 17, "Raised"}};
        // The order matters, since a later window covers an earlier one: the second overlaps the
        // first in rows 8 to 12 and columns 24 to 40, the third the second in rows 13 to 17 and
        // columns 42 to 58.
        for (const auto& w : windows) {
          // PopWindow corrects its arguments in place and the table is constant, so every window
          // gets fresh copies.
          float top = w.top, left = w.left, bottom = w.bottom, right = w.right;
          int16_t fore = 0, back = 7, layout = 0, frame = w.frame, shadow = w.shadow, effect = 0;
          std::string title = w.title;
          txw::PopWindow(top, left, bottom, right, fore, back, layout, frame, shadow, effect,
                         title);
        }
        tk::DelayMs(1000);  // as long as the caller lets them stand
      },
      0);
}

Screen Viewer(Stage& stage) {
  // One page down from the start, so the picture shows the view and its scroll bar after a move.
  stage.Host().UntilWaiting().ExtendedKey(pc::scan::kPgDn);
  return stage.WhenWaiting([] {
    Desktop();
    std::vector<std::string> lines;
    for (int i = 1; i <= 40; ++i)
      lines.push_back("Line " + std::to_string(i) + " of the nodelist, area " +
                      std::to_string(i % 7));
    int16_t fore = 0, back = 7, frame = 8, effect = 0, shadow = 16;
    std::string title = "NODELIST.TXT";
    txw::ViewList(lines, 40, 44, 6, 18, 18, fore, back, frame, effect, shadow, title, 1);
  });
}

Screen PullDown(Stage& stage) {
  // Down moves the bar from the first item to the second, ~Save.
  stage.Host().UntilWaiting().ExtendedKey(pc::scan::kDown);
  return stage.WhenWaiting([] {
    Desktop();
    const txw::MenuItems items{{"~Open", "~Save", "Save ~as", "-", "E~xit"}};
    float top = 5, left = 30, bottom = 11, right = 46;
    int16_t fore = 0, back = 7, layout = 0, frame = 0, shadow = 16, effect = 0;
    std::string title, align = "L";
    // The window has to be drawn first, as the menu is then laid inside it. The five items start
    // on row 6 and end on row 10, between the frame rows 5 and 11.
    txw::PopWindow(top, left, bottom, right, fore, back, layout, frame, shadow, effect, title);
    int16_t mouseCol = 0, mouseRow = 0;
    txw::PullDownMenu(items, 1, 5, align, 32, 46, 6, "~", "-", 0, 7, 15, 1, 4, 7, 1, mouseCol,
                      mouseRow);
  });
}

Screen DateField(Stage& stage) {
  return stage.WhenWaiting([] {
    tk::WriteAt(10, 20, "Date of the last call:", 7);
    // The field opens at the cursor. The label fills columns 20 to 41, so column 43 leaves one
    // blank between them.
    svc::Console().Locate(10, 43);
    int16_t exitCode = 0;
    txw::DateEntry("05/03/94", 0, "", exitCode);
  });
}

Screen FullDateField(Stage& stage) {
  return stage.WhenWaiting([] {
    tk::WriteAt(10, 20, "Date of the next call:", 7);
    // This label is as long as the one of the short date, 22 cells, so the field starts at the
    // same column.
    svc::Console().Locate(10, 43);
    int16_t exitCode = 0;
    txw::FullDateEntry("02/01/2027", 0, "", exitCode);
  });
}

Screen TimeField(Stage& stage) {
  return stage.WhenWaiting([] {
    tk::WriteAt(10, 20, "Time of the next call:", 7);
    svc::Console().Locate(10, 43);
    int16_t exitCode = 0;
    // The field has no place among its arguments; it takes the cursor set above. It waits with the
    // initial time unchanged.
    txw::TimeEntry("14:30:00", 0, "", exitCode);
  });
}

Screen Pausing(Stage& stage) {
  // The screen before the box's third sleep: three of its five seconds left.
  return stage.BeforePause(
      [] {
        Desktop();
        std::vector<std::string> lines{"The backup starts in a moment.",
                                       "Cancel to leave it for today."};
        int16_t fore = 0, back = 7, frame = 8, effect = 0, shadow = 16, exitKey = 0;
        std::string title = "Backup";
        txw::PauseBox(21, 7, 59, 17, lines, 2, 0, fore, back, frame, shadow, effect, title, 5, 15,
                      1, 1, 0, 0, exitKey);
      },
      2);
}

Screen Form(Stage& stage) {
  // The keys are held until the form waits. Tab moves on to another field, and the city is typed
  // there.
  stage.Host().UntilWaiting().Key(9).Type("Bergen");
  return stage.WhenWaiting([] {
    Desktop();
    std::vector<std::string> lines{"Where the point system is run:"};
    // The last value of an item makes it read-only, which is set for Node alone. The password is
    // drawn through kFieldStars, so its letters do not appear in the picture.
    std::vector<txw::FormItem> items{
        {"Node", 9, 24, "2:504/12", 9, 32, 24, 24, txw::kFieldPlain, true},
        {"Sysop", 10, 24, "Kari Nes", 10, 32, 24, 40, txw::kFieldPlain, false},
        {"City", 11, 24, "", 11, 32, 24, 40, txw::kFieldPlain, false},
        {"Password", 12, 24, "secret", 12, 32, 24, 20, txw::kFieldStars, false},
    };
    int16_t fore = 0, back = 7, frame = 8, effect = 0, shadow = 16, exitKey = 0;
    std::string title = "Node";
    txw::FormBox(20, 6, 60, 18, lines, 1, 0, fore, back, frame, shadow, effect, title, items, 1, 0,
                 0, exitKey);
  });
}

Screen Stream(Stage& stage) {
  return stage.WhenWaiting([] {
    Desktop();
    std::vector<std::string> lines{"Tossing the mail packets:"};
    int16_t fore = 0, back = 7, frame = 8, effect = 0, shadow = 16;
    std::string title = "Tosser";
    // InfoBox returns with the box left on the screen, so the lines can be drawn inside it.
    txw::InfoBox(16, 6, 64, 17, lines, 1, 0, fore, back, frame, shadow, effect, title);
    std::vector<std::string> shown;
    // Six lines for six rows, so none has to scroll out. The figures agree with the last line: 12,
    // 3, 40 and 2 messages make 57.
    for (const char* line :
         {"0000FFF1.PKT  12 messages", "0000FFF2.PKT   3 messages", "0000FFF3.PKT  40 messages",
          "LOCAL.MSG      2 messages", "Packed for 2:504/12", "Done: 57 messages in 4 areas"})
      txw::AppendStreamLine(shown, line, 6, 43);
    // The rows from 10 and the columns from 19 to 61 lie inside the box, which runs from row 6 to
    // 17 and column 16 to 64. The colours are the box's own variables, so its corrections apply to
    // the lines too.
    txw::DrawStreamRows(shown, 10, 19, 43, fore, back);
    // Neither the box nor the lines wait for input, and WhenWaiting needs a routine that does.
    svc::WaitKey();
  });
}

Screen Mixed(Stage& stage) {
  return stage.WhenWaiting([] {
    Desktop();
    const std::vector<std::string> tags{"Fetch the nodelist", "Compile it", "Toss the mail",
                                        "Pack for the hub"};
    // One status for each tag, in the same order. The minus sign in "-60" makes it a percentage,
    // drawn as 60%, while the other numbers are codes.
    const std::vector<std::string> statuses{"0", "5", "-60", "7"};
    const std::vector<std::string> lines{"The night's maintenance:"};
    int16_t fore = 0, back = 7, frame = 8, effect = 0, shadow = 16;
    std::string title = "Nightly";
    txw::MixedGauge(18, 7, 62, 18, tags, statuses, 4, lines, 1, fore, back, frame, shadow, effect,
                    title, 65, 15, 1);
    // The gauge draws and returns, so this wait is what the stage stops at.
    svc::WaitKey();
  });
}

Screen Blanker(Stage& stage) {
  // BeforePause runs the routine to its end, so a key has to arrive or the blanker would go on.
  // The wait lets the notice be drawn first.
  stage.Host().Wait(std::chrono::milliseconds(100)).Key('x');
  return stage.BeforePause([] { txw::BlankScreen(5000, 1); }, 0);
}

Screen PickerFrom(Stage& stage) {
  stage.Host().UntilWaiting().Type("u");  // the search in either case: UPLOADS.BBS
  return stage.WhenWaiting([] {
    Desktop();
    const std::vector<std::string> items{"ALLFILES.BBS", "DOORS.BBS", "FORUM.BBS",  "MAIL.BBS",
                                         "NEWS.BBS",     "NODES.BBS", "POINTS.BBS", "SYSOP.BBS",
                                         "UPLOADS.BBS",  "VIRUS.BBS"};
    int16_t fore = 0, back = 7, frame = 8, effect = 0, shadow = 16;
    std::string title = "Areas";
    // As wide as the longest entry: a redrawn row is `width` cells, and a wider one would
    // cover the frame and the scroll bar.
    txw::PickListFrom(items, static_cast<int16_t>(items.size()), 8, 12, 33, 12, fore, back, 15, 1,
                      frame, effect, shadow, title, 1, 6, txw::LetterCase::kAnyCase);
  });
}

Screen LabelledInput(Stage& stage) {
  // Four digits are typed and no Enter follows, so the box is still waiting with the field filled.
  stage.Host().Type("1234");
  return stage.WhenWaiting([] {
    Desktop();
    txwtest::DialogArgs a = SceneDialog({"The PIN of the sysop:"}, "Sysop");
    a.justify = 0;
    a.bottom = 16;
    std::string pin;
    int16_t exitKey = 0;
    // The empty second label leaves the box with the "Log on" button alone. kFieldStars hides the
    // digits as they are typed.
    txw::LabelledInputBox(a.left, a.top, a.right, a.bottom, a.lines, a.count, a.justify, a.fore,
                          a.back, a.frame, a.shadow, a.effect, a.title, pin, 8, txw::kFieldStars,
                          a.mouse, a.btnStyle, a.btnLook, "Log on", "", exitKey);
  });
}

Screen MessageWindows(Stage& stage) {
  return stage.BeforePause(
      [] {
        Desktop();
        // The same two lines placed as given, right-aligned and centred.
        const struct {
          int16_t left, top, justify;
          const char* title;
        } windows[] = {{3, 3, txw::kJustifyAsIs, "As given"},
                       {28, 9, txw::kJustifyRight, "Right"},
                       {53, 15, txw::kJustifyCentre, "Centred"}};
        for (const auto& w : windows) {
          // The lines are made anew for each window because the call takes variables. Their
          // different lengths, 11 and 14 characters, make the three placings easy to tell apart.
          std::vector<std::string> lines{"Mail in: 12", "Echo mail: 140"};
          int16_t fore = 0, back = 7, frame = 8, shadow = 16, effect = 0;
          std::string title = w.title;
          txw::OpenMessageWindow(w.left, w.top, static_cast<int16_t>(w.left + 24),
                                 static_cast<int16_t>(w.top + 6), lines, 2, w.justify, fore, back,
                                 frame, shadow, effect, title);
        }
        tk::DelayMs(1000);  // as long as the caller lets them stand
      },
      0);
}

Screen Boxes(Stage& stage) {
  return stage.BeforePause(
      [] {
        Desktop();
        // A single and a double frame, unlit and in the four bevels: styles 1, 5, 9, 13, 17 and
        // 2, 6, 10, 14, 18.
        for (int16_t bevel = 0; bevel <= 4; ++bevel) {
          for (int16_t frame = 1; frame <= 2; ++frame) {
            // Bevel 2 with a double frame, for example, is 2 * 4 + 2 = 10.
            const auto style = static_cast<int16_t>(bevel * 4 + frame);
            const auto row = static_cast<int16_t>(frame == 1 ? 3 : 13);
            // Boxes of 14 columns every 16 leave a gap of two. The last starts at 2 + 4 * 16 = 66
            // and ends at column 79, still on the screen.
            const auto column = static_cast<int16_t>(2 + bevel * 16);
            txw::DrawBox(row, column, 7, 14, style, 0x70);
            tk::WriteAt(static_cast<int16_t>(row + 3), static_cast<int16_t>(column + 3),
                        "style " + std::to_string(style), 0x70);
          }
        }
        // DrawBox does not wait, so this delay is the pause the picture is taken at.
        tk::DelayMs(1000);
      },
      0);
}

Screen Buttons(Stage& stage) {
  return stage.BeforePause(
      [] {
        Desktop();
        // A light grey panel under the buttons, from column 16 to 63 and row 6 to 19, with a row
        // free above the first button and one below the last.
        for (int16_t row = 6; row <= 19; ++row) tk::WriteAt(row, 16, std::string(48, ' '), 0x70);
        // Rows: single and double lines, shaded and flat; columns: raised, then held down.
        for (int16_t i = 0; i < 4; ++i) {
          // The remainder picks the lines and the quotient the look, so i = 2 gives style 0 with
          // look 1. Buttons are three rows high and follow each other directly, with tops at 7,
          // 10, 13 and 16.
          const auto style = static_cast<int16_t>(i % 2), look = static_cast<int16_t>(i / 2);
          const auto top = static_cast<int16_t>(7 + i * 3);
          txw::DrawButton(style, 22, top, 31, static_cast<int16_t>(top + 2), 0, 7, "OK", look);
          txw::DrawButtonDown(style, 36, top, 45, static_cast<int16_t>(top + 2), 0, 7, "OK", look);
        }
        tk::DelayMs(1000);
      },
      0);
}

Screen ScrollBars(Stage& stage) {
  return stage.BeforePause(
      [] {
        Desktop();
        float top = 5, left = 30, bottom = 18, right = 50;
        int16_t fore = 0, back = 7, layout = 0, frame = 0, shadow = 16, effect = 0;
        std::string title = "Thumbs";
        // The window is drawn first to give the bars a background, as DrawScrollBar draws the bar
        // alone.
        txw::PopWindow(top, left, bottom, right, fore, back, layout, frame, shadow, effect, title);
        // The thumb at the top, in the middle and at the end of a track of 10 rows.
        const int16_t thumbs[] = {1, 5, 10};
        for (int16_t i = 0; i < 3; ++i)
          txw::DrawScrollBar({6, 17, static_cast<int16_t>(35 + i * 5)}, thumbs[i], 0, 7);
        tk::DelayMs(1000);
      },
      0);
}

Screen Reveal(Stage& stage) {
  // The screen before the twelfth character's pause: eleven typed out, the twelfth still bright.
  return stage.BeforePause(
      [] {
        Desktop();
        txw::RevealText("Welcome to the board, caller!", 12, 26, 20, 0x1E, 0x1F, 1);
      },
      11);
}

Screen ErrorMessage(Stage& stage) {
  return stage.WhenWaiting([] {
    Desktop();
    // The error box waits for a key itself, so no extra wait is needed.
    tk::ErrorBox(10, "No match found!", 0, 1);
  });
}

Screen Help(Stage& stage) {
  // The help file has to be in the tree before the viewer looks for it. Text before the first
  // .topic line belongs to no topic; each .topic line names one, and its text follows.
  stage.Tree().File("C/DATES.HLP",
                    "How to fill in a date field.\n"
                    ".topic Typing a date\nType the day, the month and the year.\n"
                    ".topic Moving in the field\nHome and End go to either end.\n"
                    ".topic Leaving the field\nEnter accepts the date; Esc leaves it.\n");
  // Down is sent once the topics are offered, so the bar is drawn away from where it opens.
  stage.Host().UntilWaiting().ExtendedKey(pc::scan::kDown);
  return stage.WhenWaiting([] {
    Desktop();
    tk::ShowHelp(0, "Dates", 1, "DATES");
  });
}

Screen Printer(Stage& stage) {
  // Nothing creates this path, and that is what makes the printer unready. Entry 0 is LPT1, which
  // PrinterCheck below calls printer 1.
  stage.Config().printers[0] = stage.Tree().Root() / "no-printer";  // LPT1 not ready
  return stage.WhenWaiting([] {
    Desktop();
    txwtest::DialogArgs a = SceneDialog({"Printing the nodelist..."}, "Print");
    a.bottom = 12;
    txw::InfoBox(a.left, a.top, a.right, a.bottom, a.lines, a.count, a.justify, a.fore, a.back,
                 a.frame, a.shadow, a.effect, a.title);
    int16_t ready = 0;
    // With a ready printer the check would have no question to ask and the stage no wait to stop
    // at.
    txw::PrinterCheck(1, ready);
  });
}

// A new scene needs its function above and an entry here, where the length of the array follows
// from the entries. An entry holds the picture's name, its caption and the function that plays it;
// the caption has to be kept in step with what the function scripts.
constexpr std::array kScenes = {
    Scene{"dirhunt-searching", "dirhunt searching the drives", DirhuntSearching},
    Scene{"dirhunt-found", "dirhunt reporting the mail-in directory it switched to", DirhuntFound},
    Scene{"button-dialog", "ButtonDialog with its two push buttons", Dialog},
    Scene{"key-notice", "KeyNotice with its Exit button", Notice},
    Scene{"line-input", "LineInput editing a text longer than its field", LineField},
    Scene{"input-box", "InputBox asking for a name", Input},
    Scene{"gauge", "Gauge at 62 percent", GaugeBox},
    Scene{"info-box", "InfoBox, drawn and left", Info},
    Scene{"find-file", "FindFile listing the matches of C:\\MAIL\\*.TXT", FileFinder},
    Scene{"pick-list", "PickList choosing one of ten areas", Picker},
    Scene{"check-list", "CheckList with two areas marked and a third being marked", Checker},
    Scene{"radio-list", "RadioList with the focus on OK", Radio},
    Scene{"tag-menu", "TagMenu of four commands", Tags},
    Scene{"button-list", "ButtonList as a menu, OK with the focus", ButtonMenu},
    Scene{"choice-box", "ChoiceBox with the focus on No", Choice},
    Scene{"scroll-choice-box", "ScrollChoiceBox a page down a long question", ScrolledChoice},
    Scene{"menu-bar", "MenuBar with its first menu open", Menus},
    Scene{"pop-window", "PopWindow in three frames with shadows", Windows},
    Scene{"view-list", "ViewList a page down a long text", Viewer},
    Scene{"pull-down-menu", "PullDownMenu with its second item highlighted", PullDown},
    Scene{"date-entry", "DateEntry editing a date", DateField},
    Scene{"full-date-entry", "FullDateEntry editing a date of four-digit year", FullDateField},
    Scene{"time-entry", "TimeEntry editing a time of day", TimeField},
    Scene{"pause-box", "PauseBox counting down its seconds", Pausing},
    Scene{"form-box", "FormBox with a read-only field and a password", Form},
    Scene{"stream-box", "A program's lines shown as they come", Stream},
    Scene{"edit-box", "EditBox adding a node to a list", TextEditor},
    Scene{"mixed-gauge", "MixedGauge of four jobs", Mixed},
    Scene{"blank-screen", "BlankScreen's notice against burn-in", Blanker},
    Scene{"pick-list-from", "PickListFrom started on NODES.BBS, a \"u\" found UPLOADS.BBS",
          PickerFrom},
    Scene{"labelled-input-box", "LabelledInputBox with one button of its own label", LabelledInput},
    Scene{"message-window", "OpenMessageWindow placing lines as given, right-aligned, centred",
          MessageWindows},
    Scene{"draw-box", "DrawBox with a single and a double frame, unlit and in four bevels", Boxes},
    Scene{"push-button", "Push buttons in single and double lines, shaded and flat, up and down",
          Buttons},
    Scene{"scroll-bar", "DrawScrollBar with its thumb at the top, the middle and the end",
          ScrollBars},
    Scene{"reveal-text", "RevealText typing a greeting out", Reveal},
    Scene{"error-box", "The toolkit's ErrorBox", ErrorMessage},
    Scene{"show-help", "The toolkit's help viewer offering a help file's topics", Help},
    Scene{"printer-check", "PrinterCheck asking on the bottom row", Printer},
};

}  // namespace

std::span<const Scene> Scenes() {
  // The array has static storage, so the span stays valid for the whole run of the program.
  return kScenes;
}

}  // namespace pictures
