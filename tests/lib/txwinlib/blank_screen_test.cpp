/*
 * Runs the screen blanker against a scripted host: the script queues waits, keys and mouse buttons
 * first, then BlankScreen runs until one of them ends it. The tests look at the returned key text,
 * at the final screen, and at the screens the host recorded whenever the blanker slept. NoticeAt
 * finds the notice on any of these, which is how moves and random places are observed. The
 * placement tests build their own host and machine, because they vary the seed or the clock.
 */
#include "lib/txwinlib/blank_screen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/keyboard/keyboard.h"
#include "tests/support/machine_test.h"

namespace txw {
namespace {

using namespace std::chrono_literals;

// This line is 43 characters long, the widest of the three, so it decides how far right the notice
// may start.
constexpr char kLine1[] = "Screen has been blanked to prevent burn-in.";
constexpr char kLine2Mouse[] = "  Hit any key or mouse button to return...";
constexpr char kLine2Keys[] = "         Hit any key to return...";

// Where line 1 of the notice starts on a screen of cells, or (0, 0) when it is not there.
std::pair<int, int> NoticeAt(const std::vector<uint8_t>& cells) {
  // A row is 160 bytes, 80 cells of a character followed by its attribute. Taking every second
  // byte leaves the text, and the index found plus 1 is the screen column, counted from 1.
  const std::string_view line1 = kLine1;
  for (int row = 1; row <= 25; ++row) {
    const std::string_view text(reinterpret_cast<const char*>(cells.data()) + (row - 1) * 160, 160);
    std::string characters;
    for (std::size_t i = 0; i < text.size(); i += 2) characters += text[i];
    if (const auto at = characters.find(line1); at != std::string::npos) {
      return {row, static_cast<int>(at) + 1};
    }
  }
  return {0, 0};
}

class BlankScreenTest : public txwtest::MachineTest {
 protected:
  // Returns a copy, so later drawing does not change it. The const_cast lets the const helpers
  // below reach the machine.
  std::vector<uint8_t> Cells() const {
    pc::ScreenView view = const_cast<BlankScreenTest*>(this)->Machine().View();
    return {view.cells.begin(), view.cells.end()};
  }
  std::pair<int, int> Notice() const { return NoticeAt(Cells()); }
  // The places the notice was shown at, one for each time the blanker went to sleep.
  std::vector<std::pair<int, int>> PlacesSlept() const {
    std::vector<std::pair<int, int>> places;
    for (const auto& screen : host_.IdleScreens()) places.push_back(NoticeAt(screen));
    return places;
  }
};

TEST_F(BlankScreenTest, OnlyAKeyPressedWhileBlankEndsIt) {
  // "ab" is already typed when the blanker starts and must not end it; 'c' arrives 10 ms later and
  // does.
  host_.Type("ab").Wait(10ms).Key('c');
  EXPECT_EQ(BlankScreen(1000, 0), "c");
}

TEST_F(BlankScreenTest, ReturnsTheKeyTextOfTheEndingKey) {
  // A key without a character comes back as a NUL and its scan code, hence the explicit length 2:
  // a plain literal would end at the NUL. A key with a character gives that character alone.
  const std::pair<pc::KeyStroke, std::string> cases[] = {
      {{0, pc::scan::kF1}, std::string("\0\x3B", 2)},
      {{0, pc::scan::kF12}, std::string("\0\x86", 2)},
      {{'q', 16}, "q"},
      {{27, pc::scan::kEsc}, "\x1B"},
  };
  for (const auto& [key, text] : cases) {
    host_.Wait(5ms).Key(key.character, key.scan);
    EXPECT_EQ(BlankScreen(1000, 1), text) << key;
  }
}

TEST_F(BlankScreenTest, DrawsTheNoticeInGreyOnBlackWithTheCursorHidden) {
  for (const int16_t mouse : std::initializer_list<int16_t>{0, 1}) {
    host_.Wait(5ms).Key(' ');
    BlankScreen(1000, mouse);
    const auto [row, column] = Notice();
    ASSERT_NE(row, 0);
    // The second line starts in the same column as the first. It is 42 characters long with a
    // mouse and 33 without, so the row is cut to that length before comparing.
    EXPECT_EQ(RowText(row + 1, column, column + 41).substr(0, mouse != 0 ? 42 : 33),
              mouse != 0 ? kLine2Mouse : kLine2Keys);
    EXPECT_EQ(Attr(row, column), 0x07);
    EXPECT_EQ(Attr(25, 80), 0x07);
    const auto cursor = Machine().console().Cursor();
    EXPECT_FALSE(cursor.visible);
    EXPECT_EQ(Machine().console().Fore(), 7);
    EXPECT_EQ(Machine().console().Back(), 0);
    // Nothing but the notice: the rows around it are blank.
    if (row > 1) {
      EXPECT_EQ(RowText(row - 1), std::string(80, ' '));
    }
    if (row < 23) {
      EXPECT_EQ(RowText(row + 2), std::string(80, ' '));
    }
  }
}

TEST_F(BlankScreenTest, MovesOnceEachTimeMoreThanIntervalPollsHavePassed) {
  // One poll is one slot of a millisecond: 5000 polls end after 5.001 s, and the blanker
  // sleeps from one move to the next.
  host_.Wait(20s).Key('x');
  // In the 20 s before the key, moves fall at about 5.001, 10.002 and 15.003 s. With the first
  // place that makes four sleeps.
  BlankScreen(5000, 0);
  const auto places = PlacesSlept();
  EXPECT_EQ(places.size(), 4u);
  // A set drops duplicates, so equal sizes mean that no place was used twice.
  EXPECT_EQ(std::set(places.begin(), places.end()).size(), places.size());
  EXPECT_NE(places.front(), (std::pair{0, 0}));
}

TEST_F(BlankScreenTest, AnIntervalOfZeroOrBelowMovesOnEveryPoll) {
  for (const float interval : {0.0f, -3.0f}) {
    // A fresh host for each interval keeps the recorded screens of one pass out of the count of
    // the next.
    host::HeadlessHost host;
    pc::Machine machine(host, {});
    pc::MachineScope scope(machine);
    host.Wait(100ms).Key('x');
    BlankScreen(interval, 0);
    // One sleep per slot of a millisecond, with the notice moved before each.
    EXPECT_GE(host.IdleScreens().size(), 100u) << interval;
    EXPECT_LE(host.IdleScreens().size(), 102u) << interval;
    EXPECT_NE(NoticeAt(host.IdleScreens()[1]), NoticeAt(host.IdleScreens()[2]));
  }
}

TEST_F(BlankScreenTest, AHeldMouseButtonEndsItWithAnEmptyResultWhenAMouseIsInUse) {
  for (const int button : {0, 1, 2}) {
    host_.Wait(5ms).MouseDown(button);
    EXPECT_EQ(BlankScreen(1000, 1), "") << button;
    // The release is scripted ahead of the next pass's press, so only one button is down at a
    // time.
    host_.MouseUp(button);
  }
}

TEST_F(BlankScreenTest, AClickWhoseReleaseCameWithItsPressEndsItToo) {
  // The button is up again by the time its state can be polled, so looking only at held buttons
  // would miss this click.
  host_.Wait(5ms).MouseDown(1).MouseUp(1);
  EXPECT_EQ(BlankScreen(1000, 1), "");
  EXPECT_TRUE(host_.ScriptDone());
}

TEST_F(BlankScreenTest, WithoutAMouseTheButtonsAreIgnored) {
  // The button stays down from 5 ms on, yet only the key at 10 ms ends the call.
  host_.Wait(5ms).MouseDown(0).Wait(5ms).Key('k');
  EXPECT_EQ(BlankScreen(1000, 0), "k");
}

TEST(BlankScreenPlacement, TheNoticeStaysOnTheScreenForEverySeed) {
  std::set<int> columns, rows;
  for (uint64_t seed = 0; seed < 400; ++seed) {
    host::HeadlessHost host;
    pc::MachineConfig config;
    config.randomSeed = seed;
    pc::Machine machine(host, std::move(config));
    pc::MachineScope scope(machine);
    host.Wait(1ms).Key('x');
    BlankScreen(1000, 1);
    const pc::ScreenView view = machine.View();
    const auto [row, column] = NoticeAt({view.cells.begin(), view.cells.end()});
    ASSERT_GE(row, 1) << seed;
    ASSERT_LE(row, 24) << seed;
    ASSERT_LE(column, 38) << seed;
    columns.insert(column);
    rows.insert(row);
  }
  // Every place is reached, the ends included.
  EXPECT_EQ(columns.size(), 38u);
  EXPECT_EQ(rows.size(), 24u);
}

TEST(BlankScreenPlacement, TheTimeOfDaySeedsThePlace) {
  // Only the microsecond of the start time differs between calls, and the configuration sets no
  // seed.
  auto placeAt = [](int microsecond) {
    host::HeadlessHost host({2026, 12, 22, 9, 30, 0, microsecond});
    pc::Machine machine(host, {});
    pc::MachineScope scope(machine);
    host.Wait(1ms).Key('x');
    BlankScreen(1000, 0);
    const pc::ScreenView view = machine.View();
    return NoticeAt({view.cells.begin(), view.cells.end()});
  };
  EXPECT_EQ(placeAt(1), placeAt(1));
  std::set<std::pair<int, int>> places;
  for (int microsecond = 0; microsecond < 8; ++microsecond) places.insert(placeAt(microsecond));
  // Different seeds may pick the same place, so the test does not ask for eight different ones.
  EXPECT_GT(places.size(), 4u);
}

}  // namespace
}  // namespace txw
