/*
 * Checks that the named key constants agree with themselves and with the keyboard. Each Key must
 * report the code, text and scan code in its table row, and its Stroke, read by pc::KeyCode and
 * pc::KeyText, must give the same code and text.
 */
#include "platform/services/key.h"

#include <gtest/gtest.h>

#include <string>

namespace svc {
namespace {

// Each named key in its three forms, as the keyboard's own KeyText and KeyCode read its stroke.
TEST(KeyTest, NamedKeysAgreeInTheirThreeForms) {
  struct Case {
    const char* name;
    const Key& key;
    // The character's code where the key types one, otherwise the scan code negated: Enter is 13,
    // F1 with scan code 59 is -59.
    int16_t code;
    std::string text;
    uint8_t scan;
  };
  // Texts that begin with a NUL are given their length of 2, because a string built from the bare
  // literal would end at the NUL and be empty. The second character is the scan code: ';' is 59,
  // for F1.
  const Case cases[] = {
      {"Backspace", keys::kBackspace, 8, "\b", 14},
      {"Tab", keys::kTab, 9, "\t", 15},
      {"Enter", keys::kEnter, 13, "\r", 28},
      {"Esc", keys::kEsc, 27, "\x1B", 1},
      {"Space", keys::kSpace, 32, " ", 57},
      {"Ctrl-U", keys::kCtrlU, 21, "\x15", 22},
      {"Ctrl-Y", keys::kCtrlY, 25, "\x19", 21},
      {"Shift-Tab", keys::kShiftTab, -15, std::string("\0\x0F", 2), 15},
      {"F1", keys::kF1, -59, std::string("\0;", 2), 59},
      {"F2", keys::kF2, -60, std::string("\0<", 2), 60},
      {"Home", keys::kHome, -71, std::string("\0G", 2), 71},
      {"Up", keys::kUp, -72, std::string("\0H", 2), 72},
      {"PgUp", keys::kPgUp, -73, std::string("\0I", 2), 73},
      {"Left", keys::kLeft, -75, std::string("\0K", 2), 75},
      {"Right", keys::kRight, -77, std::string("\0M", 2), 77},
      {"End", keys::kEnd, -79, std::string("\0O", 2), 79},
      {"Down", keys::kDown, -80, std::string("\0P", 2), 80},
      {"PgDn", keys::kPgDn, -81, std::string("\0Q", 2), 81},
      {"Ins", keys::kIns, -82, std::string("\0R", 2), 82},
      {"Del", keys::kDel, -83, std::string("\0S", 2), 83},
      {"Ctrl-Left", keys::kCtrlLeft, -115, std::string("\0s", 2), 115},
      {"Ctrl-Right", keys::kCtrlRight, -116, std::string("\0t", 2), 116},
      {"Ctrl-End", keys::kCtrlEnd, -117, std::string("\0u", 2), 117},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.key.Code(), c.code) << c.name;
    EXPECT_EQ(c.key.Text(), c.text) << c.name;
    EXPECT_EQ(c.key.Scan(), c.scan) << c.name;
    EXPECT_EQ(pc::KeyCode(c.key.Stroke()), c.code) << c.name;
    EXPECT_EQ(pc::KeyText(c.key.Stroke()), c.text) << c.name;
  }
}

}  // namespace
}  // namespace svc
