// Keeps the store's word on what led to this installation, for the statistics upload.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/data/strings.h"
#include "engine/services/preferences.h"
#include "server/server_keys.h"

namespace lollimar {

class ReferrerAssistant : public Component {
 public:
  // None of the stores that the game runs under reports one, so the text is empty.
  static void GetReferrer(const std::function<void(const std::string&)>& callback) { callback({}); }

  static void Keep(const std::string& referrer) {
    if (!IsBlank(referrer)) Prefs().SetString(ServerKey::kInstallReferrer, referrer);
  }

 private:
  void OnStart() override { GetReferrer(Keep); }
};

}  // namespace lollimar
