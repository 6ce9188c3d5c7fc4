#include "profile/store/coin_purchaser.h"

#include "engine/core/object.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widgets.h"
#include "profile/item_counter.h"
#include "profile/profile_assistant.h"
#include "profile/store/zelbo_store_assistant.h"
#include "shell/audio/audio_assistant.h"
#include "shell/screens/cpanel.h"

namespace lollimar {

void CoinPurchaser::OnStart() {
  if (purchaseButton) purchaseButton->onClick.Subscribe(this, &CoinPurchaser::OnTap);
  ItemCounter::refresh.Subscribe(this, &CoinPurchaser::Refresh);
}

// A purchase ends in a page change, which is ignored while a panel moves. Taking the coins then
// would leave the button in reach for a second charge.
void CoinPurchaser::OnTap() {
  if (*CPanel::uiAnimation == 0) Purchase();
}

void CoinPurchaser::SetCoinsCost(int cost) {
  if (cost >= 0) coinsCost = cost;
}

void CoinPurchaser::SetGoodCount(int count) {
  if (count >= 0) goodCount = count;
}

bool CoinPurchaser::CanAfford() const {
  return ProfileAssistant::main && ProfileAssistant::main->TotalCoinBalance() >= coinsCost;
}

void CoinPurchaser::Refresh() { ShowPrice(std::to_string(coinsCost), CanAfford()); }

void CoinPurchaser::ShowPrice(const std::string& text, bool canPay) {
  if (price) price->text = text;
  if (purchaseButton) purchaseButton->object().SetActive(true);
  if (affordable) affordable->SetActive(canPay);
  if (tooFewCoins) tooFewCoins->SetActive(!canPay);
}

bool CoinPurchaser::Buy() {
  if (!CanAfford()) {
    AudioAssistant::Shot("Denied");
    return false;
  }
  ZelboStoreAssistant::main->Purchase(coinsCost, goodId, goodCount);
  return true;
}

}  // namespace lollimar
