// The tuning record, read from data/tuning.json. The game never writes to it.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "play/displays/combo_feedback.h"

namespace lollimar {

class ProjectParameters : public Component {
 public:
  // A prize of a wheel spun for coins. The daily wheel has its own table, data/prizes.json.
  struct SpinWheelReward {
    std::string icon;
    std::vector<std::string> items;
    float probability = 1;
  };

  static inline Handle<ProjectParameters> main;

  float chip_acceleration = 20;  // world units a second, each second
  float chip_max_velocity = 17;  // world units a second
  float swap_duration = 0.2F;    // seconds
  int _refilling_time = 30;
  int dailyreward_hour = 10;
  int _lifes_limit = 5;
  float slot_offset = 0.7F;  // world units between the centres of two cells
  float music_volume_max = 0.4F;
  std::vector<ComboFeedback::Feedback> feedbacks;  // ComboFeedback sorts them, best first
  std::vector<SpinWheelReward> spinWheelRewards;

  // Minutes to refill one life: half as many while the player is logged in.
  int refilling_time() const;
  int lifes_limit() const { return _lifes_limit; }

 private:
  void OnCreate() override { main = this; }
};

}  // namespace lollimar
