/*
 * Runs the wheel's page from the press of the button to the payment. Spin draws the prize, records
 * it as owed, starts the next wait and only then sets the wheel turning. When the wheel stops,
 * ShowRewardPanel shows the prize and pays it, unless a page shown in between has already paid.
 * The owed keys in the preferences are what both ways of paying share, and Pay clears them. Logins
 * and invitations reach enableHigherRewards, which sets how far the streak may multiply.
 */
#include "profile/wheel/spin_wheel_reward.h"

#include "engine/core/services.h"
#include "engine/data/strings.h"
#include "engine/services/localization.h"
#include "engine/services/preferences.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widgets.h"
#include "events/analytics_context.h"
#include "events/events_mngr.h"
#include "events/xanalytics.h"
#include "play/session_assistant.h"
#include "profile/item_ids.h"
#include "profile/profile_assistant.h"
#include "profile/profile_keys.h"
#include "profile/wheel/prize_wheel.h"
#include "profile/wheel/spin_wheel_manager.h"
#include "profile/wheel/wheel_widgets.h"
#include "shell/audio/audio_assistant.h"
#include "shell/screens/ui_assistant.h"
#include "social/friends/players_manager.h"

namespace lollimar {
namespace {

constexpr const char* kSource = "SpinWheel";
constexpr const char* kInvitedKey = "InviteFirstFriend";
constexpr const char* kOwedItemKey = "SpnOwedItem";
constexpr const char* kOwedCountKey = "SpnOwedCount";

bool HasSocialId() { return !Prefs().GetString(ProfileKey::kSocialUserId).empty(); }

// A prize of 20 at a multiplier of 3 pays 60.
int Multiplied(const Prize& prize) { return SpinWheelManager::RewardMultiplicator() * prize.count; }

// The store saves the goods in this step, so they and the end of the debt reach the disk together.
void Pay(const std::string& id, int count) {
  // The debt is cleared before the win is sent, so a page shown in answer to the win finds nothing
  // owed and cannot pay a second time.
  Prefs().DeleteKey(kOwedItemKey);
  Prefs().DeleteKey(kOwedCountKey);
  SpinWheel::lastReward = std::to_string(count) + "x " + id;
  EventsMngr::SendOnWinSpinWheel(id, count, kSource);

  // Read after the win has been sent, so that the reported balance includes the prize.
  const int balance =
      ItemId::IsCoin(id) ? ProfileAssistant::main->TotalCoinBalance() : ProfileAssistant::Held(id);
  Use<platform::StandardAnalytics>().ItemAcquired({.currencyType = platform::CurrencyType::Soft,
                                                   .store = kSource,
                                                   .amount = count,
                                                   .itemId = id,
                                                   .balance = balance});
  XAnalytics::TrackEvent("Item Acquired",
                         AnalyticsContext::Around({{"Source", kSource},
                                                   {"Price", "0"},
                                                   {"Name", id},
                                                   {"Count", std::to_string(count)},
                                                   AnalyticsContext::PlayerLevel()}));
}

void PayWhatIsOwed() {
  // Without a debt the count is 0, which makes this harmless to call on every page shown.
  const int count = Prefs().GetInt(kOwedCountKey);
  if (count > 0) Pay(Prefs().GetString(kOwedItemKey), count);
}

}  // namespace

void SpinWheelReward::OnCreate() {
  if (!main.Claim(*this)) return;
  prizeWheel->Require<PrizeWheel>().onStopped.Subscribe(this, [this](int slice) {
    // A page that began to close as the wheel stopped has paid already.
    if (Prefs().HasKey(kOwedCountKey)) ShowRewardPanel(slice);
  });
  // A login from this page may bring a restore, and with it a wait.
  SpinWheelManager::OnSpinWheelReady.Subscribe(
      this, [this](bool ready) { buttonSpin->SetInteractable(ready); });
  PlayersManager::OnSocialLoggedIn.Subscribe(this, [this](bool) { enableHigherRewards(); });
  PlayersManager::OnFBFriendsInvited.Subscribe(this, &SpinWheelReward::OnFriendsInvited);
  UIAssistant::onShowPage.Subscribe(this, [](const std::string&) { PayWhatIsOwed(); });
}

void SpinWheelReward::OnEnable() {
  // This frees the spin button whatever the wait, so it has to come before ShowWheelPanel, which
  // sets the button by SpinWheelReady.
  setWheelPrizeActive(true);
  ShowWheelPanel();
  buttonClose->SetInteractable(true);
}

void SpinWheelReward::ShowWheelPanel() {
  const bool played = SessionAssistant::LastLevelPlayed();
  // Before the wheel is shown, whose slices read the multiplier that this may lower.
  if (played) enableHigherRewards();
  _playLevelPanel->SetActive(!played);
  _prizePanel->SetActive(played);
  if (!played) return;

  prizeWheel->SetActive(true);
  winPanel->SetActive(false);
  buttonSpin->SetInteractable(SpinWheelManager::SpinWheelReady);
  ShowStreak();
}

void SpinWheelReward::ShowStreak() const {
  const int day = SpinWheelManager::RewardMultiplicator();
  _multiplicatorTextDay->text = ReplaceAll(Translate("Day"), "{0}", std::to_string(day));
  const auto entry = std::ranges::find(MultiplicatorsList, day, &Multiplicator::day);
  // A day without an entry in the list leaves the former picture in place.
  if (entry != MultiplicatorsList.end()) _multiplicatorSprite->sprite = entry->sprite;
}

void SpinWheelReward::Spin() {
  // Internet time may have been lost since the page opened, and then no wait could be set.
  SpinWheelManager::main->updateSpinWheelState();
  if (!SpinWheelManager::SpinWheelReady) return;

  auto& wheel = prizeWheel->Require<PrizeWheel>();
  const int slice = wheel.DrawSlice();
  // The index from the wheel is used on the prize table, so both must have the same order. With
  // fewer prizes than slices, at() throws here, before anything is stored.
  const Prize& prize = SpinWheelManager::Prizes().at(slice);
  Prefs().SetString(kOwedItemKey, prize.id);
  // The amount is fixed with the multiplier of this moment, so a debt paid later, even in another
  // run, does not follow the streak.
  Prefs().SetInt(kOwedCountKey, Multiplied(prize));
  SpinWheelClicked();
  // Has to follow the two owed keys, because it saves the preferences: the wait must not reach the
  // disk without the prize it was spent on. It also makes the wheel not ready, so a second press
  // ends at the check above.
  SpinWheelManager::main->SetNextSprinDateTime();

  // The page stays closed to input while the wheel turns; ShowRewardPanel frees the close button
  // again, and OnEnable does so if the page went away before that.
  buttonClose->SetInteractable(false);
  disableUI->SetActive(true);
  wheel.SpinTo(slice);
}

void SpinWheelReward::ShowRewardPanel(int index) {
  const std::vector<Prize>& prizes = SpinWheelManager::Prizes();
  if (index < 0 || index >= std::ssize(prizes)) return;
  const Prize& prize = prizes[index];
  const int won = Multiplied(prize);

  setWheelPrizeActive(false);
  buttonClose->SetInteractable(true);
  prizeWheel->SetActive(false);
  winPanel->SetActive(true);
  const auto& display = winPanel->Require<WinWheelPrizePanel>();
  display.SetImage(prize.icon);
  display.SetText(std::to_string(won) + "x");
  AudioAssistant::Shot("Reward");
  Pay(prize.id, won);
}

void SpinWheelReward::setWheelPrizeActive(bool p_active) const {
  buttonSpin->SetInteractable(p_active);
  textSpin->SetActive(p_active);
  disableUI->SetActive(!p_active);
}

void SpinWheelReward::SpinWheelClicked() { SpinWheelManager::SpinWheelClicked(); }

bool SpinWheelReward::CanGetRewardMultiplicatorX3() {
  return HasSocialId() && Prefs().HasKey(kInvitedKey);
}

void SpinWheelReward::enableHigherRewards() {
  const bool secondDay = HasSocialId();
  const bool thirdDay = CanGetRewardMultiplicatorX3();
  // The ceiling is 1 without a social id, 2 with one, and 3 with an invited friend as well.
  // CanGetRewardMultiplicatorX3 also asks for the id, so an invitation alone does not count.
  // Losing the id brings the ceiling back to 1, and the manager then restarts a streak that stands
  // above it.
  SpinWheelManager::SetMaxRewardMultiplicator(1 + (secondDay ? 1 : 0) + (thirdDay ? 1 : 0));
  _lockImage4x->SetActive(!secondDay);
  _lockImage5x->SetActive(!thirdDay);
  _buttonUnlock4x->object().SetActive(!secondDay);
  // Offered only after the login, so the player meets one step at a time.
  _buttonUnlock5x->object().SetActive(secondDay && !thirdDay);
}

void SpinWheelReward::OnFriendsInvited(const std::vector<std::string>& ids) {
  if (ids.empty()) return;
  // Stored before enableHigherRewards, which reads this key to raise the ceiling.
  Prefs().SetBool(kInvitedKey, true);
  Prefs().Save();
  enableHigherRewards();
}

}  // namespace lollimar
