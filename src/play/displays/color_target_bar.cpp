/*
 * Shows, per colour, how many sweets a level still wants, as a counter that gives way to a
 * finished mark. ShowTargetColors lays out the widgets whenever a mask has been processed or the
 * bar is enabled, and OnUpdate then follows the session's counts. The loss popup's variant takes
 * one snapshot as it is enabled.
 */
#include "play/displays/color_target_bar.h"

#include "engine/core/object.h"
#include "engine/ui/graphics.h"
#include "events/events_mngr.h"
#include "play/displays/level_masks.h"
#include "play/session_assistant.h"

namespace lollimar {

void ColorTargetBar::OnCreate() {
  modeMask = object().Get<ModeMask>();
  EventsMngr::OnModeMaskProcessingCompleted.Subscribe(this, &ColorTargetBar::ShowTargetColors);
}

void ColorTargetBar::ShowTargetColors() {
  if (!modeMask || !SessionAssistant::main) return;
  for (int color = 0; color < kColors; ++color) {
    const bool wanted = SessionAssistant::main->TargetColors.at(color);
    colorCompleted.at(color)->SetEnabled(false);
    items.at(color)->SetActive(wanted);
    counters.at(color)->SetEnabled(wanted);
  }
  // While the mask does not list the level's target, OnUpdate returns at once and leaves the
  // widgets alone.
  active = modeMask->ListsCurrentLevel();
  // At once, or a finished colour would show its last count for a frame after each page change.
  OnUpdate();
}

void ColorTargetBar::OnUpdate() {
  if (!active) return;
  for (int color = 0; color < kColors; ++color) {
    if (!items.at(color)->activeInScene()) continue;
    const int left = SessionAssistant::main->countOfEachTargetCount.at(color);
    if (left <= 0) {
      counters.at(color)->SetEnabled(false);
      colorCompleted.at(color)->SetEnabled(true);
    } else if (std::exchange(shown_.at(color), left) != left) {
      // Rewritten only when the count changes; shown_ starts at 0, so the first positive count is
      // written too.
      counters.at(color)->text = std::to_string(left);
    }
  }
}

void ColorTargetBarDescriptionLose::OnEnable() {
  if (object().GetInParents<ModeMask>() == nullptr || !SessionAssistant::main) return;
  for (int color = 0; color < kColors; ++color) {
    const bool wanted = SessionAssistant::main->TargetColors.at(color);
    const int left = SessionAssistant::main->countOfEachTargetCount.at(color);
    items.at(color)->SetActive(wanted);
    counters.at(color)->SetEnabled(wanted && left > 0);
    counters.at(color)->text = std::to_string(left);
    colorCompleted.at(color)->SetEnabled(wanted);
    // A wanted colour with 2 left gets its count and a cross; with 0 left the count is hidden and
    // the tick shown.
    colorCompleted.at(color)->sprite = left > 0 ? tickCross : tickValid;
  }
}

}  // namespace lollimar
