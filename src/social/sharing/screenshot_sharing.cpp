/*
 * Captures the screen, opens a popup with the picture and hands picture and text to the native
 * sharing service. A click on the share button reaches the capture, which stores the picture and
 * then opens the panel. When the popup is enabled, it finds the sharing component by its object
 * name and has it bind the popup's buttons. The picture must therefore exist before the panel
 * opens.
 */
#include "social/sharing/screenshot_sharing.h"

#include <fmt/core.h>

#include "board/levels/level_profile.h"
#include "engine/core/scene.h"
#include "engine/graphics/frame.h"
#include "engine/services/screen.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widgets.h"
#include "events/events_mngr.h"
#include "shell/device/xaqobject.h"
#include "shell/screens/ui_assistant.h"
#include "shell/services/service_assistant.h"

namespace lollimar {
namespace {

using platform::NativeSharing;

std::string Boast() {
  const std::string deed = LevelProfile::main
                               ? fmt::format("I just completed Level {}", LevelProfile::main->level)
                               : "I just reached a new level";
  return deed + " of #Lollimar Story, can you beat me? ";
}

}  // namespace

void TolviSocialSharing::OnCreate() {
  EventsMngr::OnScreenshotAndShare.Subscribe(this, &TolviSocialSharing::ScreenshotAndShare);
}

void TolviSocialSharing::ScreenshotAndShare(Image* titleImage) {
  StartRoutine(ScreenshotAndShareCo(titleImage));
}

// Takes a handle, not a plain pointer, because the title may be destroyed while the routine waits.
Routine TolviSocialSharing::ScreenshotAndShareCo(Handle<Image> titleImage) {
  EventsMngr::SendShowBannerAds(false);
  if (titleImage) titleImage->object().SetActive(true);
  // The hidden banner and the title need a step to take effect before the screen is captured.
  co_await NextStep();
  _screenShot = CaptureScreen();
  UIAssistant::main->SetPanelVisible(popupPanel, true);
  if (titleImage) titleImage->object().SetActive(false);
  EventsMngr::SendShowBannerAds(true);
}

void TolviSocialSharing::Initialise(Button* FB, Button* Twitter, Button* others,
                                    Button& closeButton) {
  // The content keeps its own hold on the picture. A finished share clears only _screenShot, so
  // another button can still send the same picture until the popup is closed.
  content_ = {Boast() + webPageLink, _screenShot};
  Bind(FB, NativeSharing::Target::Facebook);
  Bind(Twitter, NativeSharing::Target::Twitter);
  Bind(others, NativeSharing::Target::SystemDialog);
  closeButton.onClick.Resubscribe(this, [this] { _screenShot = content_.image = nullptr; });
}

void TolviSocialSharing::Bind(Button* button, NativeSharing::Target target) {
  if (button == nullptr) return;
  button->onClick.Resubscribe(this, [this, target] {
    Use<NativeSharing>().Share(target, content_,
                               Guarded([this](NativeSharing::Result) { _screenShot = nullptr; }));
  });
}

void LinkToShareScript::OnEnable() {
  const Handle<Object> holder = Scene::Current().FindObject(TolviSocialSharing::kObjectName);
  auto& sharing = holder->Require<TolviSocialSharing>();
  // Has to run on each opening, since the text and the picture are fixed at this moment.
  sharing.Initialise(FBButton, TwitterButton, BBMButton, *CloseButton);
  if (preview) preview->sprite = Sprite(sharing.screenShot());
}

void LinkToShareScript::OnDisable() {
  // Lets go of the sprite, so a closed popup doesn't hold on to the picture.
  if (preview) preview->sprite = {};
}

void ShareButtonListener::OnStart() {
  object().Require<Button>().onClick.Subscribe(
      this, [this] { ServiceAssistant::main->ScreenshotAndShare(LollimarTitleImg); });
}

void ShareButtonMask::OnEnable() {
  ShareButton->SetActive(XAQOBJECT::IsWindowsUniversal() || RunsOnIOS() || RunsOnAndroid());
}

}  // namespace lollimar
