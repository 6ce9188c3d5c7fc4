// The real program in a real window, on a display of its own.
#include <fmt/core.h>

#include <csignal>

#include "app/installation.h"
#include "engine/data/strings.h"
#include "engine/graphics/frame.h"
#include "playtest/pages.h"
#include "support/journey.h"
#include "support/process.h"

namespace lollimar {
namespace {

constexpr WindowSize kSize;

class VirtualScreen {
 public:
  VirtualScreen()
      : server_({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-fbdir",
                 folder_.path(), "-screen", "0",
                 fmt::format("{}x{}x24", kSize.width, kSize.height)}) {
    if (!Eventually([this] { return server_.output().ends_with('\n'); })) {
      throw std::runtime_error("Xvfb did not start: " + server_.errors());
    }
  }
  ~VirtualScreen() { server_.Stop(SIGTERM); }

  std::string variable() const { return "DISPLAY=:" + Trim(server_.output()); }

  void Click(Vec2 point) const {
    Process xdotool({"env", variable(), "xdotool", "mousemove", fmt::format("{:.0f}", point.x),
                     fmt::format("{:.0f}", kSize.height - point.y), "click", "1"});
    EXPECT_EQ(xdotool.Wait(), 0) << xdotool.errors();
  }

  platform::Picture Look() const {
    // The file ends with the pixels, as blue, green, red and a spare byte.
    const std::string dump = ReadFile(folder_.path() / "Xvfb_screen0");
    platform::Picture picture;
    picture.rgba.assign(dump.end() - kSize.width * kSize.height * 4, dump.end());
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
      std::swap(picture.rgba[i], picture.rgba[i + 2]);
    }
    return picture;
  }

 private:
  playtest::TemporaryFolder folder_;
  Process server_;
};

// The share of the pixels that plainly differ.
double Difference(const platform::Picture& a, const platform::Picture& b) {
  constexpr int kPlainly = 40;
  int differing = 0;
  for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
    const auto apart = [&](std::size_t at) { return std::abs(a.rgba[at] - b.rgba[at]) > kPlainly; };
    if (apart(i) || apart(i + 1) || apart(i + 2)) ++differing;
  }
  return static_cast<double>(differing) / (kSize.width * kSize.height);
}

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

  const VirtualScreen screen;
  const playtest::TemporaryFolder save;
  // The system's graphics drivers leak, so leaks are left to the headless tests.
  Process program({"env", "-uWAYLAND_DISPLAY", "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=none",
                   "ASAN_OPTIONS=detect_leaks=0", screen.variable(), ProgramFolder() / "lollimar",
                   "--data-dir", save.path(), "--language", "en", "--size",
                   fmt::format("{}x{}", kSize.width, kSize.height)});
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

}  // namespace
}  // namespace lollimar
