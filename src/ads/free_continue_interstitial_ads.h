// Takes the free continue from a page that lies on top of the offer.
#pragma once

#include "engine/core/component.h"

namespace lollimar {

class FreeContinueInterstitialAds : public Component {
 public:
  // Asks for the video and goes back to the board. Does nothing unless the continue is free.
  void Purchase() const;
};

}  // namespace lollimar
