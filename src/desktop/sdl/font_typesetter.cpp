#include "desktop/sdl/font_typesetter.h"

#include <algorithm>

#include "desktop/sdl/sdl_backends.h"
#include "desktop/sdl/text_runs.h"
#include "engine/data/strings.h"

namespace lollimar::desktop {
namespace {

using platform::FontWeight;

constexpr std::size_t kMaxRememberedWords = 2000;
// Lets text that was measured fit a box of just that width, whatever the rounding.
constexpr float kWrapTolerance = 1.0001F;

}  // namespace

platform::TextLayout FontTypesetter::Layout(std::string_view text, float fontSize,
                                            FontWeight weight, float wrapWidth) {
  platform::TextLayout layout;
  if (text.empty()) return layout;
  const float space = WordWidth(" ", weight) * fontSize;
  for (const std::string& paragraph : Split(PrintableText(text), '\n')) {
    std::optional<float> lineWidth;
    for (const std::string& word : Split(paragraph, ' ')) {
      const float wordWidth = WordWidth(word, weight) * fontSize;
      const float extended = lineWidth.value_or(0) + space + wordWidth;
      if (lineWidth && (wrapWidth <= 0 || extended <= wrapWidth * kWrapTolerance)) {
        layout.lines.back() += ' ' + word;
        lineWidth = extended;
      } else if (!lineWidth || !word.empty()) {
        layout.lines.push_back(word);
        lineWidth = wordWidth;
      }
      layout.size.x = std::max(layout.size.x, *lineWidth);
    }
  }
  layout.size.y = static_cast<float>(layout.lines.size()) * kLinePitchEms * fontSize;
  return layout;
}

Font& FontTypesetter::font(FontWeight weight) {
  std::optional<Font>& font = face(weight).font;
  if (font) return *font;
  return font.emplace(folder_ /
                      (weight == FontWeight::Bold ? "Lemonada-Bold.otf" : "Lemonada-Regular.otf"));
}

float FontTypesetter::WordWidth(const std::string& word, FontWeight weight) {
  auto& widths = face(weight).wordWidths;
  if (const auto known = widths.find(word); known != widths.end()) return known->second;
  if (widths.size() >= kMaxRememberedWords) widths.clear();
  return widths.emplace(word, font(weight).Width(word)).first->second;
}

std::unique_ptr<platform::Typesetter> MakeTypesetter(const AssetFolders& assets) {
  return std::make_unique<FontTypesetter>(assets.fonts);
}

}  // namespace lollimar::desktop
