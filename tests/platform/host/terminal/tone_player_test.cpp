#include "platform/host/terminal/tone_player.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>
#include <string>

#include "tests/support/temp_tree.h"
#include "tests/support/unprivileged.h"

namespace host {
namespace {

// The results of a check run in a child process.
constexpr int kPlayer = 0, kNoPlayer = 1, kThrew = 2;

int OpenInChild(const std::string& alsaConfig, bool oneProcess) {
  return txwtest::RunUnprivileged([&] {
    // ALSA's null device: it opens and takes samples on any machine, with or without sound.
    setenv("ALSA_CONFIG_PATH", alsaConfig.c_str(), 1);
    if (oneProcess) {
      // As `ulimit -u 1`: the process itself is the one, so no thread can start.
      const rlimit one{1, 1};
      if (setrlimit(RLIMIT_NPROC, &one) != 0) return 3;
    }
    try {
      return OpenTonePlayer() != nullptr ? kPlayer : kNoPlayer;
    } catch (...) {
      return kThrew;
    }
  });
}

TEST(TonePlayerTest, WithoutAThreadToSpareThereIsNoPlayerAndNoError) {
  txwtest::TempTree tree;
  std::filesystem::permissions(tree.Root(), std::filesystem::perms::owner_all |
                                                std::filesystem::perms::others_read |
                                                std::filesystem::perms::others_exec);
  const std::string config = tree.File("alsa.conf", "pcm.!default { type null }\n").string();
  std::filesystem::permissions(
      config, std::filesystem::perms::owner_all | std::filesystem::perms::others_read);
  if (OpenInChild(config, false) != kPlayer) {
    GTEST_SKIP() << "no audio support in this build, or ALSA's null device does not open";
  }
  // A player needs its thread: without one the host is to ring the bell instead.
  EXPECT_EQ(OpenInChild(config, true), kNoPlayer);
}

}  // namespace
}  // namespace host
