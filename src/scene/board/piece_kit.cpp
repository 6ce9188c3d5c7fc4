/*
 * Assembles the objects that board templates are made of: pieces that carry a Chip, an Animator
 * and a sprite, and effects that play one clip and then vanish. Clips find what they move by the
 * names of children, so a track and the child it drives have to agree on a name such as "Body".
 * The functions set common defaults and return references, through which a caller replaces a clip
 * or tunes a burst.
 */
#include "scene/board/piece_kit.h"

#include "board/effects/effect_components.h"
#include "board/pieces/chip.h"
#include "engine/animation/animator.h"
#include "engine/data/strings.h"
#include "engine/graphics/particles.h"

namespace lollimar {
namespace {

ClipPtr AwakeClip() {
  return ClipBuilder(0.18F)
      .Track("Body", Property::Scale, {{0, 0.3F}, {0.18F, 1, Ease::OutBack}})
      .Build();
}

// A squash on the piece's foot, and a small rebound.
ClipPtr HitClip() {
  // ScaleX and ScaleY work against each other: 1.16 by 0.8 at 0.06 s is the squash, 0.95 by 1.07
  // at 0.16 s the rebound. Y drops and rises with them to offset the change in height, so the foot
  // seems to stay put.
  return ClipBuilder(0.28F)
      .Track("Body", Property::ScaleX,
             {{0, 1}, {0.06F, 1.16F, Ease::Out}, {0.16F, 0.95F}, {0.28F, 1}})
      .Track("Body", Property::ScaleY,
             {{0, 1}, {0.06F, 0.8F, Ease::Out}, {0.16F, 1.07F}, {0.28F, 1}})
      .Track("Body", Property::Y, {{0, 0}, {0.06F, -0.06F, Ease::Out}, {0.16F, 0.03F}, {0.28F, 0}})
      .Build();
}

ClipPtr FlashingClip() {
  // The motion is over at 0.6 s but the loop lasts 0.9 s, which leaves a rest of 0.3 s between
  // flashes.
  return ClipBuilder(0.9F)
      .Track("Body", Property::Scale, {{0, 1}, {0.3F, 1.2F}, {0.6F, 1}})
      .Track("Body", Property::Rotation, {{0, 0}, {0.18F, -8}, {0.42F, 8}, {0.6F, 0}})
      .Loop()
      .Build();
}

}  // namespace

std::string ArtColorName(int colorId) { return ToLower(Chip::chipTypes.at(colorId)); }

// Returned unbuilt, so that a caller can still key events into it, as AddSweet does.
ClipBuilder PopClip() {
  ClipBuilder clip(0.16F);
  clip.Track("Body", Property::Scale, {{0, 1}, {0.05F, 1.25F, Ease::Out}, {0.16F, 0, Ease::In}});
  return clip;
}

PieceParts BuildPiece(Object& piece, int colorId, const Sprite& sprite) {
  // Pieces are made by the thousand, and all share these.
  static const Clip kClips[] = {{"Awake", AwakeClip()},
                                {"Hit", HitClip()},
                                {"Flashing", FlashingClip()},
                                {"Destroying", PopClip().Build()}};

  Object& body = AddSpriteChild(piece, "Body", sprite, BoardLayer::kPieces);
  auto& animator = piece.Add<Animator>();
  for (const Clip& each : kClips) animator.AddClip(each.name, each.clip);
  piece.Add<ChipAnimationEvent>();
  auto& chip = piece.Add<Chip>();
  chip.id = colorId;
  return {chip, animator, body};
}

Object& AddSpriteChild(Object& parent, std::string name, const Sprite& sprite, const char* layer,
                       int order) {
  Object& child = parent.AddChild(std::move(name));
  child.Add<SpriteRenderer>(sprite, layer, order);
  return child;
}

ParticleSystem& AddBurst(Object& parent, const Sprite& sprite, std::vector<Color> palette,
                         int count) {
  auto& burst = parent.AddChild("Burst").Add<ParticleSystem>();
  burst.SetSorting(BoardLayer::kEffects);
  burst.sprite = sprite;
  burst.palette = std::move(palette);
  burst.count = count;
  // The longest life equals kBurstSeconds, the length of the sweets' and the stone's crush
  // effects, so that those are not destroyed while bits are still in flight.
  burst.lifetime = {0.35F, kBurstSeconds};
  burst.spawnArea = {0.25F, 0.25F};
  burst.speed = {1.6F, 3.4F};
  burst.drag = 3;
  burst.gravity = {0, -5};
  burst.size = {0.14F, 0.24F};
  burst.endScale = 0.5F;
  burst.spin = {-400, 400};
  return burst;
}

void AddDust(Object& parent, Color color) {
  ParticleSystem& dust = AddBurst(parent, "effects/puff", {color.WithAlpha(0.7F)}, 5);
  dust.speed = {0.5F, 1.1F};
  dust.gravity = {0, 0.6F};
  dust.size = {0.3F, 0.42F};
  // Above 1 the puffs grow as they fade, where AddBurst's own 0.5 shrinks its bits.
  dust.endScale = 1.6F;
  dust.spin = {-60, 60};
  dust.fadeFrom = 0.1F;
}

// Builds the clip twice: once to learn its length, then again with "DestroySelf" keyed at that
// moment. The builder is a copy, so the caller's own does not gain the event.
void PlayOnce(Object& effect, ClipBuilder clip) {
  const float length = clip.Build()->length;
  PlayOnce(effect, clip.Event(length, "DestroySelf").Build());
}

void PlayOnce(Object& effect, ClipPtr clip) {
  effect.Add<ChipAnimationEvent>();
  effect.Add<Animator>().AddClip("Play", std::move(clip)).playOnEnable = "Play";
}

}  // namespace lollimar
