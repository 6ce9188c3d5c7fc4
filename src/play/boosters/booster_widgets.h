// Small widgets of the boosters' two pages. Each acts on its own object, when that is shown.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"

namespace lollimar {

// Shows the picture of the booster that was selected last.
class SelectedBoosterIcon : public Component {
 public:
  std::vector<Sprite> icons;
  std::vector<std::string> names;  // the store's name of each icon's item

 private:
  void OnEnable() override;
};

// Gives the info popup's picture the size and place that suit it.
class BoosterImageResizer : public Component {
  void OnEnable() override;
};

// Hangs the instruction bar from its parent's top left corner; on an exactly square screen it
// stands on the lower right one.
class BoosterPopupPositioner : public Component {
  void OnEnable() override;
};

}  // namespace lollimar
