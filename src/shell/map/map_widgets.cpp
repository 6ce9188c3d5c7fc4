/*
 * Small parts of the map's pages that react to a press, an event or the passing steps. Each works
 * alone and reads the player's level or the interface's state afresh when it acts.
 */
#include "shell/map/map_widgets.h"

#include "board/field/field_assistant.h"
#include "board/levels/level.h"
#include "engine/core/object.h"
#include "engine/services/localization.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widgets.h"
#include "events/events_mngr.h"
#include "shell/map/player_level.h"
#include "shell/screens/cpanel.h"

namespace lollimar {

void StarLevelButton::OnCreate() {
  object().Require<Button>().onClick.Subscribe(this, &StarLevelButton::OnClick);
}

void StarLevelButton::OnClick() {
  // A press is dropped while uiAnimation is above zero.
  if (*CPanel::uiAnimation <= 0) FieldAssistant::main->StartLevel();
}

void LevelListUIButtonManager::OnCreate() {
  EventsMngr::OnUIChanges.Subscribe(this, &LevelListUIButtonManager::DisableEnableGO);
  EventsMngr::OnLevelsSynchronized.Subscribe(this, &LevelListUIButtonManager::DisableEnableGO);
}

void LevelListUIButtonManager::DisableEnableGO() {
  // The events can arrive before a profile is loaded, and the follower is then left as it was.
  if (!followed || !follower || ProfileAssistant::LoadedProfile() == nullptr) return;
  follower->SetActive(followed->activeInScene() && PlayerLevel() > 1);
}

void MoreLevelsComing::OnStart() {
  text_ = object().Require<Text>();
  levelsCount = static_cast<int>(Level::all->size());
}

void MoreLevelsComing::OnUpdate() {
  // The empty text also marks the message as not yet shown: once it is filled, later steps stop at
  // this test.
  if (text_->text.empty() && PlayerLevel() >= levelsCount) {
    text_->text = Translate("Map/more_levels");
  }
}

}  // namespace lollimar
