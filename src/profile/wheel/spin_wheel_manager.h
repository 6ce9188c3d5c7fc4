// When the prize wheel may be spun, and the streak of days that multiplies its prizes.
//
// All times are internet time, so setting the device's clock earns no spin.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/scene.h"
#include "engine/data/date_time.h"
#include "profile/wheel/prizes.h"

namespace lollimar {

class SpinWheelManager : public Component {
 public:
  static constexpr const char* kNoTimeText = "--:--";
  static constexpr const char* kRepairedText = "++:++";

  static inline LazyHandle<SpinWheelManager> main;
  static inline SceneStatic<bool> SpinWheelReady;
  // "Ready", the countdown, or one of the two texts above.
  static inline SceneStatic<std::string> WaitingTimeText;
  static inline StaticEvent<bool> OnSpinWheelReady;

  bool _enableSpinWheel = true;
  bool _dailyIncrementReward = false;
  int _maxLimit = 10;
  int _maxRewardMultiplicator = 1;  // the ceiling while none is stored
  SpinWheelPrizesData _spinWheelPrizesData;
  Event<> OnMaxRewardMultiplicatorUpdated;

  static bool EnableSpinWheel() { return main->_enableSpinWheel; }
  static bool DailyIncrementReward() { return main->_dailyIncrementReward; }
  static const std::vector<Prize>& Prizes() { return main->_spinWheelPrizesData.Prizes; }

  static int RewardMultiplicator();
  static void SetRewardMultiplicator(int value);
  static int MaxRewardMultiplicator();
  // A value above _maxLimit is ignored.
  static void SetMaxRewardMultiplicator(int value);

  void updateSpinWheelState();
  // Starts the day's wait that follows a spin.
  void SetNextSprinDateTime();
  void setNextSprinDateTime(float hoursToAdd);
  static void SpinWheelClicked();

 private:
  void OnCreate() override;
  void OnStart() override { updateSpinWheelState(); }

  void EventsMngr_OnDataRestored();
  void Evaluate();
  void Settle(bool ready, std::string text);
  static void incrementMultiplicator(Instant now);
  Routine updateRemainingTime();

  Instant nextSpin_;
  RunningRoutine countdown_;
};

}  // namespace lollimar
