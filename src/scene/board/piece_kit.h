// What the templates of pieces and board effects are made of.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/core/object.h"
#include "engine/graphics/sprite.h"

namespace lollimar {

class Animator;
class Chip;
class ParticleSystem;

// The board's sorting layers, back to front.
namespace BoardLayer {
inline constexpr const char* kCells = "Cells";
inline constexpr const char* kCoatings = "Coatings";
inline constexpr const char* kPieces = "Pieces";
inline constexpr const char* kBlockers = "Blockers";
inline constexpr const char* kFixtures = "Fixtures";  // walls, teleports, generators, exits
inline constexpr const char* kEffects = "Effects";
inline constexpr const char* kForeground = "Foreground";  // ladybirds in flight
inline constexpr const char* kUI = "UI";
}  // namespace BoardLayer

// The tint of each colour id's particles.
inline constexpr std::array<Color, 6> kSweetTints{Color::Hex(0xF5263F), Color::Hex(0x32C644),
                                                  Color::Hex(0x1E9FF5), Color::Hex(0xFFD91F),
                                                  Color::Hex(0xBC5CFA), Color::Hex(0xFF8614)};

// A colour id as the art names it: "red".
std::string ArtColorName(int colorId);

struct PieceParts {
  Chip& chip;
  Animator& animator;
  Object& body;
};

// Makes the object a piece, but for its logic: a Chip, a child "Body" that shows the sprite, and
// the clips "Awake", "Hit", "Flashing" and "Destroying", which AddClip can replace. Clips drive
// "Body" or other children, never the piece's own transform: that belongs to its motion.
PieceParts BuildPiece(Object& piece, int colorId, const Sprite& sprite);

// A child that shows a sprite.
Object& AddSpriteChild(Object& parent, std::string name, const Sprite& sprite, const char* layer,
                       int order = 0);

// The usual "Destroying" clip, to build on: "Body" swells and vanishes.
ClipBuilder PopClip();

inline constexpr float kBurstSeconds = 0.6F;
// A child with one burst of bits that fly apart, fall and fade within that time.
ParticleSystem& AddBurst(Object& parent, const Sprite& sprite, std::vector<Color> palette,
                         int count);

// A burst of slow, swelling puffs.
void AddDust(Object& parent, Color color);

// Makes the object an effect that plays a clip from its creation and is destroyed at its end. The
// clip may key "SoundShot" events.
void PlayOnce(Object& effect, ClipBuilder clip);
// The same for a clip that is shared between instances, and keys its own "DestroySelf".
void PlayOnce(Object& effect, ClipPtr clip);

}  // namespace lollimar
