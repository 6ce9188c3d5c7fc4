// The six sweets, the stone and the sugar lump, with what they leave when they are crushed.
#include "board/pieces/plain_chips.h"
#include "engine/animation/animator.h"
#include "engine/graphics/particles.h"
#include "scene/board/piece_kit.h"
#include "scene/builders.h"
#include "scene/stage.h"

namespace lollimar {
namespace {

constexpr Color kStoneGrey = Color::Hex(0x9D99AE);

// Registers two templates that are tied by name: the piece, and the effect that its "Destroying"
// clip asks for. Both names take the colour as chipTypes spells it, while the art path takes it in
// lower case.
void AddSweet(Scene& scene, int colorId) {
  const std::string color = Chip::chipTypes.at(colorId);
  const Sprite sprite = "pieces/" + ArtColorName(colorId);
  const ClipPtr destroying = PopClip().Event(0, "Effect", "ChipCrush" + color).Build();
  // The template can run after AddSweet has returned, so it captures copies.
  scene.AddTemplate("SimpleChip" + color, [=](Object& piece) {
    BuildPiece(piece, colorId, sprite).animator.AddClip("Destroying", destroying);
    piece.Add<SimpleChip>();
  });

  const Color tint = kSweetTints.at(colorId);
  // Built once and shared by the effects of this colour. It therefore goes to the ClipPtr form of
  // PlayOnce, which adds no event, and has to key its own "DestroySelf".
  const ClipPtr bursting =
      ClipBuilder(kBurstSeconds)
          .Track("Ring", Property::Scale, {{0, 0.25F}, {0.3F, 0.8F, Ease::Out}})
          .Track("Ring", Property::Opacity, {{0, 1}, {0.3F, 0, Ease::In}})
          .Event(kBurstSeconds, "DestroySelf")
          .Build();
  scene.AddTemplate("ChipCrush" + color, [=](Object& effect) {
    AddSpriteChild(effect, "Ring", "effects/ring", BoardLayer::kEffects).graphics()[0]->color =
        Lerp(tint, kWhite, 0.5F);
    AddBurst(effect, "effects/shard", {tint, tint, Lerp(tint, kWhite, 0.45F)}, 9);
    AddBurst(effect, "effects/spark", {kWhite}, 3).gravity = {0, 0};
    PlayOnce(effect, bursting);
  });
}

void AddStone(Scene& scene) {
  // Rocks 9 degrees each way during the first 0.1 s and shrinks to nothing in the second. Unlike a
  // sweet's clip it keys no "Effect" event.
  const ClipPtr cracking =
      ClipBuilder(0.2F)
          .Track("Body", Property::Rotation, {{0, 0}, {0.03F, 9}, {0.07F, -9}, {0.1F, 0}})
          .Track("Body", Property::Scale, {{0.1F, 1}, {0.2F, 0, Ease::In}})
          .Build();
  scene.AddTemplate("Stone", [=](Object& piece) {
    BuildPiece(piece, Chip::uncoloredId, "pieces/stone").animator.AddClip("Destroying", cracking);
    piece.Add<StoneChip>();
  });
  scene.AddTemplate("StoneCrush", [](Object& effect) {
    AddDust(effect, Lerp(kStoneGrey, kWhite, 0.6F));
    AddBurst(effect, "effects/shard", {kStoneGrey, Color::Hex(0x6E6A80)}, 12).gravity = {0, -9};
    // A clip without tracks, there only to give the effect its 0.6 s of life.
    PlayOnce(effect, ClipBuilder(kBurstSeconds));
  });
}

void BuildSugar(Object& piece) {
  BuildPiece(piece, Chip::uncoloredId, "pieces/sugar");
  piece.Add<SugarChip>();
}

}  // namespace

void AddPlainPieceTemplates(Stage& stage) {
  // Each id below kColorCount needs an entry in both chipTypes and kSweetTints, since AddSweet
  // reads them through at().
  for (int colorId = 0; colorId < kColorCount; ++colorId) AddSweet(stage.scene, colorId);
  AddStone(stage.scene);
  stage.scene.AddTemplate("Sugar", BuildSugar);
}

}  // namespace lollimar
