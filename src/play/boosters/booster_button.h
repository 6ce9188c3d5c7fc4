// A button of the booster bar, and the bar that offers those that suit the level.
#pragma once

#include <string>
#include <vector>

#include "engine/core/scene_static.h"
#include "play/boosters/booster_offer.h"

namespace lollimar {

enum class Limitation;

class BoosterButton : public BoosterOffer {
 public:
  enum class BoosterButtonType { Page = 0, Message = 1 };

  // The booster whose tap last opened the item market or the "Booster" page.
  static inline SceneStatic<std::string> boosterSelectedId;

  BoosterButtonType type = BoosterButtonType::Page;
  std::string logic_content;  // Page: the template of the booster's logic object
  std::string value;          // Message: the method to call on the button's own object
  std::vector<Limitation> limitationMask;

 private:
  void OnClick() override;
  Routine AfterInfo() override;
  void Use(const std::string& marketOrigin);
};

// Each child of its object carries a BoosterButton.
class BoosterList : public Component {
  void OnEnable() override;
};

}  // namespace lollimar
