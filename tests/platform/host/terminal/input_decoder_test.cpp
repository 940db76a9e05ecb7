/*
 * Feeds raw terminal bytes to the decoder and compares the resulting events with the keys and
 * mouse actions a DOS program would see. Most tests are tables of Case rows run through Decode,
 * which hands the chunks to a fresh decoder, advances it to a final time and takes the events.
 * Time is passed in as a number, so the Esc delay is tested to the millisecond without sleeping.
 * The delay matters because a lone Esc and the start of a longer sequence look the same until more
 * bytes come or the time runs out.
 */
#include "platform/host/terminal/input_decoder.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using std::chrono::milliseconds;

// An ordinary key: the character first, then the scan code of its key. Scan code 0 goes with
// characters that came as UTF-8 and have no key of their own, such as K(130, 0) for e acute.
InputEvent K(uint8_t character, uint8_t scan) {
  return InputEvent::Key({character, scan});
}
InputEvent X(uint8_t scan) {
  return InputEvent::Key({0, scan});
}  // an extended key
// Row comes first here, while the mouse reports in the tables send the column first: "<0;10;5M" is
// Move(5, 10).
InputEvent Move(int row, int column) {
  return InputEvent::MouseMove(row, column);
}
// Buttons are numbered 0 left, 1 right, 2 middle. SGR reports swap the last two: their 1 is the
// middle button and their 2 the right one.
InputEvent Press(int button) {
  return InputEvent::MouseButton(button, true);
}
InputEvent Release(int button) {
  return InputEvent::MouseButton(button, false);
}

// Bytes that arrive together, at a time in milliseconds.
struct Chunk {
  std::string bytes;
  int atMs = 0;
};

struct Case {
  std::string_view what;
  std::vector<Chunk> chunks;
  // Should not lie before the last chunk's time. It decides whether a pending Esc is settled: for
  // an Esc at 0 and a delay of 25, 24 gives no event and 25 gives the key.
  int settleAtMs;  // the decoder is advanced to this time after the last chunk
  std::vector<InputEvent> expected;
};

std::vector<InputEvent> Decode(const Case& c) {
  InputDecoder decoder(milliseconds(25));
  // There is no Advance between chunks, so Feed itself has to settle what expired before the new
  // bytes came. An Esc at 0 followed by "\x1b[A" at 100 must give Esc and then Up, not one joined
  // sequence.
  for (const Chunk& chunk : c.chunks) decoder.Feed(chunk.bytes, milliseconds(chunk.atMs));
  decoder.Advance(milliseconds(c.settleAtMs));
  return decoder.TakeEvents();
}

// Builds text from byte values, so that the X10 mouse reports can be written as the numbers they
// carry.
std::string Bytes(std::initializer_list<int> bytes) {
  std::string text;
  for (const int b : bytes) text += static_cast<char>(b);
  return text;
}

TEST(InputDecoderTest, KeysAsAPcKeyboardGivesThem) {
  // Letters keep the scan code of their key whatever the modifier: 'a' and Ctrl-A both have 30.
  // The NUL row builds its string by length, because a plain literal would end at the NUL and feed
  // nothing.
  const Case cases[] = {
      {"letters, digits, punctuation",
       {{"aZ1 /"}},
       0,
       {K('a', 30), K('Z', 44), K('1', 2), K(' ', 57), K('/', 53)}},
      {"Enter sends CR in raw mode", {{"\r"}}, 0, {K(13, 28)}},
      {"Ctrl-J (LF) is Ctrl-Enter", {{"\n"}}, 0, {K(10, 28)}},
      {"Tab", {{"\t"}}, 0, {K(9, 15)}},
      {"Backspace as DEL (xterm, VTE, tmux)", {{"\x7f"}}, 0, {K(8, 14)}},
      {"Backspace as Ctrl-H (some consoles)", {{"\b"}}, 0, {K(8, 14)}},
      {"Ctrl-A is character 1 on the A key", {{"\x01"}}, 0, {K(1, 30)}},
      {"Ctrl-@ sends NUL", {Chunk{std::string(1, '\0')}}, 0, {X(3)}},
      {"Esc alone, once ESCDELAY has passed", {{"\x1b", 0}}, 25, {K(27, 1)}},
      {"Esc alone, ESCDELAY not over yet", {{"\x1b", 0}}, 24, {}},
      {"Esc then Ctrl-A within the delay: both keys", {{"\x1b\x01"}}, 0, {K(27, 1), K(1, 30)}},
      {"Esc Esc", {{"\x1b\x1b", 0}}, 30, {K(27, 1), K(27, 1)}},
      {"Esc, then an arrow long after the delay",
       {{"\x1b", 0}, {"\x1b[A", 100}},
       100,
       {K(27, 1), X(72)}},
  };
  for (const Case& c : cases) EXPECT_EQ(Decode(c), c.expected) << c.what;
}

TEST(InputDecoderTest, ExtendedKeysInTheFormsTerminalsSend) {
  // The xterm modifier parameter is 1 plus 1 for Shift, 2 for Alt and 4 for Ctrl, so 5 is Ctrl and
  // 7 is Ctrl with Alt. rxvt instead changes the final byte: '^' for Ctrl, '$' for Shift, or a
  // lower-case letter. Shift leaves the arrows at their plain code (Up stays 72) but gives
  // function keys another one.
  const Case cases[] = {
      {"xterm arrows, normal cursor mode",
       {{"\x1b[A\x1b[B\x1b[C\x1b[D"}},
       0,
       {X(72), X(80), X(77), X(75)}},
      {"xterm arrows, application cursor mode (SS3)",
       {{"\x1bOA\x1bOB\x1bOC\x1bOD"}},
       0,
       {X(72), X(80), X(77), X(75)}},
      {"xterm Home/End, both modes",
       {{"\x1b[H\x1b[F\x1bOH\x1bOF"}},
       0,
       {X(71), X(79), X(71), X(79)}},
      {"vt220 and Linux console Home/End", {{"\x1b[1~\x1b[4~"}}, 0, {X(71), X(79)}},
      {"rxvt Home/End", {{"\x1b[7~\x1b[8~"}}, 0, {X(71), X(79)}},
      {"Ins, Del, PgUp, PgDn", {{"\x1b[2~\x1b[3~\x1b[5~\x1b[6~"}}, 0, {X(82), X(83), X(73), X(81)}},
      {"xterm F1-F4 (SS3)", {{"\x1bOP\x1bOQ\x1bOR\x1bOS"}}, 0, {X(59), X(60), X(61), X(62)}},
      {"rxvt F1-F4", {{"\x1b[11~\x1b[12~\x1b[13~\x1b[14~"}}, 0, {X(59), X(60), X(61), X(62)}},
      {"Linux console F1-F5",
       {{"\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E"}},
       0,
       {X(59), X(60), X(61), X(62), X(63)}},
      {"F5-F12",
       {{"\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~\x1b[23~\x1b[24~"}},
       0,
       {X(63), X(64), X(65), X(66), X(67), X(68), X(133), X(134)}},
      {"Shift-Tab (CSI Z)", {{"\x1b[Z"}}, 0, {X(15)}},
      {"xterm Ctrl-End", {{"\x1b[1;5F"}}, 0, {X(117)}},
      {"vt220-style Ctrl-End with a modifier", {{"\x1b[4;5~"}}, 0, {X(117)}},
      {"rxvt Ctrl-End", {{"\x1b[8^"}}, 0, {X(117)}},
      {"xterm Shift/Alt/Ctrl with Up",
       {{"\x1b[1;2A\x1b[1;3A\x1b[1;5A"}},
       0,
       {X(72), X(152), X(141)}},
      {"Ctrl-Alt: Alt wins as in the BIOS", {{"\x1b[1;7A"}}, 0, {X(152)}},
      {"xterm Shift-F1, Ctrl-F5, Alt-F12",
       {{"\x1b[1;2P\x1b[15;5~\x1b[24;3~"}},
       0,
       {X(84), X(98), X(140)}},
      {"old xterm Ctrl-F1 (SS3 5 P)", {{"\x1bO5P"}}, 0, {X(94)}},
      {"rxvt Shift-Up, Ctrl-Left, Shift-Del", {{"\x1b[a\x1bOd\x1b[3$"}}, 0, {X(72), X(115), X(83)}},
      {"keypad Enter in application keypad mode", {{"\x1bOM"}}, 0, {K(13, 28)}},
  };
  for (const Case& c : cases) EXPECT_EQ(Decode(c), c.expected) << c.what;
}

TEST(InputDecoderTest, AltKeysAreExtendedKeys) {
  // After Esc, the characters [ O P ] X also open longer sequences, so Alt with one of these is
  // known only once the delay has passed; the other rows settle at time 0. Some literals are split
  // because a hex escape takes in all the hex digits that follow: "\x1ba" would be one escape, not
  // Esc and 'a'.
  const Case cases[] = {
      {"Alt+X (Esc x) is NUL and the Alt scan code, not Esc", {{"\x1bx"}}, 0, {X(45)}},
      {"Alt+Shift+Q is Alt+Q", {{"\x1bQ"}}, 0, {X(16)}},
      {"Alt+Shift+X is Alt+X once the delay has passed (Esc X also opens a string)",
       {{"\x1bX", 0}},
       25,
       {X(45)}},
      {"Alt with letters of each row",
       {{"\x1bq\x1bp\x1b"
         "a\x1bl\x1bz\x1bm"}},
       0,
       {X(16), X(25), X(30), X(38), X(44), X(50)}},
      {"Alt+1, Alt+9, Alt+0, Alt+-, Alt+=",
       {{"\x1b"
         "1\x1b"
         "9\x1b"
         "0\x1b-\x1b="}},
       0,
       {X(120), X(128), X(129), X(130), X(131)}},
      {"Alt+! is Alt+1 (Shift makes no difference)", {{"\x1b!"}}, 0, {X(120)}},
      {"Alt with punctuation keys",
       {{"\x1b;\x1b'\x1b`\x1b\\\x1b,\x1b.\x1b/"}},
       0,
       {X(39), X(40), X(41), X(43), X(51), X(52), X(53)}},
      {"Alt+Backspace, Alt+Tab, Alt+Enter", {{"\x1b\x7f\x1b\t\x1b\r"}}, 0, {X(14), X(165), X(28)}},
      {"Alt+Space is the space", {{"\x1b "}}, 0, {K(' ', 57)}},
      {"Alt+[ alone once the delay has passed", {{"\x1b[", 0}}, 25, {X(26)}},
      {"Alt+O alone once the delay has passed", {{"\x1bO", 0}}, 25, {X(24)}},
      {"Alt+P and Alt+] alone once the delay has passed",
       {{"\x1bP", 0}, {"\x1b]", 30}},
       60,
       {X(25), X(27)}},
      {"Alt with a character the PC keyboard lacks gives the character",
       {{"\x1b\xc3\xa9"}},
       0,
       {K(130, 0)}},
  };
  for (const Case& c : cases) EXPECT_EQ(Decode(c), c.expected) << c.what;
}

TEST(InputDecoderTest, ModifiedFunctionKeysHaveTheirDosScanCodes) {
  struct Row {
    std::string_view key;
    std::string_view number;  // xterm's CSI number; "1" with a letter for F1-F4
    char final;
    int shift, ctrl, alt;  // the BIOS scan codes
  };
  // The codes run on by one from F1 to F10, then jump for F11 and F12, so they cannot be computed
  // from F1 alone. The CSI numbers have gaps too: 16 and 22 are not used.
  const Row rows[] = {
      {"F1", "1", 'P', 84, 94, 104},     {"F2", "1", 'Q', 85, 95, 105},
      {"F3", "1", 'R', 86, 96, 106},     {"F4", "1", 'S', 87, 97, 107},
      {"F5", "15", '~', 88, 98, 108},    {"F6", "17", '~', 89, 99, 109},
      {"F7", "18", '~', 90, 100, 110},   {"F8", "19", '~', 91, 101, 111},
      {"F9", "20", '~', 92, 102, 112},   {"F10", "21", '~', 93, 103, 113},
      {"F11", "23", '~', 135, 137, 139}, {"F12", "24", '~', 136, 138, 140},
  };
  for (const Row& row : rows) {
    const struct {
      std::string_view name;
      char parameter;  // xterm's modifier parameter
      int scan;
    } modifiers[] = {{"Shift", '2', row.shift}, {"Ctrl", '5', row.ctrl}, {"Alt", '3', row.alt}};
    for (const auto& m : modifiers) {
      // F5 with Ctrl becomes "\x1b[15;5~" and must give 98; F1 with Shift becomes "\x1b[1;2P" and
      // must give 84. The number is made a std::string first because operator+ does not join a
      // string and a string_view.
      const std::string bytes = "\x1b[" + std::string(row.number) + ";" + m.parameter + row.final;
      const Case c{"", {{bytes}}, 0, {}};
      EXPECT_EQ(Decode(c), std::vector<InputEvent>{X(static_cast<uint8_t>(m.scan))})
          << m.name << "-" << row.key;
    }
  }
}

TEST(InputDecoderTest, TerminalRepliesAndMalformedInputNeverLeakAsKeys) {
  const std::string longOsc = "\x1b]" + std::string(200, 'a') + "\a";
  // Head and tail are used both split and whole, and the result must not depend on where the read
  // ended. If the decoder forgot between reads that it was discarding, the "3~" of the tail would
  // come out as typed keys.
  const std::string overlongCsi = "\x1b[=4; " + std::string(64, ' ');
  const std::string overlongTail = std::string(9, ' ') + "3~";
  // The plain key after a sequence shows where the decoder thought it ended: too early and parts
  // of the reply appear as keys, too late and the key is swallowed. An Esc inside a string either
  // ends it, with a backslash, or starts a new sequence, even when the two bytes come in different
  // reads. In the split row "\\n" is a backslash and the letter n, not a line feed.
  const Case cases[] = {
      {"OSC colour reply ended by BEL: not Esc",
       {{"\x1b]11;rgb:0000/0000/0000\ay"}},
       0,
       {K('y', 21)}},
      {"OSC ended by ESC \\", {{"\x1b]11;rgb:ffff/ffff/ffff\x1b\\y"}}, 0, {K('y', 21)}},
      {"DCS reply", {{"\x1bP1$r0m\x1b\\q"}}, 0, {K('q', 16)}},
      {"APC, PM and SOS strings", {{"\x1b_a\x1b\\\x1b^b\x1b\\\x1bXc\x1b\\z"}}, 0, {K('z', 44)}},
      {"OSC split across reads, its terminator too",
       {{"\x1b]11;rgb:00", 0}, {"00/0000\x1b", 5}, {"\\n", 10}},
       10,
       {K('n', 49)}},
      {"OSC longer than any key sequence", {{longOsc + "b"}}, 0, {K('b', 48)}},
      {"OSC broken off by another sequence", {{"\x1b]0;title\x1b[A"}}, 0, {X(72)}},
      {"OSC left unfinished is dropped when the delay passes",
       {{"\x1b]0;ti", 0}, {"x", 50}},
       50,
       {K('x', 45)}},
      {"overlong CSI split: discarded up to its final byte",
       {{overlongCsi, 0}, {overlongTail + "a", 1}},
       1,
       {K('a', 30)}},
      {"overlong CSI whole: discarded up to its final byte",
       {{overlongCsi + overlongTail + "a"}},
       0,
       {K('a', 30)}},
      {"overlong parameters whole: no key, as when they come in pieces",
       {{"\x1b[" + std::string(70, '1') + "Aa"}},
       0,
       {K('a', 30)}},
      {"overlong SS3 parameters whole: no key, as when they come in pieces",
       {{"\x1bO" + std::string(70, '6') + "Pa"}},
       0,
       {K('a', 30)}},
      {"parameter bytes after intermediates: dropped up to the final byte",
       {{"\x1b[1 2~a"}},
       0,
       {K('a', 30)}},
      {"a sequence with intermediate bytes is no key", {{"\x1b[1 A"}}, 0, {}},
      {"CSI [ then Esc: the Esc starts a new sequence", {{"\x1b[[\x1b[A"}}, 0, {X(72)}},
      {"CSI [ then a letter outside A-E: the letter is a key", {{"\x1b[[x"}}, 0, {K('x', 45)}},
  };
  for (const Case& c : cases) EXPECT_EQ(Decode(c), c.expected) << c.what;
}

TEST(InputDecoderTest, SplitAndUnknownSequencesNeverLeakAsKeys) {
  // Each new byte restarts the delay: pieces at 0, 20, 40 and 60 ms still form one Ctrl-End, as no
  // gap reaches 25 ms. After a longer gap the unfinished part is dropped, and the next byte is
  // read afresh as a key.
  const Case cases[] = {
      {"arrow split after Esc, tail within the delay", {{"\x1b", 0}, {"[A", 10}}, 40, {X(72)}},
      {"Ctrl-End split in the parameters", {{"\x1b[1;", 0}, {"5F", 20}}, 60, {X(117)}},
      {"tail keeps coming: the delay counts from the last byte",
       {{"\x1b", 0}, {"[1", 20}, {";5", 40}, {"F", 60}},
       100,
       {X(117)}},
      {"unfinished sequence is dropped when the delay passes, not typed",
       {{"\x1b[1;5", 0}, {"x", 50}},
       50,
       {K('x', 45)}},
      {"unknown CSI (focus report)", {{"\x1b[I\x1b[Oq"}}, 0, {K('q', 16)}},
      {"unknown tilde key (bracketed paste start)", {{"\x1b[200~a"}}, 0, {K('a', 30)}},
      {"CSI broken by a control byte: the byte counts", {{"\x1b[1\x03"}}, 0, {K(3, 46)}},
      {"a sequence that never ends is cut off", {{"\x1b[" + std::string(80, '1')}}, 0, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Decode(c), c.expected) << c.what;
}

TEST(InputDecoderTest, Utf8CharactersBecomeTheirCodePage437Byte) {
  // The scan code tells a glyph from a control key: the smiley is K(1, 0), Ctrl-A is K(1, 30).
  // Overlong forms must be refused before the lookup: E0 83 87 would otherwise decode to 0xC7, a
  // letter that code page 437 has. ASCII letters after a bad character keep their scan codes,
  // which shows that decoding picks up again at the right byte.
  const Case cases[] = {
      {"e acute", {{"\xc3\xa9"}}, 0, {K(130, 0)}},
      {"full block", {{"\xe2\x96\x88"}}, 0, {K(219, 0)}},
      {"smiley is glyph 1", {{"\xe2\x98\xba"}}, 0, {K(1, 0)}},
      {"split across reads", {{"\xe2\x96", 0}, {"\x88", 5}}, 5, {K(219, 0)}},
      {"euro sign is not in code page 437",
       {{"\xe2\x82\xac"
         "a"}},
       0,
       {K('a', 30)}},
      {"emoji (4 bytes) dropped",
       {{"\xf0\x9f\x98\x80"
         "b"}},
       0,
       {K('b', 48)}},
      {"stray continuation byte dropped",
       {{"\x80"
         "c"}},
       0,
       {K('c', 46)}},
      {"truncated character dropped, next byte kept",
       {{"\xc3"
         "d"}},
       0,
       {K('d', 32)}},
      {"unfinished character dropped after the delay", {{"\xe2\x96", 0}}, 30, {}},
      {"overlong three-byte form of C-cedilla refused",
       {{"\xe0\x83\x87"
         "a"}},
       0,
       {K('a', 30)}},
      {"overlong two-byte NUL refused",
       {{"\xc0\x80"
         "a"}},
       0,
       {K('a', 30)}},
      {"overlong four-byte form of the euro sign refused",
       {{"\xf0\x82\x82\xac"
         "a"}},
       0,
       {K('a', 30)}},
      {"surrogate refused",
       {{"\xed\xa0\x80"
         "a"}},
       0,
       {K('a', 30)}},
  };
  for (const Case& c : cases) EXPECT_EQ(Decode(c), c.expected) << c.what;
}

TEST(InputDecoderTest, MouseReportsBecomeMoveThenButton) {
  // The move comes before the button so that a press or release counts at the reported cell. In
  // the SGR button number 16 means Ctrl, 32 motion and 64 the wheel; a final 'm' means release.
  // Cell 0 is raised to 1, as positions start there. X10 adds 32 to each value, so 32, 42, 37 is
  // the left button at column 10, row 5. Its release code, 35 - 32 = 3, names no button; here it
  // releases the left one pressed before.
  const Case cases[] = {
      {"SGR left press and release",
       {{"\x1b[<0;10;5M\x1b[<0;12;6m"}},
       0,
       {Move(5, 10), Press(0), Move(6, 12), Release(0)}},
      {"SGR right button is driver button 1", {{"\x1b[<2;1;1M"}}, 0, {Move(1, 1), Press(1)}},
      {"SGR middle button is driver button 2", {{"\x1b[<1;80;25M"}}, 0, {Move(25, 80), Press(2)}},
      {"SGR drag (1002) moves only", {{"\x1b[<32;3;4M"}}, 0, {Move(4, 3)}},
      {"SGR motion without buttons (1003)", {{"\x1b[<35;7;8M"}}, 0, {Move(8, 7)}},
      {"SGR press with Ctrl held", {{"\x1b[<16;2;2M"}}, 0, {Move(2, 2), Press(0)}},
      {"SGR wheel is dropped", {{"\x1b[<64;3;3M\x1b[<65;3;3M"}}, 0, {}},
      {"SGR report beyond column 223", {{"\x1b[<0;300;2M"}}, 0, {Move(2, 300), Press(0)}},
      {"SGR report of cell 0 (found by fuzzing)",
       {{"\x1b[<0;0;15M\x1b[<2;7;0m"}},
       0,
       {Move(15, 1), Press(0), Move(1, 7), Release(1)}},
      {"SGR report split across reads",
       {{"\x1b[<0;1", 0}, {"0;5M", 8}},
       8,
       {Move(5, 10), Press(0)}},
      {"X10 press and release (no SGR support)",
       {{"\x1b[M" + Bytes({32, 42, 37}) + "\x1b[M" + Bytes({35, 43, 37})}},
       0,
       {Move(5, 10), Press(0), Move(5, 11), Release(0)}},
      {"X10 report split",
       {{"\x1b[M" + Bytes({34}), 0}, {Bytes({33, 33}), 5}},
       5,
       {Move(1, 1), Press(1)}},
  };
  for (const Case& c : cases) EXPECT_EQ(Decode(c), c.expected) << c.what;
}

TEST(InputDecoderTest, DeadlineIsTheEndOfTheEscDelay) {
  InputDecoder decoder(milliseconds(40));
  // With nothing pending there is no deadline, so a caller has no reason to limit its wait.
  EXPECT_EQ(decoder.Deadline(), std::nullopt);
  decoder.Feed("\x1b", milliseconds(100));
  // The deadline is an absolute time, 100 + 40 = 140, on the same clock as the times given to Feed
  // and Advance. Reaching it exactly is enough: 139 yields nothing, 140 yields Esc.
  EXPECT_EQ(decoder.Deadline(), milliseconds(140));
  decoder.Advance(milliseconds(139));
  EXPECT_TRUE(decoder.TakeEvents().empty());
  decoder.Advance(milliseconds(140));
  EXPECT_EQ(decoder.TakeEvents(), std::vector<InputEvent>{K(27, 1)});
  EXPECT_EQ(decoder.Deadline(), std::nullopt);
}

}  // namespace
}  // namespace host
