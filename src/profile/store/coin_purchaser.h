// What the buy buttons share: a price in coins for a count of one good, and the warning that takes
// the button's caption while the player cannot afford it.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace lollimar {

class Button;
class Text;

class CoinPurchaser : public Component {
 public:
  Handle<Text> price;
  Handle<Button> purchaseButton;
  Handle<Object> affordable;   // shown while the player has the coins
  Handle<Object> tooFewCoins;  // shown otherwise
  std::string goodId;

  // The setters ignore a negative value.
  int GetCoinsCost() const { return coinsCost; }
  void SetCoinsCost(int cost);
  int GetGoodCount() const { return goodCount; }
  void SetGoodCount(int count);

  virtual void Purchase() = 0;

 protected:
  virtual void Refresh();
  void ShowPrice(const std::string& text, bool canPay);
  // False, with nothing changed, when the player has too few coins.
  bool Buy();

 private:
  void OnStart() override;
  void OnEnable() override { Refresh(); }
  void OnTap();
  bool CanAfford() const;

  int coinsCost = 88;
  int goodCount = 0;
};

}  // namespace lollimar
