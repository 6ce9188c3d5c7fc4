// Owns the player's profile: loads and saves it, keeps the coin balances and the played levels,
// refills the lives, grants the first-start goods and merges what the game server remembers.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "profile/item_ids.h"
#include "profile/user_level.h"
#include "profile/user_profile.h"
#include "social/i_player_data.h"

namespace lollimar {

class CoinsRewardUI;

class ProfileAssistant : public Component, public IPlayerData {
 public:
  struct RootPlayerProgression;

  static inline Handle<ProfileAssistant> main;
  // The profile of `main`; null when there is no manager or it has not loaded one yet.
  static UserProfile* LoadedProfile() { return main ? main->local_profile.get() : nullptr; }
  // The count of an item in that profile, or 0.
  static int Held(std::string_view id);

  std::unique_ptr<UserProfile> local_profile;  // null until the start step
  std::string firstStartInventory;             // "id:count;id:count"
  bool continuousLoop = true;                  // false ends the lives refill
  Handle<CoinsRewardUI> _coinsRewardUI;

  void InitializeLocalProfile();
  // Writes the profile now. The page is the one whose showing prompted it.
  void TryToSaveProfile(const std::string& page = {});
  // Writes the profile before this step's changes reach the disk, however often it is asked for.
  void SaveUserInventory();
  // Forgets the player: the profile and every other preference.
  void ClearData();

  int TotalCoinBalance() const;
  int PaidCoinBalance() const;
  int GiftBalance() const;
  void SetGiftBalance(int balance);
  void AddToBalance(int amount);
  void AddToGift(int amount);
  bool IsValidAmount(int amount) const;
  // Free coins go first. Throws, changing nothing, when the balance is too small.
  void ConsumeCoins(int amount);
  // Does nothing when fewer are held. Throws for coins.
  void ConsumeAsset(const std::string& goodId, int count);
  void showCoinsRewardPopup(int coins);

  // A score must be above a threshold to earn its star.
  static int GetStarsCountForLevel(int level, int score);
  // The stars a level counts, as its badge on the map shows them: those its best score earns, and
  // never fewer than a win there has earned, whatever the server has since done to its star scores.
  // A level that was never won counts none.
  static int StarsOfLevel(int level);
  const std::vector<UserLevel>& UserPlayedLevels() const { return _userPlayedLevels; }
  void UpdateUserPlayedLevels(const UserLevel& result);
  // Adds a win of which only the score is known.
  void RecordWin(int level, int score);
  // Takes over a score that the server has kept, unless it was made on another design of the level.
  void RestoreScore(int level, const std::string& levelUID, int score);

  // Merges the server's progress record. Nothing the player has is ever lowered.
  static void UpdateLocalUserDataFromServerResult(const std::string& reply);
  // The first login fills the lives; every one restarts the refill at the current interval.
  void OnSocialLoggedIn(bool success);

  // These load the profile when it has not been loaded yet.
  int PlayerLevel() override;
  int PlayerScore() override;
  int PlayerStars() override;
  int GetGameLevel() const { return local_profile->current_level; }
  int GetGameScore() const { return local_profile->GameScore(); }
  int GetGameStars() const { return local_profile->GameStars(); }

  // The terms of the social and sharing dialogs.
  static std::vector<std::string> RequriedLocalizationKeys();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnLateUpdate() override;
  void OnQuit() override { TryToSaveProfile(); }

  void EnsureLoaded();
  void LoadPlayedLevels();
  void RebuildStars();
  Routine ShowingCoinsReward(int coins);

  void EventsMngr_OnLevelPlayed(int currentLevel, int playedCount);
  void FirstPass();
  void TopUp(std::string_view goodId, int count);

  void Merge(const RootPlayerProgression& progression);
  void MergeLevelResults(const RootPlayerProgression& progression);

  void StartLifeSystem();
  Routine LifeSystemRoutine();
  void RefillLives();

  std::vector<UserLevel> _userPlayedLevels;
  Ticks _refilling_time{0};
  RunningRoutine lifeSystem_;
  bool saveWanted_ = false;
};

}  // namespace lollimar
