// The objects that boosters work through, with the pictures and clips of spoon, finger and hand.

#include "board/view/game_camera.h"
#include "engine/animation/animator.h"
#include "engine/graphics/particles.h"
#include "play/boosters/booster_logic.h"
#include "play/boosters/start_boosters.h"
#include "scene/board/piece_kit.h"
#include "scene/builders.h"
#include "scene/stage.h"
#include "shell/audio/audio_assistant.h"

namespace lollimar {
namespace {

constexpr float kFadeSeconds = 0.25F;
constexpr float kToolScale = 1.5F;

// The picture stands on the cell. Its child "Tool" turns about `grip`, and `tip` is the point of
// the art, from its centre, that touches the cell while the tool is at rest.
template <class Logic>
Logic& BuildTool(Object& root, const Sprite& art, Vec2 tip, Vec2 grip, ClipBuilder clip,
                 float seconds) {
  Object& picture = root.AddChild("Picture");
  picture.layer = GameCamera::kOverlayLayer;
  Object& gripPoint = picture.AddChild("Grip");
  gripPoint.localPosition = Vec3(grip, 0);
  Object& shown = AddSpriteChild(gripPoint.AddChild("Tool"), "Art", art, BoardLayer::kUI, 1);
  shown.localPosition = Vec3(-grip - tip * kToolScale / kArtUnitsPerWorldUnit, 0);
  shown.localScale = {kToolScale, kToolScale, 1};

  clip.Track("Grip", Property::Opacity,
             {{0, 0}, {0.12F, 1}, {seconds - kFadeSeconds, 1}, {seconds, 0}});
  picture.Add<AudioEvent>();
  auto& logic = root.Add<Logic>();
  logic.picture = picture.Add<Animator>().AddClip(Logic::kClip, clip.Build());
  return logic;
}

// A flash on the cell, at the moment the booster acts.
void KeyFlash(ClipBuilder& clip, float at) {
  clip.Track("Flash", Property::Scale, {{at - 0.02F, 0}, {at + 0.3F, 1.9F, Ease::Out}})
      .Track("Flash", Property::Opacity, {{at + 0.05F, 1}, {at + 0.3F, 0}});
}

Object& AddFlash(const IBoosterLogic& logic) {
  return AddSpriteChild(logic.picture->object(), "Flash", "effects/flash", BoardLayer::kUI);
}

// Two light taps, a long wind-up, and the strike.
void BuildSpoon(Object& root) {
  constexpr float kStrike = BoosterCut::kStrikeSeconds;
  constexpr float kSeconds = kStrike + 0.4F;
  ClipBuilder clip(kSeconds);
  clip.Track("Grip/Tool", Property::Rotation,
             {{0, -24},
              {0.16F, -2, Ease::In},
              {0.26F, -14, Ease::Out},
              {0.36F, -2, Ease::In},
              {kStrike - 0.12F, -62},
              {kStrike, 5, Ease::In},
              {kSeconds, -14, Ease::Out}})
      .Event(0, "SoundShot", "Booster");
  KeyFlash(clip, kStrike);
  AddFlash(BuildTool<BoosterCut>(root, "items/spoon", {-20, 21}, {0.8F, -0.8F}, clip, kSeconds));
}

// Circles the piece in a cloud of sparks, then taps it.
void BuildFinger(Object& root) {
  constexpr float kSpell = BoosterFinger::kSpellSeconds;
  constexpr float kSeconds = kSpell + 0.35F;
  constexpr int kQuarterTurns = 10;
  constexpr float kQuarterSeconds = 0.16F;
  std::vector<AnimationClip::Key> x;
  std::vector<AnimationClip::Key> y;
  for (int quarter = 0; quarter <= kQuarterTurns; ++quarter) {
    // Each axis swings between its two ends, a quarter turn apart from the other.
    const Vec2 point = Direction(90.0F * static_cast<float>(quarter)) * 0.26F;
    const float time = kQuarterSeconds * static_cast<float>(quarter);
    (quarter % 2 == 0 ? x : y).push_back({time, point.x + point.y});
  }
  x.insert(x.end(), {{kSpell - 0.15F, 0.25F}, {kSpell, 0, Ease::In}});
  y.insert(y.end(), {{kSpell - 0.15F, -0.3F}, {kSpell, 0, Ease::In}});
  ClipBuilder clip(kSeconds);
  clip.Track("Grip/Tool", Property::X, x).Track("Grip/Tool", Property::Y, y);
  KeyFlash(clip, kSpell);

  auto& logic = BuildTool<BoosterFinger>(root, "items/finger", {-13, 27}, {0, 0}, clip, kSeconds);
  AddFlash(logic);
  auto& sparks = logic.picture->object().AddChild("Sparks").Add<ParticleSystem>();
  sparks.SetSorting(BoardLayer::kUI);
  sparks.sprite = "effects/spark";
  sparks.palette = {kWhite, Color::Hex(0xFFE680), Color::Hex(0xFFB3DA)};
  sparks.count = 46;
  sparks.duration = kSpell - 0.3F;
  sparks.spawnArea = {0.5F, 0.5F};
  sparks.speed = {0.3F, 1};
  sparks.size = {0.14F, 0.32F};
  sparks.endScale = 0.2F;
}

// Takes hold of the piece and pushes it one cell on.
void BuildHand(Object& root) {
  constexpr float kPush = BoosterSwitch::kReachSeconds;
  constexpr float kSeconds = kPush + 0.5F;
  ClipBuilder clip(kSeconds);
  clip.Track("Grip/Tool", Property::Scale, {{0, 1.2F}, {kPush - 0.1F, 0.8F}})
      .Track("Grip/Tool", Property::Rotation, {{0, 180}})
      .Track("Grip/Tool", Property::Y, {{0, 0.3F}, {kPush, 0}, {kPush + 0.2F, -0.7F}})
      .Event(0, "SoundShot", "Booster");
  BuildTool<BoosterSwitch>(root, "effects/glove", {3, 14}, {0, 0}, clip, kSeconds)
      .turnOffController = false;
}

template <class Booster>
void AddStartBooster(Scene& scene) {
  scene.AddTemplate(Booster::kTemplate, [](Object& root) { root.Add<Booster>(); });
}

}  // namespace

void AddBoosterTemplates(Stage& stage) {
  stage.scene.AddTemplate(BoosterCut::kTemplate, BuildSpoon);
  stage.scene.AddTemplate(BoosterFinger::kTemplate, BuildFinger);
  stage.scene.AddTemplate(BoosterSwitch::kTemplate, BuildHand);
  AddStartBooster<SUBoosterBombs>(stage.scene);
  AddStartBooster<SUBoosterRainbow>(stage.scene);
  AddStartBooster<SUBoosterLadybird>(stage.scene);
}

}  // namespace lollimar
