// `dpkg-reconfigure tzdata` asking through txw under the name whiptail, in a mount namespace
// of its own whose /etc and debconf database are overlays on a temporary folder, so the
// machine's own time zone is never touched.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "tests/support/temp_tree.h"
#include "tests/support/tmux_session.h"

namespace {

using std::chrono::milliseconds;
using txwtest::ShellQuote;

constexpr milliseconds kPatience{20000};

// Why the test cannot run here, or empty when it can.
std::string MissingPart() {
  if (geteuid() != 0) return "mounting overlays needs root";
  for (const char* file :
       {"/usr/sbin/dpkg-reconfigure", "/usr/bin/unshare", "/usr/share/zoneinfo/Europe/Berlin",
        "/var/lib/dpkg/info/tzdata.config", "/usr/share/debconf/confmodule"}) {
    if (!std::filesystem::exists(file)) return std::string(file) + " is missing";
  }
  if (txwtest::ShellOutput("unshare --mount true 2>/dev/null && echo yes") != "yes\n") {
    return "no mount namespace can be made here";
  }
  return {};
}

TEST(TzdataEndToEndTest, AnAreaAndACityAreChosenAndBackStepsWork) {
  if (const std::string missing = MissingPart(); !missing.empty()) GTEST_SKIP() << missing;
  txwtest::TempTree tree;
  tree.Dir("compat");
  tree.Link("compat/whiptail", TXW_BINARY);
  for (const char* dir : {"etc-upper", "etc-work", "debconf-upper", "debconf-work"}) tree.Dir(dir);
  const std::string root = tree.Root().string();
  const auto overlay = [&](const std::string& lower, const std::string& name) {
    return "mount -t overlay overlay -o lowerdir=" + lower + ",upperdir=" + root + "/" + name +
           "-upper,workdir=" + root + "/" + name + "-work " + lower + " && ";
  };
  tree.File("run.sh", overlay("/etc", "etc") + overlay("/var/cache/debconf", "debconf") +
                          "PATH=" + ShellQuote(root) + "/compat:$PATH " +
                          "DEBIAN_FRONTEND=dialog dpkg-reconfigure tzdata >/dev/null 2>" +
                          ShellQuote(root) + "/errors && cat /etc/timezone >" + ShellQuote(root) +
                          "/zone && readlink /etc/localtime >>" + ShellQuote(root) + "/zone\n");
  const std::string before = txwtest::Contents("/etc/timezone");

  txwtest::TmuxSession session(
      "unshare --mount --propagation private sh " + ShellQuote(root + "/run.sh"), {});
  // Europe by its first letter; Esc on the city list steps back to the areas; then Berlin,
  // the seventh city of Europe.
  const struct {
    const char* shown;
    std::vector<std::string> keys;
  } steps[] = {
      {"Geographic area:", {"Home", "E", "Enter"}},
      {"Time zone:", {"Escape"}},
      {"Geographic area:", {"Home", "E", "Enter"}},
      {"Berlin", {"Home", "Down", "Down", "Down", "Down", "Down", "Down", "Enter"}},
  };
  for (const auto& step : steps) {
    ASSERT_TRUE(session.WaitFor(step.shown, kPatience)) << "waiting for " << step.shown << "\n"
                                                        << session.Capture();
    for (const std::string& key : step.keys) session.SendKeys(key);
  }
  EXPECT_EQ(session.WaitForExit(kPatience), 0) << session.Capture();
  EXPECT_EQ(txwtest::Contents(tree / "zone"), "Europe/Berlin\n/usr/share/zoneinfo/Europe/Berlin\n");
  // tzdata reports the new zone on standard error; debconf would complain there too.
  EXPECT_EQ(
      txwtest::Contents(tree / "errors").rfind("\nCurrent default time zone: 'Europe/Berlin'\n", 0),
      0)
      << txwtest::Contents(tree / "errors");
  EXPECT_EQ(txwtest::Contents("/etc/timezone"), before);
}

}  // namespace
