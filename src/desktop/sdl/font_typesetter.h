// Breaks text into lines and measures it, in the game's font.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <unordered_map>

#include "desktop/sdl/font.h"
#include "platform/typesetter.h"

namespace lollimar::desktop {

// Lemonada's own line height leaves room for stacked Arabic marks and looks far too loose.
inline constexpr float kLinePitchEms = 1.35F;

class FontTypesetter final : public platform::Typesetter {
 public:
  explicit FontTypesetter(std::filesystem::path fontFolder) : folder_(std::move(fontFolder)) {}

  platform::TextLayout Layout(std::string_view text, float fontSize, platform::FontWeight weight,
                              float wrapWidth) override;

  Font& font(platform::FontWeight weight);

 private:
  struct Face {
    std::optional<Font> font;
    std::unordered_map<std::string, float> wordWidths;
  };

  Face& face(platform::FontWeight weight) { return faces_.at(static_cast<std::size_t>(weight)); }
  float WordWidth(const std::string& word, platform::FontWeight weight);

  std::filesystem::path folder_;
  std::array<Face, 2> faces_;
};

}  // namespace lollimar::desktop
