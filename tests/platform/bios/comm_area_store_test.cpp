/*
 * Tests CommAreaStore, which keeps a 16-byte area of BIOS memory in step with a file so that
 * processes can share it. Stores over separate Memory objects stand for separate processes, and
 * one test forks a real one. The later tests plant files, links or folders that the store must not
 * use, and check that it starts from zeros and still gives back what is written to it. Reads go
 * through the store, while AreaByte looks at the memory beneath it.
 */
#include "platform/bios/comm_area_store.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "tests/support/temp_tree.h"

namespace pc {
namespace {

// Peeks at the emulated memory directly, so it shows what the store put there without making the
// store read again.
uint8_t AreaByte(const Memory& memory, int index) {
  return memory.Peek(kBiosDataSegment, static_cast<uint16_t>(bda::kCommArea + index));
}

TEST(CommAreaStoreTest, ValueWrittenByOneProcessIsReadByTheNext) {
  txwtest::TempTree tree;
  const std::filesystem::path file = tree.Root() / "runtime" / "comm-area";
  // The child has its own copy of memory, so what it writes can reach the parent only through the
  // file.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Memory memory;
    CommAreaStore store(memory, file);
    store.Write(3, 0xA5);
    store.Write(15, 7);
    // _exit runs no destructors or exit handlers, so the child leaves the tree to the parent. The
    // exit status carries its result, as a failed expectation in the child would not be counted in
    // the parent.
    _exit(store.Read(3) == 0xA5 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // The exit status means something only if the child ended normally, so WIFEXITED is asked first.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  Memory memory;
  CommAreaStore store(memory, file);
  EXPECT_EQ(store.Read(3), 0xA5);
  EXPECT_EQ(AreaByte(memory, 15), 7);  // the whole area is taken in
  EXPECT_EQ(store.Read(4), 0);

  struct stat info {};
  // Neither the file nor its "runtime" folder existed before, so both modes are those the store
  // gave them: no access for group or others.
  ASSERT_EQ(stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(info.st_size, 16);
  ASSERT_EQ(stat(file.parent_path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST(CommAreaStoreTest, WritesKeepWhatOthersWroteMeanwhile) {
  txwtest::TempTree tree;
  const std::filesystem::path file = tree.Root() / "comm-area";
  Memory firstMemory, secondMemory;
  CommAreaStore first(firstMemory, file), second(secondMemory, file);
  first.Write(0, 1);
  second.Write(1, 2);
  // By now the file holds a byte that first did not write. Were first to save only its own earlier
  // copy, byte 1 would go back to 0 and the last expectation would fail.
  first.Write(2, 3);
  EXPECT_EQ(second.Read(0), 1);
  EXPECT_EQ(second.Read(2), 3);
  EXPECT_EQ(first.Read(1), 2);
}

TEST(CommAreaStoreTest, WithoutAFileTheAreaLivesInMemory) {
  Memory memory;
  // An empty path stands for no file.
  CommAreaStore store(memory, {});
  store.Write(5, 42);
  EXPECT_EQ(store.Read(5), 42);
  EXPECT_EQ(AreaByte(memory, 5), 42);
}

TEST(CommAreaStoreTest, DirectoryOthersMayWriteIsNotUsed) {
  txwtest::TempTree tree;
  const std::filesystem::path shared = tree.Dir("shared");
  // Set by chmod because the umask would take bits away from the mode given when a directory is
  // made.
  chmod(shared.c_str(), 0777);
  Memory memory;
  CommAreaStore store(memory, shared / "comm-area");
  store.Write(0, 9);
  EXPECT_EQ(store.Read(0), 9);
  EXPECT_FALSE(std::filesystem::exists(shared / "comm-area"));
}

// What another user (or a stale run) may have left where the area's file goes.
TEST(CommAreaStoreTest, OnlyAPrivateRegularFileOfSixteenBytesIsTakenIn) {
  // Every byte is nonzero, so a 0 read back later proves that nothing of the planted content was
  // taken in.
  const std::string foreign(16, '\xEE');
  const struct {
    const char* name;
    // Puts the entry at the file's path; false means that it could not be planted.
    std::function<bool(const std::filesystem::path& file, const txwtest::TempTree& tree)> plant;
  } cases[] = {
      {"a FIFO", [](auto& file, auto&) { return mkfifo(file.c_str(), 0600) == 0; }},
      {"a file others may write",
       [&](auto& file, auto& tree) {
         tree.File(file.lexically_relative(tree.Root()).string(), foreign);
         return chmod(file.c_str(), 0666) == 0;
       }},
      {"a symbolic link",
       [&](auto& file, auto& tree) {
         // The target itself is private and 16 bytes long, so the link is the only thing wrong
         // with it.
         const std::filesystem::path target = tree.File("elsewhere", foreign);
         chmod(target.c_str(), 0600);
         std::filesystem::create_symlink(target, file);
         return true;
       }},
      {"a file of 17 bytes",
       [&](auto& file, auto& tree) {
         tree.File(file.lexically_relative(tree.Root()).string(), foreign + "x");
         return chmod(file.c_str(), 0600) == 0;
       }},
      {"a file of another user's",
       [&](auto& file, auto& tree) {
         tree.File(file.lexically_relative(tree.Root()).string(), foreign);
         // Size and mode are right here and the owner alone is not. chown comes last and fails
         // unless the test runs as root.
         return chmod(file.c_str(), 0600) == 0 && chown(file.c_str(), 65534, 65534) == 0;
       }},
  };
  for (const auto& c : cases) {
    txwtest::TempTree tree;
    const std::filesystem::path file = tree.Root() / "comm-area";
    if (!c.plant(file, tree)) {
      // Not being able to plant an entry is accepted only when the test does not run as root.
      EXPECT_NE(geteuid(), 0u) << c.name << ": only root may give a file away";
      continue;
    }
    Memory memory;
    CommAreaStore store(memory, file);
    // For the FIFO this also shows that the store does not block: a plain open for reading would
    // wait for a writer.
    EXPECT_EQ(store.Read(0), 0) << c.name;
    store.Write(1, 5);
    EXPECT_EQ(AreaByte(memory, 0), 0) << c.name;
    EXPECT_EQ(store.Read(1), 5) << c.name;
    // The write replaced the planted entry with the user's own file.
    struct stat info {};
    // lstat does not follow links, so a symbolic link left in place would be seen as a link and
    // not as its target.
    ASSERT_EQ(lstat(file.c_str(), &info), 0) << c.name;
    EXPECT_TRUE(S_ISREG(info.st_mode)) << c.name;
    EXPECT_EQ(info.st_mode & 0777, 0600u) << c.name;
    EXPECT_FALSE(std::filesystem::exists(tree.Root() / "comm-area.new")) << c.name;
  }
}

// The folder holds a well-formed area file; none of it may be read, nor written over.
TEST(CommAreaStoreTest, FolderThatIsALinkOrAnotherUsersIsNotUsed) {
  const std::string foreign(16, '\xEE');
  // The linked folder is private and the user's own, so only the link speaks against it; the
  // second round tests the owner alone.
  for (const bool viaLink : {true, false}) {
    txwtest::TempTree tree;
    const std::filesystem::path real = tree.Dir("real");
    const std::filesystem::path planted = tree.File("real/comm-area", foreign);
    ASSERT_EQ(chmod(planted.c_str(), 0600), 0);
    ASSERT_EQ(chmod(real.c_str(), 0700), 0);
    std::filesystem::path folder = real;
    if (viaLink) {
      folder = tree.Link("area", real);
    } else if (chown(real.c_str(), 65534, 65534) != 0) {
      EXPECT_NE(geteuid(), 0u) << "only root may give a folder away";
      continue;
    }
    Memory memory;
    CommAreaStore store(memory, folder / "comm-area");
    EXPECT_EQ(store.Read(0), 0) << viaLink;
    store.Write(1, 9);
    EXPECT_EQ(store.Read(1), 9) << viaLink;
    // Read through the real folder, to show that the write of 9 did not reach the planted file.
    std::ifstream in(planted, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), foreign) << viaLink;
  }
}

TEST(CommAreaStoreTest, TemporaryFileLeftByADeadWriterIsReplaced) {
  txwtest::TempTree tree;
  const std::filesystem::path file = tree.Root() / "comm-area";
  // The link points to nothing: opening it for writing in the usual way would create "target",
  // whose absence is checked below.
  std::filesystem::create_symlink(tree.Root() / "target", tree.Root() / "comm-area.new");
  Memory memory;
  CommAreaStore store(memory, file);
  store.Write(2, 7);
  EXPECT_FALSE(std::filesystem::exists(tree.Root() / "target"));
  Memory other;
  // A store over fresh memory can know the 7 only from the file, so the write did reach it.
  EXPECT_EQ(CommAreaStore(other, file).Read(2), 7);
}

}  // namespace
}  // namespace pc
