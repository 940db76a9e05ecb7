#include "lib/txwinlib/menu_bar.h"

#include "lib/txwinlib/dialog_input.h"
#include "lib/txwinlib/hot_text.h"
#include "lib/txwinlib/menu_bar_layout.h"
#include "lib/txwinlib/menu_colours.h"
#include "lib/txwinlib/mouse_layer.h"
#include "lib/txwinlib/pop_window.h"
#include "lib/txwinlib/pull_down_menu.h"
#include "lib/txwinlib/screen_block.h"
#include "lib/txwinlib/write_hidden.h"
#include "platform/services/console.h"
#include "platform/services/key.h"
#include "platform/services/video_memory.h"

namespace txw {

namespace {

constexpr int16_t kPlain = 1, kHighlighted = 2;

// One run of the bar: its arguments and where it stands.
class Bar {
 public:
  Bar(const MenuItems& items, const std::vector<int16_t>& counts,
      const std::vector<std::string>& titles, int16_t menuBarLeft, int16_t menuBarRow,
      int16_t menuBarRight, std::string& align, std::string_view marker, std::string_view separator,
      int16_t& frame, int16_t& shadow, MenuColours& colours, int16_t mouse)
      : items_(items),
        counts_(counts),
        barLeft_(menuBarLeft),
        barRow_(menuBarRow),
        barRight_(menuBarRight),
        align_(align),
        marker_(marker),
        separator_(separator),
        frame_(frame),
        shadow_(shadow),
        colours_(colours),
        mouse_(mouse),
        menus_(static_cast<int16_t>(items.size())) {
    for (int16_t i = 0; i < menus_; ++i) {
      const auto at = static_cast<std::size_t>(i);
      titles_.push_back(at < titles.size() ? titles[at] : std::string());
      hot_.push_back(HotLetter(titles_.back(), marker_));
    }
    starts_ = TitleColumns(titles_, barLeft_);
  }

  // Runs the bar until the user has chosen: the chosen menu and item.
  std::pair<int16_t, int16_t> Run() {
    DrawBar();
    if (menus_ == 0) return {0, 0};
    for (;;) {
      const DialogInput input = PollInput(mouse_, kMenuPoll);
      bool open = false;
      if (input.leftPresses > 0 && input.row == barRow_) {
        if (const int16_t title = TitleAtColumn(titles_, starts_, input.column)) current_ = title;
        open = true;
      }
      if (input.rightPresses > 0) return {0, 0};
      const std::string& key = input.key;
      if (key == svc::keys::kLeft.Text()) {
        current_ = Wrapped(current_ - 1);
      } else if (key == svc::keys::kRight.Text()) {
        current_ = Wrapped(current_ + 1);
      } else if (key == svc::keys::kHome.Text()) {
        current_ = 1;
      } else if (key == svc::keys::kEnd.Text()) {
        current_ = menus_;
      } else if (key == svc::keys::kEnter.Text() || key == svc::keys::kDown.Text()) {
        open = true;
      } else if (key == svc::keys::kEsc.Text()) {
        return {0, 0};
      } else if (key.size() == 1) {
        if (const int16_t title = TitleWithHotLetter(key[0])) {
          current_ = title;
          open = true;
        }
      }
      if (current_ != previous_) MoveHighlight();
      if (open) {
        if (mouse_ != 0) MouseHide();
        return RunPullDowns();
      }
    }
  }

 private:
  int16_t Count(int16_t menu) const {
    const auto at = static_cast<std::size_t>(menu - 1);
    // A menu without a count gets 0 and so acts as a command title.
    return at < counts_.size() ? counts_[at] : int16_t{0};
  }

  // Takes an int one step beyond either end: with three menus, 0 becomes 3 and 4 becomes 1.
  int16_t Wrapped(int menu) const {
    if (menu < 1) return menus_;
    if (menu > menus_) return 1;
    return static_cast<int16_t>(menu);
  }

  int16_t TitleWithHotLetter(char key) const {
    for (int16_t i = 0; i < menus_; ++i) {
      const char hot = hot_[static_cast<std::size_t>(i)];
      // 0 stands for no hot letter, so it must not match a key. Where titles share a letter, the
      // first one wins.
      if (hot != 0 && hot == key) return static_cast<int16_t>(i + 1);
    }
    return 0;
  }

  void DrawTitle(int16_t menu, int16_t mode) const {
    const auto at = static_cast<std::size_t>(menu - 1);
    pc::Console& console = svc::Console();
    console.Locate(barRow_, starts_[at]);
    console.SetCursorVisible(false);
    ShowHotText(titles_[at], colours_, marker_, separator_, 0, mode);
  }

  void DrawBar() const {
    if (mouse_ != 0) MouseHide();
    svc::Console().SetColours(colours_.normal.fore, colours_.normal.back);
    if (barRight_ >= barLeft_) {
      WriteHidden(barRow_, barLeft_,
                  std::string(static_cast<std::size_t>(barRight_ - barLeft_ + 1), ' '));
    }
    for (int16_t menu = 1; menu <= menus_; ++menu) DrawTitle(menu, kPlain);
    if (menus_ > 0) DrawTitle(1, kHighlighted);
  }

  void MoveHighlight() {
    // The mouse cursor is hidden while titles are redrawn; the next pass of Run shows it again.
    if (mouse_ != 0) MouseHide();
    // Plain first, then highlighted: when both are the same title, as after a menu closes without
    // a move, it ends up highlighted.
    DrawTitle(previous_, kPlain);
    DrawTitle(current_, kHighlighted);
    previous_ = current_;
  }

  // A title without a menu, reached from a neighbour's open menu: Enter chooses it, Left and
  // Right go on along the bar; the mouse counts for nothing here.
  std::optional<int16_t> WaitOnCommandTitle() const {
    for (;;) {
      const std::string key = WaitKeyUpper();
      if (key == svc::keys::kEnter.Text()) return std::nullopt;
      if (key == svc::keys::kLeft.Text()) return kMenuToLeft;
      if (key == svc::keys::kRight.Text()) return kMenuToRight;
    }
  }

  std::pair<int16_t, int16_t> RunPullDowns() {
    int16_t code = 0;
    for (;;) {
      const int16_t count = Count(current_);
      const auto at = static_cast<std::size_t>(current_ - 1);
      const PullDownBox box = BoxUnderTitle(starts_[at], ItemRoom(items_[at], count, marker_),
                                            count, barLeft_, barRow_, barRight_);
      std::vector<int16_t> saved;
      int16_t mouseCol = 0, mouseRow = 0;
      if (count > 0) {
        saved.resize(static_cast<std::size_t>(
            BlockWords(box.left, box.SavedRight(), box.top, box.SavedBottom()) + 1));
        SaveBlock(box.left, box.SavedRight(), box.top, box.SavedBottom(), saved,
                  svc::TextSegment());
        float top = box.top, left = box.left, bottom = box.bottom, right = box.right;
        int16_t layout = 0, effect = 0;
        std::string title;
        PopWindow(top, left, bottom, right, colours_.normal.fore, colours_.normal.back, layout,
                  frame_, shadow_, effect, title);
        code = PullDownMenu(items_, current_, count, align_, static_cast<float>(box.left + 2),
                            static_cast<float>(box.right), static_cast<int16_t>(box.top + 1),
                            marker_, separator_, colours_, mouse_, mouseCol, mouseRow);
      } else if (code == kMenuToLeft || code == kMenuToRight) {
        const std::optional<int16_t> move = WaitOnCommandTitle();
        if (!move) return {current_, 0};
        code = *move;
      } else {
        return {current_, 0};
      }

      bool done = false;
      if (code == kMenuToLeft) {
        current_ = Wrapped(current_ - 1);
      } else if (code == kMenuToRight) {
        current_ = Wrapped(current_ + 1);
      } else if (code == kMenuBarClick) {
        if (const int16_t title = TitleAtColumn(titles_, starts_, mouseCol)) current_ = title;
      } else if (code == kMenuRightClick) {
        return {0, 0};
      } else if (code >= 1 && code <= count) {
        return {current_, code};
      } else if (code == kMenuEscape || code == kMenuRejected) {
        done = true;
      }
      MoveHighlight();
      if (!saved.empty()) {
        RestoreBlock(box.left, box.SavedRight(), box.top, box.SavedBottom(), saved,
                     svc::TextSegment());
      }
      if (done) return {0, 0};
    }
  }

  const MenuItems& items_;
  const std::vector<int16_t>& counts_;
  const int16_t barLeft_, barRow_, barRight_;
  std::string& align_;
  const std::string_view marker_, separator_;
  int16_t &frame_, &shadow_;
  // PopWindow corrects the plain colours; the caller's fore and back get them back at the end.
  MenuColours& colours_;
  const int16_t mouse_;
  const int16_t menus_;
  std::vector<std::string> titles_;
  std::vector<char> hot_;
  std::vector<int16_t> starts_;
  // Numbered from 1, while the vectors are indexed from 0.
  int16_t current_ = 1, previous_ = 1;
};

}  // namespace

void MenuBar(const MenuItems& items, const std::vector<int16_t>& counts,
             const std::vector<std::string>& titles, int16_t menuBarLeft, int16_t menuBarRow,
             int16_t menuBarRight, std::string& align, std::string_view marker,
             std::string_view separator, int16_t& frame, int16_t& shadow, int16_t& fore,
             int16_t& back, int16_t hiFore, int16_t hiBack, int16_t hotFore, int16_t hotBack,
             int16_t& chosenMenu, int16_t& chosenItem, int16_t mouse) {
  MenuColours colours{
      .normal = {fore, back}, .highlight = {hiFore, hiBack}, .hot = {hotFore, hotBack}};
  Bar bar(items, counts, titles, menuBarLeft, menuBarRow, menuBarRight, align, marker, separator,
          frame, shadow, colours, mouse);
  const auto [menu, item] = bar.Run();
  fore = colours.normal.fore;
  back = colours.normal.back;
  chosenMenu = menu;
  chosenItem = item;
}

}  // namespace txw
