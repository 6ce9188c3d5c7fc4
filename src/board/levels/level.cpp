/*
 * Fills the level registry as Level components are created, and selects from it when a level is
 * picked.
 */
#include "board/levels/level.h"

#include "engine/core/object.h"
#include "profile/profile_assistant.h"
#include "server/remote_levels_data.h"
#include "shell/screens/cpanel.h"
#include "shell/screens/page_names.h"
#include "shell/screens/ui_assistant.h"
#include "shell/services/service_assistant.h"

namespace lollimar {

void Level::OnCreate() {
  profile.level = object().SiblingIndex() + 1;
  // If the number is already registered, the earlier design stays.
  all->try_emplace(profile.level, profile);
  object().Destroy();
}

void Level::LoadLevel(int key, bool canTryToShowRateIt) {
  const auto found = all->find(key);
  if (*CPanel::uiAnimation > 0 || found == all->end()) return;
  // The handle points into the registry, so ApplyTo changes the registered design itself. The
  // selection also stands when the player has no lives left.
  LevelProfile::main = found->second;
  RemoteLevelsData::main->ApplyTo(*LevelProfile::main);

  if (ProfileAssistant::main->local_profile->Item(ItemId::kLive) <= 0) {
    UIAssistant::main->ShowWithoutAddToStack(Pages::kNotEnoughLifes);
    return;
  }
  // The prompt opens the level's popup itself as it closes.
  if (canTryToShowRateIt && ServiceAssistant::main->ShowRateItDecider(Pages::kLevelSelectedPopup)) {
    return;
  }
  UIAssistant::main->ShowPage(Pages::kLevelSelectedPopup);
}

}  // namespace lollimar
