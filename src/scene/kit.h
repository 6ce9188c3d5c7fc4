// The game's look as building blocks: one palette, one set of text styles, one family of buttons.
//
// Each function adds a child to `parent`. Positions are those of the child's centre, from the
// anchor, in interface units with y running up.
#pragma once

#include <functional>
#include <string>

#include "engine/animation/clip.h"
#include "engine/core/object.h"
#include "engine/services/localization.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect.h"
#include "engine/ui/widgets.h"

namespace lollimar::kit {

inline constexpr Color kPlum = Color::Hex(0x5A2A4A);
inline constexpr Color kCream = Color::Hex(0xFFF6E6);
inline constexpr Color kCaramel = Color::Hex(0xD9954B);
inline constexpr Color kChocolate = Color::Hex(0x7A4630);
inline constexpr Color kRaspberry = Color::Hex(0xF2588F);
inline constexpr Color kMint = Color::Hex(0x4CCB7C);
inline constexpr Color kLemon = Color::Hex(0xFFD23F);
inline constexpr Color kTangerine = Color::Hex(0xFF9A3C);
inline constexpr Color kDusk = Color::Hex(0x4A1170, 0.7F);

struct TextStyle {
  float size = 18;
  Color color = kPlum;
  Color outline = kTransparent;
  FontWeight weight = FontWeight::Bold;

  constexpr TextStyle Sized(float fontSize) const { return {fontSize, color, outline, weight}; }
  constexpr TextStyle Colored(Color fill) const { return {size, fill, outline, weight}; }
};
inline constexpr TextStyle kTitle{25, kWhite, Color::Hex(0x9C1F55)};  // on a ribbon
inline constexpr TextStyle kHeading{22};                              // on a card
inline constexpr TextStyle kBody{.size = 17, .weight = FontWeight::Regular};
inline constexpr TextStyle kOverArt{20, kWhite, kPlum};  // readable on anything

// Green goes on, pink goes back or closes, orange spends coins, blue is everything else.
enum class Tone { Green, Pink, Blue, Orange, Grey };

Object& Node(Object& parent, std::string name, Vec2 position, Vec2 size,
             Vec2 anchor = Anchor::kCenter);
Object& Fill(Object& parent, std::string name, Insets margins = {});
// Paints the object's own rectangle and keeps the pointer from what lies behind.
Image& Shade(Object& object, Color color);

Image& Picture(Object& parent, std::string name, Sprite sprite, Vec2 position, Vec2 size,
               Vec2 anchor = Anchor::kCenter);
// One line. The text is shown as given: pass Translate(term).
Text& Label(Object& parent, std::string name, std::string text, Vec2 position, Vec2 size,
            const TextStyle& style, Vec2 anchor = Anchor::kCenter);
// Wraps over several lines.
Text& Paragraph(Object& parent, std::string name, std::string text, Vec2 position, Vec2 size,
                const TextStyle& style = kBody);

// Makes any rectangle a button that clicks.
Button& AsButton(Object& object);
// Its caption is the child "Label".
Button& TextButton(Object& parent, std::string name, const std::string& term, Vec2 position,
                   Vec2 size, Tone tone, Vec2 anchor = Anchor::kCenter);
// Its glyph ("icons/...") is the child "Icon".
Button& IconButton(Object& parent, std::string name, Sprite icon, Vec2 position, float diameter,
                   Tone tone, Vec2 anchor = Anchor::kCenter);
// "Close", on a card's top right corner. The back key presses it too.
Button& CloseButton(Object& card);
// "OK", at the foot of a card that only has something to tell. The back key presses it too.
Button& OkButton(Object& card);
// An on-off slider, on at first.
Slider& Switch(Object& parent, std::string name, Vec2 position);

Button& OnClick(Button& button, std::function<void()> action);
Button& Opens(Button& button, std::string page);
// One step for a page that was pushed, none for one that was not.
Button& GoesBack(Button& button, int steps = 1);

// Plays the clip, in real time, whenever the object is shown.
void PlayWhenShown(Object& object, ClipPtr clip);
ClipPtr Pulse(float scale = 1.06F, float seconds = 1.2F);
ClipPtr Spin(float secondsPerTurn);
ClipPtr PopIn(float delaySeconds = 0);

}  // namespace lollimar::kit
