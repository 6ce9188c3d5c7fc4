// The popup before a level, and the page that explains the kinds of level.
#include "board/grid/utils.h"
#include "play/displays/level_masks.h"
#include "play/displays/score_stars.h"
#include "play/displays/target_description.h"
#include "scene/builders.h"
#include "scene/map/level_faces.h"
#include "scene/map/map_page.h"
#include "scene/stage.h"
#include "shell/labels/vexa_label.h"
#include "shell/layout/banner_room.h"
#include "shell/layout/layout_adapters.h"
#include "shell/map/map_widgets.h"
#include "shell/screens/page_names.h"
#include "shell/screens/resizers.h"

namespace lollimar {
namespace {

// Builds the popup before a level and the page that explains the kinds of level, both from the
// table kLevelFaces. The first popup is built once for all levels: its tiles hold a layer for each
// goal and each limit, marked with a mask for its case, and its labels get their words by name.
// The limit is read from LevelProfile::main when the popup is shown, so the level must be selected
// before that. StartBoosterRow finds an empty row in the finished popup and so works only after
// AddLevelPopups.
constexpr const char* kLevelPopupCrown = "LevelSelectedPopupCrown";
constexpr Vec2 kTileSize{172, 78};
constexpr Vec2 kTilePicture{-46, 1};
constexpr Vec2 kTileValue{30, 1};
constexpr Vec2 kTileValueSize{88, 48};

// The selected level's moves or time.
class LimitValue : public Component {
  void OnEnable() override {
    const LevelProfile& level = *LevelProfile::main;
    object().Require<Text>().text = level.limitation == Limitation::Time
                                        ? Utils::ToTimerFormat(static_cast<float>(level.limit))
                                        : std::to_string(level.limit);
  }
};

// The whole text is the placeholder {0}, and the mask named "0" puts the given word in its place.
// The label is returned so that a caller can add to it, as the popup's title does with Localize.
VexaLabel& ShowWord(Text& text, std::string word) {
  auto& label = text.object().Add<VexaLabel>();
  label.text = "{0}";
  label.masks = {{"0", std::move(word)}};
  label._delayUpdateLabel = false;
  return label;
}

void AddEarnedStars(Object& card, float y) {
  for (const StarType type : {StarType::First, StarType::Third, StarType::Second}) {
    // Relies on First, Second and Third counting 0, 1 and 2. That gives -1, 0 and 1, the places
    // from left to right.
    const auto side = static_cast<float>(static_cast<int>(type) - 1);
    const bool middle = type == StarType::Second;
    Object& socket = kit::Picture(card, "Socket", "ui/star_empty", {side * 82, middle ? y + 8 : y},
                                  Vec2(middle ? 84 : 68))
                         .object();
    socket.localRotation = side * -12;
    // The earned star is a child of the socket, so its pop-in leaves the empty star behind it
    // unmoved.
    Object& filled = kit::Fill(socket, "Star");
    filled.Add<Image>();
    // The delay follows the place and not the order of creation: 0.18 s on the left, 0.30 s in the
    // middle and 0.42 s on the right.
    kit::PlayWhenShown(filled, kit::PopIn(0.3F + side * 0.12F));
    auto& star = filled.Add<ScoreStar>();
    star.fullStar = "ui/star";
    star.starType = type;
  }
}

// The colours on order are drawn afresh for each attempt, so an assortment stands for them.
void AddGoalPicture(Object& parent, const LevelFace& face, Vec2 position, float size) {
  if (face.target != FieldTarget::Color) {
    kit::Picture(parent, "Picture", face.goal, position, Vec2(size));
    return;
  }
  // Three sweets sit at 90, 210 and 330 degrees around the position. At size 56 each is about 38
  // wide and 15 from the centre, so they overlap into one cluster.
  float degrees = 90;
  for (const char* sweet : {"pieces/yellow", "pieces/blue", face.goal}) {
    kit::Picture(parent, "Picture", sweet, position + Direction(degrees) * size * 0.27F,
                 Vec2(size * 0.68F));
    degrees += 120;
  }
}

Text& TileValue(Object& parent) {
  return kit::Label(parent, "Value", "", kTileValue, kTileValueSize, kit::kHeading.Sized(25));
}

// Lays the kinds over each other in one tile, each layer with a ModeMask for its own kind. A row
// added to kLevelFaces gets its layer here without further work.
void AddGoalTile(Object& card, Vec2 position) {
  Object& tile = kit::Picture(card, "Goal", "ui/card_gold", position, kTileSize).object();
  for (const LevelFace& face : kLevelFaces) {
    Object& mode = kit::Fill(tile, std::string(Name(face.target)));
    mode.Add<ModeMask>(std::vector{face.target});
    AddGoalPicture(mode, face, kTilePicture, 56);
    // This kind has nothing to collect, so the score for the first star takes the place of the
    // target's numbers.
    if (face.target == FieldTarget::None) {
      ShowWord(TileValue(mode), "FirstStarScore");
    } else {
      TileValue(mode).object().Add<TargetDescriptionValues>();
    }
  }
}

void AddLimitTile(Object& card, Vec2 position) {
  Object& tile = kit::Picture(card, "Limit", "ui/card", position, kTileSize).object();
  for (const auto& [limitation, picture] :
       {std::pair(Limitation::Moves, "icons/moves"), std::pair(Limitation::Time, "icons/clock")}) {
    Object& mode = kit::Fill(tile, std::string(Name(limitation)));
    mode.Add<LimitationMask>(std::vector{limitation});
    Object& disc =
        kit::Picture(mode, "Picture", "ui/round_orange", kTilePicture, Vec2(54)).object();
    kit::Picture(disc, "Icon", picture, {0, 1}, Vec2(34));
    // Both layers take the same component, since LimitValue picks the format itself. The layers
    // differ only in mask and icon.
    TileValue(mode).object().Add<LimitValue>();
  }
}

// The ribbon and the close button are the top popup's alone. A booster's info opens over this
// popup and leaves its card showing, but not them: they are a panel of their own, which the
// info's page does not show.
void AddCrown(Stage& stage, const Popup& popup) {
  Object& crown = kit::Fill(popup.card, "Crown");
  // Moves the title's parent, so the ribbon comes along with its text. The crown fills the card,
  // so keeping the local position leaves the ribbon where it was.
  popup.title.object().parent()->SetParent(&crown, Object::Keep::LocalPosition);
  kit::GoesBack(kit::CloseButton(crown));
  // The page has to list this name beside the popup's own. Without it, the popup would come up
  // with neither ribbon nor close button.
  stage.AddPanelPart(crown, kLevelPopupCrown, Entrance::Fade);
}

void AddSelectedLevelPopup(Stage& stage) {
  const Popup popup = stage.AddPopup(Pages::kLevelSelectedPopup, "Map/level", 520);
  Object& card = popup.card;
  ShowWord(popup.title, "CurrentLevel").Localize("Map/level");
  AddCrown(stage, popup);
  AddEarnedStars(card, 166);

  ShowWord(kit::Label(card, "Mode", "", {0, 108}, {260, 40}, kit::kHeading), "TargetModeName");
  kit::Opens(kit::IconButton(card, "Info", "icons/help", {156, 110}, 42, kit::Tone::Blue),
             Pages::kTargetModeDescription);
  AddGoalTile(card, {-90, 46});
  AddLimitTile(card, {90, 46});
  kit::Paragraph(card, "Description", "", {0, -31}, {350, 70}, kit::kBody.Sized(16))
      .object()
      .Add<TargetDescriptionDisplay>();

  // Left empty here. StartBoosterRow finds it by this name for whoever adds the boosters.
  kit::Node(card, "Boosters", {0, -112}, kStartBoosterRowSize);
  // The holder pulses and carries the button with it, so the clip does not touch the button's own
  // scale.
  Object& pulsing = kit::Node(card, "StartHolder", {0, -198}, {0, 0});
  kit::PlayWhenShown(pulsing, kit::Pulse(1.04F));
  kit::TextButton(pulsing, "Start", "Map/start", {0, 0}, {230, 70}, kit::Tone::Green)
      .object()
      .Add<StarLevelButton>();
  stage.AddPage({.name = Pages::kLevelSelectedPopup,
                 .scenery = Scenery::Map,
                 .panels = {Pages::kLevelSelectedPopup, kLevelPopupCrown},
                 .dimmed = true});
}

void AddModeRow(Object& card, const LevelFace& face, float y) {
  // Mirrors the row for languages read from the right: the picture moves from x -138 to 138 and
  // the text from 32 to -32.
  const float side = Locale().rightToLeft() ? -1 : 1;
  const std::string name(Name(face.target));
  Object& row = kit::Picture(card, name, "ui/card", {0, y}, {352, 72}).object();
  Object& button = kit::Picture(row, "Face", face.button, {side * -138, 1}, Vec2(62)).object();
  AddGoalPicture(button, face, {0, 0}, 30);
  // The kind's name ends both terms, so a new kind needs a title under
  // "TargetMode/targetmodename_" and a text under "Map/help_".
  const auto line = [&](const std::string& term, float lineY, float height, kit::TextStyle style) {
    kit::Paragraph(row, "Text", Translate(term + name), {side * 32, lineY}, {264, height}, style)
        .align = TextAlign::Left;
  };
  line("TargetMode/targetmodename_", 20, 26, kit::kHeading.Sized(16).Colored(kit::kRaspberry));
  line("Map/help_", -8, 36, kit::kBody.Sized(13));
}

void AddModeDescriptionPage(Stage& stage) {
  const Popup popup = stage.AddPopup(Pages::kTargetModeDescription, "Map/help_title", 530);
  // A page of reading takes its room from the screen rather than from the popups' size.
  Object& frame = *popup.panel.Find("Frame");
  // The usual resizer has to be off before the frame gets its own anchors, or two components would
  // be setting the size of one frame.
  frame.Require<PopupResizer>().SetEnabled(false);
  frame.rect()->Stretch();
  frame.rect()->anchorMin = {0.04F, 0.12F};
  frame.rect()->anchorMax = {0.96F, 0.94F};
  frame.Add<HelpPopupResizer>();
  frame.Add<BannerRoom>();

  kit::GoesBack(kit::CloseButton(popup.card));
  // Six rows, 72 high and 77 apart, run from 182 down to -203. A seventh would be centred at -280,
  // below the edge of a card 530 high.
  float y = 182;
  for (const LevelFace& face : kLevelFaces) {
    AddModeRow(popup.card, face, y);
    y -= 77;
  }
  stage.AddPopupPage(Pages::kTargetModeDescription, Scenery::Map);
}

}  // namespace

Object& StartBoosterRow(const Stage& stage) {
  return *stage.panel(Pages::kLevelSelectedPopup).Find("Frame/Fitted/Card/Boosters");
}

void AddLevelPopups(Stage& stage) {
  AddSelectedLevelPopup(stage);
  AddModeDescriptionPage(stage);
}

}  // namespace lollimar
