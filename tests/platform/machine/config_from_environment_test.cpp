/*
 * Checks how environment variables become a MachineConfig: printer devices, the DOS version and
 * the places of shared files. With builds an Environment from name and value pairs, and each test
 * passes it to ConfigFromEnvironment and looks at just the fields it is about.
 */
#include "platform/machine/config_from_environment.h"

#include <unistd.h>

#include <gtest/gtest.h>

namespace pc {
namespace {

Environment With(std::initializer_list<std::pair<const char*, const char*>> variables) {
  Environment environment;
  for (const auto& [name, value] : variables) environment.Set(name, value);
  return environment;
}

// Variables count from 1 but the array and the default devices from 0: TXW_PRINTER3 sets
// printers[2], while printers[1], left unset, becomes /dev/lp1.
TEST(ConfigFromEnvironmentTest, PrinterDevicesDefaultToDevLpAndCanBeNamed) {
  const MachineConfig config =
      ConfigFromEnvironment(With({{"TXW_PRINTER1", "/dev/usb/lp0"}, {"TXW_PRINTER3", "/x"}}), "/");
  EXPECT_EQ(config.printers[0], "/dev/usb/lp0");
  EXPECT_EQ(config.printers[1], "/dev/lp1");
  EXPECT_EQ(config.printers[2], "/x");
  EXPECT_EQ(config.printers[3], "/dev/lp3");
}

TEST(ConfigFromEnvironmentTest, DosVersionIsMajorPointMinor) {
  // The major number sits in the low byte and the minor in the high byte: "3.30" is 3 + 30 * 256 =
  // 7683. Empty text gives 6.22.
  const struct {
    const char* text;
    uint16_t version;
  } cases[] = {{"", 6 | 22 << 8}, {"5.0", 5}, {"3.30", 3 | 30 << 8}, {"7.10", 7 | 10 << 8}};
  for (const auto& c : cases) {
    EXPECT_EQ(ConfigFromEnvironment(With({{"TXW_DOS_VERSION", c.text}}), "/").dosVersion, c.version)
        << c.text;
  }
  // Each part must fit in a byte. 4294967302 and 4294967318 are 2^32 + 6 and 2^32 + 22, which
  // would pass as 6 and 22 if cut to 32 bits; the last value overflows even 64 bits.
  for (const char* bad : {"6", "6.", ".22", "six.two", "6.22.1", "256.0", "6.-1", "6,22",
                          "4294967302.22", "6.4294967318", "99999999999999999999.0"}) {
    try {
      ConfigFromEnvironment(With({{"TXW_DOS_VERSION", bad}}), "/");
      ADD_FAILURE() << bad << " was accepted";
    } catch (const ConfigError& error) {
      // The message must quote the refused value, so that the user can see what was read.
      EXPECT_NE(std::string(error.what()).find(std::string("\"") + bad + "\""), std::string::npos)
          << error.what();
    }
  }
}

TEST(ConfigFromEnvironmentTest, SharedFilesFollowTheXdgDirectories) {
  const std::string privateFolder = "/txw-" + std::to_string(geteuid());
  const std::string privateTemp = "/tmp" + privateFolder;
  // Relative directories are passed over. Without a usable XDG_RUNTIME_DIR the comm area goes to a
  // per-user folder, such as /tmp/txw-1000 for user id 1000. Media ids fall back from
  // XDG_STATE_HOME to HOME, and with neither the path is empty. TEMP and TMP have no say.
  const struct {
    Environment environment;
    std::filesystem::path commArea;
    std::filesystem::path mediaIds;
  } cases[] = {
      {With({{"XDG_RUNTIME_DIR", "/run/user/7"}, {"XDG_STATE_HOME", "/s"}, {"HOME", "/h"}}),
       "/run/user/7/txw/comm-area", "/s/txw/media-id"},
      {With({{"HOME", "/h"}}), privateTemp + "/comm-area", "/h/.local/state/txw/media-id"},
      {With({{"XDG_RUNTIME_DIR", "relative"}, {"XDG_STATE_HOME", "rel"}}),
       privateTemp + "/comm-area", ""},
      // The temporary directory is TMPDIR when absolute, whether or not it can be used.
      {With({{"TMPDIR", "/nonexistent"}}), "/nonexistent" + privateFolder + "/comm-area", ""},
      {With({{"TMPDIR", "/etc/passwd"}}), "/etc/passwd" + privateFolder + "/comm-area", ""},
      {With({{"TMPDIR", ""}}), privateTemp + "/comm-area", ""},
      {With({{"TMPDIR", "relative"}}), privateTemp + "/comm-area", ""},
      {With({{"TEMP", "/etc/passwd"}, {"TMP", "/x"}}), privateTemp + "/comm-area", ""},
  };
  for (const auto& c : cases) {
    const MachineConfig config = ConfigFromEnvironment(c.environment, "/");
    EXPECT_EQ(config.commAreaFile, c.commArea);
    EXPECT_EQ(config.mediaIdDirectory, c.mediaIds) << c.commArea;
  }
}

}  // namespace
}  // namespace pc
