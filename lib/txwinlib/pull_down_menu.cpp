/*
 * Runs a one-column menu: it paints the item rows, then polls mouse and keyboard until a choice, a
 * cancel or a move to a neighbouring menu ends the wait. The texts are first reduced to entries,
 * which the step functions search, and a painter that keeps the layout for redrawing.
 * MenuClickStep and MenuKeyStep turn input into a new current item and perhaps a result, and the
 * loop repaints just the two rows that changed.
 */
#include "lib/txwinlib/pull_down_menu.h"

#include <optional>
#include <vector>

#include "lib/text/text_case.h"
#include "lib/txwinlib/dialog_input.h"
#include "lib/txwinlib/hot_text.h"
#include "lib/txwinlib/mouse_layer.h"
#include "platform/services/console.h"

namespace txw {

namespace {

constexpr int16_t kPlain = 1, kHighlighted = 2;

// Everything needed to draw one item row of the menu.
struct MenuPainter {
  // The texts are held by reference, marker and separator as views, so a painter must not outlive
  // the caller's strings.
  const std::vector<std::string>& items;
  char align;
  float left, right;
  int16_t top;
  std::string_view marker, separator;
  MenuColours colours;
  MenuLayout layout;

  // item counts from 1: with top 5, item 3 goes on row 7. The row is blanked in the mode's colours
  // before the text is written, so the highlight bar also covers the cells beside the text.
  void Draw(int16_t item, int16_t mode) const {
    const std::string& text = items[static_cast<std::size_t>(item - 1)];
    const int row = top + item - 1;
    pc::Console& console = svc::Console();
    const ColourPair plain = mode == kHighlighted ? colours.highlight : colours.normal;
    console.SetColours(plain.fore, plain.back);
    console.Locate(row, layout.clearColumn);
    // A negative width cast to size_t would ask for an enormous string.
    if (layout.clearWidth > 0)
      console.Write(std::string(static_cast<std::size_t>(layout.clearWidth), ' '));
    const int16_t column =
        ItemColumn(align, left, right, layout.slotWidth, static_cast<int>(text.size()));
    console.Locate(row, column);
    // Items placed at the right edge leave the cursor as it was; the others hide it.
    if (align != 'R') console.SetCursorVisible(false);
    ShowHotText(text, colours, marker, separator, layout.slotWidth, mode);
  }
};

}  // namespace

int16_t PullDownMenu(const MenuItems& items, int16_t menu, int16_t count, std::string& align,
                     float left, float right, int16_t top, std::string_view marker,
                     std::string_view separator, int16_t fore, int16_t back, int16_t hiFore,
                     int16_t hiBack, int16_t hotFore, int16_t hotBack, int16_t mouse,
                     int16_t& mouseCol, int16_t& mouseRow) {
  const MenuColours colours{
      .normal = {fore, back}, .highlight = {hiFore, hiBack}, .hot = {hotFore, hotBack}};
  return PullDownMenu(items, menu, count, align, left, right, top, marker, separator, colours,
                      mouse, mouseCol, mouseRow);
}

int16_t PullDownMenu(const MenuItems& items, int16_t menu, int16_t count, std::string& align,
                     float left, float right, int16_t top, std::string_view marker,
                     std::string_view separator, const MenuColours& colours, int16_t mouse,
                     int16_t& mouseCol, int16_t& mouseRow) {
  mouseCol = 0;
  mouseRow = 0;
  align = UpperCase(align);
  // The lines below index items with menu - 1 and read align[0], so they must stay behind this
  // check.
  if (!PullDownAccepts(items, menu, count, align, left, right, top)) return kMenuRejected;

  const std::vector<std::string>& texts = items[static_cast<std::size_t>(menu - 1)];
  std::vector<MenuEntry> entries;
  for (int16_t i = 0; i < count; ++i) {
    const std::string& text = texts[static_cast<std::size_t>(i)];
    // Entry 0 describes item 1; current, previous and the painter use the 1-based number.
    entries.push_back({text == separator, HotLetter(text, marker)});
  }
  const MenuPainter painter{.items = texts,
                            .align = align[0],
                            .left = left,
                            .right = right,
                            .top = top,
                            .marker = marker,
                            .separator = separator,
                            .colours = colours,
                            .layout = LayOutMenu(texts, count, marker, left, right)};

  if (mouse != 0) MouseHide();
  for (int16_t item = 1; item <= count; ++item) painter.Draw(item, kPlain);
  painter.Draw(1, kHighlighted);

  if (mouse != 0) DiscardPresses();
  // Both start at the item just highlighted, so nothing is redrawn until the highlight moves.
  int16_t current = 1, previous = 1;
  std::optional<int16_t> result;
  while (!result) {
    const DialogInput input = PollInput(mouse, kMenuPoll);
    if (mouse != 0) {
      // The caller sees the last left press's pixels, or its cell after a pass that saw one.
      mouseCol = input.leftPresses > 0 ? input.column : input.x;
      mouseRow = input.leftPresses > 0 ? input.row : input.y;
    }
    if (input.leftPresses > 0) {
      const MenuStep step = MenuClickStep(entries, current, left, right, top, mouseRow, mouseCol);
      if (step.result == kMenuBarClick) return kMenuBarClick;
      current = step.current;
      result = step.result;
    }
    // A right press seen in the same pass as a click on an item wins, because the click's result
    // is not returned until the loop ends.
    if (input.rightPresses > 0) return kMenuRightClick;
    if (!input.key.empty()) {
      const MenuStep step = MenuKeyStep(entries, current, input.key);
      if (step.result == kMenuToLeft || step.result == kMenuToRight) return *step.result;
      current = step.current;
      result = step.result;
    }
    // A result does not skip this step, as the loop tests it only afterwards: with item 2 current,
    // a click choosing item 4 first repaints 2 plain and 4 highlighted, then returns 4.
    if (current != previous) {
      if (mouse != 0) MouseHide();
      painter.Draw(previous, kPlain);
      painter.Draw(current, kHighlighted);
      previous = current;
    }
  }
  return *result;
}

}  // namespace txw
