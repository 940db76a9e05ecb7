#include "platform/keyboard/keyboard.h"

#include <gtest/gtest.h>

#include <sstream>

namespace pc {
namespace {

TEST(KeyboardTest, KeyTextAndCodeOfOrdinaryAndExtendedKeys) {
  struct Case {
    KeyStroke key;
    std::string text;
    int16_t code;
  };
  // The texts of extended keys are built from braces because a plain literal would end at its zero
  // byte.
  const Case cases[] = {
      {{'a', 30}, "a", 'a'},
      {{13, scan::kEnter}, "\r", 13},
      {{27, scan::kEsc}, "\x1b", 27},
      {{0, scan::kUp}, std::string{'\0', 72}, -72},
      {{0, scan::kTab}, std::string{'\0', 15}, -15},           // Shift-Tab
      {{0xE0, scan::kCtrlEnd}, std::string{'\0', 117}, -117},  // grey key of an enhanced keyboard
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KeyText(c.key), c.text) << int(c.key.scan);
    EXPECT_EQ(KeyCode(c.key), c.code) << int(c.key.scan);
  }
}

TEST(KeyboardTest, StrokesPrintReadably) {
  const auto text = [](const KeyStroke& key) {
    std::ostringstream out;
    out << key;
    return out.str();
  };
  EXPECT_EQ(text({'a', 30}), "'a'/30");
  EXPECT_EQ(text({13, scan::kEnter}), "13/28");
  EXPECT_EQ(text({0, scan::kUp}), "ext/72");
}

TEST(KeyboardTest, BufferKeepsOrderAndHoldsFifteenStrokes) {
  Keyboard keyboard;
  for (int i = 0; i < 15; ++i) EXPECT_TRUE(keyboard.Push({static_cast<uint8_t>('a' + i), 0}));
  // A full buffer refuses the new stroke and keeps the old ones, so 'a' is still first.
  EXPECT_FALSE(keyboard.Push({'z', 0}));
  EXPECT_EQ(keyboard.Peek()->character, 'a');
  for (int i = 0; i < 15; ++i) EXPECT_EQ(keyboard.Pop()->character, 'a' + i);
  EXPECT_FALSE(keyboard.Pop().has_value());
  keyboard.Push({'q', 0});
  keyboard.Flush();
  EXPECT_FALSE(keyboard.Waiting());
}

TEST(KeyboardTest, TheRingKeepsOrderRoundItsEnd) {
  // Pushed and taken in turns of seven, the strokes go round the 16 slots several times.
  Keyboard keyboard;
  int pushed = 0, taken = 0;
  for (int turn = 0; turn < 6; ++turn) {
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(keyboard.Push({static_cast<uint8_t>(pushed++), 0}));
    for (int i = 0; i < 7; ++i) EXPECT_EQ(keyboard.Pop()->character, taken++);
  }
  EXPECT_FALSE(keyboard.Waiting());
}

TEST(KeyboardTest, AStrokeTakenOrFlushedIsNoLongerInTheBuffer) {
  // What was typed into a password field must not stay behind in the buffer's memory.
  const auto holds = [](const Keyboard& keyboard, uint8_t character, uint8_t scan) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&keyboard);
    for (std::size_t i = 0; i + 1 < sizeof keyboard; ++i)
      if (bytes[i] == character && bytes[i + 1] == scan) return true;
    return false;
  };
  Keyboard keyboard;
  keyboard.Push({'#', 0x5A});
  keyboard.Push({'%', 0x5B});
  EXPECT_TRUE(holds(keyboard, '#', 0x5A)) << "the search finds a stroke that is there";
  keyboard.Pop();
  keyboard.Push({13, scan::kEnter});
  keyboard.Pop();
  keyboard.Pop();  // the last taken is Enter, which the caller may look at
  EXPECT_FALSE(holds(keyboard, '#', 0x5A));
  EXPECT_FALSE(holds(keyboard, '%', 0x5B));
  keyboard.Push({'&', 0x5C});
  keyboard.Flush();
  EXPECT_FALSE(holds(keyboard, '&', 0x5C));
}

TEST(KeyboardTest, LastTakenIsTheStrokePoppedLastUntilForgotten) {
  Keyboard keyboard;
  keyboard.Push({'a', 30});
  keyboard.Push({27, scan::kEsc});
  // Strokes that are only waiting do not count as taken.
  EXPECT_EQ(keyboard.LastTaken(), std::nullopt);
  keyboard.Pop();
  keyboard.Peek();  // looking takes nothing
  // The parentheses keep the macro from splitting its arguments at the comma inside the braces.
  EXPECT_EQ(keyboard.LastTaken(), (KeyStroke{'a', 30}));
  keyboard.Pop();
  keyboard.Pop();  // an empty buffer gives nothing and keeps the record
  EXPECT_EQ(keyboard.LastTaken(), (KeyStroke{27, scan::kEsc}));
  keyboard.ForgetLastTaken();
  EXPECT_EQ(keyboard.LastTaken(), std::nullopt);
}

}  // namespace
}  // namespace pc
