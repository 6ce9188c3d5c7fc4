// Sharing a picture of the screen: the button, the capture, and the popup that says where it goes.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "platform/other_apps.h"

namespace lollimar {

class Button;
class Image;

class TolviSocialSharing : public Component {
 public:
  static constexpr const char* kObjectName = "TolviAsset";

  std::string popupPanel;   // opens over whatever page is shown
  std::string webPageLink;  // ends the text

  // The title is shown for the capture alone.
  void ScreenshotAndShare(Image* titleImage);
  // Words the share and binds the popup's buttons to it. Only the close button is required.
  void Initialise(Button* FB, Button* Twitter, Button* others, Button& closeButton);

  const platform::PicturePtr& screenShot() const { return _screenShot; }

 private:
  void OnCreate() override;
  Routine ScreenshotAndShareCo(Handle<Image> titleImage);
  void Bind(Button* button, platform::NativeSharing::Target target);

  platform::PicturePtr _screenShot;
  platform::NativeSharing::Content content_;
};

// On the share popup.
class LinkToShareScript : public Component {
 public:
  Handle<Button> FBButton, TwitterButton, BBMButton, CloseButton;
  Handle<Image> preview;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// On a share button.
class ShareButtonListener : public Component {
 public:
  Handle<Image> LollimarTitleImg;

 private:
  void OnStart() override;
};

// Shows the button only on platforms that can share.
class ShareButtonMask : public Component {
 public:
  Handle<Object> ShareButton;

 private:
  void OnEnable() override;
};

// Marks the popup's button for the system's own sharing dialog.
class ThirdSharingButton : public Component {};

}  // namespace lollimar
