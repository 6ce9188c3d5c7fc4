// The app's small services: store links, the update and rating prompts, pause, quit and feedback.
//
// Each group of members below is defined in the file that its heading names.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "shell/services/store_links.h"

namespace lollimar {

class Image;
class Text;

// The parts of the update page that change.
class UpdatePage : public Component {
 public:
  Handle<Object> CloseButton;
  Handle<Text> UpdateDescription1;  // the headline
  Handle<Text> UpdateDescription2;  // the release note
};

class ServiceAssistant : public Component {
 public:
  static constexpr const char* kNewVersionPanel = "NewVersion";  // its button is DownloadUpdate

  static inline Handle<ServiceAssistant> main;

  StoreLinks links;
  Handle<Object> _updatePage;  // carries the UpdatePage
  // The rating prompt was shown in this run, or the player has answered for good.
  bool rate_it_showed = false;

  // service_assistant.cpp
  std::string GetAppUrl(bool isRatingUrl) const;
  // A link to pass on to other people: on Android always the Google Play one.
  static std::string GetAppLink(bool native, bool reviewLink);
  void MoreApps() const;
  void ShowPauseMenu(const std::string& originOfCall = {}) const;
  void QuitGame();
  void Quit();
  void ScreenshotAndShare(Image* titleImage);
  // Takes a switch's value, where 1 is on.
  void MuteNotification(float p_actif);

  // update_prompt.cpp
  bool newVersionKnown() const { return !versionUpdateClicked.empty(); }
  void DownloadUpdate() const;
  void UpdateClicked() const;

  // rating_prompt.cpp. The second form tells whether the prompt was shown.
  void ShowRateItDecider();
  bool ShowRateItDecider(const std::string& pageToShowAfterClosingRating);
  void RateIt(bool giftReward);
  void Later(const std::string& originOfCall);
  void NoThanks();
  void ShowFeedback();
  void EmailUs(bool withReward);

 private:
  // service_assistant.cpp
  void OnCreate() override;
  void OnUpdate() override;
  // Whether a page can be shown now, and closing it would lead back to the present one.
  static bool CanInterrupt();
  static void Open(const std::string& link);

  // update_prompt.cpp
  void UpdateAvailable(int version, bool showUpdateAlert, bool mustUpdate,
                       const std::string& updateNote);

  // rating_prompt.cpp
  bool MayAskForRating() const;
  void RecordRatingShown();
  Routine AskingOnTheMap();
  void MarkRated();
  void RequestGift(bool forMail);
  void RewardUser(bool giftReward);
  Routine PayingReward(int coins);
  static void RatingAnalytics(const std::string& action, const std::string& withReward);

  bool playingInterstitiaVideolAd = false;
  double videoStartedAt_ = 0;        // real seconds
  std::string versionUpdateClicked;  // the key that marks the latest update as taken
};

}  // namespace lollimar
