#include "playtest/levels.h"

#include <fmt/core.h>

#include <algorithm>

#include "board/field/field_assistant.h"
#include "board/field/slot.h"
#include "board/levels/level.h"
#include "board/pieces/chip.h"
#include "board/view/game_camera.h"
#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/services/screen.h"
#include "play/boosters/booster_logic.h"
#include "play/session_assistant.h"
#include "playtest/pages.h"
#include "profile/profile_assistant.h"
#include "shell/map/level_button.h"
#include "shell/map/level_map.h"
#include "shell/screens/page_names.h"

namespace lollimar::playtest {
namespace {

constexpr float kSwipeShareOfScreenHeight = 0.08F;
constexpr double kMapPatienceSeconds = 2;

void RequireLevel(int level) {
  if (!Level::all->contains(level)) throw Failure(fmt::format("there is no level {}", level));
}

Vec2 ScreenPointOf(int2 cell) {
  const Slot* slot = Slot::GetSlot(cell);
  if (slot == nullptr) throw Failure("there is no cell " + cell.ToString());
  return GameCamera::cam->WorldToScreen(slot->position());
}

bool BoosterAtWork() {
  if (CurrentPage() != Pages::kBooster) return false;
  const auto* booster = Scene::Current().FindFirst<IBoosterLogic>();
  return booster != nullptr && booster->picture->IsPlaying();
}

}  // namespace

void Unlock(int level) {
  if (level < 1) throw Failure("levels are numbered from 1");
  ProfileAssistant::main->local_profile->current_level = level;
  ProfileAssistant::main->TryToSaveProfile();
  LevelMap::main->UpdateMap();
}

void TapLevel(Game& game, int level) {
  RequireLevel(level);
  AwaitPanels(game);
  if (CurrentPage() != Pages::kLevelList) throw Failure("the page " + CurrentPage() + " is open");
  LevelMap& map = *LevelMap::main;
  map.ScrollToLevel(level);
  game.Step();
  game.WaitUntil(
      "the level's button", [&] { return map.FindButton(level) != nullptr; }, kMapPatienceSeconds);
  game.TapAt(map.mapCamera->WorldToScreen(map.FindButton(level)->object().position()));
}

void TapCell(Game& game, int2 cell) { game.TapAt(ScreenPointOf(cell)); }

void Swipe(Game& game, int2 cell, Side side) {
  const Vec2 from = ScreenPointOf(cell);
  const Vec2 direction(Utils::SideOffsetX(side), Utils::SideOffsetY(side));
  game.Drag(from, from + direction * Screen::Size().y * kSwipeShareOfScreenHeight);
}

bool BoardInMotion() {
  if (CurrentPage() == Pages::kLoading || FieldAssistant::main->loading()) return true;
  // A glide that was cut short leaves the camera astray, but only once the board has gone.
  if (Slot::folder && !GameCamera::main->settled()) return true;
  const SessionAssistant& session = *SessionAssistant::main;
  // A pause freezes the pieces wherever they are.
  if (!session.attemptOpen() || Time::Scale() == 0) return false;
  // A level that has been decided, or has run out of moves or time with no offer open yet, is on
  // its way to a page even while its board rests.
  const bool ending = !session.iteraction || (session.LimitUsedUp() && !session.wait);
  return ending || !session.CanIWait() || BoosterAtWork() ||
         std::ranges::any_of(FieldAssistant::main->ChipListInField(), &Chip::destroying);
}

}  // namespace lollimar::playtest
