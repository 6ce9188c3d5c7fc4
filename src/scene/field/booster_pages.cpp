// The page on which a booster is aimed, and the popup that explains one at its first tap.

#include "play/boosters/booster_offer.h"
#include "play/boosters/booster_widgets.h"
#include "profile/store/zelbo_store_assistant.h"
#include "scene/builders.h"
#include "scene/field/booster_buttons.h"
#include "scene/field/field_layouts.h"
#include "scene/field/hud_cards.h"
#include "scene/map/map_page.h"
#include "scene/stage.h"
#include "shell/layout/android_back_button.h"
#include "shell/screens/page_names.h"
#include "shell/screens/ui_assistant.h"

namespace lollimar {
namespace {

void AddSelectedIcon(Stage& stage, Object& parent, Vec2 position) {
  Object& picture = kit::Picture(parent, "Selected", {}, position, {64, 64}).object();
  auto& icon = picture.Add<SelectedBoosterIcon>();
  const auto& store = stage.Find<ZelboStoreAssistant>();
  for (const auto& [goodId, sprite] : store.ItemsIcons) {
    const auto* item = store.GetItemByID(goodId);
    if (item == nullptr) continue;
    icon.names.push_back(item->name);
    icon.icons.push_back(sprite);
  }
  kit::PlayWhenShown(picture, kit::Pulse(1.12F));
}

void AddInstruction(Object& parent, Vec2 position, Vec2 size) {
  hud::ShowWord(kit::Paragraph(parent, "Instruction", "", position, size, kit::kHeading.Sized(16)),
                "BoosterSelectedPackDescription");
}

void AddCancel(Object& parent, Vec2 position) {
  Button& cancel = kit::IconButton(parent, "Cancel", "icons/close", position, 56, kit::Tone::Pink);
  kit::Opens(cancel, Pages::kField).object().Add<AndroidBackButton>();
}

// In the place of the booster bar.
void AddInstructionBar(Stage& stage, Object& root, Layout layout) {
  constexpr Vec2 kSize{448, 88};
  // Sized so that the bar lands on the same spot from either of the positioner's two corners.
  Object& corners = kit::Node(AddControlsPlace(root, layout), "Corners", {-43.5F, -39}, {301, 176});
  Object& bar = hud::Card(corners, "Bar", {0, 0}, kSize);
  bar.Add<BoosterPopupPositioner>();
  // The bar's own origin is in whichever corner the positioner chose.
  Object& contents = kit::Fill(bar, "Contents");
  AddSelectedIcon(stage, contents, {-176, 3});
  AddInstruction(contents, {4, 2}, {276, 64});
  AddCancel(contents, {180, 2});
}

// The words take the score's place; the picture and the button, that of the boosters.
void AddInstructionColumns(Stage& stage, Object& root) {
  Object& card =
      hud::Card(AddDisplaysPlace(root, Layout::Landscape), "Card", {0, -164}, {164, 152});
  AddInstruction(card, {0, 2}, {136, 124});
  Object& column =
      hud::Card(AddControlsPlace(root, Layout::Landscape), "Column", {0, 0}, {86, 168});
  AddSelectedIcon(stage, column, {0, 38});
  AddCancel(column, {0, -36});
}

}  // namespace

void AddBoosterPage(Stage& stage) {
  Object& panel = stage.AddPanel(Pages::kBooster, Tier::Hud, Entrance::Fade);
  for (const Layout layout : {Layout::Portrait, Layout::Square}) {
    AddInstructionBar(stage, AddLayout(panel, layout), layout);
  }
  AddInstructionColumns(stage, AddLayout(panel, Layout::Landscape));
  stage.AddPage({.name = Pages::kBooster,
                 .panels = {kFieldBackgroundPanel, kFieldDisplaysPanel, Pages::kBooster}});
}

void AddBoostersInfoPage(Stage& stage) {
  const Popup popup = stage.AddPopup(Pages::kBoostersInfo, "", 440);
  // It opens over the level's popup, which the shared dimmer lies beneath. Oversized, because the
  // panel grows as it opens.
  kit::Shade(popup.panel, kit::kDusk);
  popup.panel.rect()->Stretch({-400, -400, -400, -400});

  auto& info = popup.panel.Add<BoosterInfo>();
  info.boosterTitle = popup.title;
  info.boosterDescription =
      kit::Paragraph(popup.card, "Description", "", {0, 128}, {330, 76}, kit::kHeading.Sized(19));
  Object& easel = kit::Node(popup.card, "Easel", {2, 80}, {0, 0});
  easel.localScale = {1.3F, 1.3F, 1};
  info.boosterImage = kit::Picture(easel, "Picture", {}, {0, 0}, {0, 0});
  info.boosterImage->object().Add<BoosterImageResizer>();

  Button& ok =
      kit::TextButton(popup.card, "OK", "Common/OK", {0, -160}, {190, 66}, kit::Tone::Green);
  kit::OnClick(ok, [popup = Handle(info)] { popup->ButtonOKClicked(); });
  kit::GoesBack(ok);
  kit::GoesBack(kit::CloseButton(popup.card));

  // The button that opened it has to stay active, to hear the OK. The level popup's ribbon and
  // close button, a panel apart, go while it is open: they belong to the popup on top.
  stage.AddPage({.name = Pages::kBoostersInfo,
                 .scenery = Scenery::Either,
                 .panels = {Pages::kBoostersInfo},
                 .ignoring = {Pages::kLevelSelectedPopup, kDimmer},
                 .timeScale = 0.0F});
  AddStartBoosters(stage, StartBoosterRow(stage));
}

}  // namespace lollimar
