// ProfileAssistant: the refill of lives, by the device's own clock.
#include <algorithm>

#include "engine/services/preferences.h"
#include "profile/item_counter.h"
#include "profile/profile_assistant.h"
#include "profile/profile_keys.h"
#include "shell/startup/project_parameters.h"

namespace lollimar {
namespace {

constexpr double kTickSeconds = 1;
constexpr std::chrono::days kLongestWaitForLife{21};

}  // namespace

void ProfileAssistant::OnSocialLoggedIn(bool /*success*/) {
  // TopUp and the refill both use local_profile unchecked, so it has to be loaded first.
  EnsureLoaded();
  if (!Prefs().HasKey(ProfileKey::kFirstLogin)) {
    TopUp(ItemId::kLive, ProjectParameters::main->lifes_limit());
    Prefs().SetBool(ProfileKey::kFirstLogin, true);
  }
  ItemCounter::RefreshAll();
  StartLifeSystem();
}

void ProfileAssistant::StartLifeSystem() {
  // Without the stop, each login could leave one more loop ticking beside the new one.
  lifeSystem_.Stop();
  lifeSystem_ = StartRoutine(LifeSystemRoutine());
}

Routine ProfileAssistant::LifeSystemRoutine() {
  _refilling_time = std::chrono::minutes(ProjectParameters::main->refilling_time());
  while (continuousLoop) {
    RefillLives();
    co_await Seconds(kTickSeconds);
  }
}

void ProfileAssistant::RefillLives() {
  UserProfile& profile = *local_profile;
  const int limit = ProjectParameters::main->lifes_limit();
  const Instant now = UtcNow();
  // A stored time can lie far ahead if the clock has been set back since. It is pulled in to at
  // most 21 days from now.
  profile.SetNextLifeTime(std::min(profile.next_life_time(), now + kLongestWaitForLife));

  while (profile.Item(ItemId::kLive) < limit && profile.next_life_time() <= now) {
    profile.AddItem(ItemId::kLive, 1);
    // Counting from the old due time, not from now, makes up for time away. With 15 minutes a life
    // and a life due 40 minutes ago, up to three lives arrive and the next is due in 5 minutes.
    profile.SetNextLifeTime(profile.next_life_time() + _refilling_time);
    SaveUserInventory();
    ItemCounter::RefreshAll();
  }
  // The wait for the next life starts when one is spent, not before.
  if (profile.Item(ItemId::kLive) >= limit) profile.SetNextLifeTime(now + _refilling_time);
}

}  // namespace lollimar
