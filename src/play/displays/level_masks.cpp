/*
 * Compares the current level with each mask's list and switches objects on or off to match; with
 * no level loaded they are hidden.
 */
#include "play/displays/level_masks.h"

#include "board/levels/level_profile.h"
#include "engine/core/object.h"
#include "events/events_mngr.h"
#include "shell/screens/ui_assistant.h"

namespace lollimar {

void ModeMask::OnCreate() {
  UIAssistant::onShowPage.Subscribe(this, [this](const std::string& /*page*/) { Refresh(); });
}

bool ModeMask::ListsCurrentLevel() const {
  return LevelProfile::main && std::ranges::count(visibleMask, LevelProfile::main->target) > 0;
}

void ModeMask::SetVisible(bool visible) {
  object().SetActive(visible);
  // Sent after the switch, so subscribers already see the object's new state.
  EventsMngr::SendModeMaskProcessingCompleted();
}

void LimitationMask::Refresh() {
  SetVisible(LevelProfile::main &&
             std::ranges::count(visibleMask, LevelProfile::main->limitation) > 0);
}

void LimitationMask::SetVisible(bool visible) {
  // The mask's own object stays active; this mask does not follow page changes.
  for (Object* child : object().children()) child->SetActive(visible);
}

}  // namespace lollimar
