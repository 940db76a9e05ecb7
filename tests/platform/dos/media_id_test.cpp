/*
 * Covers reading and setting the media ID record, a 25-byte block that Dos exchanges with the
 * caller through emulated memory. Values come from the host file system until a record is set; a
 * set record then takes precedence, and lasts beyond the Dos object only if a state directory was
 * given. Because the tests reuse one block of memory, they overwrite it before reading back, so
 * old bytes can't pass for a result.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/dos/dos.h"
#include "tests/support/temp_tree.h"

namespace pc {
namespace {

// Where the record lies in memory. The serial number is at offset 2, the 11-byte label at 6 and
// the 8-byte type at 17, which ends the record at 25.
constexpr uint32_t kRecord = 0x9000;

// Get and Set Media ID on C: (a temporary folder), E: (missing) and unmapped drives, with the
// set records kept in a state directory of the tree.
class MediaIdTest : public ::testing::Test {
 protected:
  DriveTable Drives() const {
    DriveTable drives = tree.Drives("c");
    drives.roots[4] = tree.Root() / "missing";
    return drives;
  }
  // Each call builds a new Dos over the same tree and state directory, so a second call stands for
  // a later run of the program.
  std::unique_ptr<Dos> Run() {
    auto dos = std::make_unique<Dos>(Drives(), memory);
    dos->KeepMediaIdsIn(tree.Root() / "state");
    return dos;
  }
  std::string Bytes(std::size_t at, std::size_t count) const {
    return std::string(
        reinterpret_cast<const char*>(memory.At(kRecord + static_cast<uint32_t>(at))), count);
  }
  uint32_t Serial() const {
    const uint8_t* at = memory.At(kRecord + 2);
    // The low byte comes first. Each byte is widened before its shift so that the top one can't
    // run into the sign bit of an int.
    return uint32_t{at[0]} | uint32_t{at[1]} << 8 | uint32_t{at[2]} << 16 | uint32_t{at[3]} << 24;
  }

  txwtest::TempTree tree;
  Memory memory;
};

TEST_F(MediaIdTest, HostFileSystemGivesSerialLabelAndType) {
  auto dos = Run();
  ASSERT_EQ(dos->GetMediaId(3, kRecord), DosError::kNone);
  const std::string type = Bytes(17, 8);
  EXPECT_NE(type.find_first_not_of(' '), std::string::npos) << type;
  EXPECT_TRUE(std::all_of(type.begin(), type.end(), [](char c) {
    return c == ' ' || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  })) << type;
  const std::string label = Bytes(6, 11);
  // The label must be free of NULs, as its field has a fixed length.
  EXPECT_EQ(label.find('\0'), std::string::npos) << label;
  const uint32_t serial = Serial();
  ASSERT_EQ(Run()->GetMediaId(0, kRecord), DosError::kNone);  // 0 is the current drive, C:
  EXPECT_EQ(Serial(), serial);
}

TEST_F(MediaIdTest, SetRecordIsReadBackByALaterRunAndNeverOnTheDisk) {
  {
    // The inner scope destroys this Dos before the next is made, so only the state directory can
    // carry the record over.
    auto dos = Run();
    ASSERT_EQ(dos->GetMediaId(3, kRecord), DosError::kNone);
    const std::string label = "MAIL HUB   ";
    std::copy(label.begin(), label.end(), memory.At(kRecord + 6));
    // Read low byte first, these bytes make 0x1A2B3C4D.
    const uint8_t serial[4] = {0x4D, 0x3C, 0x2B, 0x1A};
    std::copy(std::begin(serial), std::end(serial), memory.At(kRecord + 2));
    ASSERT_EQ(dos->SetMediaId(3, kRecord), DosError::kNone);
  }
  std::fill_n(memory.At(kRecord), 25, 0);
  ASSERT_EQ(Run()->GetMediaId(3, kRecord), DosError::kNone);
  EXPECT_EQ(Serial(), 0x1A2B3C4Du);
  EXPECT_EQ(Bytes(6, 11), "MAIL HUB   ");
  // Nothing may be written to the folder that serves as C: itself.
  EXPECT_TRUE(std::filesystem::is_empty(tree.Root() / "c"));
}

TEST_F(MediaIdTest, WithoutAStateDirectoryASetRecordLastsForTheRun) {
  Dos dos(Drives(), memory);
  ASSERT_EQ(dos.GetMediaId(3, kRecord), DosError::kNone);
  // Flipping the bits of one byte gives a serial that differs from the host's, whatever that is.
  memory.At(kRecord + 2)[0] ^= 0xFF;
  const uint32_t changed = Serial();
  ASSERT_EQ(dos.SetMediaId(3, kRecord), DosError::kNone);
  std::fill_n(memory.At(kRecord), 25, 0);
  ASSERT_EQ(dos.GetMediaId(3, kRecord), DosError::kNone);
  EXPECT_EQ(Serial(), changed);
  std::fill_n(memory.At(kRecord), 25, 0);
  // A new Dos without a state directory falls back to the host's serial.
  ASSERT_EQ(Dos(Drives(), memory).GetMediaId(3, kRecord), DosError::kNone);
  EXPECT_NE(Serial(), changed);
}

TEST_F(MediaIdTest, BadDrivesLeaveTheRecordAlone) {
  auto dos = Run();
  const struct {
    uint8_t drive;
    DosError error;
  } cases[] = {
      {1, DosError::kInvalidDrive},    // A: is not mapped
      {5, DosError::kDriveNotReady},   // E: has no directory
      {27, DosError::kInvalidDrive},   //
      {241, DosError::kInvalidDrive},  // what a drive text of "1" gives
  };
  for (const auto& c : cases) {
    // The fill pattern shows whether a refused call wrote to the record.
    std::fill_n(memory.At(kRecord), 25, 0x55);
    EXPECT_EQ(dos->GetMediaId(c.drive, kRecord), c.error) << int(c.drive);
    EXPECT_EQ(dos->SetMediaId(c.drive, kRecord), c.error) << int(c.drive);
    EXPECT_EQ(Bytes(0, 25), std::string(25, '\x55')) << int(c.drive);
  }
  // Refused settings must not even create the state directory.
  EXPECT_FALSE(std::filesystem::exists(tree.Root() / "state"));
}

TEST_F(MediaIdTest, TrueVersionExistsFromDos5On) {
  auto dos = Run();
  EXPECT_EQ(dos->TrueVersion(), 6 | 22 << 8);
  dos->SetVersion(5);
  EXPECT_EQ(dos->TrueVersion(), 5);
  // This is version 4.01, below 5, so the result is 0.
  dos->SetVersion(4 | 1 << 8);
  EXPECT_EQ(dos->TrueVersion(), 0);
}

}  // namespace
}  // namespace pc
