// The templates of the eight power-ups, in every colour.
#include "board/effects/effect_components.h"
#include "board/powerups/color_bombs.h"
#include "board/powerups/cross_bomb.h"
#include "board/powerups/ladybird.h"
#include "board/powerups/rainbow_heart.h"
#include "board/powerups/simple_bomb.h"
#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "engine/graphics/lines.h"
#include "scene/board/piece_kit.h"
#include "scene/board/powerup_effects.h"
#include "scene/builders.h"
#include "scene/stage.h"

namespace lollimar {
namespace {

// A line blast advances a cell every two steps.
constexpr float kArmSeconds = 0.37F;
// Shooting and BuildShooter both go through this list, so the tracks of the shared clip and the
// children of each piece get the same names.
const std::array<Ray, 4> kArms{{{"SideLeft", Side::Left, kArmSeconds},
                                {"SideRight", Side::Right, kArmSeconds},
                                {"SideTop", Side::Top, kArmSeconds},
                                {"SideBottom", Side::Bottom, kArmSeconds}}};

// Swells for a moment and is gone.
ClipBuilder Pop(float swellSeconds, float lengthSeconds) {
  // "Body" is gone 0.08 s after the swell, so the length must be at least swellSeconds + 0.08.
  // With 0.05 and 0.15 it peaks at 0.05 s and vanishes at 0.13 s. Any time after that is for
  // tracks that the caller adds.
  ClipBuilder clip(lengthSeconds);
  clip.Track("Body", Property::Scale,
             {{0, 1}, {swellSeconds, 1.45F, Ease::Out}, {swellSeconds + 0.08F, 0, Ease::In}});
  return clip;
}

ClipPtr Shooting() {
  // The added 0.15 s equals the linger in Ray::Animate, so the clip ends at 0.52 s, just as the
  // arms go dark. A shorter one would cut their fade.
  ClipBuilder clip = Pop(0.04F, kArmSeconds + 0.15F);
  for (const Ray& arm : kArms) arm.Animate(clip);
  return clip.Build();
}

// Grows, and stays grown.
ClipPtr Rising(float scale) {
  return ClipBuilder(0.3F)
      .Track("Body", Property::Scale, {{0, 1}, {0.3F, scale, Ease::OutBack}})
      .Build();
}

// Art is named by kind and colour, as in "pieces/simple_bomb_red".
Sprite Colored(const char* art, int colorId) {
  return std::string("pieces/") + art + "_" + ArtColorName(colorId);
}

// A piece that arrives with a flourish, so that the player sees what the match has earned.
PieceParts BuildPowerup(Object& piece, int colorId, const Sprite& sprite) {
  static const ClipPtr kArriving =
      ClipBuilder(0.3F)
          .Track("Body", Property::Scale, {{0, 0.3F}, {0.16F, 1.3F, Ease::Out}, {0.3F, 1}})
          .Build();
  const PieceParts parts = BuildPiece(piece, colorId, sprite);
  // BuildPiece has already added a plain "Awake", and this one takes its place, so it has to come
  // afterwards.
  parts.animator.AddClip("Awake", kArriving);
  return parts;
}

// A halo, with the piece shown again over its light and its bolts.
Object& AddGlory(const PieceParts& parts, const Sprite& sprite, const std::vector<Color>& palette) {
  // Hung on "Body" and not on the piece, so the halo grows with it when a clip scales it.
  Object& halo = AddHalo(parts.body, palette);
  // "Body" itself lies in the pieces' layer, behind all effects. Order 6 puts this copy over the
  // halo's rays at 5 and the bolts at -2 and -1, while the sparks at 10 still pass in front.
  AddSpriteChild(halo, "Face", sprite, BoardLayer::kEffects, 6);
  return halo;
}

void BuildSimpleBomb(Object& piece, int colorId) {
  static const ClipPtr kBlowing = Pop(0.05F, 0.15F).Build();
  BuildPowerup(piece, colorId, Colored("simple_bomb", colorId))
      .animator.AddClip("Destroying", kBlowing);
  piece.Add<SimpleBomb>().crush_effect = BombBurst(colorId);
}

// A line bomb has all four arms too, for when a combination makes a cross of it.
CrossBomb& BuildShooter(Object& piece, int colorId, const char* art) {
  // One clip serves the cross and both line bombs in every colour, since the tint is in the arms'
  // sprites and not in the tracks.
  static const ClipPtr kShooting = Shooting();
  BuildPowerup(piece, colorId, Colored(art, colorId)).animator.AddClip("Destroying", kShooting);
  // The arms are children of the piece and not of "Body", which shrinks to nothing at 0.12 s while
  // they are still in flight.
  for (const Ray& arm : kArms) arm.Build(piece, kSweetTints.at(colorId));
  auto& bomb = piece.Add<CrossBomb>();
  bomb.crush_effect = SparkleBurst(colorId);
  return bomb;
}

// Keeps the type and sides that CrossBomb starts with, where the line bombs set their own.
void BuildCrossBomb(Object& piece, int colorId) { BuildShooter(piece, colorId, "cross_bomb"); }

void BuildHLineBomb(Object& piece, int colorId) {
  CrossBomb& bomb = BuildShooter(piece, colorId, "h_line_bomb");
  bomb.type = kHLineBombType;
  bomb.sides = {Side::Left, Side::Right};
}

void BuildVLineBomb(Object& piece, int colorId) {
  CrossBomb& bomb = BuildShooter(piece, colorId, "v_line_bomb");
  bomb.type = kVLineBombType;
  bomb.sides = {Side::Top, Side::Bottom};
}

void BuildColorBomb(Object& piece, int colorId) {
  // Leaves the bomb visible at 1.3 times its size. The clip neither shrinks it nor keys an event,
  // so its end does not remove the piece.
  static const ClipPtr kCharging = Rising(1.3F);
  const Sprite sprite = Colored("color_bomb", colorId);
  const PieceParts parts = BuildPowerup(piece, colorId, sprite);
  parts.animator.AddClip("Destroying", kCharging);
  auto& bomb = piece.Add<ColorBomb>();
  bomb.color = kSweetTints.at(colorId);
  // Reads bomb.color, which therefore has to be set first.
  bomb.aura = AddGlory(parts, sprite, {bomb.color, kWhite});
  bomb.crush_effect = SparkleBurst(colorId);
}

Object& AddWings(Object& body, Color trailTint) {
  static const ClipPtr kFluttering =
      ClipBuilder(0.1F)
          .Track("", Property::ScaleX, {{0, 1}, {0.05F, 0.55F}, {0.1F, 1}})
          .Loop()
          .Build();
  // Order -1 tucks the wings behind the body that carries them, which has order 0.
  Object& wings = AddSpriteChild(body, "Wings", "pieces/ladybird_wings", BoardLayer::kPieces, -1);
  // Hidden until flight. The flutter starts when the wings are shown, and the trail sits on the
  // same object, so it is hidden with them.
  wings.SetActive(false);
  wings.Add<Animator>().AddClip("Fluttering", kFluttering).playOnEnable = "Fluttering";
  auto& trail = wings.Add<TrailRenderer>();
  trail.sprite = "effects/bolt";
  trail.color = Lerp(trailTint, kWhite, 0.5F);
  // The same tint at no opacity, so the trail thins out without changing to another colour.
  trail.endColor = trailTint.WithAlpha(0);
  trail.startWidth = 0.7F;
  trail.lifeSeconds = 0.4F;
  auto& sorting = wings.Add<SetSortingLayer>();
  sorting.type = SetSortingLayer::SortingLayerType::Trail;
  sorting.sortingLayerName = BoardLayer::kEffects;
  sorting.sortingOrder = -2;
  return wings;
}

void BuildLadybird(Object& piece, int colorId) {
  static const ClipPtr kTakingOff = Rising(1.35F);
  // Starts at 1.35, the scale at which "Flying" leaves "Body", so the change of clip makes no
  // jump.
  static const ClipPtr kBursting =
      ClipBuilder(0.15F)
          .Track("Body", Property::Scale, {{0, 1.35F}, {0.15F, 0, Ease::InBack}})
          .Build();
  // "Body" gets no picture of its own. The insect is a child of it, handed to the logic as
  // directionSprite, so it can be turned apart from the scaling that the clips do.
  const PieceParts parts = BuildPowerup(piece, colorId, {});
  parts.animator.AddClip("Flying", kTakingOff).AddClip("Destroying", kBursting);
  auto& ladybird = piece.Add<Ladybird>();
  ladybird.directionSprite =
      AddSpriteChild(parts.body, "LadybirdBody", Colored("ladybird", colorId), BoardLayer::kPieces);
  // Dereferences directionSprite, so the line above must have set it.
  ladybird.aura = AddWings(*ladybird.directionSprite, kSweetTints.at(colorId));
  ladybird.crush_effect = SparkleBurst(colorId);
}

template <class Kind>
PieceParts BuildManyColored(Object& piece, int colorId, const Sprite& sprite) {
  // A static in a template exists once for each Kind, so the bomb and the heart each build their
  // own copy on first use.
  static const ClipPtr kBursting = Pop(0.06F, 0.15F).Build();
  const PieceParts parts = BuildPowerup(piece, colorId, sprite);
  parts.animator.AddClip("Destroying", kBursting);
  auto& logic = piece.Add<Kind>();
  logic.aura = AddGlory(parts, sprite, {kSweetTints.begin(), kSweetTints.end()});
  logic.crush_effect = kRainbowBurst;
  return parts;
}

void BuildUltraColorBomb(Object& piece) {
  BuildManyColored<UltraColorBomb>(piece, Chip::uncoloredId, "pieces/ultra_color_bomb");
}

void BuildRainbowHeart(Object& piece) {
  // Begins and ends at 1.1, so the loop has no seam. It goes under "Match", a name that BuildPiece
  // does not use, and leaves the four usual clips in place.
  static const ClipPtr kBeating =
      ClipBuilder(0.3F)
          .Track("Body", Property::Scale, {{0, 1.1F}, {0.08F, 1.5F, Ease::Out}, {0.3F, 1.1F}})
          .Loop()
          .Build();
  BuildManyColored<RainbowHeart>(piece, Chip::universalColorId, "pieces/rainbow_heart")
      .animator.AddClip("Match", kBeating);
}

void AddInEveryColor(Scene& scene, std::string_view type, void (*build)(Object&, int colorId)) {
  for (int id = 0; id < kColorCount; ++id) {
    // The template's name is the type followed by the colour as chipTypes spells it. The lambda
    // keeps the function pointer and the id by value, as both parameters are gone when it runs.
    scene.AddTemplate(std::string(type) + Chip::chipTypes.at(id),
                      [build, id](Object& piece) { build(piece, id); });
  }
}

}  // namespace

void AddPowerupTemplates(Stage& stage) {
  Scene& scene = stage.scene;
  AddInEveryColor(scene, kSimpleBombType, BuildSimpleBomb);
  AddInEveryColor(scene, kCrossBombType, BuildCrossBomb);
  AddInEveryColor(scene, kHLineBombType, BuildHLineBomb);
  AddInEveryColor(scene, kVLineBombType, BuildVLineBomb);
  AddInEveryColor(scene, kColorBombType, BuildColorBomb);
  AddInEveryColor(scene, kLadybirdType, BuildLadybird);
  // These two have no colour variants, so each is a single template under its bare type name.
  scene.AddTemplate(std::string(kUltraColorBombType), BuildUltraColorBomb);
  scene.AddTemplate(std::string(kRainbowHeartType), BuildRainbowHeart);
  // Registers the bursts that the pieces above name in crush_effect.
  AddPowerupEffects(scene);
}

}  // namespace lollimar
