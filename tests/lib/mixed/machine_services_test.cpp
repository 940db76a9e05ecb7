/*
 * Tests printer, DOS version, communication area and volume services against an emulated machine.
 * Screen checks and keys are queued on the host before a call and played back while it waits for
 * input. What must outlive a program run is written by a forked child with a machine of its own
 * and then read by the parent, so it can travel only through the files both configurations name.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "lib/mixed/comm_area.h"
#include "lib/mixed/dos_version_text.h"
#include "lib/mixed/printer_check.h"
#include "lib/mixed/volume_info.h"
#include "tests/support/machine_test.h"
#include "tests/support/temp_tree.h"

namespace txw {
namespace {

constexpr uint8_t kReadyRegister = 0xD8;  // not busy, selected, no error
// Differs from the ready value in bit 5 (20h) alone, the out-of-paper bit of the status register.
constexpr uint8_t kPaperOutRegister = 0xF8;

// A machine whose C: is a temporary folder, with its communication area and media IDs kept in
// the tree and LPT1 a device that does not exist.
class MachineServicesTest : public txwtest::MachineTest {
 protected:
  // Uses tree_, a member of this class, so it can run only once the fixture is constructed. The
  // child process calls it again and gets the same paths.
  pc::MachineConfig MakeConfig() override {
    pc::MachineConfig config = tree_.DriveConfig("C");
    config.printers[0] = tree_.Root() / "no-printer";
    config.commAreaFile = tree_.Root() / "runtime" / "comm-area";
    config.mediaIdDirectory = tree_.Root() / "state";
    return config;
  }

  // Another run of a program on the same configuration, in a process of its own.
  template <typename Program>
  void InAnotherProcess(Program program) {
    // The child has a copy of the parent's memory, so nothing it changes there is seen by the
    // parent.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      host::HeadlessHost host;
      pc::Machine machine(host, MakeConfig());
      pc::MachineScope scope(machine);
      // Ends the child without running destructors or exit handlers, so it neither deletes the
      // shared tree nor goes on with the test run. The machine is not destroyed either: what the
      // program stores must have reached the files by the time it returns.
      _exit(program() ? 0 : 1);
    }
    int status = 0;
    // Waiting here also makes sure that the child has finished before the caller reads what it
    // stored.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }

  void CheckNotReadyShown() {
    // The texts of 18 and 12 characters with 50 blanks between them fill the whole row of 80.
    host_.Check([&] {
      EXPECT_EQ(RowText(25), " Printer NOT Ready" + std::string(50, ' ') + "Press a key ");
    });
  }

  txwtest::TempTree tree_;
};

TEST_F(MachineServicesTest, ReadyPrinterReturnsAtOnceShowingNothing) {
  Machine().printers().SetRegisterReader([](const auto&) { return kReadyRegister; });
  // Neither -1 nor 0, so a result that was not written would show.
  int16_t ready = 5;
  PrinterCheck(1, ready);
  EXPECT_EQ(ready, -1);
  EXPECT_EQ(host_.Bells(), 0);
  EXPECT_EQ(RowText(25), std::string(80, ' '));
}

TEST_F(MachineServicesTest, MissingPrinterAsksUntilEsc) {
  CheckNotReadyShown();
  host_.Key('x', 45);
  CheckNotReadyShown();
  host_.Key(27, 1);
  int16_t ready = 5;
  PrinterCheck(1, ready);
  EXPECT_EQ(ready, 0);
  // One bell for each time the message is shown: at first, and again after "x" led to another try.
  // Esc ends the asking, and the row is blank afterwards.
  EXPECT_EQ(host_.Bells(), 2);
  EXPECT_TRUE(host_.ScriptDone());
  EXPECT_EQ(RowText(25), std::string(80, ' '));
}

TEST_F(MachineServicesTest, PrinterReadiedAfterTheMessageIsSeenOnTheNextKey) {
  uint8_t statusRegister = kPaperOutRegister;
  std::vector<std::filesystem::path> asked;
  Machine().printers().SetRegisterReader([&](const std::filesystem::path& device) {
    asked.push_back(device);
    return statusRegister;
  });
  CheckNotReadyShown();
  // Runs after the message is up and before the key is delivered, so the printer becomes ready
  // while the user is being asked.
  host_.Check([&] { statusRegister = kReadyRegister; });
  host_.Key(' ', 57);
  int16_t ready = 5;
  PrinterCheck(1, ready);
  EXPECT_EQ(ready, -1);
  // Two reads of the configured device, one before the message and one after the key: the register
  // is not polled while waiting.
  EXPECT_EQ(asked, (std::vector<std::filesystem::path>(2, tree_.Root() / "no-printer")));
}

TEST_F(MachineServicesTest, DosVersionTextShowsMajorPointMinor) {
  const struct {
    uint16_t version;
    const char* text;
  } cases[] = {
      {6 | 22 << 8, "6.22"}, {5 | 0 << 8, "5.0"}, {3 | 30 << 8, "3.30"},
      {4 | 1 << 8, "4.1"},   {0 | 0 << 8, "1.0"}, {7 | 10 << 8, "7.10"},
  };
  for (const auto& c : cases) {
    Machine().dos().SetVersion(c.version);
    EXPECT_EQ(DosVersionText(), c.text) << c.version;
  }
}

TEST_F(MachineServicesTest, CommAreaBytesOutsideOneToSixteenAreRefused) {
  SetCommAreaByte(4, 300);  // the low 8 bits: 44
  EXPECT_EQ(CommAreaByte(4), 44);
  // Byte i lies at offset F0h + i - 1 of the BIOS data segment, so byte 4 is at F3h.
  EXPECT_EQ(Machine().memory().Peek(pc::kBiosDataSegment, 0xF3), 44);
  for (int16_t outside : std::initializer_list<int16_t>{0, 17, -1}) {
    SetCommAreaByte(outside, 5);
    EXPECT_EQ(CommAreaByte(outside), -1) << outside;
  }
  // Shows that the refused writes did not land on a neighbouring byte.
  for (int16_t i = 1; i <= 16; ++i) EXPECT_EQ(CommAreaByte(i), i == 4 ? 44 : 0) << i;
}

TEST_F(MachineServicesTest, CommAreaByteSetByOneRunIsReadByTheNext) {
  InAnotherProcess([] {
    SetCommAreaByte(16, 0xA7);
    return true;
  });
  // Bytes come back unsigned: A7h is 167, not -89, which keeps -1 free to mean a refused number.
  EXPECT_EQ(CommAreaByte(16), 0xA7);
}

struct Volume {
  std::string label, serial, type;
};

Volume Read(const std::string& driveText) {
  // The preset text shows whether the call wrote to its arguments at all.
  Volume volume{"unchanged", "unchanged", "unchanged"};
  VolumeInfo(0, driveText, volume.label, volume.serial, volume.type);
  return volume;
}

// Label and serial are passed by non-const reference, so the call works on copies of the caller's
// texts.
void Set(const std::string& driveText, const std::string& label, const std::string& serial) {
  std::string volumeLabel = label, serialText = serial, type;
  VolumeInfo(-1, driveText, volumeLabel, serialText, type);
}

TEST_F(MachineServicesTest, VolumeInfoReadsTheHostVolume) {
  // What the host volume holds differs between machines, so only the form is checked: field
  // widths, and upper-case hex digits without leading zeros. An empty drive text means the current
  // drive.
  const Volume volume = Read("C");
  EXPECT_EQ(volume.label.size(), 11u);
  EXPECT_EQ(volume.type.size(), 8u);
  EXPECT_NE(volume.type, std::string(8, '\0'));
  EXPECT_FALSE(volume.serial.empty());
  EXPECT_EQ(volume.serial.find_first_not_of("0123456789ABCDEF"), std::string::npos);
  EXPECT_TRUE(volume.serial == "0" || volume.serial[0] != '0') << volume.serial;
  const Volume current = Read("");
  EXPECT_EQ(current.serial, volume.serial);
  EXPECT_EQ(Read("c").label, volume.label);
}

TEST_F(MachineServicesTest, VolumeInfoSetsSerialAndLabel) {
  const struct {
    const char* serial;
    const char* label;
    const char* serialRead;
    const char* labelRead;
  } cases[] = {
      {"1A2B-3C4D", "MAIL", "1A2B", "MAIL       "},
      {"ABCD", "", "FFFFABCD", "MAIL       "},
      {"1234abcd", "A VERY LONG LABEL", "1234ABCD", "A VERY LONG"},
      {"0", "x", "0", "x          "},
      {"", "", "0", "x          "},
      {"zz", "", "0", "x          "},
      {"89ABCDEF", "", "89ABCDEF", "x          "},
  };
  // The cases build on each other: an empty label keeps the one set before. Reading the serial
  // stops at the hyphen in "1A2B-3C4D". "ABCD" has the top bit of 16 set and is extended to
  // FFFFABCD, while "1A2B" has not and stays as it is. Labels are padded or cut to 11 characters.
  for (const auto& c : cases) {
    Set("C", c.label, c.serial);
    const Volume volume = Read("C");
    EXPECT_EQ(volume.serial, c.serialRead) << c.serial;
    EXPECT_EQ(volume.label, c.labelRead) << c.label;
  }
}

TEST_F(MachineServicesTest, VolumeInfoWithoutSetFlagNeverChangesTheDisk) {
  const Volume before = Read("C");
  std::string label = "OTHER", serial = "1234", type;
  // With a flag of 0 the texts passed in are overwritten by what was read, and no media ID folder
  // appears.
  VolumeInfo(0, "C", label, serial, type);
  EXPECT_EQ(serial, before.serial);
  EXPECT_EQ(label, before.label);
  EXPECT_FALSE(std::filesystem::exists(tree_.Root() / "state"));
}

TEST_F(MachineServicesTest, MediaIdSetByOneRunIsReadByTheNext) {
  InAnotherProcess([] {
    Set("C", "HUB", "CAFE0123");
    return Read("C").serial == "CAFE0123";
  });
  const Volume volume = Read("C");
  EXPECT_EQ(volume.serial, "CAFE0123");
  EXPECT_EQ(volume.label, "HUB        ");
}

TEST_F(MachineServicesTest, BadDrivesShowTheRecordAsItWas) {
  // Has to come before the first read of C:, which fills the record that later failed reads show
  // again.
  const Volume first = Read("Q");  // unmapped: the record is still all zero bytes
  EXPECT_EQ(first.serial, "0");
  EXPECT_EQ(first.label, std::string(11, '\0'));
  EXPECT_EQ(first.type, std::string(8, '\0'));
  const Volume c = Read("C");
  for (const char* drive : {"Q", "1", "@"}) {
    const Volume volume = Read(drive);
    EXPECT_EQ(volume.serial, c.serial) << drive;
    EXPECT_EQ(volume.label, c.label) << drive;
    EXPECT_EQ(volume.type, c.type) << drive;
  }
}

TEST_F(MachineServicesTest, VolumeInfoOnDos4LeavesEverythingAlone) {
  Machine().dos().SetVersion(4 | 1 << 8);
  EXPECT_EQ(Read("C").serial, "unchanged");
  Set("C", "NEW", "1234");
  // Back to a version on which reading works, to see that the label set under DOS 4 was not
  // stored.
  Machine().dos().SetVersion(6 | 22 << 8);
  EXPECT_NE(Read("C").label, "NEW        ");
}

}  // namespace
}  // namespace txw
