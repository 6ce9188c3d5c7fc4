/*
 * Gives the adapters a check that turns blank identifiers into std::invalid_argument, and a
 * reading of the saved mute setting.
 */
#include "ads/adapters/ad_adapter.h"

#include "engine/data/strings.h"
#include "engine/services/preferences.h"
#include "shell/audio/audio_assistant.h"

namespace lollimar {

const std::string& AdAdapter::Required(const std::string& id, const char* complaint) {
  if (IsBlank(id)) throw std::invalid_argument(complaint);
  return id;
}

bool AdAdapter::GameIsMuted() { return Prefs().GetInt(AudioAssistant::kMuteKey) == 1; }

}  // namespace lollimar
