// The real program in a real window, on a display of its own.
#include <fmt/core.h>

#include <csignal>

#include "app/installation.h"
#include "engine/data/strings.h"
#include "engine/graphics/frame.h"
#include "playtest/pages.h"
#include "support/journey.h"
#include "support/process.h"
#include "support/virtual_screen.h"

namespace lollimar {
namespace {

constexpr WindowSize kSize;

using RealWindow = Journey;

TEST_F(RealWindow, AClickChangesThePageAndThePicture) {
  // A headless game tells where the button is and what the window should show.
  Start();
  const platform::PicturePtr firstPage = CaptureScreen();
  const Vec2 button = playtest::FindButton("Settings").value();
  Tap("Settings");
  const platform::PicturePtr settingsPage = CaptureScreen();
  // Leaves room for whatever idles and sparkles.
  const double tolerance = Difference(*firstPage, *settingsPage) / 4;
  ASSERT_GT(tolerance, 0.01);

  const VirtualScreen screen(kSize);
  const playtest::TemporaryFolder save;
  // The system's graphics drivers leak, so leaks are left to the headless tests.
  Process program({"env", "-uWAYLAND_DISPLAY", "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=none",
                   "ASAN_OPTIONS=detect_leaks=0", "DISPLAY=" + screen.name(),
                   ProgramFolder() / "lollimar", "--data-dir", save.path(), "--language", "en",
                   "--size", fmt::format("{}x{}", kSize.width, kSize.height)});
  const auto shows = [&](const platform::PicturePtr& page) {
    return Difference(screen.Look(), *page) < tolerance;
  };
  ASSERT_TRUE(Eventually([&] { return shows(firstPage); })) << program.errors();

  // The game ignores a click while its first page is still easing in, so one may not be enough.
  ASSERT_TRUE(Eventually([&] {
    if (shows(firstPage)) screen.Click(button);
    return Eventually([&] { return shows(settingsPage); }, std::chrono::seconds(3));
  })) << program.errors();

  EXPECT_EQ(program.Stop(SIGTERM), 0);
  // Only the quit step stores this, so it shows that the signal let the game save.
  EXPECT_TRUE(Storage::InFolder(save.path()).preferences->Load().contains("NotificationIdsList"));
  EXPECT_FALSE(Contains(program.errors(), " error: ")) << program.errors();
}

TEST_F(RealWindow, AnInterruptFromTheTerminalLetsTheGameSave) {
  const VirtualScreen screen(kSize);
  const playtest::TemporaryFolder save;
  // A shell that starts a program in the background has it ignore interrupts.
  Process program({"env", "--default-signal=INT", "-uWAYLAND_DISPLAY", "SDL_VIDEODRIVER=x11",
                   "SDL_AUDIODRIVER=none", "ASAN_OPTIONS=detect_leaks=0",
                   "DISPLAY=" + screen.name(), ProgramFolder() / "lollimar", "--data-dir",
                   save.path(), "--language", "en"});
  // The server client's first words tell that the scene is being built.
  ASSERT_TRUE(Eventually([&] { return Contains(program.errors(), "DUI:"); })) << program.errors();

  EXPECT_EQ(program.Stop(SIGINT), 0);
  const platform::PreferenceValues saved = Storage::InFolder(save.path()).preferences->Load();
  EXPECT_TRUE(saved.contains("Profile_inventory") && saved.contains("NotificationIdsList"));
  EXPECT_FALSE(Contains(program.errors(), " error: ")) << program.errors();
}

}  // namespace
}  // namespace lollimar
