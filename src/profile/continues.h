// The offer to play on when the moves or the time have run out.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace lollimar {

class Button;
class Text;

// The button that buys a continue with coins, or asks for a video while one is on offer.
class ContinuePurchaser : public Component {
 public:
  Handle<Text> price;
  Handle<Object> coinIcon;
  Handle<Button> purchaseButton;
  std::string goodId;  // level play knows a continue by "move" or "time" in it

  // The setters ignore a negative value.
  int GetCoinsCost() const { return coinsCost; }
  void SetCoinsCost(int cost);
  int GetGoodCount() const { return goodCount; }
  void SetGoodCount(int count);

  void Purchase();

 private:
  void OnStart() override;
  void OnEnable() override { Refresh(); }
  void Refresh();

  int coinsCost = 88;
  int goodCount = 0;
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
