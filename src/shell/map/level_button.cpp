/*
 * Draws one level's spot from the player's progress and the friends list, and starts the level
 * when tapped. The level number must be set before Initialize, since the stars, the lock, the
 * pulse and the avatar all depend on it. Later changes to the list, or a login, redraw the avatar
 * alone.
 */
#include "shell/map/level_button.h"

#include "board/levels/level.h"
#include "engine/animation/animator.h"
#include "engine/ui/graphics.h"
#include "play/displays/score_stars.h"
#include "shell/map/map_location.h"
#include "shell/map/player_level.h"
#include "shell/screens/page_names.h"
#include "shell/screens/ui_assistant.h"
#include "social/friends/avatars.h"
#include "social/friends/players_manager.h"

namespace lollimar {

void LevelButton::OnCreate() {
  anim = object().Get<Animator>();
  PlayersManager::OnListChanged(this, &LevelButton::ShowPlayerAvatar);
}

void LevelButton::OnCall(std::string_view method, const std::string& /*argument*/) {
  if (method == "OnClick") OnClick();
}

void LevelButton::Initialize() {
  stars->level = level;
  stars->Resresh();
  level_number->text = std::to_string(level);
  setAnimationState();
  IsLocked() ? Lock() : Unlock();
  ShowPlayerAvatar();
}

void LevelButton::ShowPlayerAvatar() {
  if (!avatar) return;
  const PlayerData* shown = nullptr;
  for (const PlayerData& person : PlayersManager::PlayersProfiles()) {
    const bool standsHere = person.HasFace() && person.PlayerLevel == level;
    // The first match keeps the spot unless the player's own entry turns up; friends further down
    // the list never replace it.
    if (standsHere && (shown == nullptr || person.IsMe)) shown = &person;
  }
  avatar->object().SetActive(shown != nullptr);
  if (shown == nullptr) return;
  avatar->thisPlayer = shown->IsMe;
  avatar->id = shown->FBUserInfo->ID;
  avatar->Refresh();
}

void LevelButton::EventsMngr_OnUserFBLogin(bool isLoggedIn, const std::string& /*userId*/) {
  if (isLoggedIn) ShowPlayerAvatar();
}

// With the player on level 5, level 5 is open and level 6 is locked.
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
  // Positions in the two lists correspond: a target found third takes the third sprite, and an
  // unlisted one takes the first. The level must exist in Level::all, which the map checks before
  // it makes a button.
  const auto listed = std::ranges::find(targets, Level::all->at(level).target);
  background->sprite = sprites.at(listed != targets.end() ? listed - targets.begin() : 0);
  stars->object().SetActive(true);
  level_number->object().SetActive(true);
}

void LevelButton::OnClick() {
  if (UIAssistant::main->GetCurrentPage() != Pages::kLevelList) return;
  // This comes before the lock test, so a tap on a locked spot also applies its area's background.
  object().GetInParents<MapLocation>()->ApplyBackground();
  if (!IsLocked()) Level::LoadLevel(level, false);
}

}  // namespace lollimar
