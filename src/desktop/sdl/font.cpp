#include "desktop/sdl/font.h"

#include <algorithm>
#include <stdexcept>

#include "desktop/sdl/text_runs.h"

namespace lollimar::desktop {
namespace {

constexpr int kMeasuringPixelsPerEm = 250;

}  // namespace

Font::Font(const std::filesystem::path& file)
    : font_(TTF_OpenFont(file.c_str(), kMeasuringPixelsPerEm)),
      pixelsPerEm_(kMeasuringPixelsPerEm) {
  if (!font_) throw std::runtime_error("cannot read the font " + file.string());
  TTF_SetFontHinting(font_.get(), TTF_HINTING_NONE);
  int top = 0;
  TTF_GlyphMetrics(font_.get(), 'H', nullptr, nullptr, nullptr, &top, nullptr);
  capHeight_ = static_cast<float>(top) / kMeasuringPixelsPerEm;
}

float Font::Width(std::string_view line) {
  SetSize(kMeasuringPixelsPerEm);
  float total = 0;
  for (const TextRun& run : VisualRuns(line, StartsRightToLeft(line))) {
    SetDirection(run.rightToLeft);
    int width = 0;
    TTF_SizeUTF8(font_.get(), run.text.c_str(), &width, nullptr);
    total += static_cast<float>(width);
  }
  return total / kMeasuringPixelsPerEm;
}

Coverage Font::Rasterise(std::string_view line, bool rightToLeft, int pixelsPerEm) {
  SetSize(pixelsPerEm);
  Coverage coverage{.baseline = TTF_FontAscent(font_.get())};
  std::vector<SdlHandle<SDL_Surface, SDL_FreeSurface>> pieces;
  for (const TextRun& run : VisualRuns(line, rightToLeft)) {
    SetDirection(run.rightToLeft);
    // A shaded surface's palette indices are the coverage. A run of no width gives no surface.
    SDL_Surface* piece =
        TTF_RenderUTF8_Shaded(font_.get(), run.text.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255});
    if (piece == nullptr) continue;
    pieces.emplace_back(piece);
    coverage.width += piece->w;
    coverage.height = std::max(coverage.height, piece->h);
  }

  coverage.values.resize(static_cast<std::size_t>(coverage.width) * coverage.height);
  int left = 0;
  for (const auto& piece : pieces) {
    const auto* from = static_cast<const std::uint8_t*>(piece->pixels);
    for (int y = 0; y < piece->h; ++y, from += piece->pitch) {
      std::copy_n(from, piece->w, coverage.row(y) + left);
    }
    left += piece->w;
  }
  return coverage;
}

void Font::SetSize(int pixelsPerEm) {
  if (pixelsPerEm == pixelsPerEm_) return;  // setting it empties the glyph cache
  TTF_SetFontSize(font_.get(), pixelsPerEm);
  pixelsPerEm_ = pixelsPerEm;
}

void Font::SetDirection(bool rightToLeft) {
  TTF_SetFontDirection(font_.get(), rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  TTF_SetFontScriptName(font_.get(), rightToLeft ? "Arab" : "Latn");
}

}  // namespace lollimar::desktop
