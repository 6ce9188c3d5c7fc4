/*
 * Builds the cards of a level's displays and binds their texts to game values. The limit and
 * target cards hold all their variants at once, one over the other, each under a mask for its
 * limitation or target. ShowWord binds a text to a named word, ShowProgress extends that to a
 * count and its total, and KeepFresh adds a periodic refresh. The score and the color goals are
 * left to components of their own, attached here.
 */
#include "scene/field/hud_cards.h"

#include "board/pieces/chip.h"
#include "engine/animation/animator.h"
#include "engine/services/localization.h"
#include "play/displays/color_target_bar.h"
#include "play/displays/level_masks.h"
#include "play/displays/score_bar.h"
#include "scene/board/piece_kit.h"
#include "shell/audio/audio_assistant.h"
#include "shell/labels/vexa_label.h"

namespace lollimar::hud {
namespace {

constexpr float kRefreshSeconds = 0.1F;
// Of a card: its frame, and the caption at its top.
constexpr Insets kCardContents{.left = 12, .top = 30, .right = 12, .bottom = 14};

void KeepFresh(VexaLabel& label) {
  label.update = true;
  label.delay = kRefreshSeconds;
}

void AddCaption(Object& parent, const std::string& term, float width) {
  kit::Label(parent, "Caption", Translate(term), {0, -21}, {width - 24, 26}, kCaption,
             Anchor::kTop);
}

// Has to agree with what a fill inset by kCardContents leaves: a card of 316 by 100 gives 292 by
// 56.
Vec2 ContentsSize(Vec2 card) {
  return card -
         Vec2(kCardContents.left + kCardContents.right, kCardContents.top + kCardContents.bottom);
}

// A picture and a number: side by side in a low card, else one above the other.
Text& AddGoal(Object& contents, FieldTarget target, Vec2 size) {
  Object& goal = kit::Fill(contents, std::string(Name(target)));
  goal.Add<ModeMask>(std::vector{target});
  const bool low = size.x > size.y;
  const float icon = low ? 46 : 84;
  // With contents of 292 by 56 the number is 130 wide: the icon spans -91 to -45 and the number
  // -39 to 91, a centred pair with 6 between.
  const Vec2 number(std::min(size.x - (low ? icon + 6 : 0), 130.0F), 48);
  kit::Picture(goal, "Icon", TargetIcon(target), low ? Vec2(-number.x / 2 - 3, 0) : Vec2(0, 26),
               Vec2(icon));
  return kit::Label(goal, "Count", "", low ? Vec2(icon / 2 + 3, 0) : Vec2(0, -46), number,
                    kit::kHeading.Sized(27));
}

// The total's word is the count's with "Total" added: SugarCount needs SugarCountTotal. ShowWord
// assigns pattern and masks afresh, so both changes have to follow it.
void ShowProgress(Text& label, const std::string& word) {
  VexaLabel& progress = ShowWord(label, word);
  progress.text = "{value}/{total}";
  progress.masks.push_back({"total", word + "Total"});
  KeepFresh(progress);
}

// An item is built for each color, whatever the level asks for. Four side by side come to at least
// 368 units, more than the 292 of the portrait card, hence shrinkToFit.
void AddColorGoals(Object& contents, Stack::Axis axis) {
  Object& goals = kit::Fill(contents, "Color");
  goals.Add<ModeMask>(std::vector{FieldTarget::Color});
  goals.Add<Stack>(axis, 5).shrinkToFit = true;
  auto& bar = goals.Add<ColorTargetBar>();
  for (int color = 0; color < kColorCount; ++color) {
    // Collected sweets find their way here by this name.
    const std::string name = std::string("ColorTargetItem") + Chip::chipTypes.at(color);
    Object& item = kit::Node(goals, name, {0, 0}, {92, 52});
    kit::Picture(item, "Icon", "pieces/" + ArtColorName(color), {-23, 0}, {48, 48});
    Image& tick = kit::Picture(item, "Tick", "icons/check", {22, 0}, {34, 34});
    tick.color = kit::kMint;
    // Item, count and tick go to the bar under the same color index. The tick lies over the count,
    // so the two cannot both be readable at once.
    bar.items.at(color) = item;
    bar.counters.at(color) =
        kit::Label(item, "Count", "", {23, 0}, {44, 44}, kit::kHeading.Sized(24));
    bar.colorCompleted.at(color) = tick;
  }
}

ClipPtr StarPop() {
  return ClipBuilder(0.6F)
      .Track("", Property::Scale, {{0, 0}, {0.25F, 2, Ease::Out}, {0.6F, 1, Ease::OutBack}})
      .Track("", Property::Rotation, {{0, 144}, {0.5F, 0, Ease::Out}})
      .Event(0, "SoundShot", "Star")
      .Build();
}

void AddBarStar(Object& place, StarType type) {
  constexpr Vec2 kSize{30, 30};
  kit::Picture(place, "Empty", "ui/star_empty", {0, 0}, kSize);
  Object& star = kit::Picture(place, "Star", "ui/star", {0, 0}, kSize * 1.1F).object();
  // Unscaled time lets the pop play on while a page holds the time scale at zero. The clip's sound
  // event needs the AudioEvent added next to it.
  star.Add<Animator>().AddClip(ScoreBarStar::kClip, StarPop()).unscaledTime = true;
  star.Add<AudioEvent>();
  star.Add<ScoreBarStar>().starType = type;
}

}  // namespace

VexaLabel& ShowWord(Text& label, const std::string& word, const std::string& term) {
  auto& filler = label.object().Add<VexaLabel>();
  filler.text = "{value}";
  if (!term.empty()) filler.Localize(term);
  filler.masks = {{"value", word}};
  filler._delayUpdateLabel = false;
  return filler;
}

// None gets the star by default, matching its goal of the first star's score. Color would get it
// too, but AddColorGoals draws its own icons.
Sprite TargetIcon(FieldTarget target) {
  switch (target) {
    case FieldTarget::Jelly: return "board/jelly_2";
    case FieldTarget::Block: return "board/block_2";
    case FieldTarget::SugarDrop: return "pieces/sugar";
    case FieldTarget::Jam: return "board/jam_a";
    default: return "ui/star";
  }
}

Object& Card(Object& parent, std::string name, Vec2 position, Vec2 size) {
  return kit::Picture(parent, std::move(name), "ui/hud_panel", position, size).object();
}

void AddLimitCard(Object& parent, Vec2 position, Vec2 size) {
  Object& card = Card(parent, "Limit", position, size);
  // Each face covers the whole card and brings its own caption, so the masks have to let through
  // one at a time.
  const auto face = [&](Limitation limitation, const std::string& caption) -> Text& {
    Object& mask = kit::Fill(card, std::string(Name(limitation)));
    mask.Add<LimitationMask>(std::vector{limitation});
    AddCaption(mask, caption, size.x);
    return kit::Label(kit::Fill(mask, "Contents", kCardContents), "Left", "", {0, 0},
                      ContentsSize(size) + Vec2(0, 20), kit::kHeading.Sized(38));
  };
  KeepFresh(ShowWord(face(Limitation::Moves, "Field/Moves"), "CurrentMoves"));
  KeepFresh(ShowWord(face(Limitation::Time, "Field/Time"), "CurrentTime"));
  // Without a limit there is no value to follow, so this text is fixed and gets no VexaLabel.
  face(Limitation::Undefined, "Field/Moves").text = Translate("Field/NoLimit");
}

// `goals` sets the direction of the color goals only; the others are arranged by the card's
// proportions.
void AddTargetCard(Object& parent, Vec2 position, Vec2 size, Stack::Axis goals) {
  Object& card = Card(parent, "Target", position, size);
  AddCaption(card, "Field/Target", size.x);
  Object& contents = kit::Fill(card, "Goals", kCardContents);
  const auto goal = [&](FieldTarget target) -> Text& {
    return AddGoal(contents, target, ContentsSize(size));
  };
  ShowWord(goal(FieldTarget::None), "FirstStarScore");
  KeepFresh(ShowWord(goal(FieldTarget::Jelly), "JellyCount"));
  KeepFresh(ShowWord(goal(FieldTarget::Block), "BlockCount"));
  ShowProgress(goal(FieldTarget::SugarDrop), "SugarCount");
  ShowProgress(goal(FieldTarget::Jam), "JamCount");
  AddColorGoals(contents, goals);
}

void AddLevelLabel(Object& card, Vec2 position, Vec2 size) {
  ShowWord(kit::Label(card, "Level", "", position, size, kCaption), "CurrentLevel", "Field/Level");
}

void AddScoreCounter(Object& card, Vec2 position, Vec2 size, float fontSize) {
  kit::Label(card, "Score", "0", position, size, kit::kHeading.Sized(fontSize))
      .object()
      .Add<ScoreCounter>();
}

// A star at the right end, 33 units wide, stands out by 16.5, so the bar needs that room beside
// it: in portrait it reaches 116.5, and the counter begins at 122.
void AddScoreBar(Object& card, Vec2 position, float width) {
  constexpr float kHeight = 20;
  Object& track =
      kit::Picture(card, "ScoreBar", "ui/bar_track", position, {width, kHeight}).object();
  // The fill keeps its full length and is uncovered, so that its round ends are never squashed.
  Rect& window = *kit::Fill(track, "Filled").rect();
  // The slider is given this window and not the picture. Anchored to the window's left edge, a
  // fill 212 wide is centred on 106 and stays put while the window narrows.
  window.clipsChildren = true;
  kit::Picture(window.object(), "Fill", "ui/bar_fill", {width / 2, 0}, {width, kHeight},
               Anchor::kLeft);
  auto& slider = track.Add<Slider>();
  slider.interactable = false;
  slider.fill = window;
  track.Add<ScoreBar>();

  for (const StarType type : kStarTypes) {
    // The notches are all built on one spot, the track's right end; only the star type tells them
    // apart.
    Object& notch = kit::Node(track, "Notch", {width, 1}, {3, kHeight}, Anchor::kLeft);
    notch.Add<ScoreBarNotch>().star = type;
    AddBarStar(notch, type);
  }
}

}  // namespace lollimar::hud
