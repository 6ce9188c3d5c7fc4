// Runs one attempt at a level, from the reset before its field is built to the win, loss or quit.
//
// The work is divided by topic among the files of play/session/ and play/matching/; the sections
// below name them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_static.h"
#include "play/matching/power_up_tables.h"
#include "play/matching/solution.h"

namespace lollimar {

class Chip;
class Slot;
enum class FieldTarget;
enum class Limitation;
struct UsedBoosters;

// What the rest of the game may read of the attempt, and the counters that pieces keep up.
struct AttemptState {
  bool isPlaying = false;   // off during a shuffle too
  bool iteraction = false;  // the player's input is accepted
  bool swaping = false;
  bool firstChipGeneration = false;  // until the first swap has ended

  int movesCount = 0;
  float timeLeft = 0;
  int _currentScore = 0;
  int stars = 0;

  int eventCount = 0;  // rises whenever something happens on the field
  int swapEvent = 0;   // the swaps that took effect
  int lastMovementId = 0;

  bool MinimumLevelTargetIsReached = false;   // the level can no longer be lost to its limit
  bool LevelCompleteTargetIsReached = false;  // the win sequence has begun
  bool outOfLimit = false;
  bool targetMetAtEnd = false;  // kept for the loss page, which outlasts the field
  bool targetRoutineIsOver = false;
  bool limitationRoutineIsOver = false;

  // By colour id: the pieces still to collect, and whether the colour is a target at all.
  std::array<int, 6> countOfEachTargetCount{};
  std::array<bool, 6> TargetColors{};
  int targetSugarDropsCount = 0;    // collected so far
  int creatingSugarDropsCount = 0;  // still to be generated
  int blockCountTotal = 0;          // at the start
  int jellyCountTotal = 0;

  bool wait = false;  // the offer of a continue awaits its answer
  // The paid continues taken so far, or -1 while the next continue is a free video.
  int continueClicked = 0;
  bool LevelInterstitialVideoAdConsumed = false;
  int addedExtraMoves = 0;
  float addedExtraTime = 0;

  // Figures for the reports. Times are whole seconds of game time; -1 is "not yet".
  int TotalLevelMatchesCount = 0;
  int UserLevelMinTargetMatchesCount = 0;
  int UserLevelMatchesCount = 0;
  int levelMovesCountToTarget = -1;
  int levelTimeCountToTarget = -1;
  int levelPlayingTime = 0;  // until the target was first met
  int levelPlayingTimeTotal = 0;
  int levelPlayingTimeStartValue = 0;
  int autoDestructionTime = -1;  // the length of the bonus phase
  int autoDestructionTimeZero = 0;
  int scoreReachedBeforeAutoDestruction = 0;
  int watchdogFirings = 0;
  bool primaryTargetReached = false;
  bool insufficientStepsToWinLevel = false;
  bool userQuittedTheLevel = false;
  bool appIsPaused = true;
};

class SessionAssistant : public Component, public AttemptState {
 public:
  using Solution = lollimar::Solution;
  using Move = lollimar::Move;
  using Combinations = lollimar::Combinations;
  using ChipInfo = lollimar::ChipInfo;
  using Mix = lollimar::Mix;

  static constexpr int scoreC = 10;  // the points of a whole share
  static constexpr int kFreeContinue = -1;

  static inline Handle<SessionAssistant> main;
  static inline SceneStatic<bool> InterstitialVideoAdReady;

  // Set in the scene.
  std::vector<Combinations> combinations;
  std::vector<ChipInfo> chipInfos;
  std::vector<Mix> mixes;
  Handle<Object> BuyMoreMovesButton;  // each carries a ContinuePurchaser
  Handle<Object> BuyMoreTimeButton;
  bool EnableRewardAds = true;

  // A level's colour index to the colour id it has in this attempt.
  std::array<int, 6> colorMask{};
  // These three follow the objects on the field, so they outlast an attempt as those do.
  int SugarChipsInField = 0;
  int JellyChipsInField = 0;
  int BlockChipsInField = 0;
  int _bestScore = 0;  // of the level just won
  std::vector<UsedBoosters> usedBoosters;

  SessionAssistant();
  ~SessionAssistant() override;

  // The attempt (session_assistant.cpp).
  static void Reset();
  void StartSession(FieldTarget sessionType, Limitation limitationType);
  static bool IsPlaying() { return main->isPlaying; }
  // From the start of the session until it is won, lost or left, shuffles included.
  bool attemptOpen() const { return attemptOpen_; }
  // The level is running and no piece is busy.
  bool CanIWait() const;
  // Ends once CanIWait has held for that long.
  Routine WaitUntilIdle(float seconds) const;
  void EventCounter(bool isMatch);
  void SetSpecifiedChipInField(const std::string& chipType, bool isInField);

  // The limit and the target (session/limits.cpp).
  int GetMovesCount() const { return movesCount; }
  // The share of the level's limit that is left.
  float GetResource() const;
  bool LimitUsedUp() const;
  // The score aside.
  bool TargetIsMet() const;
  // Moves on a level limited by moves, otherwise seconds.
  int LevelStepsCountToTarget() const;

  // The watchdog (session/watchdog.cpp). A long effect that neither scores nor moves pieces calls
  // this as it goes, so as not to be taken for a hang.
  void ReportProgress() { ++progressReports_; }

  // Continues (session/continues.cpp).
  void AddExtraMoves(int moves);
  void AddExtraTime(int seconds);
  void AddExtraSteps(const std::string& stepsType);
  // Declines the offer.
  void Continue();
  void ShowNoMoreMoves(float waitTime);
  void ResetContinueClicked() { continueClicked = 0; }
  void ShowInterstitiaVideolAd();
  void setInterstitialVideoAdReady(bool isVideoAdReady);
  void interstitialVideoAdCompleted(bool completed, bool clicked);

  // Winning and losing (session/outcome.cpp).
  void ShowLosePopup();
  void ShowYouWinPopup();
  // Whether the player has finished their newest level at any time in this run.
  static bool LastLevelPlayed() { return _lastLevelPlayed; }
  void SetLastLevelPlayed();
  void IncrementPlayedCount();
  void AddLevelUsedBooster(const std::string& boosterName, int value);

  // Leaving (session/leaving.cpp). Quit also serves the end pages' way back to the map.
  void QuitLevel(const std::string& originOfCall);
  void Quit();
  void PlayNextLevel();
  void RestartLevel();

  // Swaps (matching/swaps.cpp).
  // Whether SwapByPlayer would take the pair now.
  bool CanSwap(const Chip* a, const Chip* b) const;
  // With `onlyForMatching` the swap stands even when it matches nothing.
  void SwapByPlayer(Chip* a, Chip* b, bool onlyForMatching);
  // At once, and at no cost.
  void Swap(Chip* a, Chip* b);
  int GetMovementID() { return ++lastMovementId; }

  // Matches and moves (matching/search.cpp, matching/resolution.cpp).
  std::optional<Solution> MatchAnaliz(const Slot& slot) const;
  std::optional<Solution> MatchSquareAnaliz(const Slot& slot) const;
  std::vector<Solution> FindSolutions() const;
  std::vector<Move> FindMoves() const;
  // Exchanges the move's pieces for a look at the result; a second call puts them back.
  void AnalizSwap(const Move& move) const;
  void MatchSolutions(std::vector<Solution> solutions);
  void EnableSquareMatch();

  // Power-ups (matching/power_ups.cpp).
  // `a` is the piece that was swapped onto `b`.
  void MixChips(Chip* a, Chip* b);

  // Hints and shuffles (matching/hints.cpp, matching/shuffle.cpp).
  void ShowHint();
  // Unless forced, it leaves a board that has a move alone.
  Routine Shuffle(bool f);
  void RawShuffle(const std::vector<Handle<Slot>>& slots);

 private:
  // How far the free continue's video has got.
  enum class Video { None, Requested, Playing, Overdue };

  void OnCreate() override;
  void OnUpdate() override;
  void OnFocus(bool focused) override;
  void OnPause(bool paused) override;

  // Stops play and the attempt's routines. False when the attempt had already ended.
  bool CloseAttempt();
  static int GameSeconds();
  static bool Showing(std::string_view page);
  // Page changes are ignored while a panel animates; this one waits for its turn.
  static Routine ShowPageWhenFree(std::string page);
  static Routine PanelsAtRest();

  // session/limits.cpp
  Routine MovesLimitation();
  Routine TimeLimitation();
  Routine PlayingOut();
  Routine RunningOut();
  Routine EndingLimitation();
  void PrepareTarget(FieldTarget target);
  Routine TargetSession();
  void WatchTarget();
  void RecordStepsToTarget();

  // session/level_end.cpp
  Routine BaseSession();
  Routine AnnouncingTarget();
  Routine BurnLastMovesToPowerups();
  Routine CollapseAllPowerups();

  // session/watchdog.cpp, session/weeds.cpp
  Routine AntifreezeRoutine();
  Routine IllnessRoutine();

  // session/continues.cpp
  void ListenForContinues();
  Routine Offering();
  Routine OfferingAfter(float seconds);
  void GiveUpOnVideo();
  Routine ExplainingSkippedVideo();
  void GrantContinue(const std::string& boosterName);
  void UpdateContinuePrice();

  // session/outcome.cpp, session/leaving.cpp
  Routine YouWin();
  Routine Losing();
  void LeaveForLevel(int level);
  void Abandon();
  Routine QuitCoroutine();
  Routine PlayLevelRoutine(int level);

  // matching/
  Routine Swapping(Handle<Chip> a, Handle<Chip> b, bool onlyForMatching);
  Routine Combining(Handle<Chip> a, Handle<Chip> b);
  Routine FindingSolutionsRoutine();
  // The power-up, if any, that a match has earned; its pieces are already being destroyed.
  void CreatePowerup(const Solution& solution);
  Routine ShowingHintRoutine();
  Routine ShuffleRoutine();
  Routine Shuffling();

  static inline SceneStatic<bool> _lastLevelPlayed;
  bool _gameLevelOneSentToServer = false;
  bool attemptOpen_ = false;
  FieldTarget target_{};
  int progressReports_ = 0;
  Video video_ = Video::None;
  double lastRewardAt_ = 0;  // unscaled seconds
};

}  // namespace lollimar
