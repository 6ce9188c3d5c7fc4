#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "desktop/sdl/sdl_backends.h"
#include "support/log_check.h"

namespace lollimar::desktop {
namespace {

// Asks for music before the device is open, then keeps playing until the log holds the text.
bool PlayUntilLogged(const char* driver, const std::string& text) {
  setenv("SDL_AUDIODRIVER", driver, 1);
  const auto audio = MakeAudioOutput();
  audio->PlayMusic("music/map");
  for (int tries = 0; tries < 2000 && !Logged(text); ++tries) {
    audio->Poll();
    for (int voices = 0; voices < 50; ++voices) audio->PlayOnce("sounds/click", 1);
    audio->PlayOnce("sounds/missing", 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  unsetenv("SDL_AUDIODRIVER");
  return Logged(text);
}

TEST(AudioOutput, AMissingClipOrDeviceIsOnlyAWarning) {
  const LogCheck log;
  EXPECT_TRUE(PlayUntilLogged("dummy", "sounds/missing"));
  EXPECT_FALSE(Logged("sounds/click") || Logged("music/map"));
  EXPECT_TRUE(PlayUntilLogged("none", "No sound device"));
}

}  // namespace
}  // namespace lollimar::desktop
