// The page of a running level, the banner that announces its target, and the score bubbles.

#include "board/view/field_area.h"
#include "engine/animation/animator.h"
#include "engine/services/localization.h"
#include "play/displays/combo_feedback.h"
#include "play/displays/gradient.h"
#include "play/displays/score_bubble.h"
#include "scene/board/piece_kit.h"
#include "scene/builders.h"
#include "scene/field/booster_buttons.h"
#include "scene/field/field_layouts.h"
#include "scene/field/hud_cards.h"
#include "scene/stage.h"
#include "shell/audio/audio_assistant.h"
#include "shell/layout/android_back_button.h"
#include "shell/screens/cpanel.h"
#include "shell/screens/page_names.h"
#include "shell/services/service_assistant.h"

namespace lollimar {
namespace {

// AddFieldPage builds the displays, the board's area and the controls once for each entry, so a
// layout missing here would leave its screens without them.
constexpr std::array kLayouts{Layout::Portrait, Layout::Landscape, Layout::Square};

// Positions are centres, measured from the middle of the 448 by 164 place. The limit card spans
// -224 to -96 and the target card -92 to 224, so the row is full and widening one card means
// narrowing the other.
void AddPortraitDisplays(Object& place) {
  hud::AddLimitCard(place, {-160, 32}, {128, 100});
  hud::AddTargetCard(place, {66, 32}, {316, 100}, Stack::Axis::LeftToRight);
  Object& score = hud::Card(place, "ScoreCard", {0, -52}, {448, 60});
  hud::AddLevelLabel(score, {-164, 2}, {92, 34});
  hud::AddScoreBar(score, {-6, 2}, 212);
  hud::AddScoreCounter(score, {166, 2}, {88, 40}, 22);
}

// Fills the 164 by 480 place from top to bottom: limit 240 to 136, target 130 to -82, score -88 to
// -240. The booster page lays its instruction card at the score card's exact position and size, so
// the two have to change together.
void AddLandscapeDisplays(Object& place) {
  hud::AddLimitCard(place, {0, 188}, {164, 104});
  hud::AddTargetCard(place, {0, 24}, {164, 212}, Stack::Axis::TopToBottom);
  Object& score = hud::Card(place, "ScoreCard", {0, -164}, {164, 152});
  hud::AddLevelLabel(score, {0, 53}, {136, 26});
  hud::AddScoreCounter(score, {0, 14}, {136, 52}, 29);
  hud::AddScoreBar(score, {-6, -34}, 122);
}

// One row across 600 units: limit -300 to -180, target -176 to 84, score 88 to 300.
void AddSquareDisplays(Object& place) {
  hud::AddLimitCard(place, {-240, 0}, {120, 96});
  hud::AddTargetCard(place, {-46, 0}, {260, 96}, Stack::Axis::LeftToRight);
  Object& score = hud::Card(place, "ScoreCard", {194, 0}, {212, 96});
  hud::AddLevelLabel(score, {-48, 20}, {88, 30});
  hud::AddScoreCounter(score, {46, 18}, {92, 40}, 22);
  hud::AddScoreBar(score, {-6, -14}, 168);
}

// Portrait and square share the sideways arrangement. There the pause button ends at -158, and a
// booster bar of about 370 units centred on 31 begins near -154, so moving or lengthening either
// can make them overlap.
void AddControls(Stage& stage, Object& place, Layout layout) {
  const bool upright = layout == Layout::Landscape;
  kit::Fill(place, "Tray").Add<Image>("ui/card").color = kit::kPlum.WithAlpha(0.55F);
  Button& pause = kit::IconButton(place, "Pause", "icons/pause",
                                  upright ? Vec2(0, 198) : Vec2(-186, 0), 56, kit::Tone::Pink);
  kit::OnClick(pause, [] { ServiceAssistant::main->ShowPauseMenu(Pages::kField); });
  pause.object().Add<AndroidBackButton>();
  AddBoosterBar(stage, place, upright ? Vec2(0, -34) : Vec2(31, 2),
                upright ? Stack::Axis::TopToBottom : Stack::Axis::LeftToRight);
}

void AddGradient(Text& label, Color top, Color bottom) {
  auto& gradient = label.object().Add<Gradient>();
  gradient.StartColor = top;
  gradient.EndColor = bottom;
}

// The word hangs at the panel's centre, outside the layouts, so one object serves all three. The
// clip finds it by path, so the child has to stay named "Word".
void AddPraise(Stage& stage, Object& panel) {
  constexpr float kSeconds = 1.3F;
  Object& praise = kit::Node(panel, "Praise", {0, 0}, {0, 0});
  Text& word = kit::Label(praise, "Word", "", {0, 0}, {390, 110}, kit::kTitle.Sized(54));
  word.outline = kWhite;
  word.outlineWidth = 8;
  AddGradient(word, kit::kTangerine, Color::Hex(0xD8106E));
  praise.Add<Animator>().AddClip(
      ComboFeedback::kClip,
      ClipBuilder(kSeconds)
          .Track("Word", Property::Scale, {{0, 0}, {0.3F, 1, Ease::OutBack}, {kSeconds, 1.08F}})
          .Track("Word", Property::Rotation, {{0, -10}, {0.3F, 4, Ease::OutBack}})
          .Track("Word", Property::Y, {{0.9F, 0}, {kSeconds, 50, Ease::In}})
          .Track("Word", Property::Opacity, {{0.95F, 1}, {kSeconds, 0}})
          .Build());
  praise.Add<ComboFeedback>();
  stage.Find<AudioAssistant>().ComboFeedback = praise;
}

void AddScoreBubbleTemplate(Scene& scene) {
  constexpr float kSeconds = 0.9F;
  // The label is laid out in art units but the bubble lives in world units, so the pop ends at
  // this scale and not at 1. The rise of 0.4 is in world units already.
  constexpr float kScale = 1 / kArtUnitsPerWorldUnit;
  const ClipPtr rise =
      ClipBuilder(kSeconds)
          .Track("Points", Property::Scale, {{0, 0}, {0.25F, kScale, Ease::OutBack}})
          .Track("Points", Property::Y, {{0, 0}, {kSeconds, 0.4F, Ease::Out}})
          .Track("Points", Property::Opacity, {{0.6F, 1}, {kSeconds, 0}})
          .Build();
  // The clip is captured by value because the template is used after this function has returned.
  scene.AddTemplate(ScoreBubble::kTemplate, [rise](Object& bubble) {
    Text& points = kit::Label(bubble, "Points", "", {0, 0}, {130, 60}, kit::kOverArt.Sized(30));
    points.SetSorting(BoardLayer::kUI);
    AddGradient(points, kWhite, kit::kCream);
    bubble.Add<Animator>().AddClip(ScoreBubble::kClip, rise);
    bubble.Add<ScoreBubble>().text = points;
  });
}

// The message slides in from 760 units to the left and is in place at 0.55 s of a 1 s clip, which
// leaves 0.45 s of stillness within the entrance.
void AddTargetIsReachedPage(Stage& stage) {
  Object& panel = stage.AddPanel(Pages::kTargetIsReached, Tier::Popup, Entrance::Fade);
  // No width of its own, but anchors at both sides: the band spans any screen. Of its 132 units of
  // height the stripe takes 120, leaving a cream edge of 6 above and below.
  Object& band = kit::Node(panel, "Band", {0, 0}, {0, 132});
  band.rect()->anchorMin.x = 0;
  band.rect()->anchorMax.x = 1;
  kit::Shade(band, kit::kCream);
  kit::Shade(kit::Fill(band, "Stripe", {.top = 6, .bottom = 6}), kit::kRaspberry);

  Object& message = kit::Node(panel, "Message", {0, 0}, {410, 160});
  kit::Picture(message, "Mascot", "ui/mascot_cheer", {-132, 14}, {150, 160});
  kit::Paragraph(message, "Words", Translate("Field/TargetReached"), {74, 0}, {250, 116},
                 kit::kTitle.Sized(34));

  // Play resumes soon after the panel has come to rest, so its entrance includes time to read.
  panel.Require<Animator>().AddClip(
      panel.Require<CPanel>().show,
      ClipBuilder(1)
          .Track("", Property::Opacity, {{0, 0}, {0.15F, 1}})
          .Track("Band", Property::ScaleY, {{0, 0}, {0.25F, 1, Ease::OutBack}})
          .Track("Message", Property::X, {{0.1F, -760}, {0.55F, 0, Ease::OutBack}})
          .Build());
  stage.AddPage({.name = Pages::kTargetIsReached,
                 .scenery = Scenery::Field,
                 .panels = {Pages::kTargetIsReached}});
}

}  // namespace

void AddFieldPage(Stage& stage) {
  Object& behind =
      stage.AddPanel(kFieldBackgroundPanel, Tier::Backdrop, Entrance::Instant, Scenery::Field);
  Object& picture = kit::Fill(behind, "Picture");
  picture.Add<Image>("backgrounds/meadow").fit = Image::Fit::Cover;
  picture.Add<FieldBackground>();

  Object& displays =
      stage.AddPanel(kFieldDisplaysPanel, Tier::Hud, Entrance::Instant, Scenery::Field);
  // A panel apart from the displays, so that the booster page can keep those, with the board's
  // area in them, and put its own bar in place of the controls.
  Object& controls = stage.AddPanel("FieldControls", Tier::Hud, Entrance::Instant, Scenery::Field);
  for (const Layout layout : kLayouts) {
    Object& root = AddLayout(displays, layout);
    AddFieldArea(root, layout);
    Object& place = AddDisplaysPlace(root, layout);
    if (layout == Layout::Portrait) AddPortraitDisplays(place);
    if (layout == Layout::Landscape) AddLandscapeDisplays(place);
    if (layout == Layout::Square) AddSquareDisplays(place);
    AddControls(stage, AddControlsPlace(AddLayout(controls, layout), layout), layout);
  }
  AddPraise(stage, displays);
  // No panels are named here: the three above were added with the same scenery as the page, which
  // is what ties them to it.
  stage.AddPage({.name = Pages::kField, .scenery = Scenery::Field});

  AddScoreBubbleTemplate(stage.scene);
  AddTargetIsReachedPage(stage);
}

}  // namespace lollimar
