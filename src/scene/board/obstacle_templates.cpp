// Blocks, branches, weeds, jelly and jam, with what they leave when they are cleared.
#include "board/blockers/blockers.h"
#include "board/blockers/coatings.h"
#include "board/pieces/chip.h"
#include "engine/animation/animator.h"
#include "engine/graphics/particles.h"
#include "scene/board/piece_kit.h"
#include "scene/builders.h"
#include "scene/stage.h"

namespace lollimar {
namespace {

constexpr Color kBiscuit = Color::Hex(0xD98A35);
constexpr Color kLeaf = Color::Hex(0x66A030);
constexpr Color kJelly = Color::Hex(0xFF9FD0);

// The child's name matters: the clips below find what they move by "Body".
SpriteRenderer& AddBody(Object& object, const Sprite& sprite, const char* layer, int order = 0) {
  return AddSpriteChild(object, "Body", sprite, layer, order).Require<SpriteRenderer>();
}

// Squashes and stretches the body: at 0.06 seconds it is 1.14 wide and 0.86 high, then it swings
// the other way. Both tracks end at 1, so a repeated hit starts from the normal shape. The effect
// named by the caller is called for at the very start, and has to be one of the templates listed
// in kDebris.
ClipPtr WobbleClip(std::string shedEffect) {
  return ClipBuilder(0.3F)
      .Track("Body", Property::ScaleX, {{0, 1}, {0.06F, 1.14F}, {0.16F, 0.93F}, {0.3F, 1}})
      .Track("Body", Property::ScaleY, {{0, 1}, {0.06F, 0.86F}, {0.16F, 1.07F}, {0.3F, 1}})
      .Event(0, "Effect", std::move(shedEffect))
      .Build();
}

// OutBack carries the scale a little past 1 before it settles there.
ClipPtr GrowClip() {
  return ClipBuilder(0.35F)
      .Track("Body", Property::Scale, {{0, 0}, {0.35F, 1, Ease::OutBack}})
      .Build();
}

void BuildBlock(Object& object) {
  auto& block = object.Add<Block>();
  block.sprites = {"board/block_1", "board/block_2", "board/block_3"};
  // The sprites have to be set first, since the body starts with the first of them.
  block.sr = AddBody(object, block.sprites.front(), BoardLayer::kBlockers);
  block.crush_effect = "BlockCrush";
  // Added where a clip carries an "Effect" event, as the wobble does here and on the jelly.
  object.Add<ChipAnimationEvent>();
  object.Add<Animator>()
      .AddClip("BlockCrush", WobbleClip("BlockChips"))
      .AddClip("BlockDestroy", PopClip().Build());
}

void BuildBranch(Object& object) {
  AddBody(object, "board/branch", BoardLayer::kBlockers);
  object.Add<Branch>().crush_effect = "BranchCrush";
}

void BuildWeed(Object& object) {
  AddBody(object, "board/weed", BoardLayer::kBlockers);
  object.Add<Weed>().crush_effect = "WeedCrush";
  object.Add<Animator>()
      .AddClip("Grow", GrowClip())
      .AddClip("JellyDestroy", PopClip().Build())
      .playOnEnable = "Grow";
}

void BuildJelly(Object& object) {
  // Static, so the first jelly builds the two clips and all later ones share them.
  static const ClipPtr kWobble = WobbleClip("JellyDrops");
  static const ClipPtr kMelt =
      ClipBuilder(0.25F)
          .Track("Body", Property::Scale, {{0, 1}, {0.25F, 1.25F, Ease::Out}})
          .Track("Body", Property::Opacity, {{0, 1}, {0.25F, 0}})
          .Build();
  auto& jelly = object.Add<Jelly>();
  jelly.sprites = {"board/jelly_1", "board/jelly_2", "board/jelly_3"};
  jelly.sr = AddBody(object, jelly.sprites.front(), BoardLayer::kCoatings);
  jelly.crush_effect = "JellyCrush";
  object.Add<ChipAnimationEvent>();
  // The melt is kept under "BlockDestroy", the same key that holds a block's pop, although the
  // jelly spreads and fades instead.
  object.Add<Animator>().AddClip("JellyCrush", kWobble).AddClip("BlockDestroy", kMelt);
}

void BuildJam(Object& object) {
  auto& jam = object.Add<Jam>();
  jam.jamAsprite = "board/jam_a";
  jam.jamBsprite = "board/jam_b";
  // Order 1 puts jam above jelly, whose body has order 0 in the same layer.
  jam.sr = AddBody(object, jam.jamAsprite, BoardLayer::kCoatings, 1);
  object.Add<Animator>().AddClip("Grow", GrowClip()).playOnEnable = "Grow";
}

// One row for each effect: a burst of count particles, with dust and a sound where they are given.
// A null sound leaves the effect silent.
struct Debris {
  const char* name;
  const char* art;
  Color color;
  int count;
  bool dusty = false;
  const char* sound = nullptr;
};

// The names tie the rows to the builders above, which use them as crush_effect or in a wobble
// clip. A name changed here has to change there too.
constexpr Debris kDebris[] = {
    {"BlockChips", "effects/crumb", kBiscuit, 7},
    {"BlockCrush", "effects/crumb", kBiscuit, 16, true},
    {"BranchCrush", "effects/leaf", kLeaf, 10, false, "BranchCrush"},
    {"WeedCrush", "effects/leaf", kLeaf, 14, true},
    {"JellyDrops", "effects/drop", kJelly, 5},
    {"JellyCrush", "effects/drop", kJelly, 10},
};

void BuildDebris(Object& effect, const Debris& debris) {
  // Two fifths of the way to white: a red of 217 becomes about 232. The burst mixes both shades,
  // and dust takes the pale one.
  const Color pale = Lerp(debris.color, kWhite, 0.4F);
  if (debris.dusty) AddDust(effect, pale);
  AddBurst(effect, debris.art, {debris.color, pale}, debris.count).spawnArea = {0.5F, 0.5F};
  ClipBuilder clip(kBurstSeconds);
  if (debris.sound != nullptr) clip.Event(0, "SoundShot", debris.sound);
  PlayOnce(effect, clip);
}

}  // namespace

void AddObstacleTemplates(Stage& stage) {
  Scene& scene = stage.scene;
  scene.AddTemplate("Block", BuildBlock);
  scene.AddTemplate("Branch", BuildBranch);
  scene.AddTemplate("Weed", BuildWeed);
  scene.AddTemplate("Jam", BuildJam);
  // One builder serves all three names, so each of these jellies starts with the same first
  // sprite.
  for (const char* name : {"SingleLayerJelly", "TwoLayersJelly", "Jelly"}) {
    scene.AddTemplate(name, BuildJelly);
  }
  for (const Debris& debris : kDebris) {
    // The builder keeps a reference to the row, which holds after this function returns because
    // kDebris lasts as long as the program.
    scene.AddTemplate(debris.name, [&debris](Object& effect) { BuildDebris(effect, debris); });
  }
}

}  // namespace lollimar
