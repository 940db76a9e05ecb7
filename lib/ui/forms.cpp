#include "lib/ui/forms.h"

#include <utility>

#include "lib/txwinlib/edit_box.h"
#include "lib/txwinlib/mixed_gauge.h"
#include "lib/txwinlib/pause_box.h"

namespace txw::ui {

namespace {

template <class Options>
WindowLook LookOf(const Options& o) {
  return {o.fore, o.back, o.frame, o.shadow, o.effect, o.title};
}

template <class Texts>
int16_t CountOf(const Texts& texts) {
  return static_cast<int16_t>(texts.size());
}

}  // namespace

FormBoxResult FormBox(FormBoxOptions options) {
  FormBoxOptions& o = options;
  FormBoxResult result;
  const int16_t answer =
      txw::FormBox(o.left, o.top, o.right, o.bottom, o.lines, CountOf(o.lines), o.justify, o.fore,
                   o.back, o.frame, o.shadow, o.effect, o.title, o.items, o.mouse ? 1 : 0,
                   o.btnStyle, o.btnLook, result.exitKey);
  result.ok = answer == 1;
  result.look = LookOf(o);
  result.items = std::move(o.items);
  return result;
}

EditBoxResult EditBox(EditBoxOptions options) {
  EditBoxOptions& o = options;
  EditBoxResult result;
  result.button = txw::EditBox(o.left, o.top, o.right, o.bottom, o.lines, o.fore, o.back, o.frame,
                               o.shadow, o.effect, o.title, o.labels, o.cancel, o.mouse ? 1 : 0,
                               o.btnStyle, o.btnLook, result.exitKey);
  result.ok = result.button == 0;
  result.look = LookOf(o);
  result.lines = std::move(o.lines);
  return result;
}

PauseBoxResult PauseBox(PauseBoxOptions options) {
  PauseBoxOptions& o = options;
  PauseBoxResult result;
  const int16_t answer =
      txw::PauseBox(o.left, o.top, o.right, o.bottom, o.lines, CountOf(o.lines), o.justify, o.fore,
                    o.back, o.frame, o.shadow, o.effect, o.title, o.seconds, o.hiFore, o.hiBack,
                    o.mouse ? 1 : 0, o.btnStyle, o.btnLook, result.exitKey);
  result.ok = answer == 1;
  result.timedOut = answer == kPauseTimedOut;
  result.look = LookOf(o);
  return result;
}

WindowLook MixedGauge(MixedGaugeOptions options) {
  MixedGaugeOptions& o = options;
  std::vector<std::string> tags, statuses;
  for (const GaugeJob& job : o.jobs) {
    tags.push_back(job.tag);
    statuses.push_back(job.status);
  }
  txw::MixedGauge(o.left, o.top, o.right, o.bottom, tags, statuses, CountOf(tags), o.lines,
                  CountOf(o.lines), o.fore, o.back, o.frame, o.shadow, o.effect, o.title, o.percent,
                  o.hiFore, o.hiBack);
  return LookOf(o);
}

}  // namespace txw::ui
