// The back ends built on SDL: pictures, text, the window and sound. No SDL type shows here.
#pragma once

#include <memory>
#include <string>

#include "desktop/sdl/asset_folders.h"
#include "platform/audio_output.h"
#include "platform/display.h"
#include "platform/input_source.h"
#include "platform/pictures.h"
#include "platform/typesetter.h"

namespace lollimar::desktop {

// Both are cheap to make: they read nothing until first asked, and throw then if the art's index
// or the font is missing.
std::unique_ptr<platform::Pictures> MakePictures(const AssetFolders& assets = BuiltAssets());
std::unique_ptr<platform::Typesetter> MakeTypesetter(const AssetFolders& assets = BuiltAssets());

class Window {
 public:
  virtual ~Window() = default;

  // Present does not wait for the monitor: the frame loop sets the pace.
  virtual platform::Display& display() = 0;
  // SIGINT and SIGTERM arrive here too, as a CloseEvent.
  virtual platform::InputSource& input() = 0;
};

struct WindowOptions {
  std::string title;
  int width = 540;  // in the desktop's points, which a dense screen makes more pixels of
  int height = 960;
  bool fitToScreen = false;  // shrink, keeping the shape, where the screen is too small
};

// Throws std::runtime_error, with one line for the player, when there is no display.
std::unique_ptr<Window> OpenWindow(const WindowOptions& options,
                                   const AssetFolders& assets = BuiltAssets());

// Shows `line` in an error box and returns once the player has closed it. Where no display can be
// opened it returns at once, having said nothing: the caller has told the terminal already.
void ShowErrorBox(const std::string& title, const std::string& line);

// A display that nobody sees. It needs no video driver, and paints only for Capture.
class OffscreenDisplay : public platform::Display {
 public:
  virtual void Resize(int width, int height) = 0;
  virtual void SetDotsPerInch(float dotsPerInch) = 0;
};

std::unique_ptr<OffscreenDisplay> MakeOffscreenDisplay(int width, int height,
                                                       const AssetFolders& assets = BuiltAssets());

// Opens the sound device in the background from the first Poll on, and is silent without one.
std::unique_ptr<platform::AudioOutput> MakeAudioOutput(const AssetFolders& assets = BuiltAssets());

}  // namespace lollimar::desktop
