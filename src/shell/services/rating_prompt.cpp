// ServiceAssistant: asking a player who is doing well to rate the game, and thanking them for it.
#include <stdexcept>

#include "engine/data/strings.h"
#include "engine/services/preferences.h"
#include "engine/services/screen.h"
#include "events/analytics_context.h"
#include "events/xanalytics.h"
#include "play/play_keys.h"
#include "profile/item_counter.h"
#include "profile/prefs_mngr.h"
#include "profile/profile_assistant.h"
#include "profile/profile_keys.h"
#include "profile/saturating_add.h"
#include "server/server_keys.h"
#include "server/srv_manager.h"
#include "shell/device/xaqobject.h"
#include "shell/map/player_level.h"
#include "shell/screens/cpanel.h"
#include "shell/screens/page_names.h"
#include "shell/screens/ui_assistant.h"
#include "shell/services/email_handler.h"
#include "shell/services/service_assistant.h"
#include "social/sharing/rating.h"

namespace lollimar {
namespace {

using Rate = SrvManager::Rate;

constexpr const char* kTimesShownKey = "ShowRatingScreen";
// Stands for "no reward" as a visible word, because RatingAnalytics throws when it is given a
// blank text.
constexpr const char* kNoRewardMark = "NULL";
constexpr int kFirstWindowsBuildWithInAppRating = 17763;
constexpr double kRewardDelaySeconds = 0.8;

// True while the gift is still open. PayingReward sets it to false once the coins are added, and
// RequestGift then stops asking the server.
std::string GiftKey() { return PrefsMngr::Pref(ProfileKey::kGiveRatingGift); }

// The prompt's pages never enter the back stack, so its top is the page to return to.
void ClosePrompt() { UIAssistant::main->ShowPreviousPage(0); }

}  // namespace

// All four conditions must hold: no prompt or final answer yet, the server's consent, the level,
// and a good level experience on record. The level bound is inclusive: with 10 stored, a player at
// level 10 may be asked and one at level 9 may not.
bool ServiceAssistant::MayAskForRating() const {
  const int fromLevel = Prefs().GetInt(PrefsMngr::Pref(ServerKey::Prefixed::kAllowRatingFromLevel));
  return !rate_it_showed && *SrvManager::AllowRating && PlayerLevel() >= fromLevel &&
         Prefs().GetBool(PrefsMngr::Pref(PlayKey::kGoodLevelExperience));
}

Routine ServiceAssistant::AskingOnTheMap() {
  co_await NextStep();
  co_await Until([] { return *CPanel::uiAnimation == 0; });
  // A level that is about to open takes this step to ask in its own way.
  co_await NextStep();
  // The player may have left the map during the waits above, so the page is checked again before
  // the prompt is put over it.
  if (UIAssistant::main->GetCurrentPage() == Pages::kLevelList) ShowRateItDecider();
}

// For use on a page that is already the top of the back stack, or on the map with an empty one,
// since closing the prompt leads back there.
void ServiceAssistant::ShowRateItDecider() {
  if (!MayAskForRating()) return;
  UIAssistant::main->ShowWithoutAddToStack(Pages::kRateIt);
  RecordRatingShown();
}

// Pushes the given page first, so that closing the prompt opens it. On false nothing was pushed or
// shown, and the caller still has to show its page itself.
bool ServiceAssistant::ShowRateItDecider(const std::string& pageToShowAfterClosingRating) {
  if (!MayAskForRating()) return false;
  UIAssistant::main->AddToStackAndShowNext(pageToShowAfterClosingRating, Pages::kRateIt);
  RecordRatingShown();
  return true;
}

// Blocks further prompts in this run only, because the flag is not stored here; MarkRated does
// that. A stored count of 2 becomes 3, and 3 is what the event reports.
void ServiceAssistant::RecordRatingShown() {
  rate_it_showed = true;
  const int count = SaturatingAdd(Prefs().GetInt(kTimesShownKey), 1);
  Prefs().SetInt(kTimesShownKey, count);
  XAnalytics::TrackEvent("ShowRatingScreen",
                         AnalyticsContext::Around({AnalyticsContext::PlayerLevel("Current Level"),
                                                   AnalyticsContext::PlayerLevel("Game Level")},
                                                  {{"Count", std::to_string(count)}}));
}

void ServiceAssistant::RateIt(bool giftReward) {
  const std::string link = GetAppUrl(true);
  if (!XAQOBJECT::IsWindowsUniversal()) {
    // Neither call hands back a result here, so the reward step follows at once.
    RunsOnIOS() ? NativeRating::RateApp(link) : Open(link);
    RewardUser(giftReward);
  } else if (XAQOBJECT::Windows10Build() < kFirstWindowsBuildWithInAppRating) {
    Open(link);
  } else {
    // Here the outcome arrives later through the callback, and the gift is requested only when it
    // was offered and the player did rate.
    UWPRating::RateUWPApp(
        Guarded([this, giftReward](bool rated) { RewardUser(giftReward && rated); }));
  }
}

// The settings can rate too, before any prompt has been shown.
void ServiceAssistant::MarkRated() {
  // The flag stops the prompt for the rest of this run; the stored 1 makes OnCreate raise the flag
  // again in later runs.
  rate_it_showed = true;
  Prefs().SetInt(ProfileKey::kRated, 1);
  Prefs().Save();
}

// The server decides the amount. Its answer arrives later, and PayingReward does the paying and
// closes the offer.
void ServiceAssistant::RequestGift(bool forMail) {
  if (!Prefs().GetBool(GiftKey())) return;
  SrvManager::RequestRatingRewardFromServer(
      forMail ? Rate::Contact : Rate::Yes,
      Guarded([this](int coins) { StartRoutine(PayingReward(coins)); }));
}

// The reported value tells whether a gift was offered, not whether it was paid: RequestGift may
// return without asking when the gift has already been taken.
void ServiceAssistant::RewardUser(bool giftReward) {
  MarkRated();
  SrvManager::OnRate(Rate::Yes);
  if (giftReward) RequestGift(/*forMail=*/false);
  RatingAnalytics("RateNow", giftReward ? "RatingReward" : "False");
}

// Does not call MarkRated, so a later run may ask again. An origin of " Map " is reported as
// "Map_Later", a blank one as plain "Later".
void ServiceAssistant::Later(const std::string& originOfCall) {
  ClosePrompt();
  SrvManager::OnRate(Rate::Later);
  RatingAnalytics(IsBlank(originOfCall) ? "Later" : Trim(originOfCall) + "_Later", kNoRewardMark);
}

// Stores the same mark as a rating does, so a refusal also ends the prompt for later runs.
void ServiceAssistant::NoThanks() {
  MarkRated();
  ClosePrompt();
  SrvManager::OnRate(Rate::No);
  RatingAnalytics("NoThanks", kNoRewardMark);
}

// The feedback page takes the prompt's place without being pushed, so closing it still leads to
// the page that was there before the prompt.
void ServiceAssistant::ShowFeedback() {
  UIAssistant::main->ShowWithoutAddToStack(Pages::kFeedback);
  RatingAnalytics("Feedback", kNoRewardMark);
}

void ServiceAssistant::EmailUs(bool withReward) {
  SrvManager::OnRate(Rate::Contact);
  EmailHandler::SendEmail();
  // A mail without a reward leaves the rating mark alone, so the player can still be prompted
  // later.
  if (!withReward) return;
  RequestGift(/*forMail=*/true);
  MarkRated();
  RatingAnalytics("EmailUs", "MailReward");
}

Routine ServiceAssistant::PayingReward(int coins) {
  co_await Seconds(kRewardDelaySeconds);
  // An answer of zero or fewer coins pays nothing and leaves the offer open for another try.
  if (coins <= 0) co_return;

  // In one step, and so in one save: no kill can leave the coins paid and the offer still open.
  ProfileAssistant::main->AddToGift(coins);
  ProfileAssistant::main->SaveUserInventory();
  Prefs().SetBool(GiftKey(), false);
  Prefs().Save();
  ItemCounter::RefreshAll();

  // The popup waits for a moment when it can open and close without losing the player's place. The
  // coins are saved by then, so quitting during the wait costs only the popup.
  co_await Until(CanInterrupt);
  ProfileAssistant::main->showCoinsRewardPopup(coins);
}

void ServiceAssistant::RatingAnalytics(const std::string& action, const std::string& withReward) {
  if (IsBlank(action) || IsBlank(withReward)) {
    throw std::invalid_argument("action and withReward should not be null or empty!");
  }
  XAnalytics::TrackEvent("RateItAction",
                         AnalyticsContext::Around({{"Action", action},
                                                   AnalyticsContext::PlayerLevel("Current Level"),
                                                   AnalyticsContext::PlayerLevel("Game Level")},
                                                  {{"WithReward", withReward}}));
}

}  // namespace lollimar
