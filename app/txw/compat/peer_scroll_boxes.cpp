#include "app/txw/compat/peer_scroll_boxes.h"

#include <algorithm>
#include <vector>

#include "app/txw/commands/esc_status.h"
#include "app/txw/compat/peer_text.h"
#include "app/txw/option_parsing.h"
#include "lib/txwinlib/list_texts.h"
#include "lib/txwinlib/mouse_layer.h"
#include "lib/txwinlib/scroll_choice_box.h"
#include "platform/services/key.h"

namespace txwcmd {

namespace {

// Rows of a scrolling box besides its lines: the frame, a blank row above and below them and
// the buttons' three. Columns besides them: the frame, two blanks on the left, three on the
// right (the scroll bar stands over the frame).
constexpr int kRowsBeside = 7, kColumnsBeside = 6;
// The fewest columns: one button and the margins round it.
constexpr int kLeastColumns = 14;

// The index of the button that answered, exitKey as the box gives it.
int16_t AskScrolled(const txw::ListTexts& lines, int16_t n, const Box& box, std::string title,
                    const PeerButtons& buttons, int16_t shadow, int16_t& exitKey) {
  const int16_t mouse = txw::MouseReset() != 0 ? 1 : 0;
  int16_t fore = 0, back = 7, frame = 8, effect = 0;
  ForgetLastKey();
  return txw::ScrollRowBox(lines, n, box.left, box.top, box.right, box.bottom, fore, back, frame,
                           shadow, effect, title, buttons.labels, buttons.focus, buttons.cancel,
                           mouse, 0, 0, exitKey);
}

}  // namespace

int RunPeerTextBox(Personality p, const BoxRequest& r, const ViewText& file) {
  const PeerOptions& o = r.options;
  // dialog's text box labels its button OK beside an Extra button, and answers its Help button
  // as Cancel.
  PeerButtons buttons =
      MakePeerButtons(o,
                      p == Personality::kWhiptail ? ScreenText(o.okLabel.value_or("Ok"))
                      : o.extraButton             ? ScreenText(o.okLabel.value_or("OK"))
                                                  : std::string("EXIT"),
                      "");
  if (const int help = buttons.IndexOf(kHelpStatus); help >= 0) {
    buttons.statuses[static_cast<std::size_t>(help)] = kCancelStatus;
  }
  const int least = std::max(kLeastColumns, buttons.LeastColumns());
  const int lines = static_cast<int>(file.Count());
  std::string title = ScreenText(r.options.title);
  const int longest = static_cast<int>(std::max(file.Longest(kScreenColumns), title.size() + 1));
  BoxSize size;
  size.rows = SideSize(r.height, lines + kRowsBeside, kRowsBeside + 1, RoomRows(r.options));
  size.columns =
      SideSize(r.width, std::max(longest + kColumnsBeside, least), least, kScreenColumns);
  const Box box = PeerBoxPlace(r.options, size);
  // The title stays inside the top frame, a blank either side of it, as a message box's does.
  title.resize(std::min(title.size(), static_cast<std::size_t>(size.columns - 5)));
  // Whole lines, which Left and Right move sideways in the box.
  const txw::ListTexts::Entry line = [&file](int index) {
    return file.Line(static_cast<std::size_t>(index), kMaxViewLineBytes);
  };
  int16_t exitKey = 0;
  const int16_t answer = AskScrolled(txw::ListTexts(line, lines), static_cast<int16_t>(lines), box,
                                     title, buttons, PeerShadow(r.options), exitKey);
  return exitKey == svc::keys::kEsc.Code() ? kEscStatus : buttons.StatusOf(answer);
}

int RunLongPeerMessage(Personality p, const BoxRequest& r, const MessageLayout& layout,
                       const PeerButtons& buttons) {
  const Box& box = layout.box;
  const auto width = static_cast<std::size_t>(std::max(box.right - box.left - 5, 1));
  const std::vector<std::string> lines = PeerTextLines(p, r.options, r.text, width);
  const auto n = static_cast<int16_t>(std::min<std::size_t>(lines.size(), INT16_MAX));
  int16_t exitKey = 0;
  const int16_t answer =
      AskScrolled(lines, n, box, layout.title, buttons, PeerShadow(r.options), exitKey);
  if (exitKey == svc::keys::kEsc.Code()) return kEscStatus;
  return buttons.StatusOf(answer);
}

}  // namespace txwcmd
