#include "platform/bios/comm_area_store.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/support/temp_tree.h"

namespace pc {
namespace {

uint8_t AreaByte(const Memory& memory, int index) {
  return memory.Peek(kBiosDataSegment, static_cast<uint16_t>(bda::kCommArea + index));
}

TEST(CommAreaStoreTest, ValueWrittenByOneProcessIsReadByTheNext) {
  txwtest::TempTree tree;
  const std::filesystem::path file = tree.Root() / "runtime" / "comm-area";
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Memory memory;
    CommAreaStore store(memory, file);
    store.Write(3, 0xA5);
    store.Write(15, 7);
    _exit(store.Read(3) == 0xA5 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  Memory memory;
  CommAreaStore store(memory, file);
  EXPECT_EQ(store.Read(3), 0xA5);
  EXPECT_EQ(AreaByte(memory, 15), 7);  // the whole area is taken in
  EXPECT_EQ(store.Read(4), 0);

  struct stat info {};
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
  first.Write(2, 3);
  EXPECT_EQ(second.Read(0), 1);
  EXPECT_EQ(second.Read(2), 3);
  EXPECT_EQ(first.Read(1), 2);
}

TEST(CommAreaStoreTest, WithoutAFileTheAreaLivesInMemory) {
  Memory memory;
  CommAreaStore store(memory, {});
  store.Write(5, 42);
  EXPECT_EQ(store.Read(5), 42);
  EXPECT_EQ(AreaByte(memory, 5), 42);
}

TEST(CommAreaStoreTest, DirectoryOthersMayWriteIsNotUsed) {
  txwtest::TempTree tree;
  const std::filesystem::path shared = tree.Dir("shared");
  chmod(shared.c_str(), 0777);
  Memory memory;
  CommAreaStore store(memory, shared / "comm-area");
  store.Write(0, 9);
  EXPECT_EQ(store.Read(0), 9);
  EXPECT_FALSE(std::filesystem::exists(shared / "comm-area"));
}

}  // namespace
}  // namespace pc
