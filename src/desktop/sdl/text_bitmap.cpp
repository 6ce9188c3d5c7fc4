#include "desktop/sdl/text_bitmap.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "desktop/sdl/pixel_quad.h"
#include "desktop/sdl/software_canvas.h"
#include "desktop/sdl/text_runs.h"

namespace lollimar::desktop {
namespace {

using platform::DrawText;
using platform::TextAlign;
using platform::TextLayout;

// The gap between Latin lines, which the box need not hold above the first and below the last.
// Arabic's deep tails fill that gap, and put the middle of a line nearer to its baseline.
constexpr float kLeadingEms = 0.2F;
constexpr float kArabicBodyEms = 0.5F;
constexpr int kFittingRounds = 7;
// Letters are drawn larger than needed and averaged down, which spaces them evenly at any size and
// smooths their outline. The larger they are, the less of that they need.
constexpr float kOversampling = 3;
constexpr float kMaxExtraPixelsPerEm = 100;
constexpr float kMaxPixelsPerEm = 600;

struct Fitted {
  TextLayout layout;
  float fontSize = 0;
};

Fitted Fit(const DrawText& text, float leadingEms, FontTypesetter& typesetter) {
  const auto setAt = [&](float size) {
    return Fitted{typesetter.Layout(text.text, size, text.weight, text.wrap ? text.box.x : 0),
                  size};
  };
  const auto excess = [&](const Fitted& set) {
    const Vec2 needed = set.layout.size - Vec2(0, leadingEms * set.fontSize);
    return std::max(needed.x / text.box.x, needed.y / text.box.y);
  };

  Fitted best = setAt(text.fontSize);
  if (excess(best) <= 1) return best;
  // Shrunk as a whole it fits for certain, but broken anew it may stay larger.
  const float shrink = excess(best);
  best.fontSize /= shrink;
  best.layout.size /= shrink;
  float tooLarge = text.fontSize;
  for (int round = 0; text.wrap && round < kFittingRounds; ++round) {
    Fitted attempt = setAt((best.fontSize + tooLarge) / 2);
    if (excess(attempt) <= 1) {
      best = std::move(attempt);
    } else {
      tooLarge = attempt.fontSize;
    }
  }
  return best;
}

// The rows that hold ink, with an empty margin all round.
Coverage Trimmed(const Coverage& letters, int margin) {
  const auto blank = [&](int y) {
    return std::all_of(letters.row(y), letters.row(y + 1), [](auto value) { return value == 0; });
  };
  int top = 0;
  int bottom = letters.height;
  while (top < bottom && blank(top)) ++top;
  while (top < bottom && blank(bottom - 1)) --bottom;

  Coverage result{letters.width + 2 * margin, bottom - top + 2 * margin,
                  letters.baseline - top + margin};
  result.values.resize(static_cast<std::size_t>(result.width) * result.height);
  for (int y = top; y < bottom; ++y) {
    std::copy_n(letters.row(y), letters.width, result.row(y - top + margin) + margin);
  }
  return result;
}

// Fills every pixel that lies within the radius of a letter.
void PaintOutline(const Coverage& letters, float radius, std::uint32_t color, Bitmap& target) {
  // How far sideways the outline reaches from a pixel that is so many rows from the nearest ink.
  std::vector<int> reach;
  for (float rows = 0; rows <= radius; ++rows) {
    reach.push_back(static_cast<int>(std::sqrt(radius * radius - rows * rows)) + 1);
  }
  const int far = static_cast<int>(reach.size());
  reach.push_back(0);

  std::vector<int> rowsToInk(letters.width);
  const auto sweep = [&](int y) {
    const std::uint8_t* ink = letters.row(y);
    std::uint32_t* out = target.row(y);
    for (int x = 0, left = 0; x < letters.width; ++x) {
      rowsToInk[x] = ink[x] >= 128 ? 0 : std::min(rowsToInk[x] + 1, far);
      left = std::max(left - 1, reach[rowsToInk[x]]);
      if (left > 0) out[x] = color;
    }
    for (int x = letters.width - 1, left = 0; x >= 0; --x) {
      left = std::max(left - 1, reach[rowsToInk[x]]);
      if (left > 0) out[x] = color;
    }
  };
  std::ranges::fill(rowsToInk, far);
  for (int y = 0; y < letters.height; ++y) sweep(y);
  std::ranges::fill(rowsToInk, far);
  for (int y = letters.height - 1; y >= 0; --y) sweep(y);
}

// The colour at each of `count` steps across the letters, which begin and end a margin inside.
std::vector<std::uint32_t> Shades(const platform::ColorRamp& ramp, int count, int margin) {
  const auto span = static_cast<float>(std::max(count - 2 * margin, 1));
  std::vector<std::uint32_t> shades;
  shades.reserve(count);
  for (int i = 0; i < count; ++i) {
    const float t = std::clamp(static_cast<float>(i - margin) / span, 0.0F, 1.0F);
    const auto mix = [&](float Color::*part) {
      return std::lerp(ramp.from.*part, ramp.to.*part, t);
    };
    shades.push_back(
        PremultipliedPixel({mix(&Color::r), mix(&Color::g), mix(&Color::b), mix(&Color::a)}));
  }
  return shades;
}

Bitmap Colored(const Coverage& letters, int margin, const DrawText& text, float outlineRadius) {
  Bitmap result(letters.width, letters.height);
  if (outlineRadius > 0) {
    // Half a pixel more, as distances run from the centres of the letters' outermost pixels.
    PaintOutline(letters, outlineRadius + 0.5F, PremultipliedPixel(text.outline), result);
  }
  const auto ramp = text.ramp.value_or(platform::ColorRamp{text.color, text.color});
  const auto shades = Shades(ramp, ramp.horizontal ? letters.width : letters.height, margin);
  for (int y = 0; y < letters.height; ++y) {
    const std::uint8_t* ink = letters.row(y);
    std::uint32_t* out = result.row(y);
    for (int x = 0; x < letters.width; ++x) {
      if (ink[x] == 0) continue;
      const quad::Pixels color{shades[ramp.horizontal ? x : letters.height - 1 - y]};
      const quad::Channels share = quad::Spread(quad::Pixels{ink[x] + 1U});
      out[x] = quad::Over(quad::Scale(color, share, share), quad::Pixels{out[x]})[0];
    }
  }
  return result;
}

struct Line {
  BitmapPtr bitmap;
  Vec2 origin{0, 0};  // where the baseline starts in the bitmap
  float width = 0;    // of the letters alone
};

Line RasteriseLine(const std::string& line, bool rightToLeft, const DrawText& text, Vec2 emPixels,
                   Font& font) {
  const float wanted = std::max(emPixels.x, emPixels.y);
  const float em =
      std::ceil(std::min({wanted * kOversampling, wanted + kMaxExtraPixelsPerEm, kMaxPixelsPerEm}));
  const Vec2 step = em / emPixels;
  const float outlineEms = std::clamp(text.outlineWidth / text.fontSize, 0.0F, 1.0F);
  const float radius = text.outline.a > 0 ? outlineEms * em : 0;
  const int margin = static_cast<int>(radius) + 2;

  const Coverage letters = Trimmed(font.Rasterise(line, rightToLeft, static_cast<int>(em)), margin);
  // The baseline is put between two rows of pixels, so that the letters stand on a sharp edge.
  const Vec2 start(margin, letters.baseline);
  const Vec2 before = glm::ceil(start / step);
  const Vec2 size = before + glm::ceil((Vec2(letters.width, letters.height) - start) / step);
  const Vec2 from = start - before * step;
  const Vec2 to = from + size * step;
  return {std::make_shared<Bitmap>(Resample(Colored(letters, margin, text, radius),
                                            {{from.x, to.x, static_cast<int>(size.x)}},
                                            {{from.y, to.y, static_cast<int>(size.y)}})),
          before, static_cast<float>(letters.width - 2 * margin) / step.x};
}

float LineStart(TextAlign align, float lineWidth, float boxWidth) {
  switch (align) {
    case TextAlign::Left: return -boxWidth / 2;
    case TextAlign::Right: return boxWidth / 2 - lineWidth;
    case TextAlign::Center: break;
  }
  return -lineWidth / 2;
}

}  // namespace

TextBitmap RasteriseText(const DrawText& text, Vec2 boxPixels, FontTypesetter& typesetter) {
  constexpr float kLeastVisiblePixelsPerEm = 0.5F;
  const bool rightToLeft = StartsRightToLeft(PrintableText(text.text));
  const Fitted fitted = Fit(text, rightToLeft ? 0 : kLeadingEms, typesetter);
  const Vec2 em = fitted.fontSize * boxPixels / text.box;
  if (!(std::min(em.x, em.y) >= kLeastVisiblePixelsPerEm)) return {};
  Font& font = typesetter.font(text.weight);

  // The capitals, not the font's lopsided line box, are what the eye wants centred.
  const float bodyEms = rightToLeft ? kArabicBodyEms : font.capHeight();
  const auto lineCount = static_cast<float>(fitted.layout.lines.size());
  float baseline = (bodyEms - (lineCount - 1) * kLinePitchEms) / 2 * em.y;
  std::vector<Stamp> stamps;
  Box ink{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const std::string& words : fitted.layout.lines) {
    if (!words.empty()) {
      const Line line = RasteriseLine(words, rightToLeft, text, em, font);
      const Vec2 start(LineStart(text.align, line.width, boxPixels.x), baseline);
      const Vec2 corner = glm::round(start) - line.origin;
      const Vec2 size = line.bitmap->size();
      stamps.push_back({.bitmap = line.bitmap, .at = {corner + size / 2.0F, size}});
      ink = {glm::min(ink.min, corner), glm::max(ink.max, corner + size)};
    }
    baseline += kLinePitchEms * em.y;
  }
  if (stamps.empty()) return {};

  TextBitmap result{{static_cast<int>(ink.size().x), static_cast<int>(ink.size().y)}, ink.center()};
  SoftwareCanvas canvas(result.bitmap);
  for (Stamp& stamp : stamps) {
    stamp.at.center -= ink.min;
    canvas.Draw(stamp, {{0, 0}, ink.size()});
  }
  return result;
}

}  // namespace lollimar::desktop
