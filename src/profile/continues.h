// The offer to play on when the moves or the time have run out.
#pragma once

#include "engine/core/component.h"
#include "profile/store/coin_purchaser.h"

namespace lollimar {

// The button that buys a continue with coins, or asks for a video while one is on offer. Level
// play knows a continue by "move" or "time" in its goodId.
class ContinuePurchaser : public CoinPurchaser {
 public:
  Handle<Object> coinIcon;
  Handle<Object> videoIcon;

  void Purchase() override;

 private:
  void Refresh() override;
};

// Shows the pictures of what the next continue brings.
class ContinuePackMask : public Component {
 public:
  Handle<Object> ExtraMoves, ExtraMoves2, ExtraMoves5;  // any moves offer, the free, the paid
  Handle<Object> ExtraTime, ExtraTime5, ExtraTime15;    // the same for time
  Handle<Object> CrossBomb, UltraColorBomb;             // the bonus pack

  void Refresh();
  void SetVisible(bool visible);

 private:
  void OnEnable() override { Refresh(); }
  void OnStart() override;
};

// Drops the bonus power-ups that come with the second and later paid continues.
class ContinuePacks : public Component {
 public:
  static inline Handle<ContinuePacks> main;

  Routine ContinuePacksRountine(int pack);

 private:
  void OnCreate() override { main = this; }
};

}  // namespace lollimar
