/*
 * Checks DOS find first and find next against a real host directory tree mapped as C:. A search
 * writes each entry it finds into emulated memory at the current transfer area, and the fixture's
 * helpers read it back from there. The same area carries what find next needs to go on, so a test
 * that switches or overwrites it decides which search is resumed. Expected lists follow the byte
 * order of the host names, capitals before small letters, with "." and ".." first. Tests that hold
 * searches release them at the end and age the directory first wherever its listing is meant to be
 * held.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "platform/dos/dos.h"
#include "platform/dos/dos_names.h"
#include "tests/support/temp_tree.h"
#include "tests/support/unprivileged.h"

namespace pc {
namespace {

// One search result, reduced to what the list tests compare. Equality lets whole vectors be
// compared, and the stream operator lets gtest print an entry; the attribute is cast to int
// because a uint8_t would print as a character.
struct Found {
  std::string name;
  uint8_t attributes;
  friend bool operator==(const Found&, const Found&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Found& found) {
    return out << found.name << "/" << std::hex << int(found.attributes);
  }
};

// Ordinary host files are expected to carry the archive attribute, so it is part of each expected
// file entry, read-only and hidden ones included.
constexpr uint8_t kFile = attr::kArchive;
constexpr uint8_t kDir = attr::kDirectory;

// Find first and find next over a temporary tree mapped as C:.
class DosFindTest : public ::testing::Test {
 protected:
  // The names mix cases, lengths and leading dots so that sorting, aliases and the hidden
  // attribute all come into play. The host order in DATA is .git, A.TXT, Long Name Document.txt,
  // b.txt, readonly.txt, sub.
  DosFindTest() {
    tree.File("c/ROOTFILE.TXT", "root");
    tree.File("c/.hidden");
    tree.File("c/DATA/b.txt", "bb");
    tree.File("c/DATA/A.TXT", "a");
    tree.File("c/DATA/Long Name Document.txt", "long");
    tree.File("c/DATA/readonly.txt");
    chmod((tree.Root() / "c/DATA/readonly.txt").c_str(), 0444);
    tree.Dir("c/DATA/sub");
    tree.Dir("c/DATA/.git");
    DriveTable drives = tree.Drives("c");
    // Roots are indexed by drive letter from A = 0, so 4 is E:. It has a root that does not exist,
    // which makes it a drive that is not ready, unlike F:, which is an invalid drive.
    drives.roots[4] = tree.Root() / "missing";
    dos = std::make_unique<Dos>(drives, memory);
  }

  // The address is looked up on each call, so the helpers follow SetTransferArea. The name starts
  // at offset 30 and ends at its zero byte.
  const uint8_t* Area() const { return memory.At(dos->TransferArea()); }
  std::string FoundName() const { return reinterpret_cast<const char*>(Area() + 30); }

  // Every entry a search finds, in order.
  std::vector<Found> FindAll(std::string_view pattern, uint16_t attributes) {
    std::vector<Found> found;
    // Any error ends the loop, not only kNoMoreFiles, so a bad path gives an empty list here.
    // Tests that care about the reason call FindFirst themselves.
    for (DosError error = dos->FindFirst(pattern, attributes); error == DosError::kNone;
         error = dos->FindNext()) {
      // The entry is copied out at once because FindNext writes the next one over it.
      found.push_back({FoundName(), Area()[21]});
    }
    return found;
  }

  txwtest::TempTree tree;
  Memory memory;
  // Declared last, so it is destroyed before the memory it was given.
  std::unique_ptr<Dos> dos;
};

TEST_F(DosFindTest, SearchAttributeAdmitsHiddenSystemAndDirectoriesOnlyWhenAsked) {
  const Found dot{".", kDir}, dotDot{"..", kDir}, git{"GIT~1", kDir | attr::kHidden},
      a{"A.TXT", kFile}, longName{"LONGNA~1.TXT", kFile}, b{"B.TXT", kFile},
      readOnly{"READONLY.TXT", kFile | attr::kReadOnly}, sub{"SUB", kDir};
  // Bits 01h, 04h and 20h change nothing for these entries. 02h admits hidden entries and 10h
  // directories, and GIT~1 is both, so it appears with 12h but with neither bit alone.
  const struct {
    uint16_t attributes;
    std::vector<Found> found;
  } cases[] = {
      {0x00, {a, longName, b, readOnly}},
      {0x01, {a, longName, b, readOnly}},
      {0x20, {a, longName, b, readOnly}},
      {0x02, {a, longName, b, readOnly}},
      {0x04, {a, longName, b, readOnly}},
      {0x10, {dot, dotDot, a, longName, b, readOnly, sub}},
      {0x30, {dot, dotDot, a, longName, b, readOnly, sub}},
      {0x12, {dot, dotDot, git, a, longName, b, readOnly, sub}},
      {0xFF, {dot, dotDot, git, a, longName, b, readOnly, sub}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindAll("C:\\DATA\\*.*", c.attributes), c.found) << c.attributes;
  }
}

// 16h asks for hidden, system and directory entries together, yet no "." or ".." may appear in a
// root. The second pattern names no drive and falls to C:, where attribute 0 leaves just the plain
// file.
TEST_F(DosFindTest, RootHasNoDotEntriesAndDotFilesAreHidden) {
  EXPECT_EQ(FindAll("C:\\*.*", 0x16),
            (std::vector<Found>{
                {"HIDDEN~1", kFile | attr::kHidden}, {"DATA", kDir}, {"ROOTFILE.TXT", kFile}}));
  EXPECT_EQ(FindAll("\\*.*", 0), (std::vector<Found>{{"ROOTFILE.TXT", kFile}}));
}

// The current directory is the empty SUB, so ".." leads to DATA and a bare *.* finds only the two
// dot entries. A pattern without a dot matches only names without an extension: L* misses
// LONGNA~1.TXT while L*.* finds it. Letter case in a pattern does not matter, and a last part
// without wildcards, as in ..\.. or C:\DATA, is looked up as an entry of its parent.
TEST_F(DosFindTest, WildcardsAndRelativePatterns) {
  ASSERT_EQ(dos->ChangeDirectory("\\DATA\\SUB"), DosError::kNone);
  const struct {
    const char* pattern;
    uint16_t attributes;
    std::vector<std::string> names;
  } cases[] = {
      {"..\\*.TXT", 0, {"A.TXT", "LONGNA~1.TXT", "B.TXT", "READONLY.TXT"}},
      {"..\\?.TXT", 0, {"A.TXT", "B.TXT"}},
      {"..\\L*", 0x10, {}},
      {"..\\L*.*", 0x10, {"LONGNA~1.TXT"}},
      {"..\\*", 0x10, {".", "..", "SUB"}},
      {"..\\long*.t*", 0, {"LONGNA~1.TXT"}},
      {"..\\LONGNA~1.TXT", 0, {"LONGNA~1.TXT"}},
      {"..\\..", 0x10, {".."}},
      {"C:..\\SUB", 0x10, {"SUB"}},
      {"*.*", 0x10, {".", ".."}},
      {"C:\\DATA", 0xFF, {"DATA"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> names;
    for (const Found& found : FindAll(c.pattern, c.attributes)) names.push_back(found.name);
    EXPECT_EQ(names, c.names) << c.pattern;
  }
}

// A missing directory, or a file used as one, is a path error, while an existing directory with no
// match, or an empty name after the path, means no more files. Attribute FFh rules out the
// attribute filter as the cause.
TEST_F(DosFindTest, FailuresAreDosErrors) {
  const struct {
    const char* pattern;
    DosError error;
  } cases[] = {
      {"C:\\DATA\\*.BAK", DosError::kNoMoreFiles},
      {"C:\\NOWHERE\\*.*", DosError::kPathNotFound},
      {"C:\\ROOTFILE.TXT\\*.*", DosError::kPathNotFound},
      {"C:\\DATA\\", DosError::kNoMoreFiles},
      {"C:", DosError::kNoMoreFiles},
      {"F:\\*.*", DosError::kInvalidDrive},
      {"?:\\*.*", DosError::kInvalidDrive},
      {"E:\\*.*", DosError::kDriveNotReady},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dos->FindFirst(c.pattern, 0xFF), c.error) << c.pattern;
  }
  // A failed find first leaves nothing to go on with.
  EXPECT_EQ(dos->FindNext(), DosError::kNoMoreFiles);
}

TEST_F(DosFindTest, WritesTheEntryInTheDosLayout) {
  std::tm local{};
  // tm_year counts from 1900 and tm_mon from 0, so this is 5 March 2024. The DOS stamp is in local
  // time, and tm_isdst = -1 lets mktime work out daylight saving.
  local.tm_year = 2024 - 1900;
  local.tm_mon = 2;
  local.tm_mday = 5;
  local.tm_hour = 14;
  local.tm_min = 30;
  local.tm_sec = 21;
  local.tm_isdst = -1;
  const std::time_t when = std::mktime(&local);
  const std::filesystem::path file = tree.Root() / "c/DATA/b.txt";
  // The time is carried over to the file clock as a distance from now. The two clocks are read a
  // moment apart, but 21 seconds lies in the middle of the two-second step from 20 to 22, so a
  // small shift still gives 10.
  std::filesystem::last_write_time(
      file, std::filesystem::file_time_type::clock::now() +
                (std::chrono::system_clock::from_time_t(when) - std::chrono::system_clock::now()));

  // The filler makes stale bytes visible: the zeros expected after the name must really have been
  // written. 43 is the whole entry, the name field at 30 plus its 13 bytes.
  std::memset(memory.At(dos->TransferArea()), 0xEE, 43);
  ASSERT_EQ(dos->FindFirst("C:\\DATA\\B.TXT", 0), DosError::kNone);
  const uint8_t* area = Area();
  EXPECT_EQ(area[21], kFile);
  // Words are stored low byte first. The time 14:30:21 packs as hour, minute and half the seconds,
  // 73CAh; the date packs the years since 1980 (44), month 3 and day 5 as 5865h.
  EXPECT_EQ(area[22] | area[23] << 8, 14 << 11 | 30 << 5 | 10);
  EXPECT_EQ(area[24] | area[25] << 8, 44 << 9 | 3 << 5 | 5);
  EXPECT_EQ(area[26] | area[27] << 8 | area[28] << 16 | area[29] << 24, 2);
  // Both strings are built with an explicit length of 13, as otherwise they would stop at the
  // first zero and the padding would go unchecked.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(area + 30), 13),
            std::string("B.TXT\0\0\0\0\0\0\0\0", 13));
}

TEST_F(DosFindTest, TransferAreaSetByTheProgramReceivesTheEntries) {
  EXPECT_EQ(dos->TransferArea(), kDefaultTransferArea);
  const uint32_t mine = ModuleAreaAddress(ModuleArea::kTxwinlib);
  dos->SetTransferArea(mine);
  ASSERT_EQ(dos->FindFirst("C:\\ROOTFILE.TXT", 0), DosError::kNone);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(memory.At(mine) + 30)), "ROOTFILE.TXT");
  // The default area has not been written since the memory was made, so a name byte here would
  // mean the entry went to the wrong place.
  EXPECT_EQ(memory.At(kDefaultTransferArea)[30], 0);
}

// Find next resumes whichever search left its state in the current transfer area. The first search
// runs through A.TXT, LONGNA~1.TXT, B.TXT; the second through DATA, ROOTFILE.TXT and then its end,
// which must stay the end when asked again and must not disturb the first.
TEST_F(DosFindTest, SearchesInDifferentTransferAreasGoOnIndependently) {
  const uint32_t first = ModuleAreaAddress(ModuleArea::kTxwinlib);
  const uint32_t second = ModuleAreaAddress(ModuleArea::kMixed);
  dos->SetTransferArea(first);
  ASSERT_EQ(dos->FindFirst("C:\\DATA\\*.TXT", 0), DosError::kNone);
  dos->SetTransferArea(second);
  ASSERT_EQ(dos->FindFirst("C:\\*.*", 0x10), DosError::kNone);
  dos->SetTransferArea(first);
  ASSERT_EQ(dos->FindNext(), DosError::kNone);
  EXPECT_EQ(FoundName(), "LONGNA~1.TXT");
  dos->SetTransferArea(second);
  EXPECT_EQ(FoundName(), "DATA");
  EXPECT_EQ(dos->FindNext(), DosError::kNone);
  EXPECT_EQ(FoundName(), "ROOTFILE.TXT");
  EXPECT_EQ(dos->FindNext(), DosError::kNoMoreFiles);
  EXPECT_EQ(dos->FindNext(), DosError::kNoMoreFiles);
  dos->SetTransferArea(first);
  EXPECT_EQ(dos->FindNext(), DosError::kNone);
  EXPECT_EQ(FoundName(), "B.TXT");
}

TEST_F(DosFindTest, OverwrittenTransferAreaEndsTheSearch) {
  ASSERT_EQ(dos->FindFirst("C:\\DATA\\*.TXT", 0), DosError::kNone);
  // Clears just the 21 bytes in front of the attribute, the part find next depends on.
  std::memset(memory.At(dos->TransferArea()), 0, 21);
  EXPECT_EQ(dos->FindNext(), DosError::kNoMoreFiles);
}

TEST_F(DosFindTest, ChangesOnTheHostAreSeenByTheNextSearch) {
  EXPECT_EQ(FindAll("C:\\DATA\\*.TXT", 0).size(), 4u);
  tree.File("c/DATA/new.txt");
  std::filesystem::remove(tree.Root() / "c/DATA/A.TXT");
  EXPECT_EQ(FindAll("C:\\DATA\\*.TXT", 0),
            (std::vector<Found>{{"LONGNA~1.TXT", kFile},
                                {"B.TXT", kFile},
                                {"NEW.TXT", kFile},
                                {"READONLY.TXT", kFile | attr::kReadOnly}}));
}

TEST_F(DosFindTest, HeldSearchesRepeatWhatTheyFoundWhileTheDirectoryStaysTheSame) {
  const std::filesystem::path data = tree.Root() / "c/DATA";
  // The directory's entries last changed an hour ago, as on a settled disk.
  const auto settle = [&] {
    // Only the modification time is set back; the host stamps the change time with the present. A
    // directory modified just now would not be held, as the end of this test shows.
    std::filesystem::last_write_time(
        data, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  };
  // The size of B.TXT as a search of the pattern reports it.
  const auto sizeOfB = [&](std::string_view pattern) {
    // Returns from the middle of a search once B.TXT is seen; -1 cannot be mistaken for a size.
    for (DosError error = dos->FindFirst(pattern, 0); error == DosError::kNone;
         error = dos->FindNext()) {
      if (FoundName() == "B.TXT") return Area()[26] | Area()[27] << 8;
    }
    return -1;
  };
  // Must come before the first held search, since building the tree has only just changed DATA.
  settle();
  dos->HoldSearches();
  EXPECT_EQ(sizeOfB("C:\\DATA\\*.TXT"), 2);
  tree.File("c/DATA/b.txt", "bbbbb");  // the file changes, its directory does not
  EXPECT_EQ(sizeOfB("C:\\DATA\\*.TXT"), 2) << "the repeated search, answered from the first";
  EXPECT_EQ(sizeOfB("\\DATA\\*.TXT"), 2) << "the same directory, named another way";
  EXPECT_EQ(sizeOfB("C:\\DATA\\B*.TXT"), 5) << "another name: read afresh";
  EXPECT_EQ(sizeOfB("C:\\DATA\\*.TXT"), 2) << "the first one still held";
  tree.File("c/DATA/new.txt");
  EXPECT_EQ(FindAll("C:\\DATA\\*.TXT", 0).size(), 5u) << "an entry more: read afresh";
  EXPECT_EQ(sizeOfB("C:\\DATA\\*.TXT"), 5);
  dos->ReleaseSearches();

  // Adding new.txt renewed the directory's time. Ageing it again makes sure that the fresh size
  // below comes from the released hold and not from a recent change.
  settle();
  EXPECT_EQ(sizeOfB("C:\\DATA\\*.TXT"), 5);
  tree.File("c/DATA/b.txt", "bbbbbbb");
  EXPECT_EQ(sizeOfB("C:\\DATA\\*.TXT"), 7) << "nothing is held outside a hold";

  // A directory that changed a moment before it was read is read again.
  tree.File("c/DATA/newer.txt");
  dos->HoldSearches();
  EXPECT_EQ(sizeOfB("C:\\DATA\\*.TXT"), 7);
  tree.File("c/DATA/b.txt", "b");
  EXPECT_EQ(sizeOfB("C:\\DATA\\*.TXT"), 1);
  dos->ReleaseSearches();
}

TEST_F(DosFindTest, DirectoriesAPathPassedThroughAreHeldUntilTheyChange) {
  const std::filesystem::path data = tree.Root() / "c/DATA";
  const auto settle = [&] {
    std::filesystem::last_write_time(
        data, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  };
  settle();
  dos->HoldSearches();
  // Following the path reads DATA, which is then held.
  EXPECT_EQ(dos->ChangeDirectory("C:\\DATA\\NEW.TXT"), DosError::kPathNotFound);
  tree.File("c/DATA/new.txt");
  settle();  // its modification time as before: only its change time tells
  EXPECT_EQ(FindAll("C:\\DATA\\NEW.TXT", 0), (std::vector<Found>{{"NEW.TXT", kFile}}));
  EXPECT_EQ(dos->ChangeDirectory("C:\\DATA\\SUB"), DosError::kNone);
  dos->ReleaseSearches();
}

// A search for names alone leaves out and lets in the same entries as a full search, in the
// same order, whatever the directory read told of them.
TEST_F(DosFindTest, SearchesForNamesAloneFindWhatFullSearchesFind) {
  // A directory listing can tell that an entry is a link but not what it leads to, so these links,
  // the dangling one and the pipe are the entries a names-only search could judge differently.
  std::filesystem::create_symlink(tree.Root() / "c/DATA/sub", tree.Root() / "c/DATA/to dir");
  std::filesystem::create_symlink(tree.Root() / "c/DATA/b.txt", tree.Root() / "c/DATA/TOFILE");
  std::filesystem::create_symlink(tree.Root() / "gone", tree.Root() / "c/DATA/dangling");
  ASSERT_EQ(mkfifo((tree.Root() / "c/DATA/pipe").c_str(), 0600), 0);
  // The detail is given to FindFirst alone; FindNext carries on with it.
  const auto names = [&](std::string_view pattern, uint16_t attributes, Dos::FindDetail detail) {
    std::vector<std::string> found;
    for (DosError error = dos->FindFirst(pattern, attributes, detail); error == DosError::kNone;
         error = dos->FindNext()) {
      found.push_back(FoundName());
    }
    return found;
  };
  for (const char* pattern : {"C:\\DATA\\*.*", "C:\\DATA\\T*"}) {
    for (const uint16_t attributes : std::initializer_list<uint16_t>{0x00, 0x02, 0x10, 0x16}) {
      const std::vector<std::string> full =
          names(pattern, attributes, Dos::FindDetail::kEverything);
      EXPECT_EQ(names(pattern, attributes, Dos::FindDetail::kNames), full)
          << pattern << " with " << attributes;
    }
  }
  // Spelled out because the comparison above would also pass if both kinds of search were wrong in
  // the same way.
  EXPECT_EQ(names("C:\\DATA\\*.*", 0, Dos::FindDetail::kNames),
            (std::vector<std::string>{"A.TXT", "LONGNA~1.TXT", "TOFILE", "B.TXT", "READONLY.TXT"}));
}

TEST_F(DosFindTest, AliasesLeadBackToTheirHostEntries) {
  tree.File("c/Long Directory Name/inside.txt");
  // In the alias the bytes FFh and 01h each become an underscore and the space is dropped, leaving
  // ODD__B before the ~1.
  tree.File(std::string("c/odd\xFF\x01 bytes.txt"));
  const std::string longest(255, 'y');  // the longest name a host directory holds
  tree.File("c/" + longest);
  const std::vector<Found> root = FindAll("C:\\*.*", 0x10);
  EXPECT_EQ(root, (std::vector<Found>{{"DATA", kDir},
                                      {"LONGDI~1", kDir},
                                      {"ROOTFILE.TXT", kFile},
                                      {"ODD__B~1.TXT", kFile},
                                      {"YYYYYY~1", kFile}}));
  // An alias keeps only six letters of the name, yet it must lead back to all 255.
  EXPECT_EQ(dos->HostPathOf("C:\\YYYYYY~1"), tree.Root() / "c" / longest);
  ASSERT_EQ(dos->ChangeDirectory("\\longdi~1"), DosError::kNone);
  EXPECT_EQ(dos->HostDirectory(), tree.Root() / "c/Long Directory Name");
  EXPECT_EQ(FindAll("*.TXT", 0), (std::vector<Found>{{"INSIDE.TXT", kFile}}));
  EXPECT_EQ(FindAll("\\ODD__B~1.TXT", 0), (std::vector<Found>{{"ODD__B~1.TXT", kFile}}));
}

TEST_F(DosFindTest, BrokenLinksLoopsAndSpecialFilesAreLeftOut) {
  // The first argument is the target, so this link points at itself and can never be resolved.
  std::filesystem::create_symlink(tree.Root() / "c/DATA/Loop", tree.Root() / "c/DATA/Loop");
  std::filesystem::create_symlink(tree.Root() / "gone", tree.Root() / "c/DATA/dangling");
  std::filesystem::create_symlink(tree.Root() / "c", tree.Root() / "c/DATA/up");
  ASSERT_EQ(mkfifo((tree.Root() / "c/DATA/pipe").c_str(), 0600), 0);
  std::vector<std::string> names;
  for (const Found& found : FindAll("C:\\DATA\\*.*", 0x10)) names.push_back(found.name);
  EXPECT_EQ(names, (std::vector<std::string>{".", "..", "A.TXT", "LONGNA~1.TXT", "B.TXT",
                                             "READONLY.TXT", "SUB", "UP"}));
  // A link back up the tree is followed, as far as 64 characters allow.
  EXPECT_EQ(dos->ChangeDirectory("\\DATA\\UP\\DATA\\UP\\DATA"), DosError::kNone);
}

// A large directory is described on several threads: each entry must still get its own
// size, attributes and time, including where runs of equal times change and where entries
// that cannot be described sit among the others.
TEST_F(DosFindTest, EveryEntryOfALargeDirectoryIsDescribedAsItself) {
  constexpr int kFiles = 5000;
  std::tm local{};
  local.tm_year = 2024 - 1900;
  local.tm_mon = 2;
  local.tm_mday = 5;
  local.tm_hour = 10;
  local.tm_isdst = -1;
  const std::time_t base = std::mktime(&local);
  // Padding to five digits makes the sorted order the numeric one, and a name such as f00007.txt
  // fits 8.3, so it needs no alias.
  const auto hostNameOf = [](int i) {
    const std::string digits = std::to_string(i);
    return "f" + std::string(5 - digits.size(), '0') + digits + ".txt";
  };
  const auto nameOf = [&](int i) { return AsciiUpper(hostNameOf(i)); };
  // Steps of two seconds survive the DOS resolution. The last file, 4999, gets 3332 seconds, or
  // 10:55:32, so the hour stays 10 throughout.
  const auto secondsOf = [](int i) { return 2 * (i / 3); };  // three files a time, then the next
  for (int i = 0; i < kFiles; ++i) {
    // Size repeats every 5 files, read-only every 7 and the time changes every 3, so an entry
    // given a neighbour's details shows up in at least one field.
    const std::filesystem::path file =
        tree.File("c/MANY/" + hostNameOf(i), std::string(static_cast<std::size_t>(i % 5), 'x'));
    // The first time is the access time, the second the modification time that DOS reports.
    const timespec times[2] = {{base, 0}, {base + secondsOf(i), 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    if (i % 7 == 0) chmod(file.c_str(), 0444);
  }
  // These sort directly before f02500.txt and f01250.txt. They must be left out without shifting
  // the details of the entries after them.
  std::filesystem::create_symlink(tree.Root() / "gone", tree.Root() / "c/MANY/f02500.lnk");
  ASSERT_EQ(mkfifo((tree.Root() / "c/MANY/f01250.fif").c_str(), 0600), 0);

  // The first is a search that every name matches, the second one that not every name does.
  for (const char* pattern : {"C:\\MANY\\*.*", "C:\\MANY\\F*.*"}) {
    int i = 0;
    for (DosError error = dos->FindFirst(pattern, 0); error == DosError::kNone;
         error = dos->FindNext(), ++i) {
      // Stops a search that returns too many entries; the count after the loop catches one that
      // ends early.
      ASSERT_LT(i, kFiles) << pattern;
      const uint8_t* area = Area();
      ASSERT_EQ(FoundName(), nameOf(i)) << pattern;
      ASSERT_EQ(area[21], i % 7 == 0 ? kFile | attr::kReadOnly : kFile) << nameOf(i);
      ASSERT_EQ(area[26] | area[27] << 8 | area[28] << 16 | area[29] << 24, i % 5) << nameOf(i);
      const int seconds = secondsOf(i);
      // For file 4999 this is 10 << 11 | 55 << 5 | 16.
      ASSERT_EQ(area[22] | area[23] << 8, 10 << 11 | seconds / 60 << 5 | seconds % 60 / 2)
          << nameOf(i);
    }
    EXPECT_EQ(i, kFiles) << pattern;
  }
}

TEST_F(DosFindTest, UnreadableDirectoryIsPathNotFound) {
  const std::filesystem::path locked = tree.Dir("c/LOCKED");
  // The unprivileged caller must be able to pass through the tree's root, or the search could fail
  // there instead of at LOCKED. Privileges are dropped because permission bits do not stop root.
  ASSERT_EQ(chmod(tree.Root().c_str(), 0755), 0);
  ASSERT_EQ(chmod(locked.c_str(), 0), 0);
  EXPECT_EQ(txwtest::RunUnprivileged(
                [&] { return static_cast<int>(dos->FindFirst("C:\\LOCKED\\*.*", 0x10)); }),
            static_cast<int>(DosError::kPathNotFound));
  EXPECT_EQ(txwtest::RunUnprivileged(
                [&] { return static_cast<int>(dos->ChangeDirectory("C:\\LOCKED\\X")); }),
            static_cast<int>(DosError::kPathNotFound));
  // Gives the owner access again; without it an ordinary user could not list the directory.
  chmod(locked.c_str(), 0700);
}

}  // namespace
}  // namespace pc
