// One weight of the game's font: measures and rasterises shaped lines of printable text.
#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "desktop/sdl/sdl_handles.h"

namespace lollimar::desktop {

// How much of each pixel the letters cover, top row first.
struct Coverage {
  int width = 0;
  int height = 0;
  int baseline = 0;  // rows above it
  std::vector<std::uint8_t> values;

  std::uint8_t* row(int y) { return values.data() + static_cast<std::size_t>(y) * width; }
  const std::uint8_t* row(int y) const {
    return values.data() + static_cast<std::size_t>(y) * width;
  }
};

class Font {
 public:
  // Throws std::runtime_error when the file cannot be read.
  explicit Font(const std::filesystem::path& file);

  // Both in ems. Glyphs are not hinted, so a measure holds at every size.
  float Width(std::string_view line);
  float capHeight() const { return capHeight_; }

  Coverage Rasterise(std::string_view line, bool rightToLeft, int pixelsPerEm);

 private:
  struct Library {
    Library() { TTF_Init(); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { TTF_Quit(); }
  };

  void SetSize(int pixelsPerEm);
  void SetDirection(bool rightToLeft);

  Library library_;
  SdlHandle<TTF_Font, TTF_CloseFont> font_;
  int pixelsPerEm_;
  float capHeight_ = 0;
};

}  // namespace lollimar::desktop
