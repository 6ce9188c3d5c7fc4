/*
 * Connects the app's services to the game's events and to the buttons that call them. OnCreate
 * publishes the instance as main and subscribes to update notices, video ads and page changes; the
 * ad handlers keep the state that ShowPauseMenu consults, and reaching the map starts the rating
 * check. Links to the stores are built by StoreLinks for the running storefront and opened through
 * Open. CanInterrupt is the shared test for prompts that must wait for a quiet moment.
 */
#include "shell/services/service_assistant.h"

#include "ads/video_allowance.h"
#include "board/levels/level_profile.h"
#include "engine/core/input.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/data/strings.h"
#include "engine/services/preferences.h"
#include "engine/services/screen.h"
#include "engine/ui/widgets.h"
#include "events/analytics_context.h"
#include "events/events_mngr.h"
#include "events/xanalytics.h"
#include "profile/profile_assistant.h"
#include "profile/profile_keys.h"
#include "server/srv_manager.h"
#include "shell/notifications/notifications.h"
#include "shell/screens/cpanel.h"
#include "shell/screens/page_names.h"
#include "shell/screens/ui_assistant.h"

namespace lollimar {

void ServiceAssistant::OnCreate() {
  main = this;
  // A stored 1 means that the player has rated or declined in an earlier run, so the prompt starts
  // out as already shown.
  rate_it_showed = Prefs().GetInt(ProfileKey::kRated) == 1;
  EventsMngr::OnUpdateAvailable.Subscribe(this, &ServiceAssistant::UpdateAvailable);
  EventsMngr::OnShowingVideoAd.Subscribe(this, [this] {
    playingInterstitiaVideolAd = true;
    videoStartedAt_ = Time::Unscaled();
  });
  EventsMngr::OnInterstitialVideoAdCompleted.Subscribe(
      this, [this](const auto&...) { playingInterstitiaVideolAd = false; });
  UIAssistant::onShowPage.Subscribe(this, [this](const std::string& page) {
    if (page == Pages::kLevelList) StartRoutine(AskingOnTheMap());
  });
}

// Managers update before the pages' buttons do, so a press that closes a popup is not seen here.
void ServiceAssistant::OnUpdate() {
  const Input& input = Input::Current();
  if (!input.KeyDown(Key::Escape) && !input.KeyDown(Key::Backspace)) return;
  // A dialog that is not a page, such as the social login's, takes the key for itself.
  const bool covered = WidgetAt(Screen::Size() / 2.0F) != nullptr;
  // Only the map leads to the quit page from here; on other pages the key does nothing in this
  // method.
  if (!covered && UIAssistant::main->GetCurrentPage() == Pages::kLevelList) {
    UIAssistant::main->ShowPage(Pages::kQuit);
  }
}

// An empty stack counts as the map. With "A" on top, page "A" passes, but a page shown over it
// without being pushed fails, because going back would lead to "A" and not to that page.
bool ServiceAssistant::CanInterrupt() {
  const std::string& page = UIAssistant::main->GetCurrentPage();
  const std::vector<std::string>& stack = UIAssistant::main->backStack();
  const std::string_view back = stack.empty() ? Pages::kLevelList : stack.back().c_str();
  return *CPanel::uiAnimation == 0 && page != Pages::kLoading && page == back;
}

void ServiceAssistant::Open(const std::string& link) {
  // Store links come from settings and may be blank, in which case a press does nothing.
  if (!IsBlank(link)) Use<platform::Device>().OpenUrl(link);
}

std::string ServiceAssistant::GetAppUrl(bool isRatingUrl) const {
  return links.Product(RunningStorefront(), isRatingUrl);
}

// Static, so it reads the links through main and must not be called before OnCreate has set that.
// Without native it gives the website and ignores reviewLink.
std::string ServiceAssistant::GetAppLink(bool native, bool reviewLink) {
  if (!native) return main->links.website;
  return main->links.Product(RunsOnAndroid() ? Storefront::Play : RunningStorefront(), reviewLink);
}

void ServiceAssistant::MoreApps() const { Open(links.Publisher(RunningStorefront())); }

void ServiceAssistant::ShowPauseMenu(const std::string& originOfCall) const {
  // A network may never report that its video has ended.
  if (playingInterstitiaVideolAd && Time::Unscaled() - videoStartedAt_ < kLongestVideoSeconds) {
    return;
  }
  UIAssistant::main->ShowPage(Pages::kPause, originOfCall);
  EventsMngr::SendOnPauseMenu();

  const LevelProfile& level = *LevelProfile::main;
  XAnalytics::TrackEvent(
      "Level Pause", AnalyticsContext::Around(
                         {AnalyticsContext::PlayerLevel("Current Level"),
                          AnalyticsContext::PlayerLevel("Game Level"),
                          {"levelLimitation", level.limitation == Limitation::Moves ? "m" : "t"},
                          {"levelStepsLimits", std::to_string(level.limit)}},
                         {{"OriginOfCall", IsBlank(originOfCall) ? "Unknown" : originOfCall}}));
}

// Saves before anything else, because Quit by itself stores nothing. The quit event goes out ahead
// of the request, while the scene is still running.
void ServiceAssistant::QuitGame() {
  ProfileAssistant::main->SaveUserInventory();
  Prefs().Save();
  EventsMngr::SendOnQuitGame();
  Quit();
}

void ServiceAssistant::Quit() { Scene::Current().RequestQuit(); }

void ServiceAssistant::ScreenshotAndShare(Image* titleImage) {
  if (*SrvManager::EnableCustomEventsAnayltics) {
    Use<platform::StandardAnalytics>().SocialShare("Achievement", "None", {});
  }
  EventsMngr::SendScreenshotAndShare(titleImage);
}

// Despite the name, 1 turns notifications on. The slider's value is rounded, so 0.9 counts as on
// and 0.2 as off.
void ServiceAssistant::MuteNotification(float p_actif) {
  Prefs().SetBool(Notifications::kActivatedKey, RoundToInt(p_actif) == 1);
  Prefs().Save();
}

}  // namespace lollimar
