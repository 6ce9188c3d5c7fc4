/*
 * Follows one press at a time: OnUpdate remembers the cell under the pointer when a press begins,
 * and once the drag is long enough, Swipe hands the cell's piece and a side to the shared swap
 * action. The press is then forgotten. Beside this, the component keeps a small log of level
 * results. The handler set in OnCreate fills a map, OnStart adds the entries stored in the
 * preferences, and loss of focus or quitting writes the map back.
 */
#include "play/input/control_assistant.h"

#include "board/field/slot.h"
#include "board/grid/utils.h"
#include "board/pieces/chip.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/json.h"
#include "engine/data/strings.h"
#include "engine/graphics/camera.h"
#include "engine/services/preferences.h"
#include "engine/services/screen.h"
#include "events/events_mngr.h"
#include "play/play_keys.h"
#include "profile/profile_assistant.h"
#include "shell/device/xaqobject.h"

namespace lollimar {
namespace {

constexpr float kSwipeShareOfScreenHeight = 0.05F;
constexpr int kLastLoggedLevel = 2;
// One past the last logged level, so the result of level 2 can still be saved once the profile has
// moved on to level 3.
constexpr int kLastLevelThatKeepsTheLog = 3;

bool KeepsCompletionLog() {
  const UserProfile* profile = ProfileAssistant::LoadedProfile();
  return XAQOBJECT::IsWindowsUniversal() && profile != nullptr &&
         profile->current_level <= kLastLevelThatKeepsTheLog;
}

}  // namespace

void ControlAssistant::OnCreate() {
  main = this;
  isMobilePlatform = DeviceInfo().mobile() && !XAQOBJECT::IsDesktop();
  swap = Chip::Swap;
  Use<platform::Display>().KeepAwake(true);
  EventsMngr::OnEndPlayingLevel.Subscribe(this, [this](int level, int matches, bool finished) {
    if (level <= kLastLoggedLevel) _levelsCompletionStatus[level] = {matches, finished};
  });
}

// The profile is loaded in its own start step, so this cannot be done on creation.
void ControlAssistant::OnStart() {
  if (KeepsCompletionLog()) LoadCompletionLog();
}

// The mouse and the first finger mirror each other, so one path serves both.
void ControlAssistant::OnUpdate() {
  const Input& input = Input::Current();
  // A press that outlived its finger would turn the next tap on a button into a swipe.
  if (input.touches().empty()) pressedSlot = nullptr;
  // Comes after the release check, so a finger lifted while time stands still does not leave its
  // press behind.
  if (Time::Scale() == 0) return;

  if (input.mouseDown()) {
    // A press on a widget or off the board stores null, and dragging then does nothing until the
    // next press.
    pressedSlot = input.PointerOverWidget() ? nullptr : GetSlotFromTouch();
    pressPoint = input.mousePosition();
  }
  if (!pressedSlot) return;

  const Vec2 drag = input.mousePosition() - pressPoint;
  if (Length(drag) <= kSwipeShareOfScreenHeight * static_cast<float>(Screen::Height())) return;
  Swipe(drag);
  pressedSlot = nullptr;
}

// An exact diagonal asks for two swaps; the second is heard only if the first is refused.
void ControlAssistant::Swipe(Vec2 drag) const {
  // For a drag of (30, -10) this is 30: the offset (1, 0) gives 30 and passes, while (0, -1) gives
  // 10 and fails. A zero drag would pass for every side, which the length test in OnUpdate rules
  // out.
  const float longerAxis = std::max(std::abs(drag.x), std::abs(drag.y));
  for (const Side side : Utils::straightSides) {
    const Vec2 direction(Utils::SideOffsetX(side), Utils::SideOffsetY(side));
    const float along = drag.x * direction.x + drag.y * direction.y;
    if (along >= longerAxis && pressedSlot->chip() != nullptr) (*swap)(pressedSlot->chip(), side);
  }
}

Slot* ControlAssistant::GetSlotFromTouch() const {
  const Input& input = Input::Current();
  if (!Slot::folder || (isMobilePlatform && input.touches().empty())) return nullptr;
  const Object* hit = controlCamera->Pick(input.mousePosition());
  return hit != nullptr ? hit->Get<Slot>() : nullptr;
}

void ControlAssistant::OnFocus(bool focused) {
  if (!focused) SaveCompletionLog();
}

void ControlAssistant::OnQuit() { SaveCompletionLog(); }

void ControlAssistant::LoadCompletionLog() {
  const std::string stored = Prefs().GetString(PlayKey::kCompletionLog);
  if (IsBlank(stored)) return;
  try {
    for (const auto& [key, entry] : Json::Parse(stored, PlayKey::kCompletionLog).Members()) {
      const std::optional<int> level = ParseInt(key);
      if (!level) entry.Expected("a level number as its name");
      CompletionStatus& status = _levelsCompletionStatus[*level];
      entry.Read("UserLevelMatchesCount", status.UserLevelMatchesCount);
      entry.Read("Completed", status.Completed);
    }
  } catch (const DataError& error) {
    Log::Warning("Deserialization Exception: {}", error.what());
    // Entries read before the error go too, so a stored log counts whole or not at all.
    _levelsCompletionStatus.clear();
  }
}

void ControlAssistant::SaveCompletionLog() const {
  // Without a loaded profile nothing is written, and the stored log stays as it was.
  if (!KeepsCompletionLog()) return;
  Json log = Json::NewObject();
  for (const auto& [level, status] : _levelsCompletionStatus) {
    log.Set(std::to_string(level), Json::NewObject()
                                       .Set("UserLevelMatchesCount", status.UserLevelMatchesCount)
                                       .Set("Completed", status.Completed));
  }
  Prefs().SetString(PlayKey::kCompletionLog, log.Dump());
}

}  // namespace lollimar
