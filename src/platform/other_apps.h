// What the game hands over to the system or to another app: a share, a review, the screen itself.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/pictures.h"
#include "platform/service.h"

namespace lollimar::platform {

class NativeSharing : public Service {
 public:
  enum class Target { Facebook, Twitter, SystemDialog };
  enum class Result { Shared, Failed, Cancelled };
  struct Content {
    std::string text;
    PicturePtr image;  // may be null
  };

  // The callback runs from a later Poll.
  virtual void Share(Target target, const Content& content, std::function<void(Result)> done) = 0;
};

class StoreReview : public Service {
 public:
  // The store decides whether to show its form, and never tells.
  virtual void RequestReview() = 0;
};

class AndroidBridge : public Service {
 public:
  struct Intent {
    std::string package;
  };

  // Empty when the package is not installed. Throws when the system cannot be asked.
  virtual std::optional<Intent> GetLaunchIntentForPackage(const std::string& package) = 0;
  virtual void StartActivity(const Intent& intent) = 0;
};

}  // namespace lollimar::platform
