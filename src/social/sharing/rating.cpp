/*
 * Requests the platform's review form after checking that the address isn't blank, and on the
 * Windows side answers the callback at once without asking.
 */
#include "social/sharing/rating.h"

#include <stdexcept>

#include "engine/core/services.h"
#include "engine/data/strings.h"
#include "platform/other_apps.h"

namespace lollimar {

void NativeRating::RateApp(const std::string& appUrl) {
  if (IsBlank(appUrl)) throw std::invalid_argument("appUrl should not be null or empty!");
  Use<platform::StoreReview>().RequestReview();
}

void UWPRating::RateUWPApp(const std::function<void(bool)>& callback) {
  if (callback) callback(false);
}

}  // namespace lollimar
