// An X display of one's own, with no graphics card and no window manager.
#pragma once

#include <string>
#include <vector>

#include "app/options.h"
#include "platform/pictures.h"
#include "support/process.h"

namespace lollimar {

class VirtualScreen {
 public:
  explicit VirtualScreen(WindowSize size);
  ~VirtualScreen();

  // The value for DISPLAY.
  std::string name() const;

  // With y running up, as the game counts.
  void Click(Vec2 point) const;
  // Runs a command of xdotool, such as "windowunmap", on the game's window.
  void Tell(const std::string& command, const std::vector<std::string>& arguments = {}) const;

  platform::Picture Look() const;
  // Turns the screen black behind its windows' backs: what shows later has been drawn since.
  void Wipe() const;

 private:
  void Xdotool(std::vector<std::string> words) const;
  std::filesystem::path pixelFile() const { return folder_.path() / "Xvfb_screen0"; }
  // The file ends with the pixels, as blue, green, red and a spare byte.
  int pixelBytes() const { return size_.width * size_.height * 4; }

  WindowSize size_;
  playtest::TemporaryFolder folder_;
  Process server_;
};

// The share of the pixels in which a channel is further apart than the tolerance.
double Difference(const platform::Picture& a, const platform::Picture& b, int tolerance = 40);

}  // namespace lollimar
