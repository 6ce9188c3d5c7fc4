// Stand-ins for what the game hands to the system or to other apps.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/other_apps.h"
#include "standins/social/later_answers.h"

namespace lollimar {

// Saves a share's picture and text in the data folder's shares/, and tells the player where.
class SavedSharing : public platform::NativeSharing {
 public:
  SavedSharing(platform::Files& files, platform::Pictures& pictures)
      : files_(files), pictures_(pictures) {}

  LaterAnswers::Outcome outcome = LaterAnswers::Outcome::Succeed;

  void Share(Target target, const Content& content, std::function<void(Result)> done) override;
  void Poll() override { answers_.Deliver(); }

 private:
  Result Save(const Content& content);

  platform::Files& files_;
  platform::Pictures& pictures_;
  LaterAnswers answers_;
};

// Behaves as a store that chooses not to show its form.
class LoggedStoreReview : public platform::StoreReview {
 public:
  int requests = 0;

  void RequestReview() override;
};

class LoggedAndroidBridge : public platform::AndroidBridge {
 public:
  std::set<std::string> installed;
  bool failing = false;
  std::vector<std::string> started;

  std::optional<Intent> GetLaunchIntentForPackage(const std::string& package) override;
  void StartActivity(const Intent& intent) override;
};

}  // namespace lollimar
