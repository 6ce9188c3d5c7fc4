// ProfileAssistant: the coin balances, the spending of goods and the first-start grant.
#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/services/localization.h"
#include "engine/services/preferences.h"
#include "events/events_mngr.h"
#include "profile/item_counter.h"
#include "profile/prefs_mngr.h"
#include "profile/profile_assistant.h"
#include "profile/profile_keys.h"
#include "profile/saturating_add.h"
#include "profile/store/store_widgets.h"
#include "profile/stored_forms.h"
#include "shell/screens/cpanel.h"
#include "shell/screens/page_names.h"
#include "shell/screens/ui_assistant.h"
#include "shell/startup/project_parameters.h"

namespace lollimar {
namespace {

constexpr int kFirstStartCoins = 50;

// The grant waits until the player has got the hang of the game.
bool FirstPassEarned(int currentLevel, int playedCount) {
  // Level 4 with 5 games played qualifies and level 4 with 4 games does not. From level 6 on, the
  // number of games no longer matters.
  return (currentLevel > 3 && playedCount > 4) || currentLevel > 5;
}

}  // namespace

// Without a loaded profile the player counts as holding none, so callers need no null check of
// their own.
int ProfileAssistant::Held(std::string_view id) {
  const UserProfile* profile = LoadedProfile();
  return profile != nullptr ? profile->Item(id) : 0;
}

// Paid and gift coins are separate items. Their sum stops at the largest int, so two huge balances
// cannot wrap to a negative total and fail the check in ConsumeCoins.
int ProfileAssistant::TotalCoinBalance() const {
  return SaturatingAdd(PaidCoinBalance(), GiftBalance());
}

int ProfileAssistant::PaidCoinBalance() const {
  return local_profile ? local_profile->Item(ItemId::kCoin) : 0;
}

int ProfileAssistant::GiftBalance() const {
  return local_profile ? local_profile->Item(ItemId::kCoinGift) : 0;
}

void ProfileAssistant::SetGiftBalance(int balance) {
  if (!local_profile || balance < 0) return;
  local_profile->SetItem(ItemId::kCoinGift, balance);
  SaveUserInventory();
}

void ProfileAssistant::AddToBalance(int amount) {
  if (!IsValidAmount(amount)) return;
  local_profile->AddItem(ItemId::kCoin, amount);
  SaveUserInventory();
}

void ProfileAssistant::AddToGift(int amount) {
  if (IsValidAmount(amount)) SetGiftBalance(SaturatingAdd(GiftBalance(), amount));
}

// Zero passes. True also means that local_profile is set, which lets AddToBalance use it without
// another check.
bool ProfileAssistant::IsValidAmount(int amount) const {
  if (amount < 0) {
    Log::Error("Amount should be positive!");
    return false;
  }
  if (!local_profile) Log::Error("local profile not initialized!");
  return local_profile != nullptr;
}

void ProfileAssistant::ConsumeCoins(int amount) {
  if (!IsValidAmount(amount)) throw std::invalid_argument("Invalid amount!");
  // Both checks come before the first change, so a throw leaves the two balances as they were.
  if (TotalCoinBalance() < amount) {
    const std::string message = "Insufficient coins in your balance!";
    Log::Error("{}", message);
    throw std::runtime_error(message);
  }
  // Gift coins go first. With 30 gift and 100 paid coins, a cost of 50 takes 30 from the gift, and
  // AddItem then gets 30 - 50 = -20 for the paid ones.
  const int fromGift = std::min(amount, GiftBalance());
  SetGiftBalance(GiftBalance() - fromGift);
  if (amount > fromGift) local_profile->AddItem(ItemId::kCoin, fromGift - amount);
}

void ProfileAssistant::ConsumeAsset(const std::string& goodId, int count) {
  // The item kCoin holds the paid coins alone, so taking it here would pass over the gift balance.
  if (goodId == ItemId::kCoin) {
    throw std::invalid_argument("You should use ConsumeCoins to consume coins!");
  }
  // Holding too few ends the call quietly, with no save and no event.
  if (local_profile->Item(goodId) < count) return;
  local_profile->AddItem(goodId, -count);
  SaveUserInventory();
  if (std::ranges::count(ItemId::kTracked, goodId) > 0) {
    EventsMngr::SendOnConsumeAsset(goodId, count);
  }
}

void ProfileAssistant::showCoinsRewardPopup(int coins) {
  if (_coinsRewardUI) StartRoutine(ShowingCoinsReward(coins));
}

Routine ProfileAssistant::ShowingCoinsReward(int coins) {
  // A page change is ignored while a panel moves, so the popup has to wait or it would be lost.
  // The routine keeps its own copy of coins during the wait.
  co_await Until([] { return *CPanel::uiAnimation == 0; });
  _coinsRewardUI->SetCoinsValueToRedeem(coins);
  _coinsRewardUI->SetThanksMessage(
      ReplaceAll(Locale().Find("CoinsRewardDescription"), "{0}", std::to_string(coins)));
  UIAssistant::main->ShowWithoutAddToStack(Pages::kCoinsReward);
}

void ProfileAssistant::EventsMngr_OnLevelPlayed(int currentLevel, int playedCount) {
  // FirstPass sets this flag, and so does a reply from the server, so either one rules out a later
  // grant.
  const bool granted = Prefs().GetInt(PrefsMngr::Pref(ProfileKey::kFirstPass)) == 1;
  if (!granted && FirstPassEarned(currentLevel, playedCount)) FirstPass();
}

void ProfileAssistant::FirstPass() {
  for (const auto& [goodId, count] : stored::ReadGoods(firstStartInventory)) TopUp(goodId, count);
  TopUp(ItemId::kLive, ProjectParameters::main->lifes_limit());
  AddToGift(kFirstStartCoins);
  // Set after the goods are given: if reading them throws, the flag stays unset and the next
  // played level tries again.
  Prefs().SetInt(PrefsMngr::Pref(ProfileKey::kFirstPass), 1);
  ItemCounter::RefreshAll();
}

// A gift never takes away: what was bought or won above `count` stays.
void ProfileAssistant::TopUp(std::string_view goodId, int count) {
  // With a count of 3, a player holding 1 ends with 3 and a player holding 5 keeps 5.
  local_profile->SetItem(goodId, std::max(local_profile->Item(goodId), count));
  SaveUserInventory();
}

}  // namespace lollimar
