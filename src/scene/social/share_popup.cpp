// Sharing a win: the buttons on the win pages, and the popup that opens over them.
#include "scene/builders.h"
#include "scene/kit.h"
#include "scene/stage.h"
#include "shell/screens/page_names.h"
#include "shell/screens/resizers.h"
#include "shell/screens/ui_assistant.h"
#include "social/sharing/screenshot_sharing.h"

namespace lollimar {
namespace {

constexpr const char* kPopup = "SharePopup";
constexpr Vec2 kShareSpot{138, -78};

void AddShareButton(Object& winPanel, Image& title) {
  Button& button = kit::IconButton(*winPanel.Find("Frame/Fitted/Card"), "Share", "icons/share",
                                   kShareSpot, 56, kit::Tone::Blue);
  button.object().Add<ShareButtonListener>().LollimarTitleImg = title;
  winPanel.Add<ShareButtonMask>().ShareButton = button.object();
}

// Not a page, so it has to dim what is under it by itself: well past the edges, since it pops in.
void DimBehind(Object& panel) {
  constexpr float kBeyond = -600;
  Object& frame = *panel.children().front();
  kit::Shade(kit::Fill(panel, "Shade", {kBeyond, kBeyond, kBeyond, kBeyond}), kit::kDusk);
  frame.SetParent(&panel, Object::Keep::LocalPosition);
}

void AddPopup(Stage& stage) {
  const Popup popup = stage.AddPopup(kPopup, "Share/Title", 460);
  // It opens over a won level's page, whose banner stays.
  popup.panel.Find("Frame")->Require<PopupResizer>().page.clear();
  DimBehind(popup.panel);
  auto& link = popup.panel.Add<LinkToShareScript>();
  link.CloseButton = kit::OnClick(kit::CloseButton(popup.card),
                                  [] { UIAssistant::main->SetPanelVisible(kPopup, false); });

  Object& well = kit::Picture(popup.card, "Well", "ui/inset", {0, 62}, {352, 244}).object();
  link.preview = kit::Picture(well, "Preview", {}, {0, 0}, {332, 224});

  const auto add = [&popup](const char* name, const char* term, Vec2 position) -> Button& {
    return kit::TextButton(popup.card, name, term, position, {172, 58}, kit::Tone::Blue);
  };
  link.FBButton = add("Facebook", "Share/Facebook", {-90, -100});
  link.TwitterButton = add("Twitter", "Share/Twitter", {90, -100});
  link.BBMButton = add("Other", "Share/Other", {0, -166});
  link.BBMButton->object().Add<ThirdSharingButton>();
}

}  // namespace

void AddSharing(Stage& stage) {
  auto& sharing = stage.AddManager<TolviSocialSharing>(TolviSocialSharing::kObjectName);
  sharing.popupPanel = kPopup;
  sharing.webPageLink = stage.Data("settings.json")["social"]["webPage"].AsString();

  Image& title = kit::Picture(stage.tier(Tier::Top), "ScreenshotTitle", "ui/logo", {90, -54},
                              {162, 90}, Anchor::kTopLeft);
  title.object().SetActive(false);
  AddShareButton(stage.panel(Pages::kYouWin), title);
  AddShareButton(stage.panel(Pages::kYouWinBestScore), title);
  AddPopup(stage);
}

}  // namespace lollimar
