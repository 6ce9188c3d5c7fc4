/*
 * Puts a script named xdg-open on PATH as its sole folder, hands SystemDevice several strings and
 * checks what the script was called with.
 */
#include "desktop/system_device.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fstream>

#include "support/process.h"

namespace lollimar::desktop {
namespace {

TEST(SystemDevice, HandsOnlyLinksToTheOpenerUntouchedAndLeavesNoChildBehind) {
  const playtest::TemporaryFolder folder;
  const std::filesystem::path opener = folder.path() / "xdg-open";
  std::ofstream(opener) << "#!/bin/sh\nprintf '[%s]' \"$@\" >>\"$0.seen\"\n";
  permissions(opener, std::filesystem::perms::owner_all);
  const std::string searchPath = std::getenv("PATH");
  setenv("PATH", folder.path().c_str(), 1);

  SystemDevice device({});
  const std::string link = "mailto:a@example.com?body=two words; $(true) 'quoted'";
  // None of these may reach the script: an empty text, an option, bare paths, and a file address
  // in capitals.
  for (const char* other : {"", "--help", "/bin/sh", "a/b:c", "FILE:///bin/sh"}) {
    device.OpenUrl(other);
  }
  device.OpenUrl(link);
  setenv("PATH", searchPath.c_str(), 1);

  // WNOWAIT leaves an ended child in place, so Poll alone can collect it; waitid fails once no
  // child is left.
  EXPECT_TRUE(Eventually([&device] {
    device.Poll();
    siginfo_t child;
    return waitid(P_ALL, 0, &child, WEXITED | WNOHANG | WNOWAIT) < 0;
  }));
  EXPECT_EQ(ReadFile(opener.string() + ".seen"), "[" + link + "]");
}

}  // namespace
}  // namespace lollimar::desktop
