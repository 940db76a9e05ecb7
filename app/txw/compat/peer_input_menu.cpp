/*
 * Runs a menu on the screen until one of its buttons, Esc or a right click answers. The
 * constructor measures the entries, draws the box and sets the bar; Run then polls and hands each
 * event to Click or Key, which return a status to end the menu or nothing to go on. Buttons, Enter
 * and a click on the current entry all end in Press, which starts Rename for the Extra button.
 * view_, focus_ and thumb_ are shared by these handlers, so a change to the view goes through
 * DrawList and a change of focus through DrawButtons.
 */
#include "app/txw/compat/peer_input_menu.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "app/txw/commands/esc_status.h"
#include "app/txw/commands/info.h"
#include "app/txw/commands/list_window.h"
#include "app/txw/compat/edited_text.h"
#include "app/txw/compat/peer_buttons.h"
#include "app/txw/compat/peer_layout.h"
#include "app/txw/compat/peer_text.h"
#include "app/txw/option_parsing.h"
#include "lib/txwinlib/answer_button_row.h"
#include "lib/txwinlib/answer_buttons.h"
#include "lib/txwinlib/dialog_input.h"
#include "lib/txwinlib/error_beep.h"
#include "lib/txwinlib/field_drawing.h"
#include "lib/txwinlib/list_view.h"
#include "lib/txwinlib/list_window.h"
#include "lib/txwinlib/mouse_layer.h"
#include "lib/txwinlib/scroll_bar.h"
#include "lib/txwinlib/thumb_row.h"
#include "lib/txwinlib/write_hidden.h"
#include "platform/services/console.h"
#include "platform/services/key.h"
#include "platform/toolkit/pointer_ops.h"

namespace txwcmd {

namespace {

constexpr int16_t kFore = 0, kBack = 7, kHiFore = 15, kHiBack = 1;
// Rows of the box besides the message and the list: the frame, a blank row above and below
// the message, the list's frame, the buttons' three rows.
constexpr int kRowsBeside = 10;
// Columns of the box besides the list's entries: the list's frame and blanks, and the box's.
constexpr int kColumnsBeside = 8;
// The fewest columns an item is given to be typed in.
constexpr int kLeastItemColumns = 20;
// The list keeps this many rows, or all its entries when there are fewer, even if a long message
// leaves less room; the message then loses lines instead.
constexpr int kLeastListRows = 3;
// The longest item a rename takes.
constexpr int16_t kMostItem = 1024;

class InputMenu {
 public:
  // The order matters: button and list sizes feed the layout, the layout gives the box, and only
  // the box gives the list's real width.
  InputMenu(Personality p, const BoxRequest& r) : request_(r) {
    std::size_t longestItem = 0;
    for (const ListEntry& entry : r.entries) {
      tags_.push_back(ScreenLine(entry.tag));
      items_.push_back(ScreenLine(entry.item));
      tagWidth_ = std::max(tagWidth_, tags_.back().size());
      longestItem = std::max(longestItem, items_.back().size());
    }
    const PeerOptions& o = r.options;
    // Rename is the menu's Extra button, always there.
    PeerOptions withRename = o;
    withRename.extraButton = true;
    if (!withRename.extraLabel) withRename.extraLabel = "Rename";
    buttons_ = MakePeerButtons(withRename, ScreenText(o.okLabel.value_or("OK")),
                               o.noCancel ? "" : ScreenText(o.cancelLabel.value_or("Cancel")));
    focus_ = buttons_.focus;
    const int buttonsWidth = txw::AnswerRowWidth(static_cast<int>(buttons_.labels.size()));
    // With tags of 5 columns and items of at most 12 this is 5 + 2 + 20 = 27, as short items still
    // get kLeastItemColumns.
    const int entries = std::min(
        static_cast<int>(tagWidth_ + 2 + std::max<std::size_t>(longestItem, kLeastItemColumns)),
        kScreenColumns - kColumnsBeside);
    const int count = static_cast<int>(r.entries.size());
    // The list's height must be known before the layout is made, so the message is counted here at
    // the line length LayOutMessage uses when no width is asked for.
    const int lines = static_cast<int>(PeerTextLines(p, o, r.text, 74).size());
    const int asked = r.listHeight > 0 ? r.listHeight : count;
    const int room = RoomRows(o) - kRowsBeside - lines;
    // With 10 entries and room for 2 rows the result is 3; with 2 entries both bounds are 2. The
    // lower bound never passes the upper, as std::clamp requires.
    const int listRows = std::clamp(std::min(asked, room), std::min(count, kLeastListRows), count);
    const int columns = std::max(entries + kColumnsBeside, buttons_.LeastColumns());
    // The same width is given as content and as least width, so that a narrower width asked for
    // still leaves space for the list and the buttons, up to the screen's width.
    layout_ = LayOutMessage(p, r, kRowsBeside + listRows, columns, columns);
    const Box& box = layout_.box;
    BoxOptions frame;
    frame.box = box;
    frame.lines = layout_.lines;
    frame.title = layout_.title;
    frame.shadow = PeerShadow(o);
    RunInfo(frame);

    // Without the mouse option the reset is not even tried; mouse_ then stays 0 and the pointer
    // calls are skipped.
    mouse_ = o.mouse && txw::MouseReset() != 0 ? 1 : 0;
    if (mouse_ != 0) tk::PointerHide();
    const int top = box.top + static_cast<int>(layout_.lines.size()) + 4;
    // Both limits agree when the box has exactly the rows it needs. In a box cut by the screen the
    // second one keeps the list clear of the buttons.
    const int bottom = std::max(std::min(top + listRows - 1, box.bottom - 6), top);
    const int width = std::max(box.right - box.left + 1 - kColumnsBeside, 1);
    // Tags too long for the list are cut so that some of each item, and its field, show.
    tagWidth_ = std::min<std::size_t>(tagWidth_, static_cast<std::size_t>(std::max(width / 2, 1)));
    // Has to follow the final tagWidth_, since RowText pads or cuts the tags to it and Rename
    // works out the item's column from it.
    for (std::size_t i = 0; i < tags_.size(); ++i) rows_.push_back(RowText(i, items_[i]));
    int16_t fore = kFore, back = kBack, frameStyle = 0, shadow = -1, effect = 0;
    std::string none;
    window_ = txw::OpenListWindow(rows_, static_cast<int16_t>(top), static_cast<int16_t>(bottom),
                                  static_cast<int16_t>(box.left + 3), static_cast<int16_t>(width),
                                  static_cast<int16_t>(width), fore, back, frameStyle, shadow,
                                  effect, none, mouse_);
    view_ = txw::TopOfList(window_.Rows());
    for (std::size_t i = 0; i < r.entries.size(); ++i) {
      // Compared with the tag as the request gives it, not its screen form. The first match wins;
      // without one the view stays as TopOfList made it.
      if (r.entries[i].tag == o.defaultItem) {
        view_ = txw::ViewAt(static_cast<int16_t>(i + 1), Count(), window_.Rows());
        break;
      }
    }
    const int left = box.left + (box.right - box.left + 1 - buttonsWidth) / 2;
    row_ = txw::MakeAnswerButtonRow(static_cast<int16_t>(left),
                                    static_cast<int16_t>(box.bottom - 3), buttons_.labels);
  }

  int Run(std::string& answer) {
    DrawList();
    DrawButtons();
    txw::DiscardPresses();
    for (;;) {
      const txw::DialogInput in = txw::PollInput(mouse_, txw::kDialogPoll);
      std::optional<int> status;
      // When one poll brings several events, a right press goes before a left press, and either
      // before a key.
      if (in.rightPresses > 0) {
        status = 1;
      } else if (in.leftPresses > 0) {
        status = Click(in, answer);
      } else if (!in.key.empty()) {
        status = Key(in, answer);
      }
      if (status) {
        svc::Console().SetCursorVisible(false);
        txw::WaitForButtonsUp();
        return *status;
      }
    }
  }

 private:
  int16_t Count() const { return static_cast<int16_t>(rows_.size()); }
  // Answers carry the request's own tag, as the one in the row may be converted, padded or cut.
  // view_.current counts from 1.
  const std::string& Tag() const {
    return request_.entries[static_cast<std::size_t>(view_.current) - 1].tag;
  }
  std::string RowText(std::size_t entry, const std::string& item) const {
    std::string tag = tags_[entry];
    tag.resize(tagWidth_, ' ');
    return tag + "  " + item;
  }

  void DrawList() {
    if (mouse_ != 0) tk::PointerHide();
    txw::WriteListRows(window_, rows_, view_, kFore, kBack);
    svc::Console().SetColours(kHiFore, kHiBack);
    // The bar is the current row written again over the plain list, cut or padded to the list's
    // width, with a blank at either end.
    std::string bar = rows_[static_cast<std::size_t>(view_.current) - 1];
    bar.resize(static_cast<std::size_t>(window_.width), ' ');
    txw::WriteHidden(window_.top + view_.current - view_.first, window_.left, ' ' + bar + ' ');
    svc::Console().SetColours(kFore, kBack);
    if (window_.scrollBar) {
      // Kept because Click needs the thumb's present row to tell which part of the scroll bar was
      // hit.
      thumb_ = txw::ThumbRow(Count(), window_.Bar().TrackLen(), view_.current);
      txw::MoveThumb(window_.Bar(), thumb_, kFore, kBack);
    }
  }

  void DrawButtons() {
    if (mouse_ != 0) tk::PointerHide();
    txw::DrawAnswerButtonRow(row_, focus_, kFore, kBack, 0, 0);
  }

  void Move(txw::ListStep step) {
    view_ = step.view;
    DrawList();
  }

  // What pressing a button answers; Rename edits the current item first.
  std::optional<int> Press(int index, std::string& answer) {
    const int status = buttons_.StatusOf(index);
    // The answer is appended to, and Cancel adds nothing to it.
    if (status == kOkStatus) answer += Tag();
    if (status == kHelpStatus) answer += "HELP " + Tag();
    if (status == kExtraStatus) return Rename(answer);
    return status;
  }

  // Edits the current item in place: Enter answers it renamed, a key or a click that leaves
  // the field puts it back.
  std::optional<int> Rename(std::string& answer) {
    const auto entry = static_cast<std::size_t>(view_.current) - 1;
    const int row = window_.top + view_.current - view_.first;
    // With window_.left 13 and tags of 5 columns: the bar's blank is at 13, the tag at 14 to 18,
    // the gap at 19 and 20, the item at 21. A list 27 wide ends at column 40, which leaves the
    // field 20 columns.
    const int column = window_.left + 1 + static_cast<int>(tagWidth_) + 2;
    txw::FieldPlace place{
        static_cast<int16_t>(row),
        static_cast<int16_t>(column),
        static_cast<int16_t>(std::max(window_.left + window_.width - column + 1, 1)),
        kMostItem,
        kBack,
        kFore,
        txw::kFieldPlain};
    txw::LineField field = txw::StartField(items_[entry], place.width, kMostItem);
    // Set after StartField, so that editing begins on the item's first character whatever place it
    // chose.
    field.cursor = 0;
    field.scroll = 0;
    if (mouse_ != 0) tk::PointerHide();
    txw::DrawField(field, place);
    for (;;) {
      const txw::DialogInput in = txw::PollInput(mouse_, txw::kDialogPoll);
      if (in.rightPresses > 0) break;
      // A click inside the field is left to TakeFieldInput; one outside ends the edit and does
      // nothing else, so it presses no button.
      if (in.leftPresses > 0 && !place.Holds(in.row, in.column)) break;
      const txw::FieldChange change = txw::TakeFieldInput(field, place, in);
      if (change != txw::FieldChange::kLeave) continue;
      if (in.keyCode == svc::keys::kEnter.Code()) {
        answer += "RENAMED " + Tag() + " " + EditedUtf8(request_.entries[entry].item, field.text);
        return 3;
      }
      break;
    }
    svc::Console().SetCursorVisible(false);
    // Editing changed only the field's copy, so drawing rows_ again brings the old item back. The
    // empty result keeps Run going.
    DrawList();
    return std::nullopt;
  }

  std::optional<int> Click(const txw::DialogInput& in, std::string& answer) {
    if (const std::optional<int> button = row_.At(in.row, in.column)) {
      txw::PressAnswerButton(row_.buttons[static_cast<std::size_t>(*button)], kFore, kBack, 0, 0);
      // The focus follows the click, so after an abandoned Rename the next Enter presses Rename
      // again.
      focus_ = *button;
      DrawButtons();
      return Press(*button, answer);
    }
    if (window_.InList(in.row, in.column)) {
      const auto entry = static_cast<int16_t>(view_.first + in.row - window_.top);
      // A click on the current entry means OK, whichever button has the focus. This holds for the
      // entry the menu opens on too, where a single click answers.
      if (entry == view_.current) return Press(buttons_.IndexOf(kOkStatus), answer);
      // The entry clicked is already in sight, so the first row shown stays the same. With first
      // 4, top row 9 and a click on row 11 the entry is 4 + 11 - 9 = 6.
      view_.current = entry;
      DrawList();
      return std::nullopt;
    }
    if (window_.scrollBar) {
      if (const auto move =
              txw::MoveOfBarHit(txw::HitScrollBar(window_.Bar(), thumb_, in.row, in.column))) {
        Move(txw::PickListMove(view_, *move, Count(), window_.Rows()));
      }
    }
    return std::nullopt;
  }

  std::optional<int> Key(const txw::DialogInput& in, std::string& answer) {
    const int16_t code = in.keyCode;
    const int n = row_.count;
    if (code == svc::keys::kEsc.Code()) return kEscStatus;
    if (code == svc::keys::kEnter.Code()) return Press(focus_, answer);
    // Left and Right are taken here, before ListMoveOfKey is asked, so they serve the buttons.
    if (code == svc::keys::kTab.Code() || code == svc::keys::kRight.Code()) {
      focus_ = (focus_ + 1) % n;
      DrawButtons();
    } else if (code == svc::keys::kShiftTab.Code() || code == svc::keys::kLeft.Code()) {
      // Adding n first keeps the left side from going negative: with 4 buttons, 0 goes to 3, where
      // -1 % 4 would give -1.
      focus_ = (focus_ + n - 1) % n;
      DrawButtons();
    } else if (const std::optional<txw::ListMove> move = txw::ListMoveOfKey(in.key)) {
      Move(txw::PickListMove(view_, *move, Count(), window_.Rows()));
    } else if (in.key.size() == 1 && std::isalnum(static_cast<unsigned char>(in.key[0]))) {
      // The rows begin with their tags, so the search goes by the tag's first letter.
      Move(txw::PickListSearch(view_, rows_, Count(), window_.Rows(), in.key[0],
                               txw::LetterCase::kAnyCase));
    } else {
      txw::ErrorBeep();
    }
    return std::nullopt;
  }

  // Only a reference, so the request must outlive the menu.
  const BoxRequest& request_;
  // All three run parallel to the request's entries: index i belongs to entry i + 1 of the list.
  std::vector<std::string> tags_, items_, rows_;
  std::size_t tagWidth_ = 0;
  PeerButtons buttons_;
  txw::AnswerButtonRow row_;
  int focus_ = 0;
  MessageLayout layout_;
  int16_t mouse_ = 0;
  txw::ListWindow window_;
  txw::ListView view_;
  int16_t thumb_ = 1;
};

}  // namespace

int RunInputMenu(Personality personality, const BoxRequest& request, std::string& answer) {
  InputMenu menu(personality, request);
  return menu.Run(answer);
}

}  // namespace txwcmd
