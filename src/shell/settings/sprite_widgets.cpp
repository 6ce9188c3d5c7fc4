/*
 * Chooses the pictures that widgets show. MySpriteSetter asks the scene's SpritesManager for a key
 * when it is enabled, and takes an empty sprite as a reason to leave its image alone. The other
 * two widgets use no keys: one switches between sprites it already holds, the other decides by the
 * country in the preferences.
 */
#include "shell/settings/sprite_widgets.h"

#include <array>

#include "engine/core/log.h"
#include "engine/data/strings.h"
#include "engine/services/preferences.h"
#include "engine/ui/graphics.h"
#include "server/server_keys.h"
#include "shell/services/store_links.h"
#include "shell/startup/qgame_manager.h"

namespace lollimar {

SpritesManager* SpritesManager::main() {
  SpritesManager* found = _main;
  if (found == nullptr) Log::Error("You shoud add SpritesManager to the scene!");
  return found;
}

// On Google Play "logo" is looked up as "logoPlay", and a missing "logoPlay" does not fall back to
// "logo". Of two entries with the same name the first wins.
Sprite SpritesManager::findSprite(std::string key) const {
  if (RunningStorefront() == Storefront::Play) key += "Play";
  const auto found = std::ranges::find(_spritesList, key, &SpriteDetails::Name);
  return found != _spritesList.end() ? found->SpriteValue : Sprite();
}

void MySpriteSetter::OnEnable() {
  const SpritesManager* sprites = SpritesManager::main();
  if (sprites == nullptr) return;
  if (const Sprite sprite = (*sprites)[_spriteKey]) object().Require<Image>().sprite = sprite;
}

void SpriteSwapper::SwapSprite(bool on) const {
  for (const SpritesPair& pair : _spritesPairs) {
    pair.Element->sprite = on ? pair.enabledSprite : pair.disabledSprite;
  }
}

void ZEPLLogo::OnEnable() {
  constexpr std::array kCountries{"Tunisia", "Lebanon", "Algeria", "Morocco"};
  const std::string country = Prefs().GetString(ServerKey::kCountry);
  // The partner's country only has to occur somewhere in the stored text. The game's name below is
  // set whatever the country.
  ZEPL->SetActive(std::ranges::any_of(
      kCountries, [&country](const char* partner) { return Contains(country, partner); }));
  if (_gameName) _gameName->text = QGameManager::GameNameLocalized();
}

}  // namespace lollimar
