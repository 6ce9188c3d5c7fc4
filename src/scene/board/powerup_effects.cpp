/*
 * Builds the effects of power-ups from three layers: sprites that swell and fade, sprays of
 * particles, and rays that race outwards. Each builder creates the children and keys their tracks
 * into one ClipBuilder under the same names, then hands it to PlayOnce, which starts the effect
 * and ends its life. Rays and halos are also built into pieces, where the clip that runs a ray
 * belongs to the piece. Lightning is the exception: it gets a fade-out clip but no end of its own.
 */
#include "scene/board/powerup_effects.h"

#include "board/effects/effect_components.h"
#include "board/grid/int2.h"
#include "board/pieces/chip.h"
#include "board/powerups/lightning.h"
#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "engine/graphics/lines.h"
#include "engine/graphics/particles.h"
#include "scene/board/piece_kit.h"

namespace lollimar {
namespace {

constexpr float kCell = 0.7F;  // world units
constexpr Color kGold = Color::Hex(0xFFC93C);
constexpr Color kCream = Color::Hex(0xFFF6DC);
constexpr Color kPink = Color::Hex(0xFF6FB5);

std::vector<Color> Rainbow() { return {kSweetTints.begin(), kSweetTints.end()}; }

Object& AddLight(Object& parent, std::string name, const Sprite& sprite, Color tint, int order) {
  Object& light = AddSpriteChild(parent, std::move(name), sprite, BoardLayer::kEffects, order);
  light.Require<SpriteRenderer>().color = tint;
  return light;
}

// A sprite that swells from the centre and fades.
struct Wave {
  const char* sprite;
  Color tint;
  // The width at full swell, which AddWaves converts to a scale for the sprite at hand.
  float cellsAcross;
  float seconds;
  float delaySeconds = 0;
};

// Names the waves "Swell1", "Swell2" and so on, and uses the same number as sorting order, so a
// later wave in the list lies over an earlier one. Call it once per effect, since a second call
// would repeat the names. The clip has to last until the slowest wave has ended.
void AddWaves(Object& effect, ClipBuilder& clip, std::initializer_list<Wave> waves) {
  int order = 0;
  for (const Wave& wave : waves) {
    const Sprite sprite(wave.sprite);
    const std::string name = "Swell" + std::to_string(++order);
    AddLight(effect, name, sprite, wave.tint, order);
    // For 5 cells the wave is to be 5 x 0.7 = 3.5 world units wide. That width in art units,
    // divided by the sprite's own width, is the scale, so art of another size still covers the
    // same cells.
    const float scale = wave.cellsAcross * kCell * kArtUnitsPerWorldUnit / sprite.size().x;
    const float from = wave.delaySeconds;
    const float to = from + wave.seconds;
    // A wave stays opaque for the first 40% of its time. One that starts at 0.1 s and takes 0.45 s
    // begins to fade at 0.28 s and is gone at 0.55 s.
    clip.Track(name, Property::Scale, {{from, 0}, {to, scale, Ease::Out}})
        .Track(name, Property::Opacity, {{Lerp(from, to, 0.4F), 1}, {to, 0}});
  }
}

// Bits that fly about that many cells before they fade.
ParticleSystem& AddSpray(Object& effect, const char* sprite, std::vector<Color> palette, int count,
                         float cells) {
  ParticleSystem& spray = AddBurst(effect, sprite, std::move(palette), count);
  auto& keeper = spray.object().Add<ParticleEffect>();
  keeper.sortingLayer = BoardLayer::kEffects;
  keeper.sortingOrder = 10;
  spray.drag = 4;
  // For 2 cells the speeds run from 2 x 0.7 x 2 = 2.8 to 2 x 0.7 x 5 = 7. The drag set above reins
  // them in, so a change to the drag also changes how far the bits get.
  spray.speed = {cells * kCell * 2, cells * kCell * 5};
  spray.size = {0.16F, 0.34F};
  spray.gravity = {0, -2};
  return spray;
}

void BuildBombBurst(Object& effect, Color tint) {
  // As long as kBurstSeconds, the longest life that AddBurst gives a particle, so the sprays can
  // finish before PlayOnce's "DestroySelf".
  ClipBuilder clip(0.6F);
  AddWaves(effect, clip,
           {{"effects/glow", tint, 5, 0.45F},
            {"effects/ring", kCream, 3.8F, 0.35F},
            {"effects/flash", kCream, 3.6F, 0.25F}});
  ParticleSystem& smoke = AddSpray(effect, "effects/puff", {kCream}, 9, 1.1F);
  smoke.size = {0.35F, 0.6F};
  smoke.fadeFrom = 0.2F;
  AddSpray(effect, "effects/shard", {tint}, 14, 1.8F);
  AddSpray(effect, "effects/spark", {kGold, kWhite}, 10, 2);
  PlayOnce(effect, clip);
}

// The palette must not be empty: its first colour tints the ring, and the stars use all of it.
void BuildSparkleBurst(Object& effect, const std::vector<Color>& palette) {
  ClipBuilder clip(0.6F);
  AddWaves(
      effect, clip,
      {{"effects/ring", palette.front(), 2.4F, 0.35F}, {"effects/flash", kWhite, 2.4F, 0.25F}});
  AddSpray(effect, "effects/star", palette, 12, 1.2F);
  AddSpray(effect, "effects/spark", {kWhite}, 6, 1.4F);
  PlayOnce(effect, clip);
}

void BuildSimpleMixEffect(Object& effect) {
  ClipBuilder clip(0.75F);
  AddWaves(effect, clip,
           {{"effects/glow", kGold, 11, 0.6F},
            {"effects/ring", kCream, 7.6F, 0.4F},
            {"effects/ring", kPink, 6.4F, 0.45F, 0.1F},
            {"effects/flash", kWhite, 8, 0.35F}});
  ParticleSystem& smoke = AddSpray(effect, "effects/puff", {kCream}, 18, 2.4F);
  smoke.size = {0.5F, 0.9F};
  smoke.fadeFrom = 0.2F;
  AddSpray(effect, "effects/star", Rainbow(), 36, 3.4F);
  PlayOnce(effect, clip);
}

// The combinations' blasts advance a cell every 0.05 s.
constexpr float kMixRaySeconds = 0.55F;

void BuildRayBurst(Object& effect, const std::vector<Ray>& rays) {
  // Leaves room for the slowest ray: 0.05 s of delay, 0.55 s of flight and the 0.15 s that
  // Ray::Animate lets it linger make 0.75 s.
  ClipBuilder clip(0.9F);
  for (const Ray& ray : rays) {
    ray.Build(effect, kGold);
    ray.Animate(clip);
  }
  AddWaves(effect, clip,
           {{"effects/ring", kPink, 4.4F, 0.45F}, {"effects/flash", kWhite, 4.6F, 0.4F}});
  AddSpray(effect, "effects/star", Rainbow(), 20, 2);
  PlayOnce(effect, clip);
}

void BuildCrossMixEffect(Object& effect) {
  std::vector<Ray> rays;
  rays.reserve(Utils::allSides.size());
  for (const Side side : Utils::allSides) {
    // The count before the push makes the names "Ray0", "Ray1" and so on. They have to differ,
    // because the tracks find each ray by its name.
    rays.push_back({"Ray" + std::to_string(rays.size()), side, kMixRaySeconds});
  }
  BuildRayBurst(effect, rays);
}

void BuildSimpleCrossMixEffect(Object& effect) {
  const auto wave = [](const char* name, Side side) {
    return Ray{name, side, kMixRaySeconds, /*delaySeconds=*/0.05F, /*width=*/3};
  };
  BuildRayBurst(effect, {wave("WaveLeft", Side::Left), wave("WaveRight", Side::Right),
                         wave("WaveTop", Side::Top), wave("WaveBottom", Side::Bottom)});
}

LineRenderer& AddBoltLine(Object& effect, float width, int order) {
  auto& line = effect.Add<LineRenderer>();
  line.sprite = "effects/bolt";
  line.startWidth = line.endWidth = width;
  line.SetSorting(BoardLayer::kEffects, order);
  return line;
}

void BuildLightning(Object& effect) {
  static const ClipPtr kFadeOut =
      ClipBuilder(0.25F).Track("", Property::Opacity, {{0, 1}, {0.25F, 0}}).Build();
  // The clip is added without playOnEnable, unlike the halo's, so the bolt does not begin to fade
  // as soon as it appears.
  effect.Add<Animator>().AddClip("LightningFadeOut", kFadeOut);
  auto& bolt = effect.Add<Lightning>();
  // The broad line lies one order below the narrow one, which shows as a core along its middle.
  bolt.line = AddBoltLine(effect, 0.42F, -2);
  bolt.core = AddBoltLine(effect, 0.14F, -1);
}

}  // namespace

// Both the template's registration and the bomb's crush_effect take the name from here, which
// keeps them in step. The same holds for SparkleBurst.
std::string BombBurst(int colorId) {
  return std::string("BombBurst") + Chip::chipTypes.at(colorId);
}

std::string SparkleBurst(int colorId) {
  return std::string("SparkleBurst") + Chip::chipTypes.at(colorId);
}

void Ray::Build(Object& parent, Color tint) const {
  Object& ray = parent.AddChild(name);
  // Turning the whole ray lets Animate move its parts along local X whatever the side. The width
  // below then stretches only local Y, across the path.
  ray.localRotation = Utils::SideToAngle(side);
  ray.localScale.y = width;
  ray.opacity = 0;
  AddLight(ray, "Wake", "effects/bolt", tint, 0);
  AddLight(ray, "WakeCore", "effects/bolt", kWhite, 1);
  Object& head = ray.AddChild("Head");
  AddLight(head, "Glow", "effects/beam", tint, 2).localScale = {1.3F, 2.2F, 1};
  AddLight(head, "Core", "effects/beam", kWhite, 3).localScale = {1, 1.5F, 1};
  AddLight(head, "Tip", "effects/flash", kWhite, 4).localPosition.x = 0.45F;
}

// Only adds tracks. The clip has to play on the object that was given to Build as parent, because
// the paths start from the ray's name.
void Ray::Animate(ClipBuilder& clip) const {
  constexpr float kWakeSpriteLength = 0.16F;  // world units
  constexpr float kLingerSeconds = 0.15F;
  const int2 step = Utils::SideOffset(side);
  // A side with the offset (1, 0) reaches 7.7 units, one with (1, 1) about 10.9. Both take the
  // same time, so a diagonal head passes cells at the same rate as a straight one.
  const float reach = kReach * Length(Vec2(step.x, step.y));
  const float from = delaySeconds;
  const float to = from + seconds;
  const float end = to + kLingerSeconds;

  // The keys stay in order only if seconds is at least 0.13. A flight of 0.37 s without delay is
  // fully lit at 0.03 s, starts to fade at 0.27 s and is dark at 0.52 s.
  clip.Track(name, Property::Opacity, {{from, 0}, {from + 0.03F, 1}, {to - 0.1F, 1}, {end, 0}})
      .Track(name + "/Head", Property::X, {{from, 0}, {to, reach, Ease::Linear}});
  for (const auto& [part, thickness] : {std::pair("/Wake", 3.2F), std::pair("/WakeCore", 1.2F)}) {
    // The wake grows from its middle, so it moves half the reach while it stretches to the whole:
    // at 7.7 units X ends at 3.85 and ScaleX at about 48. Its rear thus stays at the start and its
    // front at the head. This needs the same linear easing here as on the head's track.
    clip.Track(name + part, Property::X, {{from, 0}, {to, reach / 2, Ease::Linear}})
        .Track(name + part, Property::ScaleX,
               {{from, 0}, {to, reach / kWakeSpriteLength, Ease::Linear}})
        .Track(name + part, Property::ScaleY, {{from, thickness}, {end, 0, Ease::In}});
  }
}

Object& AddHalo(Object& parent, const std::vector<Color>& palette) {
  // Each loop jumps from 90 degrees back to 0, which goes unseen only with a sprite that looks the
  // same after a quarter turn.
  static const ClipPtr kTurning =
      ClipBuilder(0.5F)
          .Track("Rays", Property::Rotation, {{0, 0}, {0.5F, 90, Ease::Linear}})
          .Track("Rays", Property::Scale, {{0, 1.3F}, {0.25F, 1.6F}, {0.5F, 1.3F}})
          .Loop()
          .Build();
  Object& halo = parent.AddChild("Halo");
  // Hidden before its Animator exists, so that "Turning" starts when the halo is shown.
  halo.SetActive(false);
  AddLight(halo, "Rays", "effects/flash", kCream, 5);
  ParticleSystem& sparks = AddSpray(halo, "effects/spark", palette, 14, 1);
  // A round lasts as long as its longest-lived spark, so the next one starts as the last sparks go
  // out.
  sparks.duration = sparks.lifetime.max;
  sparks.loop = true;
  // The sparks repeat for as long as the halo is shown, so they must not be removed after one
  // lifetime.
  sparks.object().Require<ParticleEffect>().killAfterLifetime = false;
  halo.Add<Animator>().AddClip("Turning", kTurning).playOnEnable = "Turning";
  return halo;
}

void AddPowerupEffects(Scene& scene) {
  for (int id = 0; id < kColorCount; ++id) {
    const Color tint = kSweetTints.at(id);
    scene.AddTemplate(BombBurst(id), [tint](Object& effect) { BuildBombBurst(effect, tint); });
    scene.AddTemplate(SparkleBurst(id),
                      [tint](Object& effect) { BuildSparkleBurst(effect, {tint}); });
  }
  scene.AddTemplate(kRainbowBurst, [](Object& effect) { BuildSparkleBurst(effect, Rainbow()); });
  scene.AddTemplate("SimpleMixEffect", BuildSimpleMixEffect);
  scene.AddTemplate("CrossMixEffect", BuildCrossMixEffect);
  scene.AddTemplate("SimpleCrossMixEffect", BuildSimpleCrossMixEffect);
  scene.AddTemplate("Lightning", BuildLightning);
}

}  // namespace lollimar
