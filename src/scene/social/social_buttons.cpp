// The ways from the map and the lives market to the social features.
#include "profile/store/store_widgets.h"
#include "scene/builders.h"
#include "scene/map/map_page.h"
#include "scene/stage.h"
#include "shell/screens/page_names.h"
#include "social/friends/avatars.h"
#include "social/friends/players_manager.h"
#include "social/leaderboard/leaderboard_ui.h"
#include "social/sharing/back_to_facebook_btn.h"

namespace lollimar {
namespace {

// One place in the dock: "Login" until the player is logged in, then "Invite".
class LoginOrInvite : public Component {
 public:
  Handle<Object> login;
  Handle<Object> invite;

 private:
  // Polls the login state at each update, so the buttons swap without an event to announce it.
  // Both handles are dereferenced here and have to be set before the first update.
  void OnUpdate() override {
    const bool loggedIn = PlayersManager::IsLoggedIn();
    login->SetActive(!loggedIn);
    invite->SetActive(loggedIn);
  }
};

// Returns the button's object so that callers can switch it on and off. The origin is kept as a
// bare pointer until the click, so it must outlive the button, as the page name constants do.
Object& LogsIn(Button& button, const char* origin) {
  return kit::OnClick(button, [origin] { PlayersManager::Instance().LoginToFacebook(origin); })
      .object();
}

// The player's picture, as a badge on a button's corner.
void AddPortrait(Object& button) {
  Object& portrait = kit::Picture(button, "Portrait", {}, {21, 21}, {24, 24}).object();
  portrait.Add<AvatarButton>().buttonDefaultImage = "ui/avatar_placeholder";
  kit::Picture(portrait, "Frame", "ui/avatar_frame", {0, 0}, {29, 29});
}

void AddDockButtons(const Stage& stage) {
  Button& ranking = AddDockButton(stage, "Leaderboard", "icons/leaderboard", kit::Tone::Blue);
  AddPortrait(kit::Opens(ranking, Pages::kLeaderboard).object());
  // Placed on the dock and not on either button, since it deactivates one of the two and has to go
  // on updating.
  auto& either = MapDock(stage).Add<LoginOrInvite>();
  either.login =
      LogsIn(AddDockButton(stage, "Login", "icons/friends", kit::Tone::Green), Pages::kLevelList);
  Button& invite = AddDockButton(stage, "Invite", "icons/invite", kit::Tone::Green);
  kit::OnClick(invite, [] { PlayersManager::Instance().InviteFriends(Pages::kLevelList); });
  either.invite = invite.object();
}

// Expects the "social" section of the settings, not the whole file.
void AddWayBack(Object& hud, const Json& settings) {
  auto& back = hud.Add<BackToFacebookBtn>();
  back.iosPageLink = settings["iosPage"].AsString();
  back.storePageLink = settings["androidAppPage"].AsString();
  back._buttonBackToFacebook = kit::TextButton(hud, "BackToFacebook", "Social/Back", {0, -84},
                                               {230, 48}, kit::Tone::Blue, Anchor::kTop);
  // Hidden at first; the component holds the handle through which the button can be shown.
  back._buttonBackToFacebook->object().SetActive(false);
}

// It lies over the description of lives, for as long as it is on offer.
void AddLivesOffer(Object& market) {
  Object& description = market.Require<ItemMarketScript>().description->object();
  // A child of the description, so it disappears along with it. The negative insets let the gold
  // card reach 3 or 4 units past each edge and cover the text fully.
  Object& offer = kit::Fill(description, "LoginOffer", {-4, -3, -4, -3});
  offer.Add<Image>("ui/card_gold");
  kit::Label(offer, "Pitch", Translate("Social/LivesOffer"), {0, 26}, {216, 26},
             kit::kHeading.Sized(15));
  LogsIn(kit::TextButton(offer, "Login", "Social/Login", {0, -13}, {150, 48}, kit::Tone::Green),
         Pages::kItemMarket);
  // On the market itself, so the component stays active even while the offer is switched off.
  market.Add<LoginFBItemEnabler>()._storeItemLivesFB = offer;
}

}  // namespace

// The map's dock and HUD and the lives market must be on the stage already, the market with its
// description set, because these calls add to them.
void AddSocialButtons(Stage& stage) {
  AddDockButtons(stage);
  AddWayBack(stage.panel(kMapHudPanel), stage.Data("settings.json")["social"]);
  AddLivesOffer(stage.panel(Pages::kItemMarket));
}

}  // namespace lollimar
