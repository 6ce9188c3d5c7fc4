// The displays that the field's three layouts, and the pages that end a level, are made of.
// Positions and sizes are as in scene/kit.h.
#pragma once

#include <string>

#include "board/levels/level_profile.h"
#include "engine/ui/rect.h"
#include "scene/kit.h"

namespace lollimar {

class VexaLabel;

namespace hud {

inline constexpr kit::TextStyle kCaption{14, Color::Hex(0xC2457A)};

// Makes the label show a word's value: alone, or as the {value} of a term.
VexaLabel& ShowWord(Text& label, const std::string& word, const std::string& term = {});

// The picture that stands for a target. Colour targets show their sweets instead.
Sprite TargetIcon(FieldTarget target);

Object& Card(Object& parent, std::string name, Vec2 position, Vec2 size);
void AddLimitCard(Object& parent, Vec2 position, Vec2 size);
void AddTargetCard(Object& parent, Vec2 position, Vec2 size, Stack::Axis goals);

void AddLevelLabel(Object& card, Vec2 position, Vec2 size);
void AddScoreCounter(Object& card, Vec2 position, Vec2 size, float fontSize);
void AddScoreBar(Object& card, Vec2 position, float width);

}  // namespace hud
}  // namespace lollimar
