/*
 * Runs an Xvfb server whose screen is kept in a file, so that pictures are taken and wiped by
 * plain file access, while clicks and window commands go through xdotool. The constructor returns
 * once the server has announced its display number, which name() then reads from its output.
 */
#include "support/virtual_screen.h"

#include <fmt/core.h>

#include <csignal>
#include <fstream>

#include "engine/data/strings.h"

namespace lollimar {

// The server is declared after the folder, so the folder exists before Xvfb starts and outlasts
// it.
VirtualScreen::VirtualScreen(WindowSize size)
    : size_(size),
      server_({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-fbdir", folder_.path(),
               "-screen", "0", fmt::format("{}x{}x24", size.width, size.height)}) {
  // The newline shows that the number is complete: without it, the 1 of 12 could be taken for the
  // display.
  if (!Eventually([this] { return server_.output().ends_with('\n'); })) {
    throw std::runtime_error("Xvfb did not start: " + server_.errors());
  }
}

// SIGTERM lets Xvfb remove its lock and socket, which the SIGKILL of ~Process would leave behind.
VirtualScreen::~VirtualScreen() { server_.Stop(SIGTERM); }

std::string VirtualScreen::name() const { return ":" + Trim(server_.output()); }

void VirtualScreen::Click(Vec2 point) const {
  // X counts y downwards: on a screen 720 high, y 100 becomes 620.
  Xdotool({"mousemove", fmt::format("{:.0f}", point.x),
           fmt::format("{:.0f}", static_cast<float>(size_.height) - point.y), "click", "1"});
}

void VirtualScreen::Tell(const std::string& command,
                         const std::vector<std::string>& arguments) const {
  // The window found by the search is the one that the chained command acts on.
  std::vector<std::string> words{"search", "--name", "Lollimar", command};
  words.insert(words.end(), arguments.begin(), arguments.end());
  Xdotool(std::move(words));
}

void VirtualScreen::Xdotool(std::vector<std::string> words) const {
  words.insert(words.begin(), {"env", "DISPLAY=" + name(), "xdotool"});
  Process xdotool(std::move(words));
  if (xdotool.Wait() != 0) throw std::runtime_error("xdotool failed: " + xdotool.errors());
}

platform::Picture VirtualScreen::Look() const {
  platform::Picture picture{.size = {size_.width, size_.height}};
  picture.rgba.resize(pixelBytes());
  // Counting from the end skips the header, whatever its length. The count is a signed int, so
  // that it can be negated.
  std::ifstream(pixelFile(), std::ios::binary)
      .seekg(-pixelBytes(), std::ios::end)
      .read(reinterpret_cast<char*>(picture.rgba.data()), pixelBytes());
  for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
    std::swap(picture.rgba[i], picture.rgba[i + 2]);
  }
  return picture;
}

void VirtualScreen::Wipe() const {
  // Opening for reading as well keeps the file from being truncated, which would take the header
  // and the server's mapped pixels with it.
  std::fstream(pixelFile(), std::ios::binary | std::ios::in | std::ios::out)
          .seekp(-pixelBytes(), std::ios::end)
      << std::string(pixelBytes(), '\0');
}

double Difference(const platform::Picture& a, const platform::Picture& b, int tolerance) {
  int differing = 0;
  for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
    const auto apart = [&](std::size_t at) {
      // A gap equal to the tolerance passes: with 40, 100 and 140 count as alike, 100 and 141 do
      // not. The fourth byte is not compared. Both pictures must have the same size.
      return std::abs(a.rgba[at] - b.rgba[at]) > tolerance;
    };
    if (apart(i) || apart(i + 1) || apart(i + 2)) ++differing;
  }
  return differing / static_cast<double>(a.size.x * a.size.y);
}

}  // namespace lollimar
