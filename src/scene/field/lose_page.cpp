// The page of a lost level, which shows what was reached and what was missed.

#include "play/displays/color_target_bar.h"
#include "play/displays/level_masks.h"
#include "play/displays/lose_popup.h"
#include "play/displays/target_description.h"
#include "play/session_assistant.h"
#include "scene/board/piece_kit.h"
#include "scene/builders.h"
#include "scene/field/end_pages.h"
#include "scene/field/hud_cards.h"
#include "scene/stage.h"
#include "shell/labels/vexa_label.h"
#include "shell/screens/page_names.h"

namespace lollimar {
namespace {

// Both marks are sprite names, handed as a pair to the components that judge a row, so each of
// them can swap the picture by itself.
constexpr const char* kTick = "ui/mark_tick";
constexpr const char* kCross = "ui/mark_cross";
// A row reaches from -170 to 170. The icon covers -156 to -112 and the mark 116 to 156, which
// leaves 14 units at either end, and a value 210 wide, from -105 to 105, fits between them. Change
// one of these sizes and the others must follow.
constexpr Vec2 kRowSize{340, 62};
constexpr Vec2 kIconSpot{-134, 0};
constexpr Vec2 kIconSize{44, 44};
constexpr Vec2 kValueSize{210, 46};

Object& AddRow(Object& rows, std::string name) {
  return kit::Picture(rows, std::move(name), "ui/inset", {0, 0}, kRowSize).object();
}

// A mark starts as a cross, and stays one until the component that is given it, or that sits on
// it, decides otherwise.
Image& AddMark(Object& row) { return kit::Picture(row, "Mark", kCross, {136, 0}, {40, 40}); }

void AddScoreRow(Object& rows) {
  Object& row = AddRow(rows, "ScoreRow");
  kit::Picture(row, "Icon", "ui/star", kIconSpot, kIconSize);
  // ShowWord returns the label's VexaLabel, whose text is then set to a pattern with two values.
  // The pattern must come after ShowWord, which sets up the label for the value alone.
  VexaLabel& score = hud::ShowWord(kit::Label(row, "Score", "", {0, 0}, kValueSize, kit::kHeading),
                                   "CurrentScore");
  score.text = "{value}/{goal}";
  // Gives {goal} in the pattern its source. With 800 reached and 1000 needed for the first star,
  // the row reads 800/1000.
  score.masks.push_back({"goal", "FirstStarScore"});
  auto& state = AddMark(row).object().Add<LosePopupScoreState>();
  state.valid = kTick;
  state.noValid = kCross;
}

void AddColorsLeft(Object& row) {
  // Centred at -24 and 272 wide, this area ends at 112, just short of the mark, which begins at
  // 116.
  Object& colors = kit::Node(row, "Colors", {-24, 0}, {272, kRowSize.y});
  colors.Add<ModeMask>(std::vector{FieldTarget::Color});
  // Three items of 86 with gaps of 5 take 268 of the 272 units, but four would take 359, hence
  // shrinkToFit.
  colors.Add<Stack>(Stack::Axis::LeftToRight, 5).shrinkToFit = true;
  auto& bar = colors.Add<ColorTargetBarDescriptionLose>();
  bar.tickValid = kTick;
  bar.tickCross = kCross;
  for (int color = 0; color < kColorCount; ++color) {
    Object& item = kit::Picture(colors, "ColorLeft", "ui/card", {0, 0}, {86, 50}).object();
    kit::Picture(item, "Icon", "pieces/" + ArtColorName(color), {-20, 1}, {38, 38});
    // The three lists share the colour number as their index, so an item, its counter and its mark
    // must be stored under the same one.
    bar.items.at(color) = item;
    bar.counters.at(color) = kit::Label(item, "Count", "", {21, 0}, {36, 40}, kit::kHeading);
    bar.colorCompleted.at(color) = kit::Picture(item, "Mark", kCross, {-7, -12}, {20, 20});
  }
}

void AddTargetRow(Object& rows) {
  Object& row = AddRow(rows, "TargetRow");
  using enum FieldTarget;
  // These goals all fill the same row and draw at the same spots, so the ModeMask on each, holding
  // its one target, has to keep them apart. Color is not in the list because it needs a count for
  // each colour, which AddColorsLeft builds.
  for (const FieldTarget target : {Jelly, Block, SugarDrop, Jam}) {
    Object& goal = kit::Fill(row, std::string(Name(target)));
    goal.Add<ModeMask>(std::vector{target});
    kit::Picture(goal, "Icon", hud::TargetIcon(target), kIconSpot, kIconSize);
    kit::Label(goal, "Count", "", {0, 0}, kValueSize, kit::kHeading)
        .object()
        .Add<TargetDescriptionValues>();
  }
  AddColorsLeft(row);

  // Sits on the parent of the row, not on the row itself, so it is not switched off along with the
  // panel it looks after.
  auto& state = rows.Add<LosePopupTargetPanel>();
  state.targetPanel = row;
  state.targetState = AddMark(row);
  state.valid = kTick;
  state.noValid = kCross;
}

}  // namespace

void AddLosePage(Stage& stage) {
  Object& card = stage.AddPopup(Pages::kYouLose, "Lose/Title", kEndCardHeight).card;
  kit::Picture(card, "Mascot", "ui/mascot_sad", {-62, 106}, {135, 144});
  kit::PlayWhenShown(kit::Picture(card, "Heart", "ui/heart_broken", {76, 120}, {84, 84}).object(),
                     kit::PopIn(0.3F));
  hud::AddLevelLabel(card, {76, 62}, {150, 30});

  Object& rows = kit::Node(card, "Rows", {0, -42}, {0, 0});
  rows.Add<Stack>(Stack::Axis::TopToBottom, 8);
  AddScoreRow(rows);
  AddTargetRow(rows);

  AddHomeButton(card);
  Button& retry =
      kit::TextButton(card, "Retry", "Lose/Retry", {40, kEndButtonsY}, {256, 70}, kit::Tone::Green);
  // SessionAssistant::main is looked up when the button is pressed, not while the page is being
  // built.
  kit::OnClick(retry, [] { SessionAssistant::main->RestartLevel(); });
  // The popup and its page are tied by name, so this must be the name given to AddPopup above.
  AddEndPage(stage, Pages::kYouLose);
}

}  // namespace lollimar
