// The small window that a stand-in shows where the real service would open a screen of its own.
// It lies over the whole game, and says that it is a stand-in.
#pragma once

#include <functional>
#include <string>

#include "engine/graphics/sprite.h"

namespace lollimar {

struct StandInDialog {
  std::string title;
  std::string text;
  Sprite picture;
  // The caption of the button "Accept", beside "Cancel". Without one there is only "OK".
  std::string accept;
  std::string path;  // apart from the text, so that it reads left to right in every language

  // The back key answers false.
  void Show(std::function<void(bool accepted)> answered) const;
};

}  // namespace lollimar
