// The terminal input decoder over arbitrary bytes, cut into arbitrary pieces that arrive at
// arbitrary times. Each piece is a control byte (its low five bits the piece's length, its high
// three the time since the last piece, 0 to 70 ms) and its bytes; an empty piece is a poll that
// found nothing. Every event must be one a PC
// keyboard or the mouse driver can give, nothing may wait once the Esc delay has passed, and the
// same pieces arriving all at once, within the delay, must decode as the whole input does.
#include <chrono>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "platform/host/terminal/input_decoder.h"

namespace {

using std::chrono::milliseconds;
using txwfuzz::Require;

constexpr milliseconds kEscDelay{25};

void CheckEvent(const host::InputEvent& event) {
  switch (event.kind) {
    case host::InputEvent::Kind::kKey:
      break;
    case host::InputEvent::Kind::kMouseMove:
      Require(event.row >= 1 && event.column >= 1, "a mouse move outside the terminal");
      break;
    case host::InputEvent::Kind::kMouseButton:
      Require(event.button >= 0 && event.button <= 2, "a mouse button other than 0 to 2");
      break;
  }
}

std::vector<host::InputEvent> Settle(host::InputDecoder& decoder, std::chrono::nanoseconds now) {
  decoder.Advance(now + std::chrono::seconds(1));
  Require(!decoder.Deadline(), "input still waits after the Esc delay");
  return decoder.TakeEvents();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  txwfuzz::FuzzInput input(data, size);
  std::vector<std::string> pieces;
  std::vector<milliseconds> gaps;
  while (!input.empty()) {
    const uint8_t control = input.Byte();
    gaps.push_back(milliseconds((control >> 5) * 10));
    pieces.emplace_back(input.Bytes(control & 0x1F));
  }

  host::InputDecoder timed(kEscDelay);
  std::chrono::nanoseconds now{};
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    now += gaps[i];
    // An empty piece is a poll that found nothing, as the host's wait running out.
    if (pieces[i].empty()) {
      timed.Advance(now);
    } else {
      timed.Feed(pieces[i], now);
    }
    if (const auto deadline = timed.Deadline()) {
      Require(*deadline > now, "a deadline that has already passed");
    }
    for (const host::InputEvent& event : timed.TakeEvents()) CheckEvent(event);
  }
  for (const host::InputEvent& event : Settle(timed, now)) CheckEvent(event);

  host::InputDecoder split(kEscDelay), whole(kEscDelay);
  std::string all;
  std::vector<host::InputEvent> splitEvents;
  for (const std::string& piece : pieces) {
    split.Feed(piece, {});
    const std::vector<host::InputEvent> events = split.TakeEvents();
    splitEvents.insert(splitEvents.end(), events.begin(), events.end());
    all += piece;
  }
  const std::vector<host::InputEvent> rest = Settle(split, {});
  splitEvents.insert(splitEvents.end(), rest.begin(), rest.end());
  whole.Feed(all, {});
  std::vector<host::InputEvent> wholeEvents = whole.TakeEvents();
  const std::vector<host::InputEvent> wholeRest = Settle(whole, {});
  wholeEvents.insert(wholeEvents.end(), wholeRest.begin(), wholeRest.end());
  Require(splitEvents == wholeEvents, "pieces decode other than the whole input");
  return 0;
}
