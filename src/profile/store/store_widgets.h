// The faces of the store and of coin rewards: pack slots and the three popups.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"
#include "profile/store/coin_purchaser.h"

namespace lollimar {

class Button;
class Image;
class Text;

// One pack of the item market, with its buy button.
class ZelboStorePurchaser : public CoinPurchaser {
 public:
  std::string title;  // passed on to the result popup
  Handle<Text> itemName;
  Handle<Image> icon;
  Handle<Image> DiscountIcon;
  Handle<Text> DiscountValue;
  bool showPurchaseSucceedScreen = false;  // otherwise a purchase steps one page back

  void SetDetails(const std::string& p_title, const std::string& p_itemName, const Sprite& p_icon,
                  const std::string& p_goodId, int p_coinsCost, int p_goodCount,
                  bool p_showPurchaseSucceedScreen, const std::string& p_discount);
  void UpdateCoinsCost(int cost) { SetCoinsCost(cost); }

  void Purchase() override;
};

// The head of the item market.
class ItemMarketScript : public Component {
 public:
  Handle<Text> title;
  Handle<Image> icon;
  Handle<Text> description;
  std::string GoodID;  // the good on show
};

// The popup that tells how a purchase went.
class PurchaseSucceedScript : public Component {
 public:
  Handle<Text> title, value, description;
  Handle<Image> icon, BG;
  Handle<Object> PurchaseSucceed, PurchaseUnsucceed;
  Handle<Text> PurchaseFailedMsg;
  Handle<Button> OKButton;
  int PurchaseSucceedOKButtonStepsToBack = 1;

  void Fill(const std::string& titleText, const std::string& valueText, const Sprite& picture,
            const std::string& descriptionText, bool succeeded);
  void BackToPerviousesPage();

 private:
  void OnStart() override;
  void OnEnable() override;
};

// The popup that announces a gift of coins. Fill it before showing its page.
class CoinsRewardUI : public Component {
 public:
  Handle<Object> _coinsImage;
  Handle<Text> _coinsValue;
  Handle<Text> _thanksText;  // shown when the caller has no message of its own
  Handle<Text> _thanksMessage;

  void SetCoinsValueToRedeem(int coins);
  void SetThanksMessage(const std::string& message);

 private:
  void OnEnable() override;
};

}  // namespace lollimar
