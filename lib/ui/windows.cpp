/*
 * Passes each options struct, member by member, to the routine of the same name in txw and builds
 * the answer from what the call leaves behind. The structs arrive by value, so corrections land in
 * the local copy and reach the caller only through the return value.
 */
#include "lib/ui/windows.h"

#include "lib/txwinlib/blank_screen.h"
#include "lib/txwinlib/button_dialog.h"
#include "lib/txwinlib/key_notice.h"
#include "lib/txwinlib/pop_window.h"

namespace txw::ui {

namespace {

// The initializers go by position and five of them share a type, so their order must follow
// WindowLook's members.
WindowLook LookOf(const DialogOptions& options) {
  return {options.fore, options.back, options.frame, options.shadow, options.effect, options.title};
}

int16_t Count(const DialogOptions& options) {
  return static_cast<int16_t>(options.lines.size());
}

}  // namespace

PopWindowOptions PopWindow(PopWindowOptions options) {
  PopWindowOptions& o = options;
  txw::PopWindow(o.top, o.left, o.bottom, o.right, o.fore, o.back, o.layout, o.frame, o.shadow,
                 o.effect, o.title);
  return options;
}

DialogAnswer ButtonDialog(DialogOptions options) {
  DialogOptions& o = options;
  // Kept in a local so that the call is over before LookOf reads the corrected values from o.
  const int16_t answer = txw::ButtonDialog(o.left, o.top, o.right, o.bottom, o.lines, Count(o),
                                           o.justify, o.fore, o.back, o.frame, o.shadow, o.effect,
                                           o.title, o.mouse ? 1 : 0, o.btnStyle, o.btnLook);
  return {answer == 1, LookOf(o)};
}

WindowLook KeyNotice(DialogOptions options) {
  DialogOptions& o = options;
  txw::KeyNotice(o.left, o.top, o.right, o.bottom, o.lines, Count(o), o.justify, o.fore, o.back,
                 o.frame, o.shadow, o.effect, o.title, o.mouse ? 1 : 0, o.btnStyle, o.btnLook);
  return LookOf(o);
}

std::string BlankScreen(BlankScreenOptions options) {
  return txw::BlankScreen(options.interval, options.mouse ? 1 : 0);
}

}  // namespace txw::ui
