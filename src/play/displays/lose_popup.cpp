#include "play/displays/lose_popup.h"

#include "board/levels/level_profile.h"
#include "engine/core/object.h"
#include "engine/ui/graphics.h"
#include "play/session_assistant.h"

namespace lollimar {

void LosePopupScoreState::OnEnable() {
  if (!LevelProfile::main) return;
  const bool reached = SessionAssistant::main->_currentScore >= LevelProfile::main->firstStarScore;
  object().Require<Image>().sprite = reached ? valid : noValid;
}

void LosePopupTargetPanel::OnEnable() {
  const bool hasTarget = LevelProfile::main && LevelProfile::main->target != FieldTarget::None;
  targetPanel->SetActive(hasTarget);
  // The field is gone by now, so its jelly and blocks can no longer be counted.
  if (hasTarget) targetState->sprite = SessionAssistant::main->targetMetAtEnd ? valid : noValid;
}

}  // namespace lollimar
