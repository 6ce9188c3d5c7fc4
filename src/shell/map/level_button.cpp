#include "shell/map/level_button.h"

#include "board/levels/level.h"
#include "engine/animation/animator.h"
#include "engine/ui/graphics.h"
#include "play/displays/score_stars.h"
#include "shell/map/map_location.h"
#include "shell/map/player_level.h"
#include "shell/screens/page_names.h"
#include "shell/screens/ui_assistant.h"

namespace lollimar {

void LevelButton::OnCreate() { anim = object().Get<Animator>(); }

void LevelButton::OnCall(std::string_view method, const std::string& /*argument*/) {
  if (method == "OnClick") OnClick();
}

void LevelButton::Initialize() {
  stars->level = level;
  stars->Resresh();
  level_number->text = std::to_string(level);
  setAnimationState();
  IsLocked() ? Lock() : Unlock();
}

bool LevelButton::IsLocked() const { return PlayerLevel() < level; }

void LevelButton::setAnimationState() {
  const bool current = PlayerLevel() == level;
  if (highlight) highlight->SetActive(current);
  if (!anim) return;
  current ? anim->Play(kPulseClip) : anim->Stop();
}

void LevelButton::Lock() {
  background->sprite = locked_sprite;
  stars->object().SetActive(false);
  level_number->object().SetActive(false);
}

void LevelButton::Unlock() {
  const auto listed = std::ranges::find(targets, Level::all->at(level).target);
  background->sprite = sprites.at(listed != targets.end() ? listed - targets.begin() : 0);
  stars->object().SetActive(true);
  level_number->object().SetActive(true);
}

void LevelButton::OnClick() {
  if (UIAssistant::main->GetCurrentPage() != Pages::kLevelList) return;
  object().GetInParents<MapLocation>()->ApplyBackground();
  if (!IsLocked()) Level::LoadLevel(level, false);
}

}  // namespace lollimar
